// The result board and the seats' result money.
#include <cstdio>

#include "seat_paint_fixture.h"

namespace {

// Starts from a finished hand with the showdown display on. Seats 0 and 2 have five best cards and
// a hand name, and all three seats have result money, which adds up to zero.
class ShowdownTest : public SeatPaintFixture {
protected:
    void SetUp() override {
        SeatPaintFixture::SetUp();
        rule.m_PokerStatus = POKER_STATUS_RESULT;
        rule.m_bShowdownDisplay = true;
        const int best0[] = {1, 14, 27, 2, 15};
        const int best2[] = {13, 26, 39, 12, 25};
        for (int j = 0; j < 5; ++j) {
            rule.m_Best5[0][j] = best0[j];
            rule.m_Best5[2][j] = best2[j];
        }
        std::snprintf(rule.m_PokerString[0], sizeof(rule.m_PokerString[0]), "Full House");
        std::snprintf(rule.m_PokerString[2], sizeof(rule.m_PokerString[2]), "Triple");
        rule.m_Result[0].resultMoney = 1500;
        rule.m_Result[2].resultMoney = -700;
        rule.m_Result[4].resultMoney = -800;
    }
    // Fills all six places so that no winner of an earlier case remains: {0, 2} becomes 0, 2, -1,
    // -1, -1, -1.
    void Winners(std::vector<int> seats) {
        for (int i = 0; i < 6; ++i)
            rule.m_Winners[i] = i < static_cast<int>(seats.size()) ? seats[i] : -1;
    }
    std::vector<int> CardXs(int card) const {
        std::vector<int> xs;
        // A card's number is also its tile id. The fixed y keeps only the row of best cards on the
        // board, in case the same tile is painted elsewhere.
        for (const auto& t : TilesOf(card))
            if (t.y == 244) xs.push_back(t.x);
        return xs;
    }
};

TEST_F(ShowdownTest, BoardByWinnerCount) {
    struct Case {
        std::vector<int> winners;
        std::vector<int> folded;
        const char* title;
        int firstCardX;  // x of the first winner's first best card; -1 none
        int backs;
        int shadows;
        bool handName;
        bool foldedWinTile;
    };
    // Two winners share the title "Draw"; a single one gives its name. When everyone else has
    // folded, the hand stays hidden: five backs and tile 24 replace the cards and the hand name. A
    // single winner against seats still in the hand shows its cards with four of tile 3.
    const Case cases[] = {
        {{0, 2}, {}, "Draw", 404, 0, 0, true, false},
        {{2}, {0, 4}, "bob", -1, 5, 0, false, true},  // one seat left in the hand
        {{2}, {}, "bob", 404, 0, 4, true, false},
    };
    for (const Case& c : cases) {
        // Puts every seat back into the hand before folding, since the second case leaves seats 0
        // and 4 folded.
        for (int seat : {0, 2, 4}) rule.m_GameStatusHDM.play[seat].betStatus = 103;
        for (int seat : c.folded) rule.m_GameStatusHDM.play[seat].betStatus = 102;
        Winners(c.winners);
        ClearDraws();
        painter.DrawShowdownCards(true, false);
        EXPECT_TRUE(HasText(c.title)) << c.title;
        const int first = c.winners[0];
        const auto xs = CardXs(rule.m_Best5[first][0]);
        if (c.firstCardX < 0) {
            EXPECT_TRUE(xs.empty());
        } else {
            EXPECT_EQ(xs, std::vector<int>{c.firstCardX});
            // Open cards stand 35 apart, so the fifth is at 404 + 4 * 35 = 544.
            EXPECT_EQ(CardXs(rule.m_Best5[first][4]), std::vector<int>{404 + 4 * 35});
        }
        const auto backs = TilesOf(54);
        EXPECT_EQ(static_cast<int>(backs.size()), c.backs);
        if (c.backs > 0) {
            ASSERT_GE(backs.size(), 2u);
            // Backs use a start and spacing of their own, 401 and 36, which puts the second at
            // 437.
            EXPECT_EQ(backs[1].x, 401 + 36);
        }
        EXPECT_EQ(Count(3), c.shadows) << c.title;
        EXPECT_EQ(HasText(rule.m_PokerString[first]), c.handName) << c.title;
        EXPECT_EQ(Count(24), c.foldedWinTile ? 1 : 0);
    }
}

TEST_F(ShowdownTest, ResultMoneyOfEverySeatThatPlayedWithItsSign) {
    // Seat 4 has folded, yet its loss must still be shown: the money is not limited to the seats
    // left at the end.
    rule.m_GameStatusHDM.play[4].betStatus = 102;
    Winners({0});
    painter.DrawShowdownCards(false, false);
    EXPECT_TRUE(images.tiles.empty());  // no board before the banner's sixth frame
    const auto* won = FindText("+1,500");
    ASSERT_NE(won, nullptr);
    // The box starts 98 left of the money point and is 94 wide, so the amount ends 4 short of that
    // point.
    EXPECT_EQ(won->x, Point(0, seat_point::kMoney).x - 98);
    EXPECT_EQ(won->y, Point(0, seat_point::kHandName).y + 2);
    EXPECT_EQ(won->width, 94);
    EXPECT_EQ(won->format, plat::DT_RIGHT);
    EXPECT_EQ(won->color, 0xFFFFFFFFu);
    EXPECT_EQ(won->style, TEXT_STYLE_OUTLINE);
    EXPECT_EQ(won->shadow, 0xFF000000u);
    EXPECT_TRUE(won->bold);
    EXPECT_TRUE(HasText("-700"));
    const auto* folded = FindText("-800");
    ASSERT_NE(folded, nullptr);
    EXPECT_EQ(folded->x, Point(4, seat_point::kHandName).x - 2);
    EXPECT_EQ(folded->y, Point(4, seat_point::kHandName).y);
    EXPECT_EQ(folded->format, plat::DT_LEFT);
}

TEST_F(ShowdownTest, TitleAndHandNameBoxes) {
    Winners({2});
    painter.DrawShowdownCards(true, false);
    const auto* title = FindText("bob");
    ASSERT_NE(title, nullptr);
    // Title and hand name share the same left edge and width, so both are centred on x = 372 + 143
    // = 515; only their heights on the screen differ.
    EXPECT_EQ((std::vector<int>{title->x, title->y, title->width, title->height}),
              (std::vector<int>{372, 181, 286, 22}));
    EXPECT_EQ(title->format, plat::DT_CENTER);
    EXPECT_TRUE(title->bold);
    const auto* hand = FindText("Triple");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ((std::vector<int>{hand->x, hand->y, hand->width, hand->height}),
              (std::vector<int>{372, 370, 286, 22}));
    EXPECT_EQ(hand->color, 0xFFEAC000u);
    EXPECT_EQ(hand->format, plat::DT_CENTER);
    EXPECT_FALSE(hand->bold);
}

TEST_F(ShowdownTest, NoWinnerOrWinnersOffTheTableDrawNoBoard) {
    for (std::vector<int> winners : std::vector<std::vector<int>>{{}, {-1}, {6, 7, 8}, {100}}) {
        Winners(winners);
        ClearDraws();
        painter.DrawShowdownCards(true, false);
        EXPECT_TRUE(images.tiles.empty());
        // The seats' result money is still drawn without a board, so the test looks for the title
        // instead of expecting no text at all.
        EXPECT_FALSE(HasText("Draw"));
    }
    // One real winner among values off the table counts alone.
    Winners({100, 2, -1, 7});
    ClearDraws();
    painter.DrawShowdownCards(true, false);
    EXPECT_TRUE(HasText("bob"));
    EXPECT_FALSE(HasText("Draw"));
}

TEST_F(ShowdownTest, NothingOutsideTheResultOrUnderTheGameInfoPanel) {
    Winners({0});
    // Nothing is cleared between the three blocked calls, so the empty checks below cover all of
    // them together. Each call is stopped by a different condition: the panel, the display flag
    // and the status.
    painter.DrawShowdownCards(true, true);
    rule.m_bShowdownDisplay = false;
    painter.DrawShowdownCards(true, false);
    rule.m_bShowdownDisplay = true;
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    painter.DrawShowdownCards(true, false);
    EXPECT_TRUE(images.tiles.empty());
    EXPECT_TRUE(texts.texts.empty());
    // The result stays on screen while the table waits for the next hand, as long as the display
    // flag is set.
    rule.m_PokerStatus = POKER_STATUS_WAITING;
    painter.DrawShowdownCards(true, false);
    EXPECT_FALSE(texts.texts.empty());
}

}  // namespace
