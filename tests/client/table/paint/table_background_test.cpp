// The table's still layers: background, side panels, room title with the dealer button, raise
// panel and own bet.
#include "table/paint/table_background.h"

#include <array>

#include "notice_fixture.h"

namespace {

// Drives each still layer of the table by itself and compares the recorded tile ids, positions and
// texts with fixed expectations. A test sets the rule and lobby state a layer reads, calls its
// draw method and inspects the images and texts that the fixture collected. The records pile up
// until ClearDraws, so loops clear them before each case, while single-pass tests use the pile to
// check the draw order as well.
class TableBackground : public NoticeFixture {
protected:
    CTableBackground background{rule, Links()};
};

TEST_F(TableBackground, BackgroundByChannelAndRoom) {
    const struct {
        const char* name;
        bool tournament;
        bool matchRoom;
        int channel;
        std::vector<int> tiles;
    } cases[] = {
        {"plain", false, false, 1, {800}},
        {"tournament", true, true, 1, {800, 150}},
        {"match room", false, true, 1, {800, 1548}},
        {"channel 5", false, false, 5, {800, 999}},
    };
    // Each pass sets all three inputs, because lobby and room state carry over from the case
    // before. The tournament case also has the match-room bit set and still expects only tile 150
    // on top of 800: the tournament picture wins over 1548.
    for (const auto& c : cases) {
        lobby.tournament = c.tournament;
        lobby.channelId = c.channel;
        SetRoomByte(99, c.matchRoom ? 0x04 : 0);
        ClearDraws();
        background.DrawBackground();
        EXPECT_EQ(images.ids(), c.tiles) << c.name;
        EXPECT_TRUE(texts.empty()) << c.name;
    }
}

TEST_F(TableBackground, ObserverSeesTheStakesAndTheChatHint) {
    rule.m_bObserver = true;
    rule.m_bChatHint = true;
    lobby.stakes[1] = 50000;
    lobby.stakes[3] = 1234567;
    // The three observer lines stand 16 px apart, at y 482, 498 and 514. The larger amount, from
    // stakes[3], comes first and stakes[1] last, so swapped indices would show up here.
    background.DrawBackground();
    EXPECT_EQ(images.ids(), (std::vector<int>{800, 729}));
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "$ 1,234,567");
    EXPECT_EQ(texts[0].x, 717);
    EXPECT_EQ(texts[0].y, 482);
    EXPECT_EQ(texts[0].color, 0xFF9AADBBu);
    EXPECT_EQ(texts[1].text, "leave after losing 50% of your entry chips");
    EXPECT_EQ(texts[1].y, 498);
    EXPECT_EQ(texts[2].text, "$ 50,000");
    EXPECT_EQ(texts[2].y, 514);
    EXPECT_EQ(texts[3].text, "Press enter and chat.");
    EXPECT_EQ(texts[3].x, 18);
    EXPECT_EQ(texts[3].y, 746);
}

TEST_F(TableBackground, SidePanelsAndRaisePanel) {
    rule.m_nBetButtonSet = kTwelveButtonSet;
    background.DrawSidePanelA();
    rule.m_nBetButtonSet = kSevenButtonSet;
    background.DrawSidePanelA();
    background.DrawSidePanelB();
    background.DrawRaisePanel(false);
    background.DrawRaisePanel(true);
    // Nothing is cleared between the five calls, yet only four tiles are left, so the list fixes
    // both the order and the call that draws nothing. Tiles 515 and 514 belong to the twelve and
    // seven button sets.
    EXPECT_EQ(images.ids(), (std::vector<int>{515, 514, 516, 167}));
    EXPECT_EQ(images.tiles[2].y, 711);
    EXPECT_EQ(images.tiles[3].x, 647);
}

TEST_F(TableBackground, RoomTitle) {
    lobby.channelName = "Beginners";
    lobby.roomNumber = 17;
    background.DrawRoomTitle(false);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Beginners / 17 Room ");
    EXPECT_EQ(texts[0].x, rule.GetPositionLayout().roomTitle.x);
    EXPECT_EQ(texts[0].width, 690);
    EXPECT_TRUE(texts[0].bold);
}

TEST_F(TableBackground, DealerButtonByScreenPosition) {
    // The player sits at seat 0, so seat s is screen position s.
    const int tiles[6] = {1, 0, 0, 0, 1, 1};
    // Seats filled in earlier rounds stay occupied, so the single tile expected each time proves
    // that the button goes to the dealer's seat alone. Positions 0, 4 and 5 use tile 1, the other
    // three use tile 0.
    for (int seat = 0; seat < 6; ++seat) {
        Seat(seat, "dealer");
        rule.m_DealerIndex = seat;
        ClearDraws();
        background.DrawRoomTitle(false);
        ASSERT_EQ(images.tiles.size(), 1u) << seat;
        const LayoutPoint& at = rule.GetPositionLayout().seatLayout[seat].points[6];
        EXPECT_EQ(images.tiles[0].id, tiles[seat]) << seat;
        EXPECT_TRUE(images.tiles[0].extended);
        EXPECT_EQ(images.tiles[0].x, at.x);
        EXPECT_EQ(images.tiles[0].y, at.y);
    }
}

TEST_F(TableBackground, NoDealerButton) {
    const struct {
        const char* name;
        int dealer;
        bool moving;
        int status;
    } cases[] = {
        {"empty seat", 3, false, POKER_STATUS_PLAYING},
        {"no dealer", -1, false, POKER_STATUS_PLAYING},
        {"out of range", 7, false, POKER_STATUS_PLAYING},
        {"dealer move", 0, true, POKER_STATUS_PLAYING},
        {"dealer choice", 0, false, POKER_STATUS_DEALER_CHOICE},
    };
    // Only seat 0 is filled. That makes dealer 3 an empty seat, while in the last two cases the
    // dealer is really seated and just the moving flag or the status holds the button back.
    Seat(0, "dealer");
    for (const auto& c : cases) {
        rule.m_DealerIndex = c.dealer;
        rule.m_PokerStatus = c.status;
        ClearDraws();
        background.DrawRoomTitle(c.moving);
        EXPECT_TRUE(images.tiles.empty()) << c.name;
    }
}

TEST_F(TableBackground, MyBetOnlyDuringAHand) {
    // The digit tiles need a width here because the number is laid out leftwards from its anchor.
    // With 8 px digits, 25 starts at 2 * 8 = 16 px left of it: tile 948 (the 2) at -16, tile 951
    // (the 5) at -8.
    for (int id = 946; id <= 955; ++id) images.sizes[id] = {8, 12};
    rule.m_MyIndex = 1;
    rule.m_GameStatusHDM.play[1].putIn = 25;
    const LayoutPoint& at = rule.GetPositionLayout().myBet;
    background.DrawMyBet();
    EXPECT_TRUE(images.tiles.empty());
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    background.DrawMyBet();
    std::vector<std::array<int, 2>> digits;
    // Any other tile drawn with the bet is left out, so the test depends on the digits alone.
    for (const auto& t : images.tiles)
        if (t.id >= 946 && t.id <= 955) digits.push_back({t.id, t.x - at.x});
    EXPECT_EQ(digits, (std::vector<std::array<int, 2>>{{948, -16}, {951, -8}}));
}

}  // namespace
