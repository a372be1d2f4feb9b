// The turn time bar and its flame.
#include "seat_paint_fixture.h"

namespace {

// Follows one betting turn from the turn timer to the pixels: how wide the bar is, where it hangs
// beside a seat, when it shows at all and how its flame animates. Most tests start a timer,
// advance the fake clock and draw through the painter; the others call the bar directly to read
// its width or flame frame. Two clocks matter: the width tests advance frameTime, and the flame
// tests move systemTime by hand.
constexpr int kW = 100;  // width of the bar tile in these tests

class TimeBarTest : public SeatPaintFixture {
protected:
    void SetUp() override {
        SeatPaintFixture::SetUp();
        // The fake image store has to know the tile's size, as the expected widths are fractions
        // of kW.
        images.sizes[CTimeBar::kBarTile] = {kW, 12};
        rule.m_PokerStatus = POKER_STATUS_PLAYING;
        rule.m_nBetNumber = 3;
        rule.m_CurBetIndex = 2;
    }
    // Flips only the long-turns bit and leaves the room's other options alone. With the bit set a
    // turn lasts 20000 ms, otherwise 10000 ms.
    void LongTurns(bool on) {
        unsigned char& option = rule.m_GameStatusHDM.roomInfo[RoomBriefLayout::kOption];
        option = on ? option | RoomBriefLayout::kOptionLongTurns
                    : option & ~RoomBriefLayout::kOptionLongTurns;
    }
    CTimeBar& Bar() { return painter.Frames().TimeBar(); }
};

TEST_F(TimeBarTest, WidthIsTheTimeLeftOfTheRoomsTurnClampedToTheTile) {
    struct Case {
        bool longTurns;
        int durationMs;
        std::uint32_t elapsedMs;
        int width;
        int turnTime;
    };
    const Case cases[] = {
        {true, 20000, 0, kW, 20000},      // a fresh 20 s turn starts full
        {true, 10000, 0, kW / 2, 20000},  // a 10 s timer in such a room starts at half
        {true, 20000, 10000, kW / 2, 20000},
        {false, 10000, 0, kW, 10000},
        {false, 10000, 2500, 75, 10000},
        {false, 10000, 9999, 0, 10000},   // 0.01 px left: truncated
        {false, 10000, 10000, 0, 10000},  // the expiry frame
        {false, 10000, 12000, 0, 10000},  // past it the width would be negative
        {false, 20000, 0, kW, 10000},     // a timer longer than the turn would pass W
    };
    // The clock keeps running across the cases; starting the timer anew gives each one its own
    // zero point. The width is kW times the time left over the turn time: 7500 of 10000 ms gives
    // 75 px.
    for (const Case& c : cases) {
        LongTurns(c.longTurns);
        rule.StartTurnTimer(c.durationMs);
        Advance(c.elapsedMs);
        ClearDraws();
        painter.DrawSeats();
        EXPECT_EQ(g_nTurnTime, c.turnTime);
        const auto bars = TilesOf(CTimeBar::kBarTile);
        // Even at width 0 the bar tile is drawn, with an empty part rectangle, and its flame too.
        ASSERT_EQ(bars.size(), 1u) << c.durationMs << " " << c.elapsedMs;
        EXPECT_TRUE(bars[0].part);
        EXPECT_EQ(bars[0].partRect, (plat::Rect{0, 0, c.width, 12}))
            << c.durationMs << " " << c.elapsedMs;
        // Seat 2 is at screen position 2, on the left: the bar hangs 104 px left of its origin.
        EXPECT_EQ(bars[0].x, Origin(2).x - 104 + 1);
        EXPECT_EQ(bars[0].y, Origin(2).y - 47);
        int flames = 0;
        for (const auto& t : images.tiles) flames += t.extended ? 1 : 0;
        EXPECT_EQ(flames, 1);
    }
}

TEST_F(TimeBarTest, RightSideSeatsHangTheBarTenPixelsLeft) {
    rule.m_CurBetIndex = 4;
    rule.StartTurnTimer(10000);
    painter.DrawSeats();
    const auto bars = TilesOf(CTimeBar::kBarTile);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].x, Origin(4).x - 10 + 1);
    const auto flame = TilesOf(CTimeBar::kFirstFlameTile);
    ASSERT_EQ(flame.size(), 1u);
    // The bar is full here, so the flame starts at -10 + 100 - 18 = 72 px right of the seat's
    // origin, and 25 px above the bar.
    EXPECT_EQ(flame[0].x, Origin(4).x - 10 + kW - 18);
    EXPECT_EQ(flame[0].y, Origin(4).y - 47 - 25);
    EXPECT_TRUE(flame[0].extended);
}

TEST_F(TimeBarTest, ExtendedTurnShrinksFromItsWidthOverTheRestPlusThreeSeconds) {
    LongTurns(false);
    rule.StartTurnTimer(10000);
    Advance(5000);
    EXPECT_EQ(Bar().BarWidth(), 50);
    rule.m_IncreaseTimeBar.active = true;
    // BarWidth does more than read: on this first call after the extension it stores the start
    // time and a new duration, the 5000 ms left plus 3000. The width must not jump at that moment.
    EXPECT_EQ(Bar().BarWidth(), 50);
    EXPECT_EQ(rule.m_IncreaseTimeBar.duration, 5000 + 3000);
    EXPECT_EQ(rule.m_IncreaseTimeBar.start, table.service.frameTime);
    // The steps add up. After 2000 ms 6000 of 8000 are left, so 50 * 6000 / 8000 = 37.5 is cut to
    // 37; after 4000 ms it is 25, and from 8000 ms on it stays 0.
    const std::pair<std::uint32_t, int> steps[] = {{2000, 37}, {2000, 25}, {4000, 0}, {1000, 0}};
    for (const auto& [ms, width] : steps) {
        Advance(ms);
        EXPECT_EQ(Bar().BarWidth(), width) << ms;
    }
}

TEST_F(TimeBarTest, BarShowsOnlyForTheBettorAfterTheBlinds) {
    struct Case {
        int bettor;
        int betNumber;
        int cards;
        bool timer;
        bool shown;
    };
    // With two cards, bet number 2 is still too early and 3 is enough; a third card lets bet
    // number 2 pass. Bettors -1, 6, 8 and 100 lie outside the six seats and must draw no bar.
    const Case cases[] = {
        {2, 3, 2, true, true},   {2, 2, 3, true, true},   {2, 2, 2, true, false},
        {2, 3, 2, false, false}, {-1, 3, 2, true, false}, {100, 3, 2, true, false},
        {6, 3, 2, true, false},  {8, 3, 2, true, false},  {3, 3, 2, true, false},  // empty seat
    };
    for (const Case& c : cases) {
        rule.m_CurBetIndex = c.bettor;
        rule.m_nBetNumber = c.betNumber;
        rule.m_nTableCardNum = c.cards;
        if (c.timer)
            rule.StartTurnTimer(10000);
        else
            rule.StopTurnTimer();
        ClearDraws();
        painter.DrawSeats();
        EXPECT_EQ(Count(CTimeBar::kBarTile), c.shown ? 1 : 0) << c.bettor << " " << c.betNumber;
    }
}

TEST_F(TimeBarTest, FlameRunsFramesZeroToSevenAndNeverEight) {
    rule.StartTurnTimer(10000);
    std::vector<int> frames;
    for (int i = 0; i < 20; ++i) {
        ClearDraws();
        Bar().DrawTimeBar(Pos(2));
        for (const auto& t : images.tiles)
            if (t.extended) frames.push_back(t.id - CTimeBar::kFirstFlameTile);
        // 41 ms is just over the limit, so each draw moves the flame by exactly one frame.
        table.service.systemTime += 41;
    }
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3};
    EXPECT_EQ(frames, expected);
}

TEST_F(TimeBarTest, FlameStepsOnlyAfterMoreThanFortyMilliseconds) {
    rule.StartTurnTimer(10000);
    Bar().DrawTimeBar(Pos(2));
    const int first = Bar().GetFlameFrame();
    table.service.systemTime += 40;
    Bar().DrawTimeBar(Pos(2));
    EXPECT_EQ(Bar().GetFlameFrame(), first);
    // The draw at 40 ms must not restart the wait: only if the count still runs from the first
    // draw does this one millisecond make 41.
    table.service.systemTime += 1;
    Bar().DrawTimeBar(Pos(2));
    EXPECT_EQ(Bar().GetFlameFrame(), (first + 1) % CTimeBar::kFlameFrames);
}

}  // namespace
