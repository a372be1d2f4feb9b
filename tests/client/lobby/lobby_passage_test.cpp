// The passages between the lobby and a table, as the game status and the room list carry the
// player there and back, and what the way back tells about the last game.
#include <gtest/gtest.h>

#include <string>

#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "lobby_fixture.h"
#include "platform/clock.h"
#include "platform/font.h"

namespace {

using namespace lobby_test;

// These are the smallest bodies the lobby takes for the two status packets. 1784 and 1856 bytes
// get through to the table, while 1783 and 1855 are dropped in ShortGameStatusIsDropped.
constexpr int kGameStatusSize = 1784;
constexpr int kEventGameStatusSize = 1856;

// A table that notes every call of the passage, and switches the client to it as the game
// rule's InitGameRule does.
struct PassageTable : CTableLink {
    // Each entry is the method's name followed by its arguments, so comparing the whole vector
    // checks the order of the calls as well as their values.
    std::vector<std::string> calls;
    // Not owned. It must be set before a game status is fed, because InitGameRule calls through it
    // without a null check.
    CLobbyLink* lobby = nullptr;
    void AddChatMessage(const char*, int, bool, bool) override {}
    void SetRoomOwner() override {}
    void OnRecvReturnToLobby(const char*) override {}
    void PushPacket(std::uint32_t, int, const char*) override {}
    void DispatchKeyDown(int) override {}
    void ResetWindowModeButton() override {}
    void OnFrame() override {}
    void OnEnterRoom(int argument) override {
        calls.push_back("OnEnterRoom " + std::to_string(argument));
    }
    void SetMyUserNo(int userNo) override {
        calls.push_back("SetMyUserNo " + std::to_string(userNo));
    }
    void InitGameRule(int a, int b) override {
        calls.push_back("InitGameRule " + std::to_string(a) + " " + std::to_string(b));
        // GameStatusHandsThePlayerToTheTable reads this 2 back, so its screen check depends on the
        // lobby having called InitGameRule.
        gScreenState = 2;
        lobby->OnEnterGameRoom();
    }
    void NewGame() override { calls.push_back("NewGame"); }
    void SetGameStatus(const char* body, int length, bool eventStatus) override {
        calls.push_back("SetGameStatus " + std::to_string(length) + (eventStatus ? " event" : ""));
        // Keeps the first byte so a test can tell that the pointer handed over starts at the
        // packet's body. The length is tested first so that an empty body is never read.
        firstByte = length > 0 ? body[0] : 0;
    }
    void ApplyFirstGameStatus(bool eventStatus) override {
        calls.push_back(std::string("ApplyFirstGameStatus") + (eventStatus ? " event" : ""));
    }
    void OnLeaveRoom() override { calls.push_back("OnLeaveRoom"); }
    void ClearChatLists() override { calls.push_back("ClearChatLists"); }
    char firstByte = 0;
};

class LobbyPassage : public LobbyFixture {
protected:
    // Leaves the player in the channel with money 1000 and a join of room 12 already requested.
    // The list has to be fed before JoinRoom, which takes its row 0. The last Sent() throws away
    // the packets of this preparation, so that each test sees just its own.
    void SetUp() override {
        LobbyFixture::SetUp();
        lobby.SetChatFont(&font);
        table.lobby = &lobby;
        EnterChannel(1000);
        Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.no = 12, .id = 1, .minMoney = 100}}));
        lobby.JoinRoom(lobby.GetRoomList()->GetRow(0));
        Sent();
    }
    void TearDown() override {
        // The table is a member of this fixture, so core must let go of the pointer before the
        // table is destroyed.
        core.SetTable(nullptr);
        LobbyFixture::TearDown();
    }
    void EnterTable(int size = kGameStatusSize) {
        Body status(size);
        // A recognisable value in byte 0, which the table keeps in firstByte.
        status.I8(0, 0x5A);
        Feed(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, status);
    }
    // At the table the player has left, with this result and this money: the room list that
    // follows is the way back.
    void Return(CLastGameResult result, std::int64_t money) {
        // Everything is set before the list is fed, because the lobby works out the way back while
        // it handles that packet. The change of money is the new amount less the 1000 of SetUp:
        // 1500 gives 500, and 0 gives -1000.
        lobby.GetUserInfo().m_Money = money;
        lobby.SetLastRoomNo(12);
        lobby.SetLastGameResult(result);
        lobby.SetReturnPending(true);
        Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({{.no = 12, .id = 1}}));
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < lobby.GetChatList()->GetRowCount(); ++i) {
            rows.emplace_back(lobby.GetChatList()->GetRow(i)->GetItem(0)->m_szText);
        }
        return rows;
    }

    PassageTable table;
    // One pixel for each character keeps every expected message on a single row, so Rows() can be
    // compared with whole messages.
    plat::FixedWidthFont font{1};
};

TEST_F(LobbyPassage, WithoutATableTheGameStatusIsDropped) {
    EnterTable();
    EXPECT_EQ(gScreenState, 3);
    EXPECT_TRUE(lobby.IsControlShown(15038));
    EXPECT_TRUE(Sent().empty());
    // The trace is the one sign that the packet arrived and was refused, since the screen, the
    // controls and the sent packets stay as they were.
    EXPECT_NE(std::string(core.GetLastTrace()).find("dropped"), std::string::npos);
}

TEST_F(LobbyPassage, GameStatusHandsThePlayerToTheTable) {
    core.SetTable(&table);
    // A made-up old result, so that the kind of 0 checked below shows that entering a table clears
    // it.
    lobby.SetLastGameResult({1, 2, 3, {}});
    EnterTable();
    EXPECT_EQ(table.calls,
              (std::vector<std::string>{"OnEnterRoom 1", "SetMyUserNo 7", "InitGameRule 0 0",
                                        "ClearChatLists", "NewGame", "SetGameStatus 1784",
                                        "ApplyFirstGameStatus"}));
    EXPECT_EQ(table.firstByte, 0x5A);
    EXPECT_EQ(gScreenState, 2);
    EXPECT_FALSE(lobby.IsControlShown(15041));
    EXPECT_EQ(lobby.GetLastGameResult().kind, 0);

    // A second status while already at the table runs through the same seven calls. Only the last
    // two, at indexes 5 and 6, carry the event flag.
    table.calls.clear();
    Body event(kEventGameStatusSize);
    Feed(PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM, event);
    ASSERT_EQ(table.calls.size(), 7u);
    EXPECT_EQ(table.calls[5], "SetGameStatus 1856 event");
    EXPECT_EQ(table.calls[6], "ApplyFirstGameStatus event");
}

TEST_F(LobbyPassage, ShortGameStatusIsDropped) {
    core.SetTable(&table);
    EnterTable(kGameStatusSize - 1);
    Feed(PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM, Body(kEventGameStatusSize - 1));
    // The length is checked before the first call to the table, so a short body cannot leave the
    // player halfway between the two screens.
    EXPECT_TRUE(table.calls.empty());
    EXPECT_EQ(gScreenState, 3);
}

TEST_F(LobbyPassage, WayBackTellsTheRoomsAndTheResult) {
    core.SetTable(&table);
    EnterTable();
    table.calls.clear();
    Return({1, 1, 0, {}}, 1500);
    // The calls noted on the way in were cleared above, so this shows that leaving tells the table
    // exactly one thing.
    EXPECT_EQ(table.calls, (std::vector<std::string>{"OnLeaveRoom"}));
    EXPECT_EQ(gScreenState, 3);
    EXPECT_FALSE(lobby.IsReturnPending());
    EXPECT_EQ(lobby.GetMode(), 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[Notify] You have entered Room 12.",
                                                "[Notify] You have left Room 12",
                                                "[Notify] you made $40, and got win"}));
    EXPECT_EQ(lobby.GetGameEndMoneyChange(), 500);
    EXPECT_EQ(lobby.GetGameEndDecision().resultPopUpMode, 0);
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_ROOM_INFO}));
}

TEST_F(LobbyPassage, WayBackWithNothingLeftAndATimeDelayBan) {
    core.SetTable(&table);
    EnterTable();
    lobby.SetBannedForTimeDelay(true);
    Return({1, 2, 0, {}}, 0);
    // With the money at 0 and the ban flag set, all the lines appear together, which fixes their
    // order: leaving, nothing left, the time delay, then the lack of bet money.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "[Notify] You have entered Room 12.", "[Notify] You have left Room 12",
                          "[Notify] 올인되었습니다.", "[Notify] You are banned due to time delay.",
                          "[Notify]  you are banned due to lack of bet "
                          "money $10."}));
    EXPECT_EQ(lobby.GetGameEndMoneyChange(), -1000);
}

// A table entered from the channel list still returns: the room list is taken with a return
// pending whatever the mode.
TEST_F(LobbyPassage, WayBackFromATableEnteredFromTheChannelList) {
    core.SetTable(&table);
    lobby.ShowChannelList();
    EnterTable();
    Return({0, 0, 0, {}}, 1000);
    EXPECT_EQ(gScreenState, 3);
    EXPECT_EQ(lobby.GetMode(), 1);
    EXPECT_TRUE(lobby.IsControlShown(15044));
}

TEST_F(LobbyPassage, GameEndAcknowledgementsAndMessages) {
    core.SetTable(&table);
    struct Case {
        CLastGameResult result;
        // The packets expected ahead of the closing room list request, which the loop checks by
        // itself and removes.
        std::vector<std::uint32_t> sent;
        std::string lastRow;
        // The type of the tournament message raised, or -1 when there is none.
        int messageType;
    };
    // The first two numbers of a result decide together. {1, 5} sends the game end acknowledgement
    // while {0, 5} sends nothing, and {1, 10} sends the tournament's acknowledgement instead.
    const Case cases[] = {
        {{1, 5, 0, {}}, {PID_C2S_NOTIFY_GAME_END_ACK}, "[Notify] You have left Room 12", -1},
        {{0, 5, 0, {}}, {}, "[Notify] You have left Room 12", -1},
        {{1, 10, 0, {}},
         {PID_C2GAME_NOTIFY_TOURNAMENT_END_ACK},
         "[Notify] You have left Room 12",
         -1},
        {{0, 2, 0, {}},
         {},
         "[Notify] You lost 50% of your entry fee so 1 loss is added to your record.",
         -1},
        {{1, 4, 0, {}}, {}, "[Notify] You have left Room 12", 1},
    };
    // The cases share one lobby, so each enters the table again. The chat list keeps growing,
    // which is why only its last row is compared.
    for (const Case& c : cases) {
        EnterTable();
        // Drops whatever entering the table sent, so the list below holds the packets of the
        // return alone.
        Sent();
        Return(c.result, 1000);
        std::vector<std::uint32_t> sent = SentIds();
        // The way back asks for the room list last.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), PID_C2GAME_REQUEST_ROOM_INFO);
        sent.pop_back();
        EXPECT_EQ(sent, c.sent) << c.result.reason;
        EXPECT_EQ(Rows().back(), c.lastRow) << c.result.reason;
        EXPECT_EQ(lobby.GetTournamentMessageType(), c.messageType) << c.result.reason;
    }
}

// The lobby asks for the room list once more than 8,000 ms have passed on the frame clock,
// and with a room selected sends the keep-alive once more than 12,000 ms have.
TEST_F(LobbyPassage, PeriodicRequestsOnTheFrameClock) {
    std::uint32_t now = 100000;
    // The override reads now by reference, so assigning to it moves the clock. now is declared
    // first and therefore outlives the override.
    plat::ScopedClockOverride clock([&now] { return now; });
    // This frame brings the frame clock to 100000 before the room list is shown. The first request
    // is thus not yet due at 108000, exactly 8,000 ms later, but is at 108001. That restarts the
    // wait, so 116001 is silent and 116002 sends.
    core.OnFrame();
    lobby.ShowRoomList(false);
    Sent();
    struct Step {
        std::uint32_t at;
        std::vector<std::uint32_t> sent;
    };
    for (const Step& step : {Step{108000, {}}, Step{108001, {PID_C2GAME_REQUEST_ROOM_INFO}},
                             Step{116001, {}}, Step{116002, {PID_C2GAME_REQUEST_ROOM_INFO}}}) {
        now = step.at;
        core.OnFrame();
        EXPECT_EQ(SentIds(), step.sent) << step.at;
    }
    // The room is selected at 116002, so the keep-alive is not due at 128002 and goes out at
    // 128003. No room list request comes with it, although more than 8,000 ms have passed.
    lobby.ShowRoomSelected();
    for (const Step& step : {Step{128002, {}}, Step{128003, {PID_C2S_NOTIFY_ALIVE}}}) {
        now = step.at;
        core.OnFrame();
        EXPECT_EQ(SentIds(), step.sent) << step.at;
    }
}

}  // namespace
