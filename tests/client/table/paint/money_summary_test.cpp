/*
 * Tests the money summary's alpha over time and the row of stake figures it draws. The alpha curve
 * is checked alone through AlphaAt; the drawing test stamps the summary, moves the clock and
 * collects the tiles of DrawResultEffects. Tile sizes have to be set before that draw, because the
 * expected x positions are sums of tile widths.
 */
#include "animators_fixture.h"

namespace {

using MoneySummary = AnimatorsTest;

TEST_F(MoneySummary, AlphaFadesInHoldsAndFadesOut) {
    // Both fades truncate t * 255 / 1000. At 500 that is 127; at 2500 the same 127 is taken from
    // 255, which leaves 128.
    const std::pair<std::uint32_t, int> cases[] = {{0, 0},      {500, 127},  {999, 254},
                                                   {1000, 255}, {1999, 255}, {2000, 255},
                                                   {2500, 128}, {2999, 1}};
    for (const auto& [t, alpha] : cases) EXPECT_EQ(CMoneySummary::AlphaAt(t), alpha) << t;
}

// Ante 100: tile 623, 100, tile 624, 200, tile 621, 400, centred on x 512 at y 435.
TEST_F(MoneySummary, EndsItsActionOnItsFirstFrameAndShowsTheStakesForThreeSeconds) {
    SeatPlayers();
    globals.images.sizes[623] = {20, 10};
    globals.images.sizes[624] = {22, 10};
    globals.images.sizes[621] = {24, 10};
    for (int id = 610; id <= 620; ++id) globals.images.sizes[id] = {8, 12};
    HoldBatch();
    anims.StampMoneySummary();
    // 1,500 ms lies in the full-alpha stretch, hence the 255 expected of each tile.
    Advance(1500);
    const auto tiles = Drawn([&] { anims.DrawResultEffects(); });
    EXPECT_EQ(Ends(), 1);
    // A number is 32 wide (three digits and the end code, which counts like a separator), so
    // W = 20 + 10 + 32 + 16 + 22 + 10 + 32 + 24 + 10 + 32 = 208 and x starts at 512 - 105.
    const std::vector<std::pair<int, int>> expected = {
        {623, 407}, {622, 428}, {611, 437}, {610, 445}, {610, 453},
        {624, 485}, {622, 508}, {612, 517}, {610, 525}, {610, 533},
        {621, 549}, {622, 574}, {614, 583}, {610, 591}, {610, 599}};
    std::vector<std::pair<int, int>> drawn;
    for (const auto& t : tiles) {
        drawn.emplace_back(t.id, t.x);
        EXPECT_EQ(t.color >> 24, 255u);
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(tiles[0].y, 435);

    // This reaches 2,999 ms, the last moment with anything drawn; one more ms makes 3,000 and the
    // row is gone.
    Advance(1499);
    EXPECT_FALSE(Drawn([&] { anims.DrawResultEffects(); }).empty());
    Advance(1);
    EXPECT_TRUE(Drawn([&] { anims.DrawResultEffects(); }).empty());
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
