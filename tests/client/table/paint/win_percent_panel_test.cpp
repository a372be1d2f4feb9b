// The win percentage panels of an all-in showdown.
#include "seat_paint_fixture.h"
#include "table/poker_hand.h"

namespace {

// Takes the percentage panels through their life: a seat is stamped, its panel fades in, and the
// text follows once the fade is over. SetUp builds a showdown with a complete flop in which seats
// 0 and 2 tie at 40 and seat 4 has 20. StampPercentFadeIn must come before the clock is advanced,
// since DrawWinPercent derives the alpha from the time since the stamp and draws nothing for seats
// without one.
class WinPercentTest : public SeatPaintFixture {
protected:
    void SetUp() override {
        SeatPaintFixture::SetUp();
        rule.m_PokerStatus = POKER_STATUS_PLAYING;
        rule.m_bShowPercent = true;
        const int board[] = {2, 16, 30};
        for (int i = 0; i < 3; ++i) rule.m_GameStatusHDM.board[i] = board[i];
        rule.m_WinPercent.m_WinPercent[0] = 40;
        rule.m_WinPercent.m_WinPercent[2] = 40;
        rule.m_WinPercent.m_WinPercent[4] = 20;
        rule.m_WinPercent.m_nWinPercentLeader = 0;
        rule.m_nTableCardNum = 5;
        const int seven[] = {1, 14, 2, 16, 30, 0, 0};  // a pair of aces on the board's flop
        for (int i = 0; i < 7; ++i) rule.m_SevenCards[0][i] = seven[i];
    }
    // Panel alphas drawn this frame for seat 0.
    std::vector<std::uint32_t> PanelAlphas() const {
        // Both tile kinds are searched, so the result does not depend on whether seat 0 counts as
        // leader. The position test keeps other seats' panels out.
        std::vector<std::uint32_t> out;
        for (int tile : {CWinPercentPanel::kLeaderTile, CWinPercentPanel::kOtherTile})
            for (const auto& t : TilesOf(tile))
                if (t.x == Origin(0).x + 1 && t.y == Origin(0).y + 90) out.push_back(t.color >> 24);
        return out;
    }
};

TEST_F(WinPercentTest, PanelFadesInOver300MsThenShowsThePercentage) {
    painter.StampPercentFadeIn(0);
    struct Step {
        std::uint32_t ms;
        std::uint32_t alpha;
        bool text;
    };
    // The waits add up to 0, 150, 300, 301 and 1301 ms. Halfway the alpha is 179 * 150 / 300 =
    // 89.5, cut to 89. At 300 ms the panel has its full 179 but no text yet; that needs one
    // millisecond more.
    const Step steps[] = {
        {0, 0, false}, {150, 89, false}, {150, 179, false}, {1, 179, true}, {1000, 179, true}};
    for (const Step& s : steps) {
        Advance(s.ms);
        ClearDraws();
        painter.DrawWinPercent();
        EXPECT_EQ(PanelAlphas(), std::vector<std::uint32_t>{s.alpha}) << s.ms;
        EXPECT_EQ(HasText("probability 40%"), s.text) << s.ms;
    }
    // The hand names were computed anew, long form, when the percentage first showed.
    char name[POKER_NAME_SIZE] = {};
    int best[5] = {};
    CalcPokerHand(5, rule.m_SevenCards[0], best, name, 0);
    // An empty name would let the comparison below pass without proving anything.
    ASSERT_NE(name[0], 0);
    EXPECT_STREQ(rule.m_PokerString[0], name);
    EXPECT_TRUE(HasText(name));
}

TEST_F(WinPercentTest, LeaderAndTiedSeatsGetTheLeaderPanel) {
    // Seat 2 is not the stored leader but has the same 40, so it gets the leader tile as well: two
    // of those and one other tile for seat 4.
    for (int seat : {0, 2, 4}) painter.StampPercentFadeIn(seat);
    // 301 ms is the first moment with text. No draw is needed during the fade, as only the time
    // since the stamp counts.
    Advance(301);
    painter.DrawWinPercent();
    EXPECT_EQ(Count(CWinPercentPanel::kLeaderTile), 2);
    EXPECT_EQ(Count(CWinPercentPanel::kOtherTile), 1);
    // Seat 4 sits right of the table: its text starts 8 px left of the origin.
    const auto* right = FindText("probability 20%");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->x, Origin(4).x - 8);
    EXPECT_EQ(right->y, Origin(4).y + 144);
    EXPECT_EQ(right->width, 85);
    EXPECT_EQ(right->format, plat::DT_LEFT);
    EXPECT_EQ(right->color, 0xFF97E708u);
    EXPECT_EQ(right->fontSize, 12);
}

TEST_F(WinPercentTest, LeftSeatsEndTheirTextAt128PixelsAndCentreTheHandName) {
    painter.StampPercentFadeIn(0);
    Advance(301);
    painter.DrawWinPercent();
    const auto* left = FindText("probability 40%");
    ASSERT_NE(left, nullptr);
    // The text is aligned right, so its right edge is the fixed point and is tested as x plus
    // width.
    EXPECT_EQ(left->x + left->width, Origin(0).x + 128);
    EXPECT_EQ(left->format, plat::DT_RIGHT);
    // The name can be looked up only after the draw, which is what fills m_PokerString.
    const auto* name = FindText(rule.m_PokerString[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ((std::vector<int>{name->x, name->y, name->width, name->height}),
              (std::vector<int>{Origin(0).x + 2, Origin(0).y + 94, 119, 19}));
    EXPECT_EQ(name->format, plat::DT_CENTER);
    EXPECT_EQ(name->fontSize, 13);
    EXPECT_EQ(name->color, 0xFFFFFFFFu);
}

TEST_F(WinPercentTest, NothingBeforeTheFlopWithoutAStampOrWithALeaderOffTheTable) {
    painter.DrawWinPercent();
    EXPECT_TRUE(images.tiles.empty());  // nothing stamped
    painter.StampPercentFadeIn(0);
    // A zero in the third board slot means the flop is incomplete, and that alone must hold back a
    // panel whose fade is already over.
    rule.m_GameStatusHDM.board[2] = 0;
    Advance(301);
    painter.DrawWinPercent();
    EXPECT_TRUE(images.tiles.empty());
    rule.m_GameStatusHDM.board[2] = 30;
    // With no valid leader index seat 0 loses the leader tile but keeps its panel, drawn with the
    // other tile.
    for (int bad : {-1, 6, 100}) {
        rule.m_WinPercent.m_nWinPercentLeader = bad;
        ClearDraws();
        painter.DrawWinPercent();
        EXPECT_EQ(Count(CWinPercentPanel::kLeaderTile), 0) << bad;
        EXPECT_EQ(Count(CWinPercentPanel::kOtherTile), 1) << bad;
    }
    // Stamping a seat off the table has no result to compare; the calls only have to return.
    for (int bad : {-1, 6, 100}) painter.StampPercentFadeIn(bad);
}

TEST_F(WinPercentTest, ClearedPercentagesFadeInAgainFromTheirNextStamp) {
    painter.StampPercentFadeIn(0);
    Advance(301);
    painter.DrawWinPercent();
    EXPECT_TRUE(HasText("probability 40%"));
    // Clearing also ends the old fade. The new 60 set next must stay unseen until the seat is
    // stamped again, and then starts from alpha 0 instead of appearing at once.
    rule.m_WinPercent.ClearWinPercent();
    rule.m_WinPercent.m_WinPercent[0] = 60;
    ClearDraws();
    painter.DrawWinPercent();
    EXPECT_TRUE(images.tiles.empty());
    painter.StampPercentFadeIn(0);
    Advance(150);
    ClearDraws();
    painter.DrawWinPercent();
    EXPECT_EQ(PanelAlphas(), std::vector<std::uint32_t>{89});
    EXPECT_FALSE(HasText("probability 60%"));
}

TEST_F(WinPercentTest, NothingWhilePercentagesAreOff) {
    painter.StampPercentFadeIn(0);
    Advance(301);
    // The seat is stamped and past its fade, so the switch is the only thing that keeps the panel
    // away.
    rule.m_bShowPercent = false;
    painter.DrawWinPercent();
    EXPECT_TRUE(images.tiles.empty());
    EXPECT_TRUE(texts.texts.empty());
}

}  // namespace
