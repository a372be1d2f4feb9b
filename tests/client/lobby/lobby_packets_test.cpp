/*
 * Feeds hand-built server packets to a lobby and checks what they leave behind: records, list
 * rows, the selection, the mode, message boxes and the requests sent in reply. Bodies are filled
 * at byte offsets, so they fix the packet layout as well as the behaviour. Reading the sent
 * packets also empties their queue, which is why several tests call Sent() and drop the result
 * just before the step they measure. Two plain tests cover the row formatting without a lobby.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/widgets/ui_list_view.h"
#include "lobby/lobby_rows.h"
#include "lobby_fixture.h"

namespace {

using namespace lobby_test;

std::string CellText(CUIListView* list, int row, int column) {
    CUIListRow* r = list->GetRow(row);
    CUIListItem* item = r != nullptr ? r->GetItem(column) : nullptr;
    return item != nullptr ? item->m_szText : "<none>";
}

struct GaugeCase {
    int users;
    int limit;
    int gauge;
};

// The percentage is rounded down, so 299 of 300 gives 99, and 1 of 300 would give 0 but is raised
// to 1. A limit of 0 must not be divided by: 3 users there give 1, and no users give 0.
TEST(LobbyRows, ChannelGaugeIsAPercentAtLeastOneWhileUsersAreIn) {
    const GaugeCase kCases[] = {{1, 300, 1},     {150, 300, 50}, {0, 0, 0},  {3, 0, 1},
                                {300, 300, 100}, {299, 300, 99}, {0, 300, 0}};
    for (const GaugeCase& c : kCases) {
        EXPECT_EQ(ChannelGauge(c.users, c.limit), c.gauge) << c.users << "/" << c.limit;
    }
}

// The range runs from twice to four times the base stake, and its lower end picks the style for
// both. 4999 gives 9,998 and 19,996, both with commas though the second is above ten thousand;
// 5000 gives 10,000 and 20,000, both in Korean units.
TEST(LobbyRows, StakesUseCommasBelowTenThousandAndKoreanUnitsFromThere) {
    EXPECT_EQ(FormatStakes(4999), "$9,998-19,996");
    EXPECT_EQ(FormatStakes(5000), "$1만-2만");
    // Twice and four times the largest base stake do not fit an int.
    EXPECT_EQ(FormatStakes(2147483647), "$42억9496만7294-85억8993만4588");
}

TEST_F(LobbyFixture, ChannelListFillsRowsWithGaugeUsersAndTheRecord) {
    // The numbers are server, channel, limit and users. The second channel has 3 users and a limit
    // of 0, which must still give a gauge of 1 and the text "3/0".
    Feed(PID_S2C_RESPOND_CHANNEL_LIST,
         ChannelList({Channel(1, 1, 300, 1, "One"), Channel(1, 2, 0, 3, "Two")}));
    ASSERT_EQ(lobby.GetChannelCount(), 2);
    EXPECT_STREQ(lobby.GetServerName(), "server one");
    CUIListView* list = lobby.GetChannelList();
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(list->GetRow(0)->GetItem(0)->m_nGauge, 1);
    EXPECT_EQ(list->GetRow(1)->GetItem(0)->m_nGauge, 1);
    EXPECT_EQ(CellText(list, 0, 1), "One");
    EXPECT_EQ(CellText(list, 1, 3), "3/0");
    EXPECT_EQ(list->GetSelectedRow(), nullptr);
}

// The tables hold 100 channels, 300 users and 50 rooms. Each list is sent longer than that, and
// both the stored count and the visible rows must stop at the table's size.
TEST_F(LobbyFixture, ListsLongerThanTheirTablesKeepTheFirstRecordsOnly) {
    std::vector<Body> channels;
    for (int i = 0; i < 130; ++i) channels.push_back(Channel(1, i, 10, 1, "c" + std::to_string(i)));
    Feed(PID_S2C_RESPOND_CHANNEL_LIST, ChannelList(channels));
    EXPECT_EQ(lobby.GetChannelCount(), 100);
    EXPECT_EQ(lobby.GetChannelList()->GetRowCount(), 100);
    EXPECT_STREQ(lobby.GetChannel(99).m_szName, "c99");

    // Room lists are ignored while the channel list shows, so the lobby has to be in a channel
    // before the rest can be fed.
    EnterChannel();
    Body users(0);
    for (int i = 0; i < 320; ++i) users.Append(Player(i + 1, "u" + std::to_string(i), 0, 5));
    Feed(PID_GAME2C_RESPOND_WAITING_PLAYER, users);
    EXPECT_EQ(lobby.GetUserCount(), 300);
    EXPECT_EQ(lobby.GetUserList()->GetRowCount(), 300);
    // User "u" + i has number i + 1, so "u299" is the last one kept, with number 300. The next was
    // dropped and can be found neither by name nor by number.
    EXPECT_EQ(lobby.FindUserNo("u299"), 300);
    EXPECT_EQ(lobby.FindUserNo("u300"), -1);
    EXPECT_EQ(lobby.FindUser(301), nullptr);

    std::vector<Room> rooms;
    for (int i = 0; i < 60; ++i) rooms.push_back({.no = i + 1, .id = 1000 + i});
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList(rooms, 77));
    EXPECT_EQ(lobby.GetRoomCount(), 50);
    EXPECT_EQ(lobby.GetRoomList()->GetRowCount(), 50);
    // The time sits after all sixty records, not after the fifty kept.
    EXPECT_EQ(lobby.GetServerTime(), 77);
}

// A short body must leave the earlier state alone: the channel list keeps its one record, and the
// user number and channel ID keep their start values.
TEST_F(LobbyFixture, BodiesShorterThanTheirFixedPartAreDropped) {
    Feed(PID_S2C_RESPOND_CHANNEL_LIST, ChannelList({Channel(1, 1, 10, 1, "kept")}));
    Feed(PID_S2C_RESPOND_CHANNEL_LIST, Body(39));
    EXPECT_EQ(lobby.GetChannelCount(), 1);
    Feed(PID_S2C_RESPOND_USER_INFO, Body(159));
    EXPECT_EQ(lobby.GetUserInfo().m_nUserNo, 0);
    Feed(PID_GAME2C_RESPOND_JOIN, Body(631));
    EXPECT_EQ(lobby.GetChannelID(), -1);
    // The length has to be checked before the data is touched, since here the pointer is null or
    // leads to fewer bytes than the length claims.
    lobby.OnRecvClientPacket(PID_S2C_RESPOND_USER_INFO, 4, nullptr);
    lobby.OnRecvClientPacket(PID_GAME2C_RESPOND_ROOM_LIST, 3, "");
    EXPECT_TRUE(Sent().empty());
}

// The ID arrives as 40 characters without an end inside its field. The lobby keeps 32 and ends
// them itself, or reading the name would run on into the bytes behind it.
TEST_F(LobbyFixture, OwnRecordFillsThePanelCopyAndUnterminatedIdsAreCut) {
    Body record = UserRecord(9, std::string(40, 'z'), 555);
    Feed(PID_S2C_RESPOND_USER_INFO, record);
    EXPECT_EQ(lobby.GetUserInfo().m_nUserNo, 9);
    EXPECT_EQ(std::string(lobby.GetUserInfo().m_szID), std::string(32, 'z'));
    EXPECT_EQ(lobby.GetPanelInfo().m_Money, 555);
    EXPECT_STREQ(lobby.GetPlayStyleText(), "very Paltry");
}

TEST_F(LobbyFixture, RoomRowsShowStakesPlayersAndKeepTheRecordIndex) {
    EnterChannel();
    Feed(PID_GAME2C_RESPOND_ROOM_LIST,
         RoomList({{.no = 1, .id = 11, .baseStake = 4999, .title = "low", .players = 2},
                   {.no = 2, .id = 12, .baseStake = 5000, .title = "high", .option = 0x04}}));
    CUIListView* rooms = lobby.GetRoomList();
    ASSERT_EQ(rooms->GetRowCount(), 2);
    EXPECT_EQ(CellText(rooms, 0, 1), "low");
    EXPECT_EQ(CellText(rooms, 0, 2), "$20");
    EXPECT_EQ(CellText(rooms, 0, 3), "$9,998-19,996");
    EXPECT_EQ(CellText(rooms, 1, 3), "$1만-2만");
    EXPECT_EQ(CellText(rooms, 0, 4), "2/6");
    EXPECT_EQ(rooms->GetRow(0)->GetItem(0)->m_nValue, 1248);
    EXPECT_EQ(rooms->GetRow(1)->GetItem(1)->m_nColor, 0xFF7E1FADu);
    // Item 6 carries the room's ID, 12, and not its position, 1, so a row still names the right
    // room when the list's order changes.
    EXPECT_EQ(rooms->GetRow(1)->GetItem(6)->m_nValue, 12) << "rows name their room by its ID";
}

TEST_F(LobbyFixture, SelectedRoomIsKeptByItsIdOverRefreshesAndLostWhenItGoes) {
    EnterChannel();
    const Room a{.no = 1, .id = 11, .seats = {Player(5, "bob", 1, 70)}};
    const Room b{.no = 2, .id = 12};
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({a, b}));
    SelectRoom(0);
    EXPECT_EQ(lobby.GetMode(), kModeRoomSelected);
    ASSERT_EQ(lobby.GetSeatList()->GetRowCount(), 1);

    // The room moves down the list: still selected, seats refreshed.
    Room moved = a;
    // The same ID 11 now comes second and with one more seat. Selection by position would jump to
    // room 12, and a seat list that was not refilled would still show one row.
    moved.seats.push_back(Player(6, "carol", -1, 80));
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({b, moved}));
    ASSERT_NE(lobby.GetSelectedRoom(), nullptr);
    EXPECT_EQ(lobby.GetSelectedRoom()->m_Room.m_nRoomID, 11);
    EXPECT_EQ(lobby.GetRoomList()->GetSelectedRow(), lobby.GetRoomList()->GetRow(1));
    EXPECT_EQ(lobby.GetSeatList()->GetRowCount(), 2);
    EXPECT_EQ(lobby.GetMode(), kModeRoomSelected);

    // With ID 11 gone there is nothing to hold on to: the selection and the seats are cleared and
    // the lobby falls back to the plain room list.
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({b}));
    EXPECT_EQ(lobby.GetSelectedRoom(), nullptr);
    EXPECT_EQ(lobby.GetSeatList()->GetRowCount(), 0);
    EXPECT_EQ(lobby.GetMode(), kModeRoomList);
}

TEST_F(LobbyFixture, RoomListsAreIgnoredInTheChannelListAndAtATableUnlessAReturnIsPending) {
    EnterChannel();
    lobby.ShowChannelList();
    // The whole packet is dropped, its time of 5 included, so the server time stays 0 as well.
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.id = 1}}, 5));
    EXPECT_EQ(lobby.GetRoomCount(), 0);
    EXPECT_EQ(lobby.GetServerTime(), 0);

    // The mode alone would now accept the list; the screen state is what refuses it.
    gScreenState = 2;
    lobby.ShowRoomList(false);
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.id = 1}}));
    EXPECT_EQ(lobby.GetRoomCount(), 0);

    // A table entered from the channel list: the way back still comes.
    lobby.ShowChannelList();
    // A pending return overrides both refusals. The first list that arrives is taken, clears the
    // flag, moves the screen state from 2 to 3 and brings the room list back.
    lobby.SetReturnPending(true);
    Sent();
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.id = 1}}));
    EXPECT_EQ(lobby.GetRoomCount(), 1);
    EXPECT_FALSE(lobby.IsReturnPending());
    EXPECT_EQ(gScreenState, 3);
    EXPECT_EQ(lobby.GetMode(), kModeRoomList);
}

TEST_F(LobbyFixture, ServerTimeIsTakenOnlyWhenTheListCarriesOne) {
    EnterChannel();
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.id = 1}}, 1234));
    EXPECT_EQ(lobby.GetServerTime(), 1234);
    // This body is a bare room record with no time behind it, so the last known time must survive.
    // A negative time, as in the next packet, is ignored too.
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomRow({.id = 1}));
    EXPECT_EQ(lobby.GetServerTime(), 1234);
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.id = 1}}, -5));
    EXPECT_EQ(lobby.GetServerTime(), 1234);
}

// Ignoring case, "ab" is the beginning of "AB2". A search by prefix would therefore pick the wrong
// user once "ab" has left, and private text would go to him; the match must be exact, with "To
// All" as the fallback.
TEST_F(LobbyFixture, ChooserKeepsItsNameWhileTheUserStaysAndFallsBackExactly) {
    EnterChannel();
    Feed(PID_GAME2C_RESPOND_WAITING_PLAYER, Body(0)
                                                .Append(Player(1, "me", 0, 1))
                                                .Append(Player(2, "ab", 0, 1))
                                                .Append(Player(3, "AB2", 0, 1)));
    CChatTargetCombo& chooser = lobby.GetChatTarget();
    EXPECT_EQ(chooser.Combo().getCount(), 3) << "To All and the others, not the player";
    ASSERT_TRUE(chooser.SelectExact("ab"));

    // The player's own entry is gone and "ab" has changed rooms, so neither the position nor the
    // record is the same. The name alone carries the choice over.
    Feed(PID_GAME2C_RESPOND_WAITING_PLAYER,
         Body(0).Append(Player(2, "ab", 5, 1)).Append(Player(3, "AB2", 0, 1)));
    EXPECT_EQ(chooser.GetCurText(), "ab");

    // "ab" leaves: the whisper must not move to "AB2".
    Feed(PID_GAME2C_RESPOND_WAITING_PLAYER, Body(0).Append(Player(3, "AB2", 0, 1)));
    EXPECT_EQ(chooser.GetCurText(), "To All");
}

TEST_F(LobbyFixture, UserListSelectionAndFilter) {
    EnterChannel();
    const Body users = Body(0)
                           .Append(Player(2, "ab", 0, 1))
                           .Append(Player(3, "cd", 4, 1))
                           .Append(Player(4, "ef", -1, 1));
    Feed(PID_GAME2C_RESPOND_WAITING_PLAYER, users);
    CUIListView* list = lobby.GetUserList();
    ASSERT_EQ(list->GetRowCount(), 3);
    list->SetSelectedRow(list->GetRow(1));
    // The list is filled again by the next packet, so the user number is remembered here and not
    // the row.
    const int selectedNo = list->GetSelectedRow()->GetItem(4)->m_nValue;
    Feed(PID_GAME2C_RESPOND_WAITING_PLAYER, users);
    ASSERT_NE(list->GetSelectedRow(), nullptr);
    EXPECT_EQ(list->GetSelectedRow()->GetItem(4)->m_nValue, selectedNo);

    // Of the rooms 0, 4 and -1 only 4 is filtered out. Showing all users brings the third row back
    // without a new packet, so the filter must leave the stored records alone.
    lobby.ShowWaitingUsers();
    EXPECT_EQ(list->GetRowCount(), 2) << "room 0 and below count as waiting";
    lobby.ShowAllUsers();
    EXPECT_EQ(list->GetRowCount(), 3);
}

TEST_F(LobbyFixture, RefusedChannelJoinLeavesTheLobbyInItsChannel) {
    EnterChannel();
    Feed(PID_S2C_RESPOND_CHANNEL_LIST,
         ChannelList({Channel(1, 2, 10, 1, "Free"), Channel(1, 3, 10, 1, "Busy")}));
    lobby.OnChLBDbClick(lobby.GetChannelList()->GetRow(1));
    // The double click takes over the new channel ID before the server has answered. A refusal
    // must therefore put the old server, channel and name back.
    EXPECT_EQ(lobby.GetChannelID(), 3);
    Feed(PID_GAME2C_RESPOND_JOIN, JoinAnswer(-3, 1, 3, ""));
    EXPECT_EQ(lobby.GetChannelID(), 2);
    EXPECT_EQ(lobby.GetServerID(), 1);
    EXPECT_STREQ(lobby.GetChannelName(), "Free");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "채널 제한인원이 꽉 차서 입장하실 수 없습니다.\n다른 채널을 선택해주세요.");
    // A retry asks again instead of counting the channel as current.
    Sent();
    lobby.OnChLBDbClick(lobby.GetChannelList()->GetRow(1));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2GAME_REQUEST_JOIN);
}

TEST_F(LobbyFixture, MoneyLimitedChannelNamesItsLimit) {
    EnterChannel();
    Body answer = JoinAnswer(-5, 1, 4, "");
    // Offset 72 holds the money limit that the message prints. The second answer below leaves it
    // unset, and the count of messages must stay at one.
    answer.I64(72, 1234567);
    Feed(PID_GAME2C_RESPOND_JOIN, answer);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "This channel is only for users who have under $1,234,567");
    Feed(PID_GAME2C_RESPOND_JOIN, JoinAnswer(-5, 1, 4, ""));
    EXPECT_EQ(shown.size(), 1u) << "no limit, no message";
}

TEST_F(LobbyFixture, JoinedChannelTakesNamesAndTournamentStatusAndAsksForTheWaitingRoom) {
    lobby.OnEnterGame();
    Sent();
    Body answer = JoinAnswer(1, 3, 4, "Blue");
    // The tournament status is one byte at 561. The tournament block starts at 80 with its entry
    // fee 448 bytes in, at offset 528.
    answer.I8(561, 6).I64(80 + 448, 900);
    Feed(PID_GAME2C_RESPOND_JOIN, answer);
    EXPECT_EQ(lobby.GetServerID(), 3);
    EXPECT_EQ(lobby.GetChannelID(), 4);
    EXPECT_STREQ(lobby.GetChannelName(), "Blue");
    EXPECT_EQ(lobby.GetTournamentStatus(), 6);
    EXPECT_EQ(lobby.GetTournamentBlock().m_EntryFee, 900);
    EXPECT_EQ(lobby.GetMode(), kModeRoomList);
    // The comparison covers the order too: the waiting room is entered before its rooms are asked
    // for.
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_ENTER_WAITING_ROOM,
                                                     PID_C2GAME_REQUEST_ROOM_INFO}));
}

TEST_F(LobbyFixture, NormalChannelJoinRestoresTheRoomColumnsATournamentChannelChanged) {
    EnterChannel();
    // The columns are switched by hand, so no tournament channel has to be joined first.
    lobby.SetRoomColumns(true);
    ASSERT_TRUE(lobby.HasTournamentColumns());
    Feed(PID_GAME2C_RESPOND_JOIN, JoinAnswer(1, 1, 3, "Normal"));
    EXPECT_FALSE(lobby.HasTournamentColumns());
}

TEST_F(LobbyFixture, LobbyLeftAndEnteredCodesSwitchTheFourButtons) {
    EnterChannel();
    // Code 3 leaves the lobby and code 2 enters it. Leaving comes first so that all four buttons
    // are known to be hidden before they must appear.
    Feed(PID_GAME2C_RESPOND_JOIN, JoinAnswer(3, 1, 2, ""));
    EXPECT_FALSE(lobby.IsLobbyEntered());
    for (int id : {15012, 15013, 15014, 15052}) EXPECT_FALSE(lobby.IsControlShown(id)) << id;
    Feed(PID_GAME2C_RESPOND_JOIN, JoinAnswer(2, 1, 2, ""));
    EXPECT_TRUE(lobby.IsLobbyEntered());
    for (int id : {15012, 15013, 15014, 15052}) EXPECT_TRUE(lobby.IsControlShown(id)) << id;
}

struct RefusalCase {
    std::uint32_t request;
    int code;
    const char* message;  // null: none
    bool asksForWaitingRoom;
};

TEST_F(LobbyFixture, RefusalsShowTheirMessageAndARoomJoinAsksForTheWaitingRoom) {
    EnterChannel(5000);
    // Codes -45 and -102 name the least money of the room last asked for, so a join has to be
    // tried before the refusals are fed. The $2,500 in the messages comes from this record.
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.no = 4, .id = 40, .minMoney = 2500}}));
    lobby.JoinRoom(lobby.GetRoomList()->GetRow(0));
    Sent();
    // The refused request decides whether the waiting room is asked for again, not the code: -7
    // has no message for a room join but still sends the request, while a refused quick join or
    // chat sends nothing.
    const RefusalCase kCases[] = {
        {PID_C2GAME_REQUEST_QUICK_JOIN, -33,
         "There is no room you can play.\nJoin other channel suitable for you.", false},
        {PID_C2GAME_REQUEST_QUICK_JOIN, -1, nullptr, false},
        {PID_C2GAME_REQUEST_JOIN_ROOM, -45, "You need $2,500 at least if you want join.", true},
        {PID_C2GAME_REQUEST_JOIN_ROOM, -102, "You need $2,500 at least if you want join.", true},
        {PID_C2GAME_REQUEST_JOIN_ROOM, -42, "The room is full.\nJoin other room.", true},
        {PID_C2GAME_REQUEST_JOIN_ROOM, -7, nullptr, true},
        {PID_C2GAME_REQUEST_CHAT, -70, nullptr, false},
        {PID_C2S_REQUEST_LOGIN, -1, nullptr, false},
    };
    for (const RefusalCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.request << " " << c.code);
        // Messages of the row before must not count for this one; the sent packets are emptied by
        // reading them at the end of each round.
        shown.clear();
        Body notice(12);
        notice.I32(0, c.request).I32(4, c.code).I32(8, 5);
        Feed(PID_GAME2C_NOTIFY_IMPOSSIBLE, notice);
        if (c.message != nullptr) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], c.message);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        const auto sent = SentIds();
        EXPECT_EQ(sent, c.asksForWaitingRoom
                            ? std::vector<std::uint32_t>{PID_C2GAME_REQUEST_ENTER_WAITING_ROOM}
                            : std::vector<std::uint32_t>{});
    }
    EXPECT_EQ(lobby.GetMode(), kModeRoomList);
}

TEST_F(LobbyFixture, ChatRefusalWithoutItsUserNumberIsDropped) {
    // Eight bytes hold the request and the code but end before the user number at offset 8. The
    // drop shows no message, so the trace is what proves it happened.
    Body notice(8);
    notice.I32(0, PID_C2GAME_REQUEST_CHAT).I32(4, -70);
    Feed(PID_GAME2C_NOTIFY_IMPOSSIBLE, notice);
    EXPECT_NE(std::string(core.GetLastTrace()).find("chat refusal without its user dropped"),
              std::string::npos);
    EXPECT_TRUE(shown.empty());
}

TEST_F(LobbyFixture, BoughtChipsAndRefillsChangeBothRecords) {
    EnterChannel(1000);
    Body chips(24);
    // The amount at offset 16 is added, 1000 + 250 = 1250, while the grade at offset 0 replaces
    // the old one. Both the user's record and the panel's copy must follow.
    chips.I8(0, 4).I64(16, 250);
    Feed(PID_GAME2C_RESPOND_BUY_CHIP, chips);
    EXPECT_EQ(lobby.GetUserInfo().m_Money, 1250);
    EXPECT_EQ(lobby.GetPanelInfo().m_Money, 1250);
    EXPECT_EQ(lobby.GetPanelInfo().m_nGrade, 4);

    Body refill(16);
    refill.I16(0, 1).I8(4, 5).I64(8, 50);
    Feed(PID_GAME2C_RESPOND_REFILL, refill);
    EXPECT_EQ(lobby.GetUserInfo().m_Money, 1300);
    EXPECT_EQ(lobby.GetPanelInfo().m_nGrade, 5);
    // Only the result code changes; the body still carries 50. A refused refill that was added
    // anyway would show 1350.
    refill.I16(0, -2);
    Feed(PID_GAME2C_RESPOND_REFILL, refill);
    EXPECT_EQ(lobby.GetPanelInfo().m_Money, 1300);
}

TEST_F(LobbyFixture, AnOutdatedVersionIsToldAndEndsTheClient) {
    Body ok(1);
    Feed(PID_S2C_NOTIFY_VERSION_CHECK, ok);
    // The quit travels through the message queue, so the queue is run before the flag is read,
    // both for the accepted version and for the refused one.
    PumpMessages();
    EXPECT_FALSE(quitPosted);
    Body old(1);
    old.I8(0, -1);
    Feed(PID_S2C_NOTIFY_VERSION_CHECK, old);
    PumpMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "버전 정보가 서버와 맞지 않습니다.");
    EXPECT_TRUE(quitPosted);
}

}  // namespace
