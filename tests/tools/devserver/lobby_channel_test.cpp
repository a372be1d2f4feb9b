// The lobby's records, channels and lists, against bytes written out from the layouts.
#include <ostream>

#include "lobby_fixture.h"

namespace {

using LobbyChannels = LobbyFixture;

TEST_F(LobbyChannels, UserInfoAnswersTheOwnRecord) {
    Session& alice = LogIn("alice");
    Feed(alice, kUserInfoRequest, U32(0));
    // The answer is compared whole, so each byte not written below must be zero.
    Bytes expected(160, 0);
    PutBytes(expected, 0, U32(1));
    PutText(expected, 4, "alice");
    expected[61] = 4;  // 100,000 is grade 4
    PutBytes(expected, 64, U64(100000));
    EXPECT_EQ(Only(alice, kUserInfoAnswer), expected);
}

TEST_F(LobbyChannels, RequestsBeforeTheLoginAreDropped) {
    // This session is built directly instead of through LogIn, and no login is fed to it.
    sessions.push_back(std::make_unique<Session>(1, handlers, context));
    Session& stranger = *sessions.back();
    for (std::uint32_t id : {kUserInfoRequest, kChannelListRequest, kRoomInfoRequest}) {
        Feed(stranger, id, U32(0));
    }
    Feed(stranger, kJoinRequest, JoinBody(0, 0, 1));
    // The requests get no answer at all, not even an error code.
    EXPECT_TRUE(Take(stranger).empty());
}

TEST_F(LobbyChannels, ChannelListNamesEveryChannelWithItsUsers) {
    Session& alice = InChannel("alice", 1);
    Feed(alice, kChannelListRequest, U32(1));
    // A head of 40 bytes holds the server name, then each channel takes 68 bytes. The three
    // entries therefore start at 40, 108 and 176, and the body is 244 bytes long.
    Bytes expected(40 + 3 * 68, 0);
    PutText(expected, 0, "Test Server");
    auto channel = [&](std::size_t at, std::uint32_t id, std::uint32_t limit, std::uint32_t users,
                       const std::string& name, std::uint8_t highlighted,
                       const std::string& description) {
        PutBytes(expected, at, Concat({U32(1), U32(id), U32(limit), U32(users)}));
        PutText(expected, at + 16, name);
        expected[at + 50] = highlighted;
        PutText(expected, at + 52, description);
    };
    // Alice herself is the one user counted here.
    channel(40, 1, 8, 1, "Open One", 0, "First");
    channel(108, 2, 2, 0, "Two", 1, "");
    channel(176, 3, 10, 0, "Small money", 0, "Under 500k");
    std::vector<Packet> packets = Take(alice);
    EXPECT_EQ(Last(packets, kChannelListAnswer), expected);
}

// The channel join answer as written by hand: code, ids, names and the money limit.
Bytes JoinAnswer(std::int32_t code, std::uint16_t channel, const std::string& name,
                 std::uint64_t limit) {
    // Channel 0 stands for a player in no channel: both ids and the channel name stay zero, while
    // the server name and the limit are still written.
    Bytes answer(632, 0);
    // The signed code keeps its bit pattern through the cast, so -3 goes out as 0xFFFFFFFD.
    PutBytes(answer, 0, U32(static_cast<std::uint32_t>(code)));
    if (channel != 0) {
        PutBytes(answer, 4, U16(1));
        PutBytes(answer, 6, U16(channel));
        PutText(answer, 8, name);
    }
    PutText(answer, 40, "Test Server");
    PutBytes(answer, 72, U64(limit));
    return answer;
}

TEST_F(LobbyChannels, TheAutomaticPickIsTheFirstChannelWithRoom) {
    Session& first = LogIn("first");
    // Zero ids with a last argument of 1 ask for the automatic pick; the tests that name a channel
    // pass 0 there.
    Feed(first, kJoinRequest, JoinBody(0, 0, 1));
    EXPECT_EQ(Only(first, kJoinAnswer), JoinAnswer(1, 1, "Open One", 0));
    // With the first player these seven make eight, the limit of channel 1, so the next pick has
    // to move on to channel 2.
    for (int i = 2; i <= 8; ++i) InChannel("p" + std::to_string(i), 1);
    // Channel 1 holds eight.
    Session& fifth = LogIn("fifth");
    Feed(fifth, kJoinRequest, JoinBody(0, 0, 1));
    EXPECT_EQ(Only(fifth, kJoinAnswer), JoinAnswer(1, 2, "Two", 0));
}

TEST_F(LobbyChannels, TheAutomaticPickPassesChannelsThatRefuseTheMoney) {
    // The limit is lowered on the live channel, below the 100,000 alice holds. Channel 1 has free
    // places, so only the money can make the pick pass it.
    context.lobby.FindChannel(1)->config.moneyLimit = 1000;
    Session& alice = LogIn("alice");
    Feed(alice, kJoinRequest, JoinBody(0, 0, 1));
    // Offset 6 is the channel id, as JoinAnswer lays it out.
    EXPECT_EQ(I16At(Only(alice, kJoinAnswer), 6), 2);
}

struct ChannelRefusal {
    const char* player;
    std::uint32_t channel;
    std::int32_t code;
    // The answer names the channel the player stays in.
    std::uint16_t staysIn;
    // The money limit the answer carries: 500000 in the -5 cases and zero in the others.
    std::uint64_t limit;
};
void PrintTo(const ChannelRefusal& c, std::ostream* out) {
    *out << c.player << " to channel " << c.channel << ": " << c.code;
}

// The fixture supplies the lobby, and WithParamInterface adds GetParam to it, which TEST_P needs.
class ChannelRefusals : public LobbyFixture, public testing::WithParamInterface<ChannelRefusal> {};

TEST_P(ChannelRefusals, LeaveThePlayerWhereItWas) {
    // Two players fill channel 2, which the -3 case needs. The other cases ask for a different
    // channel and are not affected.
    InChannel("two1", 2);
    InChannel("two2", 2);
    const ChannelRefusal& c = GetParam();
    Session& player = c.staysIn != 0 ? InChannel(c.player, c.staysIn) : LogIn(c.player);
    // Set-up traffic is cleared first, so that the refusal is the answer being checked.
    Take(player);
    Feed(player, kJoinRequest, JoinBody(1, c.channel, 0));
    const std::string name = c.staysIn == 1 ? "Open One" : "";
    EXPECT_EQ(Only(player, kJoinAnswer), JoinAnswer(c.code, c.staysIn, name, c.limit));
    Feed(player, kRoomInfoRequest);
    // The room list shows where the player really is. In channel 1 it holds two rooms of 576 bytes
    // and the 4-byte time, 1156 in all; outside any channel just the 4 bytes remain.
    EXPECT_EQ(Last(Take(player), kRoomListAnswer).size(), c.staysIn == 1 ? 2 * 576 + 4 : 4u);
}

// Code -3 is a full channel, -5 is too much money for the channel, and -1 is a channel that does
// not exist. The money refusal runs twice, from no channel and from channel 1.
INSTANTIATE_TEST_SUITE_P(Codes, ChannelRefusals,
                         testing::Values(ChannelRefusal{"alice", 2, -3, 1, 0},
                                         ChannelRefusal{"rich", 3, -5, 0, 500000},
                                         ChannelRefusal{"rich", 3, -5, 1, 500000},
                                         ChannelRefusal{"alice", 9, -1, 1, 0}));

// Both places are taken, one of them by the player who asks again. That player already holds a
// place, so the answer is code 1 and not the -3 a newcomer would get.
TEST_F(LobbyChannels, AFullChannelStillTakesBackItsOwnMember) {
    Session& two = InChannel("two1", 2);
    InChannel("two2", 2);
    Take(two);
    Feed(two, kJoinRequest, JoinBody(1, 2, 0));
    EXPECT_EQ(Only(two, kJoinAnswer), JoinAnswer(1, 2, "Two", 0));
}

// Room "Fifty" of channel 1, empty, as the room list carries it.
Bytes EmptyFiftyRoom() {
    // Starting from zeros makes the comparison of the whole record also check the bytes that are
    // not set here.
    Bytes room(576, 0);
    PutBytes(room, 0, Concat({U32(1), U32(1), U32(0), U32(50)}));
    PutText(room, 16, "Fifty");
    room[100] = 0x03;  // open and waiting
    room[103] = 6;
    room[107] = 3;
    PutBytes(room, 108, {4, 4, 4, 4});
    PutBytes(room, 112, Concat({U64(200), U64(20000), U64(2000), U64(0)}));
    return room;
}

TEST_F(LobbyChannels, RoomInfoAnswersTheRoomsWithTheTimeAndThenTheUsers) {
    Session& alice = InChannel("alice", 1);
    Take(alice);
    // Both requests must bring the same two lists in the same order.
    for (std::uint32_t request : {kRoomInfoRequest, kEnterWaitingRoomRequest}) {
        Feed(alice, request);
        std::vector<Packet> packets = Take(alice);
        ASSERT_EQ(Ids(packets), (std::vector<std::uint32_t>{kRoomListAnswer, kUserListAnswer}));
        const Bytes& rooms = packets[0].body;
        ASSERT_EQ(rooms.size(), 2 * 576 + 4u);
        EXPECT_EQ(Bytes(rooms.begin(), rooms.begin() + 576), EmptyFiftyRoom());
        // The second room record starts at 576, so its fields are found by adding the same offsets
        // as in the first.
        EXPECT_EQ(TextAt(rooms, 576 + 16, 33), "Pair");
        EXPECT_EQ(rooms[576 + 103], 2);
        EXPECT_EQ(rooms[576 + 107], 0);
        // The time differs from run to run, so it is only checked to be set.
        EXPECT_GT(I32At(rooms, 2 * 576), 0) << "the server time";
        // The body is compared with a single 72-byte record, so the user list can carry no count
        // or head around it.
        Bytes user(72, 0);
        PutBytes(user, 0, U32(1));
        PutText(user, 4, "alice");
        user[37] = 4;
        user[38] = 1;  // the avatar follows the user number
        PutBytes(user, 40, U64(100000));
        EXPECT_EQ(packets[1].body, user);
    }
}

TEST_F(LobbyChannels, JoiningAndLeavingAChannelIsPushedToItsLobbyClients) {
    Session& alice = InChannel("alice", 1);
    Session& bob = InChannel("bob", 2);
    // Both queues are emptied, so that what follows comes from bob's move alone.
    Drain({&alice, &bob});
    Feed(bob, kJoinRequest, JoinBody(1, 1, 0));
    // Bob asks for the lists himself; alice is told.
    EXPECT_EQ(Ids(Take(bob)), std::vector<std::uint32_t>{kJoinAnswer});
    std::vector<Packet> pushed = Take(alice);
    ASSERT_EQ(Ids(pushed), (std::vector<std::uint32_t>{kRoomListAnswer, kUserListAnswer}));
    ASSERT_EQ(pushed[1].body.size(), 2 * 72u);
    // Bob's record follows alice's, at 72, with the name 4 bytes into it.
    EXPECT_EQ(TextAt(pushed[1].body, 72 + 4, 33), "bob");
    // Ending the session must also take bob out of the channel: alice gets both lists again, with
    // one user record left.
    bob.OnEnd();
    pushed = Take(alice);
    ASSERT_EQ(Ids(pushed), (std::vector<std::uint32_t>{kRoomListAnswer, kUserListAnswer}));
    EXPECT_EQ(pushed[1].body.size(), 72u);
}

TEST_F(LobbyChannels, OtherUserInfoAnswersTheRecordOfAPlayerOnLine) {
    Session& alice = LogIn("alice");
    // Bob only has to be logged in; neither player has joined a channel here.
    LogIn("bob");
    Bytes request(32, 0);
    PutText(request, 0, "bob");
    Feed(alice, kOtherUserInfoRequest, request);
    // The answer is a word that is 1 when the player is found, then the 160-byte user record at
    // offset 8, which gives 168 bytes.
    Bytes expected(168, 0);
    PutBytes(expected, 0, U32(1));
    PutBytes(expected, 8, U32(2));
    PutText(expected, 12, "bob");
    expected[8 + 61] = 4;
    PutBytes(expected, 8 + 64, U64(100000));
    EXPECT_EQ(Only(alice, kOtherUserInfoAnswer), expected);
    // The longer name covers all of "bob", so nothing of the first request is left in the buffer.
    PutText(request, 0, "nobody");
    Feed(alice, kOtherUserInfoRequest, request);
    // An unknown name is still answered, at full size and with every byte zero, the leading word
    // included.
    EXPECT_EQ(Only(alice, kOtherUserInfoAnswer), Bytes(168, 0));
}

struct ShortCase {
    std::uint32_t id;
    std::size_t size;
};
void PrintTo(const ShortCase& c, std::ostream* out) {
    *out << c.id << " with " << c.size << " bytes";
}

class ShortRequests : public LobbyFixture, public testing::WithParamInterface<ShortCase> {};

TEST_P(ShortRequests, AreDroppedAndTheSessionGoesOn) {
    Session& alice = InChannel("alice", 1);
    InChannel("bob", 1);
    Take(alice);
    // The filler bytes are ones, so a short body is not simply an empty or zero request.
    Feed(alice, GetParam().id, Bytes(GetParam().size, 1));
    EXPECT_TRUE(Take(alice).empty());
    // A normal request afterwards shows that the session still answers.
    Feed(alice, kUserInfoRequest, U32(0));
    EXPECT_EQ(Ids(Take(alice)), std::vector<std::uint32_t>{kUserInfoAnswer});
}

// The last size is one byte under the 32-byte name request used in the test above.
INSTANTIATE_TEST_SUITE_P(Bodies, ShortRequests,
                         testing::Values(ShortCase{kJoinRequest, 11},
                                         ShortCase{kJoinRoomRequest, 23},
                                         ShortCase{kChatRequest, 3}, ShortCase{kRelayRequest, 15},
                                         ShortCase{kOtherUserInfoRequest, 31}));

}  // namespace
