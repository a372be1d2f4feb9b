// Chat lines, whispers, their refusals and invitations.
#include <ostream>

#include "lobby_fixture.h"

namespace {

// PID_GAME2C_NOTIFY_CHAT written by hand: type, sender in 33 bytes, the text and its NUL.
Bytes ChatLine(std::uint8_t type, const std::string& sender, const std::string& text) {
    // The zero fill supplies both the padding of the sender's field and the closing NUL, so "hi"
    // makes 34 + 2 + 1 = 37 bytes.
    Bytes body(34 + text.size() + 1, 0);
    body[0] = type;
    PutText(body, 1, sender);
    PutText(body, 34, text);
    return body;
}

// Logs five users in, three in the lobby and two at the table of room 1. Users are numbered in the
// order they log in, and the tests pass those numbers to ChatBody as the addressee, with 0 for a
// public line, so a login added or moved here changes who gets the whispers.
class LobbyChat : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        alice = &InChannel("alice", 1);  // 1
        bob = &InChannel("bob", 1);      // 2
        carol = &InChannel("carol", 2);  // 3
        dave = &Seated("dave", 1, 1);    // 4
        erin = &Seated("erin", 1, 1);    // 5
        // Each arrival can queue list updates for those already in, so the queues are emptied
        // before a test counts what its own request caused.
        Drain({alice, bob, carol, dave, erin});
    }

    Session* alice = nullptr;
    Session* bob = nullptr;
    Session* carol = nullptr;
    Session* dave = nullptr;
    Session* erin = nullptr;
};

TEST_F(LobbyChat, APublicLineGoesToTheChannelsOtherLobbyClientsOnly) {
    Feed(*alice, kChatRequest, ChatBody(0, "hi"));
    EXPECT_EQ(Only(*bob, kChatNotice), ChatLine(0, "alice", "hi"));
    // alice gets no echo, carol is in another channel, and dave and erin hear their table in place
    // of the channel.
    for (Session* quiet : {alice, carol, dave, erin}) EXPECT_TRUE(Take(*quiet).empty());
}

TEST_F(LobbyChat, APublicLineAtATableGoesToTheRoom) {
    Feed(*dave, kChatRequest, ChatBody(0, "gg"));
    EXPECT_EQ(Only(*erin, kChatNotice), ChatLine(0, "dave", "gg"));
    for (Session* quiet : {alice, bob, carol, dave}) EXPECT_TRUE(Take(*quiet).empty());
}

// Room 1 with its six seats taken and henry watching from the first observer place.
class TableChat : public LobbyChat {
protected:
    void SetUp() override {
        LobbyChat::SetUp();
        // dave and erin hold the first two of the six seats. alice, bob, frank and grace fill the
        // rest, so henry, who must come last, becomes the observer. He is also the eighth login,
        // hence addressee 8 below.
        Feed(*alice, kJoinRoomRequest, JoinRoomBody(1));
        Feed(*bob, kJoinRoomRequest, JoinRoomBody(1));
        frank = &Seated("frank", 1, 1);
        grace = &Seated("grace", 1, 1);
        henry = &Seated("henry", 1, 1);
        Drain({alice, bob, carol, dave, erin, frank, grace, henry});
    }
    std::vector<Session*> Room() const { return {alice, bob, dave, erin, frank, grace, henry}; }

    Session* frank = nullptr;
    Session* grace = nullptr;
    Session* henry = nullptr;
};

TEST_F(TableChat, AnObserversLineGoesToTheRoomAsKind0x0B) {
    Feed(*henry, kChatRequest, ChatBody(0, "nice"));
    for (Session* member : Room()) {
        if (member == henry) continue;
        EXPECT_EQ(Only(*member, kChatNotice), ChatLine(0x0B, "henry", "nice"));
    }
    EXPECT_TRUE(Take(*henry).empty());
    EXPECT_TRUE(Take(*carol).empty());
}

// The kind follows the sender's place, not the receiver's: henry and dave get the same bytes.
TEST_F(TableChat, APlayersLineReachesTheObserversAsKind0) {
    Feed(*grace, kChatRequest, ChatBody(0, "raise!"));
    EXPECT_EQ(Only(*henry, kChatNotice), ChatLine(0, "grace", "raise!"));
    EXPECT_EQ(Only(*dave, kChatNotice), ChatLine(0, "grace", "raise!"));
    EXPECT_TRUE(Take(*grace).empty());
}

// Whispers between tables and the lobby, and the automatic refusal from a table.
TEST_F(TableChat, AWhisperAtATableAndItsRefusal) {
    Feed(*carol, kChatRequest, ChatBody(8, "watching?"));
    EXPECT_EQ(Only(*henry, kChatNotice), ChatLine(1, "carol", "watching?"));
    Feed(*henry, kChatRequest, ChatBody(3, "yes"));
    EXPECT_EQ(Only(*carol, kChatNotice), ChatLine(1, "henry", "yes"));
    // dave, whispers off, refuses erin's whisper from the same table.
    Feed(*erin, kChatRequest, ChatBody(4, "fold?"));
    EXPECT_EQ(Only(*dave, kChatNotice), ChatLine(1, "erin", "fold?"));
    // The refusal names the whisperer, 5 for erin, in its third number. The server turns it round:
    // erin's notice carries 4, the number of dave who refused.
    Feed(*dave, kRelayRequest,
         Concat({U32(6100005), U32(static_cast<std::uint32_t>(-500)), U32(5), U32(0)}));
    EXPECT_EQ(Only(*erin, kImpossibleNotice), Refusal(6000008, -71, 4));
    for (Session* quiet : Room()) EXPECT_TRUE(Take(*quiet).empty());
}

TEST_F(LobbyChat, AWhisperGoesToTheAddresseeWhereverItIs) {
    Feed(*alice, kChatRequest, ChatBody(3, "psst"));
    EXPECT_EQ(Only(*carol, kChatNotice), ChatLine(1, "alice", "psst"));
    Feed(*alice, kChatRequest, ChatBody(4, "at the table?"));
    EXPECT_EQ(Only(*dave, kChatNotice), ChatLine(1, "alice", "at the table?"));
    for (Session* quiet : {alice, bob, erin}) EXPECT_TRUE(Take(*quiet).empty());
}

// Number 99 was never given out, while 3 belonged to carol until her connection closed. Both get
// the same code, and the notice repeats the number asked for.
TEST_F(LobbyChat, AWhisperToAnOfflineUserIsRefusedWithMinus70) {
    Feed(*alice, kChatRequest, ChatBody(99, "anyone?"));
    EXPECT_EQ(Only(*alice, kImpossibleNotice), Refusal(6000008, -70, 99));
    carol->OnEnd();
    Take(*bob);
    Feed(*bob, kChatRequest, ChatBody(3, "still there?"));
    EXPECT_EQ(Only(*bob, kImpossibleNotice), Refusal(6000008, -70, 3));
}

TEST_F(LobbyChat, TheAutomaticRefusalOfAWhisperReachesTheWhispererWithMinus71) {
    Feed(*carol, kRelayRequest,
         Concat({U32(6100005), U32(static_cast<std::uint32_t>(-500)), U32(1), U32(0)}));
    EXPECT_EQ(Only(*alice, kImpossibleNotice), Refusal(6000008, -71, 3));
    EXPECT_TRUE(Take(*carol).empty());
    // Other relays, and one for a whisperer who has gone, go nowhere.
    Feed(*carol, kRelayRequest,
         Concat({U32(6100004), U32(static_cast<std::uint32_t>(-500)), U32(1), U32(0)}));
    // The relays around this one each change one number of the accepted form: 6100004 for the
    // message, 7 for -500 here, and 77 for the whisperer.
    Feed(*carol, kRelayRequest, Concat({U32(6100005), U32(7), U32(1), U32(0)}));
    Feed(*carol, kRelayRequest,
         Concat({U32(6100005), U32(static_cast<std::uint32_t>(-500)), U32(77), U32(0)}));
    for (Session* quiet : {alice, bob, carol, dave, erin}) EXPECT_TRUE(Take(*quiet).empty());
}

TEST_F(LobbyChat, TextsEndAtTheirNulTheBodyOr256Bytes) {
    // Three letters end the body with no NUL, so the reader must stop at the body's size rather
    // than run on.
    Bytes unterminated = Concat({U32(0), Bytes{'a', 'b', 'c'}});
    Feed(*alice, kChatRequest, unterminated);
    EXPECT_EQ(Only(*bob, kChatNotice), ChatLine(0, "alice", "abc"));
    Feed(*alice, kChatRequest, ChatBody(0, std::string(300, 'x')));
    EXPECT_EQ(Only(*bob, kChatNotice), ChatLine(0, "alice", std::string(256, 'x')));
    Feed(*alice, kChatRequest, ChatBody(0, ""));
    EXPECT_TRUE(Take(*bob).empty());
}

// PID_S2C_RESPOND_INVITE_ACCEPT written by hand.
Bytes InviteAnswer(std::uint32_t flags, std::uint32_t room) {
    // Two names of 33 bytes each sit at 8 and 41, and a 16-bit number at 74 closes the 76 bytes.
    Bytes body(76, 0);
    PutBytes(body, 0, U32(flags));
    PutBytes(body, 4, U32(room));
    PutText(body, 8, "Test Server");
    PutText(body, 41, "Open One");
    PutBytes(body, 74, U16(1));
    return body;
}

// From a table the line is a command, so erin, who would hear dave's chat, gets nothing.
TEST_F(LobbyChat, AnInvitationGoesToTheInviteeAndIsNoChatLine) {
    Feed(*dave, kChatRequest, ChatBody(0, "/invite bob"));
    EXPECT_EQ(Only(*bob, kInviteAnswer), InviteAnswer(0x01, 1));
    for (Session* quiet : {alice, carol, dave, erin}) EXPECT_TRUE(Take(*quiet).empty());
    // The client follows it with a room join marked as invited.
    Feed(*bob, kJoinRoomRequest, JoinRoomBody(1, true));
    // Seats follow the 144-byte room record at 160 bytes each, with the ID at 4. dave and erin
    // hold seats 0 and 1, so bob's ID is at 144 + 320 + 4 = 468.
    EXPECT_EQ(TextAt(Only(*bob, kGameStatus), 144 + 2 * 160 + 4, 33), "bob");
}

// The invitation alone moves carol from channel 2 to channel 1, before she joins the room. Further
// blanks before the name are skipped.
TEST_F(LobbyChat, AnInviteeFromAnotherChannelIsInTheRoomsChannelAtOnce) {
    Feed(*dave, kChatRequest, ChatBody(0, "/invite   carol"));
    EXPECT_EQ(Only(*carol, kInviteAnswer), InviteAnswer(0x01, 1));
    Feed(*carol, kRoomInfoRequest);
    std::vector<Packet> lists = Take(*carol);
    EXPECT_EQ(Last(lists, kRoomListAnswer).size(), 2 * 576 + 4u) << "channel 1's rooms";
    EXPECT_EQ(Last(lists, kUserListAnswer).size(), 5 * 72u);
    // Channel 1's lobby clients see her come.
    EXPECT_EQ(Last(Take(*alice), kUserListAnswer).size(), 5 * 72u);
    Feed(*carol, kJoinRoomRequest, JoinRoomBody(1, true));
    EXPECT_EQ(Ids(Take(*carol)), std::vector<std::uint32_t>{kGameStatus});
}

struct InviteCase {
    const char* line;
    std::uint32_t flags;
};
// GoogleTest finds this overload by the argument's type and prints the case with it when a test
// fails.
void PrintTo(const InviteCase& c, std::ostream* out) {
    *out << "'" << c.line << "' refused with " << c.flags;
}

class InviteRefusals : public LobbyChat, public testing::WithParamInterface<InviteCase> {};

TEST_P(InviteRefusals, AnswerTheInviterWithTheFlags) {
    Seated("frank", 1, 2);  // 6: seated elsewhere
    InChannel("poor", 1);   // 7: too little money for room 1
    InChannel("grace", 1);  // 8
    // Counts as the eighth user of channel 1, after alice, bob, dave, erin, frank, poor and grace.
    // henry waits in channel 3, so an invitation would have to move him into the full channel.
    InChannel("ivan", 1);   // 9: channel 1 is full now
    Session& henry = InChannel("henry", 3);
    Drain({alice, bob, carol, dave, erin, &henry});
    Feed(*dave, kChatRequest, ChatBody(0, GetParam().line));
    Bytes answer = InviteAnswer(GetParam().flags, 0);
    EXPECT_EQ(Only(*dave, kInviteAnswer), answer);
    for (Session* quiet : {alice, bob, carol, erin, &henry}) EXPECT_TRUE(Take(*quiet).empty());
}

// A name that is missing or unknown gives 0x10, a user at dave's own table, himself included,
// 0x20, one at another table 0x40, and a full channel 0x04. poor is refused with no flag at all:
// it is the missing 0x01 that tells this from an invitation that went through.
INSTANTIATE_TEST_SUITE_P(
    Flags, InviteRefusals,
    testing::Values(InviteCase{"/invite nobody", 0x10}, InviteCase{"/invite", 0x10},
                    InviteCase{"/invite erin", 0x20}, InviteCase{"/invite dave", 0x20},
                    InviteCase{"/invite frank", 0x40}, InviteCase{"/invite henry", 0x04},
                    InviteCase{"/invite poor", 0x00}));

// The command needs both a sender at a table and a word break after /invite. If one of them is
// lacking, the text passes as plain chat.
TEST_F(LobbyChat, InvitationLinesFromTheLobbyOrOfAnotherWordAreChat) {
    Feed(*alice, kChatRequest, ChatBody(0, "/invite bob"));
    EXPECT_EQ(Only(*bob, kChatNotice), ChatLine(0, "alice", "/invite bob"));
    Feed(*dave, kChatRequest, ChatBody(0, "/invitebob"));
    EXPECT_EQ(Only(*erin, kChatNotice), ChatLine(0, "dave", "/invitebob"));
    EXPECT_TRUE(Take(*bob).empty());
}

}  // namespace
