// Bet chips split into denominations and thrown from the seats.
#include <gtest/gtest.h>

#include <array>

#include "parts_fakes.h"
#include "table/screen/chip_throw_effect.h"

namespace {

// Covers how a bet amount becomes chips and how these are thrown, fade and settle the pot.
// CChipStack splits an amount into digits; CChipThrowEffect::Start picks chips from them and fills
// the seat's block for a scattered, one-line or burst throw; Draw then moves the chips and times
// the blocks. The fake link supplies own seat, pot total, clock and random values and records
// money updates, sounds and ended actions. The last tests step a single CThrowChip without the
// effect.
TEST(ChipStack, SplitsAmountsIntoSevenDenominations) {
    struct Case {
        std::int64_t amount;
        std::array<int, 7> digits;
        int top;
    };
    // Digits run from the units up: 305 gives 5, 0, 3 with top index 2. Amounts over seven digits
    // are held at nine of each, and amounts of zero or less have no top, shown as -1.
    for (const Case& c :
         {Case{0, {}, -1}, Case{-5, {}, -1}, Case{1000, {0, 0, 0, 1}, 3},
          Case{9'999'999, {9, 9, 9, 9, 9, 9, 9}, 6}, Case{10'000'000, {9, 9, 9, 9, 9, 9, 9}, 6},
          Case{12'345'678, {9, 9, 9, 9, 9, 9, 9}, 6}, Case{305, {5, 0, 3}, 2}}) {
        CChipStack stack;
        stack.SetMoney(c.amount);
        std::array<int, 7> digits{};
        for (int d = 0; d < 7; ++d) digits[d] = stack.GetDigit(d);
        EXPECT_EQ(digits, c.digits) << c.amount;
        EXPECT_EQ(stack.GetTopIndex(), c.top) << c.amount;
    }
}

class ChipThrow : public ::testing::Test, protected PartsFixture {
protected:
    void SetUp() override {
        Size(148, 30, 10);
        Size(471, 30, 8);
    }
    // Returns the chips' tiles in array order; activeOnly leaves out entries that take no part in
    // the throw.
    template <std::size_t N>
    static std::vector<int> Tiles(const std::array<CThrowChip, N>& chips, bool activeOnly) {
        std::vector<int> out;
        for (const CThrowChip& c : chips)
            if (!activeOnly || c.active) out.push_back(c.tile);
        return out;
    }
    CChipThrowEffect effect{&link};
};

TEST_F(ChipThrow, ScatteredThrowsTakeTheThreeHighestDenominations) {
    struct Case {
        std::int64_t amount;
        std::vector<int> tiles;
        int sound;
    };
    // A chip's tile is 471 plus its digit index, and a throw holds ten chips at most. 999 has nine
    // hundreds (473) and so leaves room for one of the tens (472); 1000 is a single chip of index
    // 3, 474.
    for (const Case& c :
         {Case{1000, {474}, 35}, Case{0, {}, 35},
          Case{999, {473, 473, 473, 473, 473, 473, 473, 473, 473, 472}, 32},
          Case{12'345'678, {477, 477, 477, 477, 477, 477, 477, 477, 477, 476}, 32}}) {
        link.effects.clear();
        effect.Start(2, CChipThrowEffect::kKindScattered, c.amount, true);
        EXPECT_EQ(Tiles(effect.GetScattered(2).chips, true), c.tiles) << c.amount;
        EXPECT_EQ(link.effects, std::vector<int>({c.sound}));
    }
}

TEST_F(ChipThrow, EachSeatThrowsFromItsScreenPosition) {
    struct Case {
        int seat;
        int originX, originY;
        float angle, speed;
        int lineX, lineAngle;
    };
    // The player sits on seat 2, so seat 2 throws from position 0 and seat 0 from position 4;
    // the speed goes by server seat, except at position 0. Every r(n) gives 3 % n.
    link.myIndex = 2;
    link.fixedRandom = 3;
    // Seats 2, 3, 5, 0 and 1 are positions 0, 1, 3, 4 and 5. Positions 1 and 3 throw from the left
    // edge at x 116, positions 4 and 5 from the right at 875.
    for (const Case& c : {Case{2, 502, 655, 95, 20, 548, 103}, Case{3, 116, 507, 20, 19, 255, 35},
                          Case{5, 116, 87, -20, 23, 255, -27}, Case{0, 875, 87, 200, 23, 740, 213},
                          Case{1, 875, 297, 190, 19, 735, 184}}) {
        // Amount 1 gives a single chip, so chips[0] is the thrown one.
        effect.Start(c.seat, CChipThrowEffect::kKindScattered, 1, true);
        const CThrowChip& chip = effect.GetScattered(c.seat).chips[0];
        EXPECT_EQ(chip.originX, c.originX) << c.seat;
        EXPECT_EQ(chip.originY, c.originY) << c.seat;
        EXPECT_EQ(chip.angle, c.angle) << c.seat;
        EXPECT_EQ(chip.speed, c.speed) << c.seat;
        EXPECT_EQ(chip.fallSpeed, 12.0f);
        effect.Start(c.seat, CChipThrowEffect::kKindOneLine, 1, true);
        const CThrowChip& line = effect.GetOneLine(c.seat).chips[0];
        EXPECT_EQ(line.originX, c.lineX) << c.seat;
        EXPECT_EQ(line.angle, static_cast<float>(c.lineAngle)) << c.seat;
    }
}

TEST_F(ChipThrow, OneLineThrowRunsFromTheLowestDenominationUp) {
    effect.Start(1, CChipThrowEffect::kKindOneLine, 999, true);
    const auto& line = effect.GetOneLine(1);
    EXPECT_TRUE(line.active);
    EXPECT_EQ(line.m_nMaxChipNum, 10);
    // The same ten chips as in a scattered throw of 999, in reverse order: the limit drops the
    // units, not the hundreds.
    EXPECT_EQ(Tiles(line.chips, false),
              std::vector<int>({472, 473, 473, 473, 473, 473, 473, 473, 473, 473}));
    effect.Start(1, CChipThrowEffect::kKindOneLine, 0, true);
    // An amount of zero still leaves an active block, with no chips in it.
    EXPECT_TRUE(effect.GetOneLine(1).active);
    EXPECT_EQ(effect.GetOneLine(1).m_nMaxChipNum, 0);
}

TEST_F(ChipThrow, BurstShowsOneTopChipAsTenOfTheNextLower) {
    struct Case {
        std::int64_t amount;
        int stack2, chip2, count;
    };
    // Amount 1 has no lower denomination: it stays one chip of the units.
    for (const Case& c : {Case{1000, 480, 473, 10}, Case{1, 478, 471, 1}, Case{6000, 481, 474, 6},
                          Case{12, 478, 471, 10}}) {
        effect.Start(0, CChipThrowEffect::kKindBurst, c.amount, true);
        const auto& burst = effect.GetBurst(0);
        EXPECT_EQ(burst.stackTiles[2], c.stack2) << c.amount;
        EXPECT_EQ(burst.chips[8].tile, c.chip2) << c.amount;
        EXPECT_EQ(burst.count, c.count) << c.amount;
    }
}

TEST_F(ChipThrow, SeatsWithoutAScreenPlaceOnlyEndTheAction) {
    struct Case {
        int myIndex, seat;
    };
    // Either the thrown seat or the own seat is out of range. Start then leaves one trace and
    // still ends the action, so that whoever waits for it can go on.
    for (const Case& c : {Case{0, -1}, Case{0, 6}, Case{0, 100}, Case{-1, 2}, Case{7, 2}}) {
        link.myIndex = c.myIndex;
        link.actionEnds = 0;
        link.traces.clear();
        effect.Start(c.seat, CChipThrowEffect::kKindBurst, 500, true);
        EXPECT_EQ(link.actionEnds, 1);
        EXPECT_EQ(link.traces.size(), 1u);
        EXPECT_EQ(effect.GetLastSeat(), -1);
    }
    link.myIndex = 0;
    for (int seat = 0; seat < 6; ++seat) EXPECT_FALSE(effect.GetBurst(seat).active);
}

TEST_F(ChipThrow, AFollowingThrowFinishesThePreviousSeatWithMoney) {
    link.potTotal = 5000;
    // Nothing has been thrown yet and seat 6 does not exist, so neither call may report money.
    effect.FinishLastThrow();
    effect.FinishSeat(6, 0, false);
    EXPECT_TRUE(link.money.empty());
    effect.Start(3, CChipThrowEffect::kKindScattered, 800, true);
    EXPECT_TRUE(link.money.empty());
    effect.Start(4, CChipThrowEffect::kKindOneLine, 1200, true);
    // Starting seat 4's throw finishes seat 3's, and the pot shown is the total without the chips
    // still in the air: 5000 - 1200 = 3800.
    EXPECT_EQ(link.money, std::vector<std::int64_t>({5000 - 1200}));
    for (const CThrowChip& c : effect.GetScattered(3).chips)
        if (c.active) {
            EXPECT_EQ(c.phase, CThrowChip::kFading);
        }
    effect.FinishLastThrow();
    EXPECT_EQ(effect.GetLastSeat(), -1);
    // Finishing the last throw forgets its seat but sends no further money.
    EXPECT_EQ(link.money.size(), 1u);
}

TEST_F(ChipThrow, ThrownChipsSettleThePotOnceAfterTwoSeconds) {
    link.potTotal = 7000;
    // 256 ms after this value the clock is back at zero.
    link.systemTime = 0xFFFFFF00u;  // the throw crosses the clock's wrap
    effect.Start(5, CChipThrowEffect::kKindScattered, 999, true);
    // With false as the last argument the running throw of seat 5 is not finished first, so both
    // blocks time out separately and each reports the pot.
    effect.Start(4, CChipThrowEffect::kKindOneLine, 999, false);
    link.systemTime += 2000;
    effect.Draw();
    // Exactly 2,000 ms is still too early; the limit has to be exceeded.
    EXPECT_TRUE(link.money.empty());
    link.systemTime += 1;
    effect.Draw();
    EXPECT_EQ(link.money, std::vector<std::int64_t>({7000, 7000}));
    // A settled block must not report again while its chips fade.
    effect.Draw();
    EXPECT_EQ(link.money.size(), 2u);
}

TEST_F(ChipThrow, FadingScatteredChipsNeverDrawAboveTheScreen) {
    // Five chips of one unit each, tile 471.
    effect.Start(3, CChipThrowEffect::kKindScattered, 5, true);
    effect.Draw();
    bool above = false;
    for (const auto& t : images.tiles) above |= t.id == 471 && t.y < 0;
    EXPECT_TRUE(above);  // position 3 throws from above the screen's top
    // From here the chips fade, and a fading chip above the top edge must be left undrawn.
    effect.FinishSeat(3, 0, true);
    link.fixedRandom = 1;
    for (int frame = 0; frame < 12; ++frame) {
        images.tiles.clear();
        effect.Draw();
        for (const auto& t : images.tiles) EXPECT_GE(t.y, 0);
    }
    for (const CThrowChip& c : effect.GetScattered(3).chips) EXPECT_FALSE(c.active);
}

TEST_F(ChipThrow, BurstOfFewTopChipsNeverMovesGroupTwoAndEndsWhenAllFaded) {
    link.systemTime = 100;
    effect.Start(1, CChipThrowEffect::kKindBurst, 6000, true);
    for (int frame = 0; frame < 7; ++frame) {
        link.systemTime += 16;
        effect.Draw();
    }
    EXPECT_EQ(effect.GetBurst(1).phase, CChipThrowEffect::BurstBlock::kBursting);
    // The clock stands still during these draws, so the bursting phase cannot time out.
    for (int frame = 0; frame < 5; ++frame) effect.Draw();
    const auto& burst = effect.GetBurst(1);
    // The burst has six chips: 0 to 2 have moved, while 8 to 10 keep position and distance zero.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(burst.chips[i].x, 0);
        EXPECT_EQ(burst.chips[8 + i].x, 0);
        EXPECT_EQ(burst.chips[8 + i].distance, 0.0f);
    }
    // More than 2,000 ms of bursting changes the phase to fading.
    link.systemTime += 2001;
    effect.Draw();
    EXPECT_EQ(burst.phase, CChipThrowEffect::BurstBlock::kFading);
    link.fixedRandom = 2;
    int frames = 0;
    // The limit of 40 keeps a block that fails to end from hanging the test.
    while (effect.GetBurst(1).active && frames < 40) {
        effect.Draw();
        ++frames;
    }
    EXPECT_EQ(frames, 13);  // 255 in steps of 20
}

TEST(ThrowChip, SlidesOnTheGroundUntilItStops) {
    CThrowChip chip;
    chip.active = true;
    chip.speed = 5;
    chip.fallSpeed = 1;
    chip.originX = 100;
    chip.originY = 200;
    std::vector<int> xs;
    // Each step first cuts the speed to three quarters and then adds it to the distance; x is the
    // sum with its fraction dropped, so 103.75 gives 103. After the sixth step the speed is about
    // 0.89 and the chip has stopped.
    while (!chip.stopped && xs.size() < 20) {
        chip.Step(false);
        xs.push_back(chip.x);
        EXPECT_EQ(chip.y, 200);
        EXPECT_EQ(chip.shadowY, 202);
    }
    // 5 x 0.75^n, summed: 3.75, 6.5625, 8.67..., 10.25..., 11.44..., 12.33...
    EXPECT_EQ(xs, std::vector<int>({103, 106, 108, 110, 111, 112}));
    EXPECT_FLOAT_EQ(chip.distance, 12.330322265625f);
}

TEST(ThrowChip, AFallingChipLandsAndStaysOnTheGround) {
    CThrowChip chip;
    chip.speed = 20;
    chip.fallSpeed = 9;
    chip.height = 100;
    chip.angle = 90;
    chip.originY = 400;
    int steps = 0;
    bool landed = false;
    while (!chip.stopped && steps < 100) {
        chip.Step(true);
        ++steps;
        // Tested before the flag is updated, so it applies to the steps after the landing: a chip
        // that touched the ground may not bounce.
        if (landed) {
            EXPECT_EQ(chip.height, 0.0f);
        }
        landed |= chip.height == 0.0f;
    }
    EXPECT_TRUE(landed);
    EXPECT_TRUE(chip.stopped);
    EXPECT_LT(steps, 100);
    // Angle 90 points up the screen, so the distance comes off originY. The shadow offset is -2
    // with Step(true), against +2 with Step(false) in the test above.
    EXPECT_EQ(chip.shadowY, static_cast<int>(400.0f - chip.distance - 2.0f));
}

TEST_F(ChipThrow, BurstStacksDrawOnlyPartsInsideTheirPictures) {
    Size(480, 34, 60);  // shorter than the 72 rows a stack picture is cut from
    // 1000 shows as ten chips of index 2, whose stack picture is 478 + 2 = 480.
    effect.Start(0, CChipThrowEffect::kKindBurst, 1000, true);
    effect.Draw();
    int parts = 0;
    for (const auto& t : images.tiles) {
        // Tiles drawn whole, such as single chips, are not cut from a stack picture.
        if (!t.part) continue;
        ++parts;
        EXPECT_EQ(t.id, 480);
        EXPECT_GE(t.partRect.top, 0);
        EXPECT_LE(t.partRect.bottom, 60);
        EXPECT_LE(t.partRect.right, 34);
        // Ten chips of the next lower denomination: rows 13 on.
        EXPECT_EQ(t.partRect.top, 63 - 50);
    }
    EXPECT_EQ(parts, 1);
}

}  // namespace
