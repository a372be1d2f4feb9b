// Room joins, quick join, leaving, the game status and the engine's hooks.
#include <ostream>

#include "devserver/lobby/lobby.h"
#include "lobby_fixture.h"

namespace {

using LobbyRooms = LobbyFixture;

constexpr std::size_t kStatusSize = 1784;
// The status begins with the 144-byte room record. Six seats of 160 bytes follow and end at 144 +
// 960 = 1104, where the seats' money starts. From kPlay on each seat has 72 bytes.
constexpr std::size_t kUsers = 144;
constexpr std::size_t kPlay = 1288;

TEST_F(LobbyRooms, AJoinSeatsThePlayerAndAnswersTheGameStatus) {
    Session& alice = InChannel("alice", 1);
    Take(alice);
    Feed(alice, kJoinRoomRequest, JoinRoomBody(1));
    const Bytes status = Only(alice, kGameStatus);
    ASSERT_EQ(status.size(), kStatusSize);
    Bytes room = Bytes(status.begin(), status.begin() + 144);
    EXPECT_EQ(I32At(room, 0), 1);
    EXPECT_EQ(TextAt(room, 16, 33), "Fifty");
    EXPECT_EQ(room[100], 0x03);
    EXPECT_EQ(room[101], 1) << "players seated";
    // Four times the base stake, so a base of 50; the quick join test below finds 400 here for a
    // base of 100.
    EXPECT_EQ(I64At(room, 112), 200);
    EXPECT_EQ(I32At(status, kUsers), 1);
    EXPECT_EQ(TextAt(status, kUsers + 4, 33), "alice");
    EXPECT_EQ(status[kUsers + 61], 4);
    EXPECT_EQ(I64At(status, kUsers + 64), 100000);
    EXPECT_EQ(I64At(status, 1104), 100000) << "the seat's money";
    EXPECT_EQ(I32At(status, kPlay), 101) << "seated, not in a hand";
    EXPECT_EQ(I32At(status, kPlay + 4), 2000);
    for (std::size_t seat = 1; seat < 6; ++seat) {
        EXPECT_EQ(I32At(status, kPlay + 72 * seat), 100) << seat;
        EXPECT_EQ(TextAt(status, kUsers + 160 * seat + 4, 33), "") << seat;
    }
    // The byte is unsigned, so it is read as signed for 0xFF to compare equal to -1.
    EXPECT_EQ(static_cast<std::int8_t>(status[1748]), -1) << "no dealer yet";
}

TEST_F(LobbyRooms, EveryListShowsTheSeatAndTheOthersInTheRoomGetTheNewStatus) {
    Session& alice = Seated("alice", 1, 1);
    Session& bob = InChannel("bob", 1);
    Session& carol = InChannel("carol", 1);
    Drain({&alice, &bob, &carol});
    // One join sends three different things: carol, who joins, gets just the status, alice in the
    // room gets the renewed status, and bob in the lobby gets both lists.
    Feed(carol, kJoinRoomRequest, JoinRoomBody(1));
    EXPECT_EQ(Ids(Take(carol)), std::vector<std::uint32_t>{kGameStatus});
    const Bytes update = Only(alice, kGameStatus);
    EXPECT_EQ(TextAt(update, kUsers + 160 + 4, 33), "carol");
    EXPECT_EQ(update[101], 2);
    // Bob, in the lobby, sees both seats in the room list and the room numbers in the users.
    std::vector<Packet> pushed = Take(bob);
    ASSERT_EQ(Ids(pushed), (std::vector<std::uint32_t>{kRoomListAnswer, kUserListAnswer}));
    // An entry of the room list is the 144-byte room record and six seats of 72 bytes, 576 in all,
    // so carol in seat 1 starts at 144 + 72 = 216.
    const Bytes& rooms = pushed[0].body;
    EXPECT_EQ(rooms[101], 2);
    EXPECT_EQ(TextAt(rooms, 144 + 4, 33), "alice");
    EXPECT_EQ(TextAt(rooms, 144 + 72 + 4, 33), "carol");
    EXPECT_EQ(rooms[144 + 72 + 39], 1) << "the seat's room number";
    EXPECT_EQ(I64At(rooms, 144 + 72 + 40), 100000);
    const Bytes& users = pushed[1].body;
    ASSERT_EQ(users.size(), 3 * 72u);
    // Users are listed in the order alice, bob, carol, 72 bytes each, with the room number at 39,
    // so carol's is at 144 + 39 = 183.
    EXPECT_EQ(users[39], 1) << "alice is in room 1";
    EXPECT_EQ(users[72 + 39], 0) << "bob waits";
    EXPECT_EQ(users[144 + 39], 1) << "carol is in room 1";
}

TEST_F(LobbyRooms, AFullSixSeatRoomTakesObserversUpToItsPlaces) {
    for (int i = 0; i < 6; ++i) Seated("p" + std::to_string(i), 1, 1);
    // The seventh to join finds no seat and is taken as an observer, counted at 102 and listed at
    // 1168 instead of among the seats.
    Session& watcher = InChannel("watcher", 1);
    Take(watcher);
    Feed(watcher, kJoinRoomRequest, JoinRoomBody(1));
    const Bytes status = Only(watcher, kGameStatus);
    ASSERT_EQ(status.size(), kStatusSize);
    EXPECT_EQ(status[101], 6);
    EXPECT_EQ(status[102], 1) << "one observer";
    EXPECT_EQ(TextAt(status, 1168, 36), "watcher");
    EXPECT_EQ(I32At(status, 1168 + 36), 7);
}

TEST_F(LobbyRooms, QuickJoinOpensNoFiftyFirstRoom) {
    LobbyConfig config;
    config.serverName = "Full";
    config.startMoney = 1000;
    config.channels = {{1, "Busy", "", 10, false, 0}};
    // The true at the end keeps a room out of quick join, so all fifty are passed over. A new room
    // would be the fifty-first, and the request is refused.
    for (int i = 0; i < 50; ++i) config.rooms.push_back({1, "Closed", 1, 6, 3, true});
    context.lobby.Configure(config);
    Session& alice = InChannel("alice", 1);
    Take(alice);
    Feed(alice, kQuickJoinRequest, Bytes(56, 0));
    EXPECT_EQ(Only(alice, kImpossibleNotice), Refusal(6000005, -33));
    Feed(alice, kRoomInfoRequest);
    EXPECT_EQ(Last(Take(alice), kRoomListAnswer).size(), 50 * 576 + 4u);
}

struct RoomRefusal {
    const char* player;
    std::uint32_t room;
    std::int32_t code;
};
void PrintTo(const RoomRefusal& c, std::ostream* out) {
    *out << c.player << " to room " << c.room << ": " << c.code;
}

class RoomRefusals : public LobbyFixture, public testing::WithParamInterface<RoomRefusal> {};

TEST_P(RoomRefusals, AnswerImpossibleAndSeatNobody) {
    // "Pair" (room 2) has two seats and no observer places.
    Seated("a", 1, 2);
    Seated("b", 1, 2);
    Session& player = InChannel(GetParam().player, 1);
    Take(player);
    Feed(player, kJoinRoomRequest, JoinRoomBody(GetParam().room));
    EXPECT_EQ(Only(player, kImpossibleNotice), Refusal(6000006, GetParam().code));
    Feed(player, kRoomInfoRequest);
    const Bytes users = Last(Take(player), kUserListAnswer);
    EXPECT_EQ(users.at(2 * 72 + 39), 0) << "still waiting";
}

// The full room 2 gives -42, too little money for room 1 gives -45, and room 7, which does not
// exist, gives -1.
INSTANTIATE_TEST_SUITE_P(Codes, RoomRefusals,
                         testing::Values(RoomRefusal{"alice", 2, -42}, RoomRefusal{"poor", 1, -45},
                                         RoomRefusal{"alice", 7, -1}));

TEST_F(LobbyRooms, ASeatedPlayerJoinsNoSecondRoom) {
    Session& alice = Seated("alice", 1, 1);
    Take(alice);
    // Room 2 has free seats, so it is the seat in room 1 that causes the refusal.
    Feed(alice, kJoinRoomRequest, JoinRoomBody(2));
    EXPECT_EQ(Only(alice, kImpossibleNotice), Refusal(6000006, -1));
}

TEST_F(LobbyRooms, QuickJoinTakesAWaitingRoomBeforeAPlayingOne) {
    // Marks room 1 as playing without any engine, so the waiting room 2 is to be preferred
    // although its number is higher.
    context.lobby.FindChannel(1)->FindRoom(1)->status = kRoomStatusPlayingRoom;
    Session& alice = InChannel("alice", 1);
    Take(alice);
    Feed(alice, kQuickJoinRequest, Bytes(56, 0));
    EXPECT_EQ(I32At(Only(alice, kGameStatus), 0), 2);
    // With the waiting room full, the playing one.
    Seated("b", 1, 2);
    // Room 2 has two seats and no observer places; alice and b hold both, which leaves room 1.
    Session& carol = InChannel("carol", 1);
    Take(carol);
    Feed(carol, kQuickJoinRequest, Bytes(56, 0));
    EXPECT_EQ(I32At(Only(carol, kGameStatus), 0), 1);
}

TEST_F(LobbyRooms, QuickJoinOpensARoomWithStakesForTheMoneyWhenNoneFits) {
    // Channel 2's one room is kept out of quick join.
    Session& watcher = InChannel("watcher", 2);
    Session& bob = InChannel("bob", 2);
    Drain({&watcher, &bob});
    Feed(bob, kQuickJoinRequest, Bytes(56, 0));
    const Bytes status = Only(bob, kGameStatus);
    EXPECT_EQ(I32At(status, 0), 2) << "the lowest free number";
    EXPECT_EQ(TextAt(status, 16, 33), "bob's table");
    EXPECT_EQ(TextAt(status, 66, 33), "bob") << "the room's owner";
    // 100,000 covers the figure of base 100 (40,000), not of base 500 (200,000).
    EXPECT_EQ(I32At(status, 12), 100);
    // For base 100 the bet money is 4 x 100 = 400, the limit 400 x 100 = 40,000 and the join money
    // 40 x 100 = 4,000, laid out in that order.
    EXPECT_EQ(I64At(status, 112), 400);
    EXPECT_EQ(I64At(status, 120), 40000);
    EXPECT_EQ(I64At(status, 128), 4000);
    const Bytes rooms = Last(Take(watcher), kRoomListAnswer);
    ASSERT_EQ(rooms.size(), 2 * 576 + 4u);
    EXPECT_EQ(TextAt(rooms, 576 + 16, 33), "bob's table");
    EXPECT_EQ(TextAt(rooms, 576 + 144 + 4, 33), "bob");
}

TEST_F(LobbyRooms, QuickJoinRefusesWhenNoRoomCanBeHadForTheMoney) {
    // 30 joins no room: the smallest opened room wants 40.
    Session& poor = InChannel("poor", 1);
    Take(poor);
    Feed(poor, kQuickJoinRequest, Bytes(56, 0));
    EXPECT_EQ(Only(poor, kImpossibleNotice), Refusal(6000005, -33));
    // Logged in but in no channel, so there is no place to look for a room; the refusal is the
    // same.
    Session& outside = LogIn("outside");
    Feed(outside, kQuickJoinRequest, Bytes(56, 0));
    EXPECT_EQ(Only(outside, kImpossibleNotice), Refusal(6000005, -33));
}

TEST_F(LobbyRooms, LeavingAnswersTheRecordAndPushesTheListsToTheLeaverToo) {
    Session& alice = Seated("alice", 1, 1);
    Session& bob = InChannel("bob", 1);
    Drain({&alice, &bob});
    // The engine has paid alice meanwhile.
    context.lobby.FindChannel(1)->FindRoom(1)->places[0].chips = 123456;
    // While seated, the chips of the place are the player's money. Leaving carries them back to
    // the player, which is why the answer, and the user info asked for afterwards, show 123,456
    // and not the 100,000 of the start.
    Feed(alice, kExitRoomRequest, U32(0));
    std::vector<Packet> packets = Take(alice);
    ASSERT_EQ(Ids(packets),
              (std::vector<std::uint32_t>{kExitRoomAnswer, kRoomListAnswer, kUserListAnswer}));
    Bytes answer(32, 0);
    answer[8] = 4;  // 123,456 is grade 4
    PutBytes(answer, 24, U64(123456));
    EXPECT_EQ(packets[0].body, answer);
    EXPECT_EQ(packets[1].body[101], 0) << "the room is empty";
    EXPECT_EQ(Ids(Take(bob)), (std::vector<std::uint32_t>{kRoomListAnswer, kUserListAnswer}));
    Feed(alice, kUserInfoRequest, U32(0));
    EXPECT_EQ(I64At(Only(alice, kUserInfoAnswer), 64), 123456);
}

TEST_F(LobbyRooms, ARoomOpenedForAPlayerClosesWhenTheLastPlayerLeaves) {
    Session& bob = InChannel("bob", 2);
    Feed(bob, kQuickJoinRequest, Bytes(56, 0));
    Session& watcher = InChannel("watcher", 2);
    Drain({&bob, &watcher});
    Feed(bob, kExitRoomRequest, U32(0));
    // 576 + 4 bytes is a list of one room: the table opened for bob is gone and the file's own
    // room is left.
    EXPECT_EQ(Last(Take(bob), kRoomListAnswer).size(), 576 + 4u);
    EXPECT_EQ(Last(Take(watcher), kRoomListAnswer).size(), 576 + 4u);
    // A room of the lobby file stays.
    Feed(watcher, kJoinRoomRequest, JoinRoomBody(1));
    Feed(watcher, kExitRoomRequest, U32(0));
    EXPECT_EQ(Last(Take(watcher), kRoomListAnswer).size(), 576 + 4u);
}

TEST_F(LobbyRooms, AClosedConnectionFreesTheSeatAndKeepsTheMoneyForTheNextLogin) {
    Session& alice = Seated("alice", 1, 1);
    Session& carol = Seated("carol", 1, 1);
    Session& bob = InChannel("bob", 1);
    Drain({&alice, &carol, &bob});
    context.lobby.FindChannel(1)->FindRoom(1)->places[0].chips = 5555;
    // A closed connection does the same as leaving: it empties the seat, tells the room and the
    // lobby, and carries the chips to the stored player.
    alice.OnEnd();
    const Bytes status = Only(carol, kGameStatus);
    EXPECT_EQ(TextAt(status, kUsers + 4, 33), "") << "alice's seat is empty";
    EXPECT_EQ(status[101], 1);
    std::vector<Packet> pushed = Take(bob);
    ASSERT_EQ(Ids(pushed), (std::vector<std::uint32_t>{kRoomListAnswer, kUserListAnswer}));
    EXPECT_EQ(pushed[1].body.size(), 2 * 72u);
    Session& again = LogIn("alice");
    Feed(again, kUserInfoRequest, U32(0));
    EXPECT_EQ(I64At(Only(again, kUserInfoAnswer), 64), 5555);
}

// Records what the lobby tells the engine.
class RecordingTable : public RoomTable {
public:
    // Keeps a reference to the test's own list, since the lobby owns the tables and the calls must
    // be readable from outside.
    explicit RecordingTable(std::vector<std::string>& calls) : m_calls(calls) {}
    void OnSeated(Room& room, int place) override {
        m_calls.push_back("seated " + std::to_string(place) + " " + room.places[place].id);
    }
    // The place must still hold its player at this call: the ID is read from it, so the lobby may
    // clear it only afterwards.
    void OnLeaving(Room& room, int place) override {
        m_calls.push_back("leaving " + std::to_string(place) + " " + room.places[place].id);
    }
    // Writes straight into the status being built, so the byte shows up in the packet at the same
    // offset.
    void FillHand(const Room&, unsigned char* status) const override {
        status[1760] = 0x77;  // the pot total's low byte
    }

private:
    std::vector<std::string>& m_calls;
};

TEST_F(LobbyRooms, TheEngineIsToldOfSeatsAndLeavesAndWritesTheHand) {
    std::vector<std::string> calls;
    // The factory must serve both kinds of room: room 1 of the lobby file, and the one opened
    // later by bob's quick join.
    context.lobby.SetTableFactory(
        [&calls](Room&) { return std::make_unique<RecordingTable>(calls); });
    Session& alice = InChannel("alice", 1);
    Take(alice);
    Feed(alice, kJoinRoomRequest, JoinRoomBody(1));
    EXPECT_EQ(Only(alice, kGameStatus).at(1760), 0x77);
    Feed(alice, kExitRoomRequest, U32(0));
    Session& bob = InChannel("bob", 2);
    Feed(bob, kQuickJoinRequest, Bytes(56, 0));
    // A lost connection has to reach the engine as a leave too.
    bob.OnEnd();
    EXPECT_EQ(calls, (std::vector<std::string>{"seated 0 alice", "leaving 0 alice", "seated 0 bob",
                                               "leaving 0 bob"}));
}

TEST_F(LobbyRooms, BotsTakeSeatsWithoutASession) {
    Session& alice = Seated("alice", 1, 1);
    Session& bob = InChannel("bob", 1);
    Drain({&alice, &bob});
    Room& room = *context.lobby.FindChannel(1)->FindRoom(1);
    RoomPlace bot;
    bot.id = "Bot1";
    bot.userNo = 900001;
    bot.chips = 50000;
    // SeatBot returns the place it took, here 1, as alice has place 0.
    ASSERT_EQ(context.lobby.SeatBot(room, bot), 1);
    EXPECT_TRUE(room.places[1].bot);
    EXPECT_EQ(room.Sessions(), std::vector<Session*>{&alice});
    const Bytes status = Only(alice, kGameStatus);
    EXPECT_EQ(TextAt(status, kUsers + 160 + 4, 33), "Bot1");
    EXPECT_EQ(I64At(status, 1104 + 8), 50000);
    const Bytes rooms = Last(Take(bob), kRoomListAnswer);
    EXPECT_EQ(rooms[101], 2);
    EXPECT_EQ(TextAt(rooms, 144 + 72 + 4, 33), "Bot1");
    // Bots leave through Unseat with the place's index, and the room gets a new status as it does
    // for a player.
    context.lobby.Unseat(room, 1);
    EXPECT_TRUE(room.places[1].Empty());
    EXPECT_EQ(Only(alice, kGameStatus)[101], 1);
}

}  // namespace
