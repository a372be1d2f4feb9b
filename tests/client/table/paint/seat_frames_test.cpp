// Each seat's frame, name, level, hand names and money.
#include <cstdio>

#include "seat_paint_fixture.h"

namespace {

class SeatFramesTest : public SeatPaintFixture {
protected:
    // Digit tiles drawn in a sprite-number font.
    int DigitsOf(int font) const {
        // Digit d is tile font + d, so a font covers the ten ids from font to font + 9.
        int n = 0;
        for (const auto& t : images.tiles) n += t.id >= font && t.id <= font + 9 ? 1 : 0;
        return n;
    }
};

TEST_F(SeatFramesTest, EveryOccupiedSeatHasItsFrameNameAndLevel) {
    // The grade is an offset from the first level tile: grade 3 gives kFirstLevelTile + 3.
    rule.m_GameStatusHDM.users[2][GameUserInfoLayout::kGrade] = 3;
    rule.m_GameStatusHDM.users[4][GameUserInfoLayout::kGrade] = 0xFF;  // -1: no mark
    painter.DrawSeats();
    const auto frames = TilesOf(CSeatFrames::kFrameTile);
    ASSERT_EQ(frames.size(), 3u);
    // Seats are painted in seat order, so the second frame belongs to seat 2, the second of the
    // occupied seats 0, 2 and 4.
    EXPECT_EQ(frames[1].x, Point(2, seat_point::kFrame).x);
    EXPECT_EQ(frames[1].y, Point(2, seat_point::kFrame).y);
    const auto level = TilesOf(CSeatFrames::kFirstLevelTile + 3);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].x, Point(2, seat_point::kLevel).x);
    // A grade of -1 used as an offset would give the tile just before the first level tile, so
    // that id must not turn up.
    for (const auto& t : images.tiles) EXPECT_NE(t.id, CSeatFrames::kFirstLevelTile - 1);
    for (const char* name : {"me", "bob", "cid"}) EXPECT_TRUE(HasText(name)) << name;
    const auto* bob = FindText("bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->x, Point(2, seat_point::kName).x);
    EXPECT_EQ(bob->y, Point(2, seat_point::kName).y);
    EXPECT_EQ(bob->width, 82);
    EXPECT_EQ(bob->height, 18);
    EXPECT_EQ(bob->color, 0xFF09ACE3u);
    EXPECT_EQ(bob->format, plat::DT_LEFT);
    EXPECT_EQ(bob->fontSize, 12);
    EXPECT_TRUE(bob->bold);
    EXPECT_EQ(bob->style, TEXT_STYLE_SHADOW);
    EXPECT_EQ(bob->shadow, 0xFF101010u);
}

TEST_F(SeatFramesTest, ObserverDoesNotSeeTheSeatGrantedToItsRequest) {
    rule.m_bObserver = true;
    rule.m_ObserverRequest = 2;
    painter.DrawSeats();
    // Three seats are taken, so two frames mean that only the requested seat was left out.
    EXPECT_EQ(Count(CSeatFrames::kFrameTile), 2);
    EXPECT_FALSE(HasText("bob"));
}

TEST_F(SeatFramesTest, MoneyFontByTheSeatsMoney) {
    struct Case {
        int seat;
        std::int64_t money;
        std::int64_t atEntry;
        int font;
    };
    // Seat 0 is the player's own and is measured against the money at entry. Half of 5,001 is
    // 2,500.5, so 2,500 counts as low; halving in whole numbers would give 2,500 and miss this
    // case. The other seats ignore the entry money and turn low only at 0.
    const Case cases[] = {
        {0, 2500, 5000, CSeatFrames::kMoneyFont},     // half of the entry money
        {0, 2500, 5001, CSeatFrames::kLowMoneyFont},  // below half
        {0, 4999, 5000, CSeatFrames::kMoneyFont},
        {2, 0, 5000, CSeatFrames::kLowMoneyFont},  // others: low only at 0
        {2, 1, 5000, CSeatFrames::kMoneyFont},
    };
    for (const Case& c : cases) {
        rule.m_GameStatusHDM.seatMoney[c.seat] = c.money;
        rule.m_MyTableMoneyAtEntry = c.atEntry;
        // The recorder keeps the tiles of earlier calls, so without this the fonts of the previous
        // case would be counted too.
        ClearDraws();
        // Painting one seat alone keeps the other seats' money digits out of the counts.
        painter.Frames().DrawSeat(c.seat);
        const int other = c.font == CSeatFrames::kMoneyFont ? CSeatFrames::kLowMoneyFont
                                                            : CSeatFrames::kMoneyFont;
        // Holds for a seat with no money as well: 0 is painted as a digit, not left blank.
        EXPECT_GT(DigitsOf(c.font), 0) << c.seat << " " << c.money << " " << c.atEntry;
        EXPECT_EQ(DigitsOf(other), 0) << c.seat << " " << c.money << " " << c.atEntry;
    }
}

TEST_F(SeatFramesTest, AllInSeatShowsItsMarkInsteadOfItsMoney) {
    rule.m_bAllinMark[2] = true;
    rule.m_bAllinMark[4] = true;
    painter.DrawSeats();
    // The mark has a tile for each side of the table: seat 2 gets tile 4, well to the left of its
    // money point, and seat 4 gets tile 5, close to its own.
    const auto left = TilesOf(4);
    const auto right = TilesOf(5);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0].x, Point(2, seat_point::kMoney).x - 119);
    EXPECT_EQ(right[0].x, Point(4, seat_point::kMoney).x - 8);
    EXPECT_EQ(right[0].y, Point(4, seat_point::kMoney).y - 3);
    EXPECT_TRUE(left[0].extended);
}

TEST_F(SeatFramesTest, OwnHandNameWhileTheHandRunsFromTheFlop) {
    std::snprintf(rule.m_MyHandName, sizeof(rule.m_MyHandName), "One Pair");
    struct Case {
        int status;
        int cards;
        bool observer;
        int betStatus;
        bool shown;
    };
    // The first row meets all four conditions: a hand in play, three or more cards on the table,
    // not an observer, and bet status 103. Each later row breaks exactly one of them, so a failure
    // points at the condition that went wrong.
    const Case cases[] = {
        {POKER_STATUS_PLAYING, 3, false, 103, true},  {POKER_STATUS_PLAYING, 2, false, 103, false},
        {POKER_STATUS_RESULT, 5, false, 103, false},  {POKER_STATUS_PLAYING, 5, true, 103, false},
        {POKER_STATUS_PLAYING, 5, false, 102, false},
    };
    for (const Case& c : cases) {
        rule.m_PokerStatus = c.status;
        rule.m_nTableCardNum = c.cards;
        rule.m_bObserver = c.observer;
        rule.m_GameStatusHDM.play[0].betStatus = c.betStatus;
        ClearDraws();
        painter.Frames().DrawSeat(0);
        EXPECT_EQ(HasText("One Pair"), c.shown) << c.status << " " << c.cards;
    }
    // The last case left the seat at bet status 102, which hides the name. The five table cards it
    // set stay and satisfy the flop condition for the box checks below.
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    rule.m_bObserver = false;
    rule.m_GameStatusHDM.play[0].betStatus = 103;
    ClearDraws();
    painter.Frames().DrawSeat(0);
    const auto* name = FindText("One Pair");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, Point(0, seat_point::kHandName).x);
    EXPECT_EQ(name->width, 82);
    EXPECT_EQ(name->height, 13);
    EXPECT_EQ(name->format, plat::DT_RIGHT);
    EXPECT_EQ(name->color, 0xFF96E607u);
}

TEST_F(SeatFramesTest, ResultHandNamesOfOpenSeatsBeforeTheResultAction) {
    rule.m_PokerStatus = POKER_STATUS_RESULT;
    const int board[] = {2, 16, 30, 44, 9};
    // All five places need a card for the names to show; the end of the test empties the last one
    // to prove it.
    for (int i = 0; i < 5; ++i) rule.m_GameStatusHDM.board[i] = board[i];
    std::snprintf(rule.m_PokerString[0], sizeof(rule.m_PokerString[0]), "Straight");
    // Seat 2 has a name ready but no opened mark, so its absence below comes from the closed cards
    // and not from an empty string.
    std::snprintf(rule.m_PokerString[2], sizeof(rule.m_PokerString[2]), "Flush");
    std::snprintf(rule.m_PokerString[4], sizeof(rule.m_PokerString[4]), "Triple");
    // Only seat 4 is marked as opened; seat 0 is the player's own and shows its name without the
    // mark.
    rule.m_bCardOpened[4] = true;
    painter.DrawSeats();
    EXPECT_TRUE(HasText("Straight"));  // the player's own
    EXPECT_FALSE(HasText("Flush"));    // not opened
    EXPECT_TRUE(HasText("Triple"));
    // Right of the table the name runs left-aligned from point 8; left of it, right-aligned
    // to end at the money point.
    const auto* triple = FindText("Triple");
    ASSERT_NE(triple, nullptr);
    EXPECT_EQ(triple->x, Point(4, seat_point::kHandName).x);
    EXPECT_EQ(triple->y, Point(4, seat_point::kHandName).y);
    EXPECT_EQ(triple->height, 15);
    EXPECT_EQ(triple->format, plat::DT_LEFT);
    const auto* straight = FindText("Straight");
    ASSERT_NE(straight, nullptr);
    // The box starts 94 left of the money point and is 94 wide, so right-aligned text ends exactly
    // at that point.
    EXPECT_EQ(straight->x, Point(0, seat_point::kMoney).x - 94);
    EXPECT_EQ(straight->y, Point(0, seat_point::kHandName).y + 2);
    EXPECT_EQ(straight->width, 94);
    EXPECT_EQ(straight->height, 12);
    EXPECT_EQ(straight->format, plat::DT_RIGHT);
    // After the result action the showdown board takes over; a board short of five shows none.
    rule.m_bShowdownDisplay = true;
    ClearDraws();
    painter.DrawSeats();
    EXPECT_FALSE(HasText("Straight"));
    // The flag goes back first, so in the next draw only the missing fifth card can hide the name.
    rule.m_bShowdownDisplay = false;
    rule.m_GameStatusHDM.board[4] = 0;
    ClearDraws();
    painter.DrawSeats();
    EXPECT_FALSE(HasText("Straight"));
}

}  // namespace
