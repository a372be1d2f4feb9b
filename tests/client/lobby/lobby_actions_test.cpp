/*
 * Drives the lobby as a player would, through entry, double clicks, joins, chat and buttons, and
 * checks the request packets byte by byte along with the messages shown and the lobby's state.
 * Server answers are put in with Feed, and what the lobby sends back is taken out with Sent or
 * SentIds. Taking also empties the record, so a bare Sent() after the setup drops the requests
 * made so far and leaves the next check with those of the action under test. The pop-up texts in
 * shown are not emptied this way and have to be cleared by hand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "lobby_fixture.h"
#include "platform/cursor.h"

namespace {

using namespace lobby_test;

// Builds a body of 32-bit numbers, low byte first: each shift brings the next byte down and the
// cast keeps just that one. Le32({0, 0, 1}) gives 12 bytes, of which the ninth is 1.
Bytes Le32(std::initializer_list<std::int32_t> values) {
    Bytes out;
    for (std::int32_t v : values) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    return out;
}

TEST_F(LobbyFixture, FirstEntryAsksForTheOwnRecordAndThenForAnyChannel) {
    lobby.OnEnterGame();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, PID_C2S_REQUEST_USER_INFO);
    EXPECT_EQ(sent[0].body, Le32({0}));
    EXPECT_EQ(sent[1].id, PID_C2GAME_REQUEST_JOIN);
    // Server 0, channel 0 and a last number of 1 ask for any channel. A join to a chosen channel
    // carries 0 in that last place.
    EXPECT_EQ(sent[1].body, Le32({0, 0, 1}));
    EXPECT_EQ(gScreenState, 3);
    EXPECT_EQ(gWaitingRoomSoundState, 3);
    EXPECT_EQ(lobby.GetMode(), kModeRoomList);
    EXPECT_EQ(lobby.GetServerID(), 0);
    EXPECT_TRUE(lobby.IsLobbyEntered());
    for (int id : {15012, 15013, 15014, 15052}) EXPECT_TRUE(lobby.IsControlShown(id)) << id;
    EXPECT_TRUE(lobby.GetChatTarget().isOpen());
    EXPECT_FALSE(lobby.IsControlShown(lobby_id::kChatTarget)) << "the room list shows it";
}

TEST_F(LobbyFixture, RoomListEntryAsksForTheMatchGameOnlyOutsideTournamentsWhenFlagged) {
    lobby.OnEnterGame();
    Body own = UserRecord(7, "me", 10);
    // Byte 151 of the own record is the flag that adds the match-game request to the two ordinary
    // ones.
    own.I8(151, 1);
    Feed(PID_S2C_RESPOND_USER_INFO, own);
    // Drops the requests of the entry, so that the list below holds those of ShowRoomList alone,
    // in their order.
    Sent();
    lobby.ShowRoomList(true);
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_ENTER_WAITING_ROOM,
                                                     PID_C2GAME_REQUEST_ROOM_INFO,
                                                     PID_C2GAME_REQUEST_MATCH_GAME_JOIN}));
    EXPECT_EQ(lobby.GetChatTarget().GetCurText(), "To All");
}

TEST_F(LobbyFixture, ChannelDoubleClickAsksForTheChannelUnlessItIsCurrentOrFull) {
    EnterChannel();
    // The three rows cover the three outcomes: the channel the player is in, one with 10 of 10
    // places taken, and one on another server with a place left. The number 0x0104 has two
    // different bytes, so a wrong byte order would show in the request.
    Feed(PID_S2C_RESPOND_CHANNEL_LIST,
         ChannelList({Channel(1, 2, 10, 1, "Here"), Channel(1, 3, 10, 10, "Full"),
                      Channel(9, 0x0104, 10, 9, "There")}));
    CUIListView* channels = lobby.GetChannelList();
    lobby.OnChLBDbClick(channels->GetRow(0));
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_ROOM_INFO}))
        << "the current channel returns to its room list";
    lobby.OnChLBDbClick(channels->GetRow(1));
    EXPECT_TRUE(Sent().empty());
    // A double click that hits no row arrives as a null row and must send nothing.
    lobby.OnChLBDbClick(nullptr);
    EXPECT_TRUE(Sent().empty());
    lobby.OnChLBDbClick(channels->GetRow(2));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2GAME_REQUEST_JOIN);
    // Server 9, then channel 0x0104 as 4, 1, 0, 0, then 0 because a definite channel is wanted.
    EXPECT_EQ(sent[0].body, Bytes({9, 0, 0, 0, 4, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_STREQ(lobby.GetChannelName(), "There");
}

TEST_F(LobbyFixture, RoomJoinNeedsTheMinimumMoneyAndSendsTheRoomNumber) {
    EnterChannel(1000);
    // The player has 1000. The first room asks for exactly that and the second for one more, which
    // fixes the limit as inclusive. The last two differ in option bit 0x08: with 0x04 alone the
    // join is dropped, with 0x0C it goes out.
    Feed(PID_GAME2C_RESPOND_ROOM_LIST,
         RoomList({{.no = 0x0102, .id = 1, .title = "exact", .minMoney = 1000},
                   {.no = 2, .id = 2, .minMoney = 1001},
                   {.no = 3, .id = 3, .option = 0x04},
                   {.no = 4, .id = 4, .option = 0x0C}}));
    CUIListView* rooms = lobby.GetRoomList();

    lobby.JoinRoom(rooms->GetRow(1));
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "You need $1,001 at least if you want join.");

    lobby.JoinRoom(rooms->GetRow(2));
    EXPECT_TRUE(Sent().empty()) << "a match-game room without fast turns is silent";
    // The count is still 1 from the money refusal before, so this refusal added no message.
    EXPECT_EQ(shown.size(), 1u);

    lobby.JoinRoom(rooms->GetRow(0));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2GAME_REQUEST_JOIN_ROOM);
    // The request is 24 bytes with the room number 0x0102 in front, low byte first, and zeros in
    // the rest. An invitation's join differs from this at byte 21.
    Bytes expected(24, 0);
    expected[0] = 0x02;
    expected[1] = 0x01;
    EXPECT_EQ(sent[0].body, expected);
    EXPECT_STREQ(lobby.GetJoinedRoomTitle(), "exact");
    EXPECT_EQ(lobby.GetStakes()[0], 10);
    EXPECT_EQ(lobby.GetStakes()[1], 20);
    // The third stake is the room's minimum money, 1000 here.
    EXPECT_EQ(lobby.GetStakes()[2], 1000);
    EXPECT_EQ(lobby.GetStakes()[3], 40);

    lobby.JoinRoom(rooms->GetRow(3));
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_JOIN_ROOM}));
}

// One quick join and what must follow it. The two flags are separate because a player without
// money gets neither a request nor the message that there is no room.
struct QuickJoinCase {
    const char* name;
    std::int64_t money;
    std::vector<Room> rooms;
    bool sends;
    bool tellsNoRoom;
};

TEST_F(LobbyFixture, QuickJoinAsksWhenAnOpenRoomTakesQuickJoins) {
    // Bit 0 of the status decides whether a room is open: 0x03 and 0x05 have it, 0x02 and 0x04 do
    // not. The noQuickJoin mark keeps a room out as well, and with no other room the player is
    // told so.
    const QuickJoinCase kCases[] = {
        {"waiting room", 100, {{.id = 1, .status = 0x03}}, true, false},
        {"playing room", 100, {{.id = 1, .status = 0x05}}, true, false},
        {"closed rooms", 100, {{.id = 1, .status = 0x02}, {.id = 2, .status = 0x04}}, false, true},
        {"kept out", 100, {{.id = 1, .noQuickJoin = 1}}, false, true},
        {"no money", 0, {{.id = 1}}, false, false},
        {"no rooms", 100, {}, false, true},
    };
    for (const QuickJoinCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EnterChannel(c.money);
        Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList(c.rooms));
        // Entering the channel sends requests of its own, and shown still holds the previous
        // case's message; both are emptied so that each case counts only what QuickJoin did.
        Sent();
        shown.clear();
        lobby.QuickJoin();
        const auto sent = Sent();
        if (c.sends) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].id, PID_C2GAME_REQUEST_QUICK_JOIN);
            // The quick join names no room: its 56 bytes are all zero.
            EXPECT_EQ(sent[0].body, Bytes(56, 0));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(shown.size(), c.tellsNoRoom ? 1u : 0u);
    }
    // With the channel list on screen the same call turns into a channel join, although the last
    // case left no rooms.
    lobby.ShowChannelList();
    Sent();
    lobby.QuickJoin();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Le32({0, 0, 1})) << "the channel list joins any channel";
}

// Puts the player in a channel with one other user. The number of bob, 0x0201, has two different
// bytes, so that whisper targets also check the byte order.
class LobbyChat : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        EnterChannel();
        Feed(PID_GAME2C_RESPOND_WAITING_PLAYER,
             Body(0).Append(Player(7, "me", 0, 1)).Append(Player(0x0201, "bob", 0, 1)));
    }
    void Type(const char* text) { lobby.GetChatEdit()->SetText(text); }
    std::string EditText() {
        char text[300];
        lobby.GetChatEdit()->GetText(text, sizeof text);
        return text;
    }
};

TEST_F(LobbyChat, PublicLineIsTheTextWithATargetOfZeroAndItsNul) {
    Type("hi");
    lobby.SendChat(13);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2GAME_REQUEST_CHAT);
    // Four zero bytes are the target that stands for everyone; the text follows with its closing
    // NUL, seven bytes in all.
    EXPECT_EQ(sent[0].body, Bytes({0, 0, 0, 0, 'h', 'i', 0}));
    EXPECT_EQ(EditText(), "");
}

TEST_F(LobbyChat, OnlyEnterSendsAndAnEmptyLineSendsNothing) {
    Type("hi");
    lobby.SendChat('A');
    EXPECT_TRUE(Sent().empty());
    // A key other than Enter leaves the typed text in place.
    EXPECT_EQ(EditText(), "hi");
    ASSERT_TRUE(lobby.GetChatTarget().SelectExact("bob"));
    Type("");
    lobby.SendChat(13);
    EXPECT_TRUE(Sent().empty());
    // An empty line also keeps the chosen whisper target, unlike a whisper to a user who has left.
    EXPECT_EQ(lobby.GetChatTarget().GetCurText(), "bob");
}

TEST_F(LobbyChat, WhisperGoesToTheChosenUsersNumber) {
    ASSERT_TRUE(lobby.GetChatTarget().SelectExact("bob"));
    Type("yo");
    lobby.SendChat(13);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The number 0x0201 goes out as 1, 2, 0, 0 where a public line has zeros.
    EXPECT_EQ(sent[0].body, Bytes({1, 2, 0, 0, 'y', 'o', 0}));
    EXPECT_EQ(EditText(), "");
}

// The target's number comes from the user list at the moment of sending, so a name that is still
// in the chooser is not enough. The text is cleared although nothing was sent.
TEST_F(LobbyChat, WhisperToAUserWhoLeftFallsBackToAllAndSendsNothing) {
    ASSERT_TRUE(lobby.GetChatTarget().SelectExact("bob"));
    // The chooser's entry stays while the user list no longer has bob.
    Feed(PID_GAME2C_RESPOND_WAITING_PLAYER, Body(0).Append(Player(7, "me", 0, 1)));
    lobby.GetChatTarget().AddString("bob");
    ASSERT_TRUE(lobby.GetChatTarget().SelectExact("bob"));
    Type("yo");
    lobby.SendChat(13);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(lobby.GetChatTarget().GetCurText(), "To All");
    EXPECT_EQ(EditText(), "");
}

TEST_F(LobbyChat, WhisperToOneselfIsRefusedOnEveryEnter) {
    lobby.GetChatTarget().AddString("me");
    // The second round shows that the first refusal leaves nothing behind that would let the next
    // Enter through. The target is chosen anew each time, so the test does not depend on what the
    // refusal does to the choice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(lobby.GetChatTarget().SelectExact("me"));
        Type("self");
        lobby.SendChat(13);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(EditText(), "") << "attempt " << attempt;
    }
}

// The key takes the way through DispatchKeyDown instead of a direct SendChat, so a key handled by
// both the edit and the lobby would show as two requests.
TEST_F(LobbyChat, EnterKeyFromTheEditReachesSendChatOnce) {
    lobby.ShowRoomList(false);
    Sent();
    Type("once");
    lobby.DispatchKeyDown(13);
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_CHAT}));
}

TEST_F(LobbyFixture, ButtonsSendTheirRequests) {
    EnterChannel();
    // The clicks run one after another on the same lobby, so each starts from the state the one
    // before it left.
    const std::pair<int, std::vector<std::uint32_t>> kClicks[] = {
        {15013, {PID_C2GAME_REQUEST_RANKING}},   {15050, {PID_C2S_REQUEST_OPTION_BYTE}},
        {15034, {PID_C2GAME_REQUEST_ROOM_INFO}}, {15052, {PID_C2S_REQUEST_CHANNEL_LIST}},
        {15028, {PID_C2S_REQUEST_CHANNEL_LIST}},
    };
    for (const auto& [control, ids] : kClicks) {
        lobby.OnNotify(lobby.GetControl(control), UI_NOTIFY_CLICKED, 0);
        EXPECT_EQ(SentIds(), ids) << control;
    }
    // This button stands apart from the table because its body matters too: a single byte of 1.
    lobby.OnNotify(lobby.GetControl(15051), UI_NOTIFY_CLICKED, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Bytes({1}));
}

TEST_F(LobbyFixture, ReplayViewerStartsFromTheProgramFolderWithoutArguments) {
    lobby.RunReplayer();
    EXPECT_TRUE(spawned.empty()) << "no viewer, nothing started";
    EXPECT_NE(std::string(core.GetLastTrace()).find("Corvantile_Replayer"), std::string::npos);
    // The file only has to be present: the fixture records the start in spawned instead of running
    // anything. Before it exists, the attempt leaves just a trace line with the viewer's name.
    std::ofstream(folder.path() / "Corvantile_Replayer") << "#!/bin/sh\n";
    lobby.RunReplayer();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0], (folder.path() / "Corvantile_Replayer").string());
    EXPECT_TRUE(spawnedArguments.empty());
}

TEST_F(LobbyFixture, HomeAndSponsorPagesOpenTheirSettings) {
    // The addresses are put into the settings before Create and are what the two pages open with.
    settings.setString("HomePageUrl", "http://home.example/");
    settings.setString("SponsorPageAddress", "http://sponsor.example/");
    ASSERT_TRUE(lobby.Create());
    lobby.OnHomePageButton();
    lobby.OnLButtonUp(600, 550);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://home.example/"}))
        << "the banner is only channel 5's";
    lobby.OnEnterGame();
    Feed(PID_GAME2C_RESPOND_JOIN, JoinAnswer(1, 1, 5, "Sponsored"));
    // Three releases at the banner's edges add a single page to the list, so two of them must miss
    // it.
    lobby.OnLButtonUp(565, 550);
    lobby.OnLButtonUp(566, 505);
    lobby.OnLButtonUp(921, 550);
    lobby.OnMouseMove(700, 550);
    // The pointer turns to a hand over the banner and back to an arrow below it, at y 600.
    EXPECT_EQ(plat::shownSystemCursor(), plat::SystemCursor::Hand);
    lobby.OnMouseMove(700, 600);
    EXPECT_EQ(plat::shownSystemCursor(), plat::SystemCursor::Arrow);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"http://home.example/", "http://sponsor.example/"}));
}

// Presses are given as screen positions, not as controls, so this test depends on the layout and
// must follow it when controls move.
TEST_F(LobbyFixture, PressOutsideTheListsReturnsToTheRoomListButTheEnterButtonKeepsTheRoom) {
    EnterChannel();
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.id = 1, .seats = {Player(5, "bob", 1, 7)}}}));
    SelectRoom(0);
    ASSERT_EQ(lobby.GetMode(), kModeRoomSelected);
    lobby.OnLButtonDown(320, 520);  // the enter button
    EXPECT_NE(lobby.GetSelectedRoom(), nullptr);
    lobby.OnLButtonDown(840, 150);  // the refresh button
    EXPECT_NE(lobby.GetSelectedRoom(), nullptr);
    lobby.OnLButtonDown(100, 650);  // the chat list
    EXPECT_EQ(lobby.GetSelectedRoom(), nullptr);
    EXPECT_EQ(lobby.GetMode(), kModeRoomList);

    SelectRoom(0);
    lobby.ShowRoomList(false);
    // Repeats the selection notice for row 0 with false after the list was shown again; the press
    // that follows must still end with no room selected.
    lobby.OnMainSelChange(lobby.GetRoomList()->GetRow(0), false);
    lobby.OnLButtonDown(600, 200);  // the users list, above the seats' rectangle
    EXPECT_EQ(lobby.GetSelectedRoom(), nullptr);
}

}  // namespace
