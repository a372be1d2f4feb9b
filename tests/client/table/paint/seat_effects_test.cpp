/*
 * Steps the two kinds of seat effect frame by frame and checks their tiles, their winner marks and
 * when their actions end. A test starts records with AddSeatEffectA or AddSeatEffectB, moves the
 * clock with Advance and then captures what one draw call paints through Drawn. Kind A is painted
 * by DrawTableEffects, kind B by DrawSeatEffectFrames. The records move on inside these draw
 * calls, so the time has to pass before the draw that should show the next step.
 */
#include "animators_fixture.h"

namespace {

class SeatEffects : public AnimatorsTest {
protected:
    void SetUp() override {
        SeatPlayers();
        HoldBatch();
    }
};

// Steps of 60 ms up to step 5, 30 ms for 6 to 9 and 60 ms from 10 on: a step a frame when
// the frame lasts the step's time. The action ends in the first frame of step 10.
TEST_F(SeatEffects, EffectAEndsItsActionOnceAtStepTen) {
    ASSERT_TRUE(anims.AddSeatEffectA(2));
    const LayoutPoint p = SeatPoint(2, 5);
    std::vector<int> tiles;
    for (int step = 0; step <= 18; ++step) {
        SCOPED_TRACE(step);
        Advance(step >= 6 && step <= 9 ? 30 : 60);
        const auto drawn = Drawn([&] { anims.DrawTableEffects(false); });
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].x, p.x + 3);
        EXPECT_EQ(drawn[0].y, p.y + 41);
        tiles.push_back(drawn[0].id);
        // The count stays at 1 for steps 11 to 18: the tiles play on after the action has ended.
        EXPECT_EQ(Ends(), step >= 10 ? 1 : 0);
    }
    // The tiles climb from 431 to 440 in steps 0 to 9, hold 436 in steps 10 to 13 and run back
    // down to 431 at step 18.
    EXPECT_EQ(tiles, std::vector<int>({431, 432, 433, 434, 435, 436, 437, 438, 439, 440, 436, 436,
                                       436, 436, 435, 434, 433, 432, 431}));
    EXPECT_TRUE(Drawn([&] { anims.DrawTableEffects(false); }).empty());
    EXPECT_EQ(Ends(), 1);
}

TEST_F(SeatEffects, SevenStartsFindSixRecords) {
    for (const bool b : {false, true}) {
        SCOPED_TRACE(b);
        // Without this the second pass would start with the six records of the first still in use.
        anims.ClearSeatEffects();
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(b ? anims.AddSeatEffectB(0) : anims.AddSeatEffectA(0));
        // Seat 2 has no effect yet and is still refused: the six records are shared by the seats,
        // not kept per seat.
        EXPECT_FALSE(b ? anims.AddSeatEffectB(2) : anims.AddSeatEffectA(2));
    }
}

TEST_F(SeatEffects, SeatWithoutAPlaceStartsNothing) {
    // Seats run from 0 to 5, so -1 and 6 are the nearest values outside on each side.
    for (const int seat : {-1, 6, 100}) {
        EXPECT_FALSE(anims.AddSeatEffectA(seat)) << seat;
        EXPECT_FALSE(anims.AddSeatEffectB(seat)) << seat;
    }
}

// The winners' frames: 80 ms steps; step 10 sets the winner mark, the next frame ends the
// record and its action.
TEST_F(SeatEffects, FramesSetTheWinnerMarkAtStepTenAndThenEnd) {
    ASSERT_TRUE(anims.AddSeatEffectB(4));
    const LayoutPoint p = SeatPoint(4, 5);
    const LayoutPoint a{p.x - 16, p.y - 5};
    const LayoutPoint b{p.x + 4, p.y + 103};  // screen position 4
    for (int step = 0; step <= 10; ++step) {
        SCOPED_TRACE(step);
        Advance(80);
        const auto drawn = Drawn([&] { anims.DrawSeatEffectFrames(); });
        ASSERT_EQ(drawn.size(), 2u);
        // The running frame moves from the first point to the second at step 5, while tile 23
        // stays at the first point throughout.
        const LayoutPoint at = step <= 4 ? a : b;
        EXPECT_EQ(drawn[0].id, step + 6);
        EXPECT_EQ(drawn[0].x, at.x);
        EXPECT_EQ(drawn[0].y, at.y);
        EXPECT_EQ(drawn[1].id, 23);
        EXPECT_EQ(drawn[1].x, a.x);
        EXPECT_EQ(anims.HasWinnerMark(4), step == 10);
        EXPECT_EQ(Ends(), 0);
    }
    // No time passes before this draw: the record ends in the draw after step 10, whatever the
    // clock says.
    EXPECT_TRUE(Drawn([&] { anims.DrawSeatEffectFrames(); }).empty());
    EXPECT_EQ(Ends(), 1);
    EXPECT_TRUE(anims.HasWinnerMark(4));
}

TEST_F(SeatEffects, OnlyOneRecordOfAKindEndsInAFrame) {
    ASSERT_TRUE(anims.AddSeatEffectB(0));
    ASSERT_TRUE(anims.AddSeatEffectB(2));
    for (int step = 0; step <= 10; ++step) {
        Advance(80);
        anims.DrawSeatEffectFrames();
    }
    // Both records reached step 10 in the same frame, but each draw ends just one of them, so the
    // second action needs a draw of its own.
    anims.DrawSeatEffectFrames();
    EXPECT_EQ(Ends(), 1);
    anims.DrawSeatEffectFrames();
    EXPECT_EQ(Ends(), 2);
}

TEST_F(SeatEffects, RowTwentySixClearsThemWithTheWinnerMarks) {
    ASSERT_TRUE(anims.AddSeatEffectA(0));
    ASSERT_TRUE(anims.AddSeatEffectB(2));
    // Eleven frames of 80 ms bring the kind B record to step 10, which sets the mark that the
    // clearing has to remove.
    for (int step = 0; step <= 10; ++step) {
        Advance(80);
        anims.DrawSeatEffectFrames();
    }
    ASSERT_TRUE(anims.HasWinnerMark(2));
    anims.ClearSeatEffects();
    anims.ClearResultEffects();
    EXPECT_FALSE(anims.HasWinnerMark(2));
    // One capture spans all three draw calls, so an empty result means that none of them has a
    // record or mark left to paint.
    EXPECT_TRUE(Drawn([&] {
                    anims.DrawTableEffects(false);
                    anims.DrawSeatEffectFrames();
                    anims.DrawResultEffects();
                }).empty());
}

}  // namespace
