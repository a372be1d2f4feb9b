// The player's pace and its buttons, on a clock the test sets.
#include <gtest/gtest.h>

#include "replayer/player/playback_control.h"
#include "replayer/player/playback_timing.h"

namespace {

// Checks how long a step waits and how the play, step and speed controls move through a list of
// waits. BetWaitMs holds a recorded time to 400-2000 ms and WaitAtSpeed divides it, so 2500 at x4
// gives 2000 / 4 = 500. The control gets its waits once and is then told the time through
// PlayPause and Tick, so no test sleeps. Tick returns true when it has shown a step.
TEST(PlayerControlTest, ABetWaitsItsTimeHeldWithinBoundsOtherStepsWaitTheSame) {
    struct Row {
        int recorded, x1, x2, x4;
    };
    const Row rows[] = {
        {300, 400, 200, 100},    {400, 400, 200, 100}, {1500, 1500, 750, 375},
        {2500, 2000, 1000, 500}, {-5, 400, 200, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.recorded);
        EXPECT_EQ(WaitAtSpeed(BetWaitMs(row.recorded), 1), row.x1);
        EXPECT_EQ(WaitAtSpeed(BetWaitMs(row.recorded), 2), row.x2);
        EXPECT_EQ(WaitAtSpeed(BetWaitMs(row.recorded), 4), row.x4);
    }
    EXPECT_EQ(WaitAtSpeed(kStepWaitMs, 1), 800);
    EXPECT_EQ(WaitAtSpeed(kStepWaitMs, 4), 200);
}

TEST(PlayerControlTest, PlayShowsEachStepOnceItsWaitIsOverAndStopsAtTheEnd) {
    CPlaybackControl control({400, 1500, 800});
    // The first wait runs from the moment of play, 1000 + 400 = 1400. Later ones run from the tick
    // that showed the step before: 1400 + 1500 = 2900, 2900 + 800 = 3700.
    control.PlayPause(1000);
    EXPECT_TRUE(control.Playing());
    EXPECT_FALSE(control.Tick(1399));
    EXPECT_TRUE(control.Tick(1400));
    EXPECT_EQ(control.Step(), 1);
    EXPECT_FALSE(control.Tick(2899));
    EXPECT_TRUE(control.Tick(2900));
    EXPECT_TRUE(control.Tick(3700));
    EXPECT_EQ(control.Step(), 3);
    EXPECT_TRUE(control.AtEnd());
    EXPECT_FALSE(control.Playing());
    EXPECT_FALSE(control.Tick(90000));
}

TEST(PlayerControlTest, SpeedDividesTheWaitsAndCyclesBackToX1) {
    CPlaybackControl control({2000, 2000});
    EXPECT_EQ(control.Speed(), 1);
    control.CycleSpeed();
    control.CycleSpeed();
    EXPECT_EQ(control.Speed(), 4);
    control.PlayPause(0);
    EXPECT_FALSE(control.Tick(499));
    EXPECT_TRUE(control.Tick(500));
    control.CycleSpeed();
    EXPECT_EQ(control.Speed(), 1);
    EXPECT_EQ(control.NextWaitMs(), 2000);
}

TEST(PlayerControlTest, PlayAtTheEndStartsAgainFromTheFirstStep) {
    CPlaybackControl control({800, 800});
    control.StepOnce();
    control.StepOnce();
    ASSERT_TRUE(control.AtEnd());
    // Play at the end goes back to step 0 and counts the first wait from 5000, so step 1 comes at
    // 5800.
    control.PlayPause(5000);
    EXPECT_EQ(control.Step(), 0);
    EXPECT_TRUE(control.Playing());
    EXPECT_TRUE(control.Tick(5800));
    EXPECT_EQ(control.Step(), 1);
}

TEST(PlayerControlTest, StepShowsOneMoreAndPausesPauseHoldsTheStep) {
    CPlaybackControl control({800, 800, 800});
    control.PlayPause(0);
    control.StepOnce();
    EXPECT_EQ(control.Step(), 1);
    EXPECT_FALSE(control.Playing());
    EXPECT_FALSE(control.Tick(10000));
    control.PlayPause(10000);
    control.PlayPause(10100);
    EXPECT_FALSE(control.Playing());
    EXPECT_FALSE(control.Tick(20000));
    EXPECT_EQ(control.Step(), 1);
    // Across the clock's wrap the wait is still counted.
    control.PlayPause(0xFFFFFF00u);
    // In unsigned arithmetic 0xFFFFFF00 to 0x100 is 0x200 = 512 ms, short of 800; to 0x220 it is
    // 0x320 = 800 exactly.
    EXPECT_FALSE(control.Tick(0x00000100u));
    EXPECT_TRUE(control.Tick(0x00000220u));
}

}  // namespace
