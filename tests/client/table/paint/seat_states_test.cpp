// The seats' play marks, last-action labels, fades, pot markers and the bettor's mark.
#include "seat_paint_fixture.h"
#include "table/paint/seat_action_label.h"

namespace {

constexpr int kNumberPrefixTile = 46;  // DrawNumber's first tile

// Sets up a running hand with seat 2 as the small blind of 200 and seat 4 as the big blind of 400.
// Most tests act on seat 2 and set only the fields their case needs.
class SeatStatesTest : public SeatPaintFixture {
protected:
    void SetUp() override {
        // The base class enters the table first; the values below change the state that this
        // leaves behind.
        SeatPaintFixture::SetUp();
        rule.m_PokerStatus = POKER_STATUS_PLAYING;
        rule.m_GameStatusHDM.smallBlindMoney = 200;
        rule.m_GameStatusHDM.bigBlindMoney = 400;
        rule.m_SBIndex = 2;
        rule.m_BBIndex = 4;
    }
    PlayStatusRecord& Play(int seat) { return rule.m_GameStatusHDM.play[seat]; }
    // Sets the shown pot's state and the membership of seat 2 alone, the seat that the label cases
    // use.
    void SidePots(int state, int membership) {
        rule.m_ShownPot.status = state;
        rule.m_ShownPot.playerIndex[2] = membership;
    }
};

TEST_F(SeatStatesTest, LabelFollowsTheLastAction) {
    struct Case {
        int action;
        int cards;
        std::int64_t bet;
        int sidePots;
        int membership;
        int tile;
        std::int64_t amount;  // 0: none shown
    };
    // Action 2001 becomes a blind label only with two table cards and a bet equal to the blind:
    // 200 gives 233, while 300 gives 229. For 2009 the pot decides the tile: state 0 gives 235,
    // state 1 gives 235, 125 or 231 for membership 1, 2 or 0, and state 2 gives 231. Action 2010
    // follows the same pattern with 236, 126 and 230.
    const Case cases[] = {
        {2001, 2, 200, 0, 0, 233, 200},  // the small blind's own label
        {2001, 2, 300, 0, 0, 229, 300},  // not the blind amount
        {2001, 3, 200, 0, 0, 229, 200},  // a later street
        {2002, 2, 800, 0, 0, 229, 800}, {2003, 2, 400, 0, 0, 229, 400},
        {2004, 3, 900, 0, 0, 230, 650},  // the call shows the call level reached
        {2005, 3, 900, 0, 0, 231, 0},   {2006, 3, 900, 0, 0, 232, 0},
        {2007, 3, 900, 0, 0, 222, 900}, {2009, 3, 900, 0, 0, 235, 0},
        {2009, 3, 900, 1, 1, 235, 0},   {2009, 3, 900, 1, 2, 125, 0},
        {2009, 3, 900, 1, 0, 231, 0},   {2009, 3, 900, 2, 1, 231, 0},
        {2010, 3, 900, 0, 0, 236, 0},   {2010, 3, 900, 1, 1, 236, 0},
        {2010, 3, 900, 1, 2, 126, 0},   {2010, 3, 900, 2, 2, 230, 0},
        {2011, 3, 900, 0, 0, 406, 900}, {2008, 3, 900, 0, 0, -1, 0},
        {2002, 3, 0, 0, 0, 229, 0},  // nothing bet: no amount
    };
    // Differs from the 900 put in, so the row for 2004 proves that a call takes its amount from
    // here and not from the bet.
    rule.m_CallReached[2] = 650;
    for (const Case& c : cases) {
        Play(2).lastAction = c.action;
        Play(2).putIn = c.bet;
        rule.m_nTableCardNum = c.cards;
        SidePots(c.sidePots, c.membership);
        const SeatActionLabel label = GetSeatActionLabel(rule, 2);
        EXPECT_EQ(label.tile, c.tile) << c.action << " " << c.sidePots << " " << c.membership;
        EXPECT_EQ(label.hasAmount, c.amount != 0) << c.action;
        if (c.amount != 0) {
            EXPECT_EQ(label.amount, c.amount) << c.action;
        }
    }
    // The same action code as the small blind rows: the seat's blind index and the matching amount
    // of 400 turn it into the big blind's label.
    Play(4).lastAction = 2001;
    Play(4).putIn = 400;
    rule.m_nTableCardNum = 2;
    EXPECT_EQ(GetSeatActionLabel(rule, 4).tile, 234);  // the big blind
    // A seat outside 0 to 5 gives the same -1 as an action without a label, so callers have one
    // value to test for.
    for (int bad : {-1, 6, 8, 100}) EXPECT_EQ(GetSeatActionLabel(rule, bad).tile, -1);
}

TEST_F(SeatStatesTest, LabelAndAmountAreDrawnAtTheStatePoint) {
    Play(2).lastAction = 2002;
    Play(2).putIn = 800;
    painter.DrawSeatStates(false);
    const LayoutPoint at = Point(2, seat_point::kState);
    const auto label = TilesOf(229);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].x, at.x - 41);
    EXPECT_EQ(label[0].y, at.y - 18);
    EXPECT_TRUE(label[0].extended);
    EXPECT_EQ(Count(CSeatStates::kInHandTile), 1);
    // Each number drawn puts out its prefix tile once, so this counts amounts, not digits.
    EXPECT_EQ(Count(kNumberPrefixTile), 1);
    // A bet effect hides the amount, not the label.
    ClearDraws();
    painter.DrawSeatStates(true);
    EXPECT_EQ(Count(229), 1);
    EXPECT_EQ(Count(kNumberPrefixTile), 0);
}

TEST_F(SeatStatesTest, NothingBetweenHandsOrWithoutAnAction) {
    Play(2).lastAction = 2005;
    for (int status : {POKER_STATUS_WAITING, POKER_STATUS_RESULT}) {
        rule.m_PokerStatus = status;
        painter.DrawSeatStates(false);
    }
    // Nothing was cleared between the two statuses, so this one check covers both.
    EXPECT_TRUE(images.tiles.empty());
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    // Action 2000 counts as no action: with it the seat gets neither a label nor the mark for
    // being in the hand.
    Play(2).lastAction = 2000;
    painter.DrawSeatStates(false);
    EXPECT_TRUE(images.tiles.empty());
}

TEST_F(SeatStatesTest, FoldedSeatShowsOnlyItsLabel) {
    Play(2).lastAction = 2006;
    Play(2).betStatus = 102;
    // Makes the folded seat the current bettor too, so the missing acting mark shows that folding
    // takes precedence.
    rule.m_CurBetIndex = 2;
    painter.DrawSeatStates(false);
    EXPECT_EQ(Count(232), 1);
    EXPECT_EQ(Count(CSeatStates::kInHandTile), 0);
    EXPECT_EQ(Count(CSeatStates::kActingTile), 0);
}

TEST_F(SeatStatesTest, LastBettorsMarkFadesOutInTenSteps) {
    Play(2).lastAction = 2004;
    Play(4).lastAction = 2004;
    Play(4).betStatus = 104;
    // The turn passes from seat 2 to seat 4, which starts the fade on seat 2. Starting it sets the
    // last bettor to -1, so later frames do not start it again.
    rule.m_LastBetIndex = 2;
    rule.m_NextBetIndex = 4;
    rule.m_CurBetIndex = 4;
    std::vector<std::uint32_t> alphas;
    // Fourteen frames are more than the fade needs, so the list also shows that nothing is drawn
    // once it has run out.
    for (int frame = 0; frame < 14; ++frame) {
        ClearDraws();
        painter.DrawSeatStates(false);
        // The bettor's own mark is opaque; the fade blends.
        for (const auto& t : TilesOf(CSeatStates::kActingTile))
            if (t.color != kTileOpaque) alphas.push_back(t.color >> 24);
        // Time passes after the draw, so the frame that starts the fade sees no elapsed time.
        Advance(30);
    }
    EXPECT_EQ(rule.m_LastBetIndex, -1);
    // The frame that starts the fade has no time behind it yet; ten drops of 20 follow.
    const std::vector<std::uint32_t> expected = {200, 200, 180, 160, 140, 120, 100, 80, 60, 40, 20};
    // Counting frames from 0, frame n from 1 on has alpha 200 - 20 (n - 1): frame 10 gives 20, and
    // frame 11 reaches 0 and draws nothing.
    EXPECT_EQ(alphas, expected);
    for (const auto& fade : rule.m_StreetEnd) EXPECT_FALSE(fade.used);
}

TEST_F(SeatStatesTest, StreetEndStartsTheFadeAndAFadingBettorHasNoMark) {
    Play(2).lastAction = 2005;
    rule.m_LastBetIndex = 2;
    rule.m_NextBetIndex = 100;  // the street ended
    // The fading seat is also the current bettor, so a second, opaque mark would appear here if
    // the fade did not suppress it.
    rule.m_CurBetIndex = 2;
    painter.DrawSeatStates(false);
    EXPECT_EQ(rule.m_LastBetIndex, -1);
    const auto marks = TilesOf(CSeatStates::kActingTile);
    ASSERT_EQ(marks.size(), 1u);  // the fading one only
    EXPECT_EQ(marks[0].color >> 24, 200u);
}

TEST_F(SeatStatesTest, NextBettorOutsideTheTableStartsNoFade) {
    Play(2).lastAction = 2005;
    for (int next : {-1, 6, 7, 8, 99, 101}) {
        // Set again for each value, because a fade that did start would leave -1 here and spoil
        // the next pass.
        rule.m_LastBetIndex = 2;
        rule.m_NextBetIndex = next;
        painter.DrawSeatStates(false);
        EXPECT_EQ(rule.m_LastBetIndex, 2) << next;
    }
    for (const auto& fade : rule.m_StreetEnd) EXPECT_FALSE(fade.used);
}

TEST_F(SeatStatesTest, StreetEndFadeRunsOutWithNoActionLeftToShow) {
    // The street's end leaves every seat without an action; its fade still runs out.
    ASSERT_TRUE(painter.States().StartSeatFade(2));
    // The first frame has no time behind it, so the twelfth draw comes after 330 ms, when the
    // alpha has fallen from 200 to 0 and the record is released.
    for (int frame = 0; frame < 12; ++frame) {
        painter.DrawSeatStates(false);
        Advance(30);
    }
    for (const auto& fade : rule.m_StreetEnd) EXPECT_FALSE(fade.used);
}

TEST_F(SeatStatesTest, SeventhFadeIsDropped) {
    // The expression gives seats 0, 2, 4, 0, 2, 4: a seat may hold two fades at once, and the
    // limit of six applies to the whole table.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(painter.States().StartSeatFade(i % 3 * 2));
    EXPECT_FALSE(painter.States().StartSeatFade(2));
    for (int bad : {-1, 6, 100}) EXPECT_FALSE(painter.States().StartSeatFade(bad));
}

TEST_F(SeatStatesTest, PotMarkersForWaitingSeatsByMembership) {
    // Membership 1 gives the main pot's marker and 2 the second pot's. Seat 4 is a member of the
    // main pot too, but as the current bettor it gets none.
    rule.m_ShownPot.playerIndex[0] = 1;
    rule.m_ShownPot.playerIndex[2] = 2;
    rule.m_ShownPot.playerIndex[4] = 1;
    rule.m_CurBetIndex = 4;
    painter.DrawSeatLabels();
    const auto main = TilesOf(CSeatMarkers::kMainPotTile);
    ASSERT_EQ(main.size(), 1u);  // seat 4 is the bettor
    // The same offset from the state point as the action label, so the marker stands where the
    // label would be.
    EXPECT_EQ(main[0].x, Point(0, seat_point::kState).x - 41);
    EXPECT_EQ(Count(CSeatMarkers::kSecondPotTile), 1);
    ClearDraws();
    rule.m_PokerStatus = POKER_STATUS_WAITING;
    painter.DrawSeatLabels();
    EXPECT_TRUE(images.tiles.empty());
}

TEST_F(SeatStatesTest, BettorMarkOnlyForASeatOnTheTable) {
    rule.m_GameStatusHDM.bettingStarted = 1;
    rule.m_CurBetIndex = 2;
    painter.DrawMyActionMark();
    const auto mark = TilesOf(CSeatMarkers::kBettorTile);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].x, Point(2, seat_point::kState).x);
    for (int bad : {-1, 6, 7, 8, 100}) {
        ClearDraws();
        rule.m_CurBetIndex = bad;
        painter.DrawMyActionMark();
        EXPECT_TRUE(images.tiles.empty()) << bad;
    }
    // A valid seat again, so only the betting flag can keep the mark away in the last draw.
    rule.m_CurBetIndex = 2;
    rule.m_GameStatusHDM.bettingStarted = 0;
    ClearDraws();
    painter.DrawMyActionMark();
    EXPECT_TRUE(images.tiles.empty());
}

}  // namespace
