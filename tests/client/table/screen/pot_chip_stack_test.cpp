// The pot's seven chip columns: counting, flight and fade.
#include "table/screen/pot_chip_stack.h"

#include <gtest/gtest.h>

#include <array>

#include "parts_fakes.h"

namespace {

using Columns = std::array<int, CPotChipStack::kColumns>;

// Drives the pot through its states: SetAmount sets a target per column and starts counting, Draw
// advances one frame, StartFly moves the stack, and a timed fade returns it to idle. The seven
// columns stand 30 apart from x 400 with a chip step of 3. The link records the ends of actions,
// effects and traces, and also supplies the clock for the fade.
class PotChips : public ::testing::Test, protected PartsFixture {
protected:
    void SetUp() override {
        const LayoutPoint points[7] = {{400, 300}, {430, 300}, {460, 300}, {490, 300},
                                       {520, 300}, {550, 300}, {580, 300}};
        const int heights[7] = {3, 3, 3, 3, 3, 3, 3};
        pot.SetPositions(points, heights);
        pot.Reset();
    }
    // Frames until the running action ends (at most 30).
    int FramesToEnd() {
        const int before = link.actionEnds;
        int frames = 0;
        while (link.actionEnds == before && frames < 30) {
            pot.Draw();
            ++frames;
        }
        return frames;
    }
    CPotChipStack pot{&link};
};

TEST_F(PotChips, AmountsBecomeColumnTargets) {
    struct Case {
        std::int64_t amount;
        Columns targets;
    };
    // Columns: thousands, ten-thousands, tens, units, hundreds, hundred-thousands, millions.
    for (const Case& c :
         {Case{105, {0, 0, 9, 5, 1, 0, 0}}, Case{100, {0, 0, 9, 9, 1, 0, 0}},
          Case{9'999'999, {9, 9, 9, 9, 9, 9, 9}}, Case{12'345'678, {9, 9, 9, 9, 9, 9, 9}},
          Case{0, {}}, Case{-5, {}}, Case{INT64_MIN, {}}}) {
        pot.SetAmount(c.amount);
        EXPECT_EQ(pot.GetTargets(), c.targets) << c.amount;
        EXPECT_EQ(pot.GetState(), CPotChipStack::kStateCounting);
    }
}

TEST_F(PotChips, CountingEndsItsActionOnceInTheFrameWithoutChange) {
    struct Case {
        std::int64_t amount;
        int frames;
        Columns counts;
    };
    // Each case counts on from the previous one: 5 to 3 passes 10 (shown as 0).
    for (const Case& c : {Case{105, 10, {0, 0, 9, 5, 1, 0, 0}}, Case{103, 9, {0, 0, 9, 3, 1, 0, 0}},
                          Case{-5, 10, {}}, Case{-5, 1, {}}}) {
        pot.SetAmount(c.amount);
        EXPECT_EQ(FramesToEnd(), c.frames) << c.amount;
        EXPECT_EQ(pot.GetCounts(), c.counts);
        EXPECT_EQ(pot.GetState(), CPotChipStack::kStateIdle);
    }
    EXPECT_EQ(link.actionEnds, 4);
    EXPECT_EQ(pot.GetTopColumn(), -1);
    EXPECT_FALSE(link.traces.empty());
}

TEST_F(PotChips, FlightEndsAfterItsStepsAndWithoutStepsAtOnce) {
    for (int steps : {8, 1, 0, -4}) {
        pot.Reset();
        pot.SetAmount(5);
        FramesToEnd();
        link.effects.clear();
        link.traces.clear();
        // The count is read before StartFly because a flight without steps ends its action inside
        // that call. FramesToEnd would then wait for another end and return 30.
        const int ends = link.actionEnds;
        pot.StartFly(steps, 600, 500);
        const int frames = link.actionEnds > ends ? 0 : FramesToEnd();
        EXPECT_EQ(frames, steps > 0 ? steps : 0) << steps;
        EXPECT_EQ(link.effects, std::vector<int>({18}));
        EXPECT_EQ(pot.GetState(), CPotChipStack::kStateFading);
        EXPECT_EQ(link.traces.empty(), steps > 0);
    }
}

TEST_F(PotChips, FadesOverThreeSecondsThenResets) {
    pot.SetAmount(1);
    FramesToEnd();
    // This is 1024 ms before the 32-bit wrap, so at t = 1500 the clock reads 476 and the elapsed
    // time must come from unsigned subtraction.
    link.frameTime = 0xFFFFFC00u;  // the fade crosses the clock's wrap
    pot.StartFly(0, 600, 500);
    struct Case {
        std::uint32_t t;
        int alpha;
    };
    // The alpha falls linearly: half of 255 is cut to 127. At exactly 3000 the chip is still
    // drawn, with alpha 0; one millisecond later the pot is idle.
    for (const Case& c : {Case{0, 255}, Case{1500, 127}, Case{3000, 0}}) {
        link.frameTime = 0xFFFFFC00u + c.t;
        images.tiles.clear();
        pot.Draw();
        EXPECT_EQ(pot.GetAlpha(), c.alpha) << c.t;
        ASSERT_EQ(images.tiles.size(), 1u);
        // The chip of the units column (column 3), moved with the stack, without a shadow.
        EXPECT_EQ(images.tiles[0].id, 96);
        EXPECT_EQ(images.tiles[0].x, 490 + 200);
        EXPECT_EQ(images.tiles[0].y, 300 + 200);
    }
    link.frameTime = 0xFFFFFC00u + 3001;
    images.tiles.clear();
    pot.Draw();
    EXPECT_EQ(pot.GetState(), CPotChipStack::kStateIdle);
    EXPECT_TRUE(images.tiles.empty());
}

TEST_F(PotChips, ColumnsOfOneSomeAndNineChips) {
    // Chip tiles are 93 plus the column and nine-chip stacks 119 plus the column. The heights 10
    // and 50 enter the cut of a partial stack below.
    SizeRange(93, 99, 20, 10);
    SizeRange(119, 125, 20, 50);
    pot.SetAmount(1095);  // thousands 1, tens 9, units 5, hundreds 9
    FramesToEnd();
    images.tiles.clear();
    pot.Draw();
    std::vector<RecordingImageManager::Tile> tiles = images.tiles;
    ASSERT_FALSE(tiles.empty());
    // A missing tile is reported as a failure with its id and x, and an empty tile lets the
    // remaining checks run.
    auto find = [&](int id, int x) {
        for (const auto& t : tiles)
            if (t.id == id && t.x == x) return t;
        ADD_FAILURE() << id << " at " << x;
        return RecordingImageManager::Tile{};
    };
    EXPECT_EQ(find(149, 400).y, 302);
    EXPECT_EQ(find(93, 400).y, 300);
    EXPECT_EQ(find(149, 460).y, 306);
    // Nine chips are one tile, raised by eight steps of 3.
    EXPECT_EQ(find(121, 460).y, 300 - 24);
    // Five chips: the bottom 4 x 3 + 5 rows of the nine-chip stack, then the top chip.
    const auto part = find(122, 490);
    EXPECT_TRUE(part.part);
    EXPECT_EQ(part.y, 300 + 10 - 17);
    EXPECT_EQ(part.partRect.top, 50 - 17);
    EXPECT_EQ(find(96, 490).y, 300 - 12);
    EXPECT_EQ(find(96, 490).color, 0xFFFFFFFFu);
}

TEST_F(PotChips, SplitCopiesFlyToTheirOwnTargets) {
    pot.SetAmount(1);
    FramesToEnd();
    // Targets 6 and -1 must add no copy: either would put a third chip at 490 + 200 = 690.
    pot.SetTarget(1, 700, 400);
    pot.SetTarget(6, 800, 400);
    pot.SetTarget(-1, 800, 400);
    pot.StartFly(2, 590, 400);
    images.tiles.clear();
    pot.Draw();
    std::vector<int> xs;
    for (const auto& t : images.tiles) xs.push_back(t.x);
    // Halfway: the stack by half of (590 - 400), the copy by half of (700 - 400).
    EXPECT_EQ(xs, std::vector<int>({490 + 95, 490 + 150}));
}

}  // namespace
