// Sessions fed bytes directly, without sockets: the answers are the bytes they queue.
#include "devserver/session.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "devserver/startup_handlers.h"
#include "wire_bytes.h"

namespace {

// Feeds packet bytes to sessions and compares the bytes they queue, with no network or thread
// between. A session gets a handler table, which decides the packets it knows, and the fixture's
// context, which holds the account book. Sessions of one test share that book, so a login in one
// is seen by the others until OnEnd frees the ID. Sent empties the queue as it reads, so a test
// sees just what came since its last look. The accounts below cover two good logins and one member
// for each refused state.
constexpr char kAccounts[] =
    "# id password number state\n"
    "alice secret 17 ok\n"
    "bob pw 2 blocked\n"
    "carol pw 3 country\n"
    "dave pw 4 banned\n"
    "erin pw 5 suspended\n"
    "long abcdefghijklmnop 6 ok\n";

class Sessions : public testing::Test {
protected:
    // The book is parsed from the text for each test, so who is on line does not carry over. The
    // handlers are registered here, before a test makes its first session.
    void SetUp() override {
        std::string error;
        std::optional<AccountBook> book = AccountBook::Parse(kAccounts, error);
        ASSERT_TRUE(book) << error;
        context.accounts = std::move(*book);
        context.gamePort = 8510;
        AddAddressPortHandlers(addressHandlers);
        AddLoginHandlers(gameHandlers);
    }

    std::unique_ptr<Session> GameSession() {
        return std::make_unique<Session>(++sessions, gameHandlers, context);
    }
    static void Feed(Session& session, const Bytes& bytes) {
        session.OnBytes(bytes.data(), bytes.size());
    }
    // What the session has queued since the last look.
    static Bytes Sent(Session& session) {
        // The copy must come before TakeSent, which removes those bytes from the queue.
        Bytes bytes = session.Outbox();
        session.TakeSent(bytes.size());
        return bytes;
    }
    // The login answer's code and account number, from its bytes.
    static std::pair<std::int32_t, std::int32_t> LogIn(Session& session, const std::string& id,
                                                       const std::string& password) {
        Feed(session, PacketBytes(kLoginRequest, LoginBody(id, password)));
        Bytes sent = Sent(session);
        // An answer is 24 bytes: a 16-byte header, the code and the account. With less than that
        // the result is {0, 0}, and since no test expects code 0, a missing answer shows up as a
        // failure.
        if (sent.size() < 24) return {0, 0};
        return {static_cast<std::int32_t>(WordAt(sent, 16)),
                static_cast<std::int32_t>(WordAt(sent, 20))};
    }

    ServerContext context;
    HandlerTable addressHandlers{"address"};
    HandlerTable gameHandlers{"game"};
    int sessions = 0;
};

TEST_F(Sessions, AddressAnswerNamesTheLoopbackGameServer) {
    Session session(1, addressHandlers, context);
    Feed(session, PacketBytes(kAddressRequest, {0, 0, 0, 0}));
    // The rows do not follow the fields. Eight zeros end the header, the address takes nine
    // characters and eleven zeros, and the port is little-endian: 0x3E, 0x21 is 0x213E, or 8510.
    const Bytes expected = {
        0x28, 0x00, 0x00, 0x00,  // 40 bytes in all
        0x47, 0x54, 0x89, 0x00,  // 9000007
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, '1',  '2',  '7',  '.',  '0',  '.',
        '0',  '.',  '1',  0x00,  // 20-byte address field
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x21, 0x00, 0x00,  // port
                                                                                             // 8510
    };
    EXPECT_EQ(Sent(session), expected);
}

TEST_F(Sessions, AcceptedLoginAnswersCodeAndAccountThenTheVersionNotice) {
    auto session = GameSession();
    Feed(*session, PacketBytes(kLoginRequest, LoginBody("alice", "secret")));
    // Two packets stand back to back, and each length counts its own 16-byte header: 16 + 8 = 24
    // and 16 + 1 = 17. The value 0x11 appears twice by chance, first as alice's account and then
    // as the length of the notice.
    const Bytes expected = {
        0x18, 0x00, 0x00, 0x00,                                                  // 24 bytes
        0x40, 0x42, 0x0F, 0x00,                                                  // 1000000
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,  // code 1
        0x11, 0x00, 0x00, 0x00,                                                  // account 17
        0x11, 0x00, 0x00, 0x00,                                                  // 17 bytes
        0x49, 0x42, 0x0F, 0x00,                                                  // 1000009
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00,  // the client's version is current
    };
    EXPECT_EQ(Sent(*session), expected);
    EXPECT_TRUE(context.accounts.IsOnLine("alice"));
}

TEST_F(Sessions, OldVersionMakesTheNoticeNegative) {
    context.oldVersion = true;
    auto session = GameSession();
    Feed(*session, PacketBytes(kLoginRequest, LoginBody("alice", "secret")));
    Bytes sent = Sent(*session);
    ASSERT_EQ(sent.size(), 41u);
    // The notice's one body byte is the last of 24 + 17 = 41. The signed cast is needed because
    // the byte 0xFF would otherwise compare as 255.
    EXPECT_EQ(static_cast<std::int8_t>(sent[40]), -1);
}

struct LoginCase {
    const char* id;
    const char* password;
    std::int32_t code;
};
void PrintTo(const LoginCase& c, std::ostream* out) {
    *out << "'" << c.id << "' '" << c.password << "' answered " << c.code;
}

class LoginCodes : public Sessions, public testing::WithParamInterface<LoginCase> {};

TEST_P(LoginCodes, RefusalsAnswerOnlyTheCode) {
    auto session = GameSession();
    // The bytes are fed directly instead of through LogIn, which would drop the size that tells a
    // refusal from an accepted login.
    Feed(*session, PacketBytes(kLoginRequest, LoginBody(GetParam().id, GetParam().password)));
    Bytes sent = Sent(*session);
    ASSERT_EQ(sent.size(), 24u) << "a refusal has no version notice";
    EXPECT_EQ(static_cast<std::int32_t>(WordAt(sent, 16)), GetParam().code);
    EXPECT_EQ(WordAt(sent, 20), 0u);
    EXPECT_FALSE(context.accounts.IsOnLine(GetParam().id));
}

// A wrong password, an empty one, an unknown ID and an empty ID share code -1, so the answer does
// not tell which was at fault. The states have their own codes, given only with the right
// password.
INSTANTIATE_TEST_SUITE_P(Accounts, LoginCodes,
                         testing::Values(LoginCase{"alice", "wrong", -1},
                                         LoginCase{"alice", "", -1},
                                         LoginCase{"nobody", "secret", -1},
                                         LoginCase{"", "secret", -1}, LoginCase{"bob", "pw", -3},
                                         LoginCase{"carol", "pw", -4}, LoginCase{"dave", "pw", -5},
                                         LoginCase{"erin", "pw", -6},
                                         // A wrong password says nothing of the state.
                                         LoginCase{"dave", "wrong", -1}));

// The order of the checks shows in carol's attempt: her own state would give -4, but a session
// that is logged in answers -10 before that. The second session stays usable after its refusal.
TEST_F(Sessions, AnIdOnLineIsRefusedUntilItsSessionEnds) {
    auto first = GameSession();
    auto second = GameSession();
    EXPECT_EQ(LogIn(*first, "alice", "secret"), std::make_pair(1, 17));
    EXPECT_EQ(LogIn(*second, "alice", "secret").first, -10);
    // A session already logged in takes no second login, whatever the ID.
    EXPECT_EQ(LogIn(*first, "carol", "pw").first, -10);
    first->OnEnd();
    EXPECT_EQ(LogIn(*second, "alice", "secret"), std::make_pair(1, 17));
}

TEST_F(Sessions, ExitEndsTheSessionAndTakesNothingBehindIt) {
    auto session = GameSession();
    // LogIn also takes its answer out of the queue, so the empty queue checked below means the
    // packet behind the exit got no answer. Had it been handled, a 24-byte refusal would be there.
    LogIn(*session, "alice", "secret");
    Bytes bytes = PacketBytes(kExitRequest, {});
    Bytes login = PacketBytes(kLoginRequest, LoginBody("erin", "pw"));
    bytes.insert(bytes.end(), login.begin(), login.end());
    Feed(*session, bytes);
    EXPECT_TRUE(session->ShouldClose());
    EXPECT_TRUE(Sent(*session).empty());
    session->OnEnd();
    EXPECT_FALSE(context.accounts.IsOnLine("alice"));
}

// The number belongs to the ID and not to the session: zed gets 1 again after its first session
// ended and amy took 2. An empty password is refused even in open mode.
TEST_F(Sessions, OpenModeNumbersIdsInTheOrderFirstSeen) {
    context.accounts = AccountBook::Open();
    auto first = GameSession();
    auto second = GameSession();
    EXPECT_EQ(LogIn(*first, "zed", "any"), std::make_pair(1, 1));
    EXPECT_EQ(LogIn(*second, "amy", "other"), std::make_pair(1, 2));
    first->OnEnd();
    auto third = GameSession();
    EXPECT_EQ(LogIn(*third, "nopass", "").first, -1);
    // Any password, and the ID keeps its number.
    EXPECT_EQ(LogIn(*third, "zed", "changed"), std::make_pair(1, 1));
}

TEST_F(Sessions, TextsEndAtTheEndOfTheirField) {
    // Neither field carries a NUL: the ID is read as its first 32 bytes, the password as 16.
    Bytes body(84, 'X');
    // The ID field starts at byte 1 and the password at byte 34. The password fills bytes 34 to 49
    // and an X follows directly, so reading one byte too many would spoil the match.
    body[0] = 0;
    const std::string password = "abcdefghijklmnop";
    for (std::size_t i = 0; i < password.size(); ++i) body[34 + i] = password[i];
    for (std::size_t i = 0; i < 4; ++i) body[1 + i] = "long"[i];
    auto session = GameSession();
    Feed(*session, PacketBytes(kLoginRequest, body));
    // "long" + 28 X's is no member.
    EXPECT_EQ(WordAt(Sent(*session), 16), static_cast<std::uint32_t>(-1));
    // Byte 5 now ends the ID after the four letters in bytes 1 to 4. The login is accepted, which
    // shows that the password was cut at 16 bytes.
    body[5] = 0;
    Feed(*session, PacketBytes(kLoginRequest, body));
    EXPECT_EQ(WordAt(Sent(*session), 16), 1u);
    EXPECT_TRUE(context.accounts.IsOnLine("long"));
}

// The first login is one byte short of a full body. One look at the queue covers the four packets,
// and the login at the end shows that none of them upset the session.
TEST_F(Sessions, ShortUnknownAndQuietPacketsLeaveTheSessionGoing) {
    auto session = GameSession();
    Bytes login = LoginBody("alice", "secret");
    Feed(*session, PacketBytes(kLoginRequest, Bytes(login.begin(), login.end() - 1)));
    Feed(*session, PacketBytes(kAliveNotice, {}));
    Feed(*session, PacketBytes(4242, {1, 2, 3}));
    // The address request belongs to the other port.
    Feed(*session, PacketBytes(kAddressRequest, {0, 0, 0, 0}));
    EXPECT_TRUE(Sent(*session).empty());
    EXPECT_FALSE(session->Ending());
    EXPECT_EQ(LogIn(*session, "alice", "secret").first, 1);
}

TEST_F(Sessions, APeerThatReadsNoAnswersIsCutOff) {
    Session session(1, addressHandlers, context);
    const Bytes request = PacketBytes(kAddressRequest, {0, 0, 0, 0});
    // Every answer is 40 bytes; none is taken by the peer.
    for (std::size_t sent = 0; sent <= Connection::kMaxOutbox; sent += 40) {
        ASSERT_FALSE(session.ShouldClose());
        Feed(session, request);
    }
    EXPECT_TRUE(session.ShouldClose());
    EXPECT_LE(session.Outbox().size(), Connection::kMaxOutbox);
}

TEST_F(Sessions, ABrokenLengthClosesAfterThePacketsBeforeIt) {
    // 0 and 15 are less than the 16-byte header. Just the four length bytes are fed, so the
    // session has to decide without the rest of the packet.
    for (std::uint32_t length : {0u, 15u, 36865u, 0xFFFFFFFFu}) {
        auto session = GameSession();
        // Carol is refused and so does not go on line; each round over the shared book therefore
        // gives the same 24 bytes.
        Bytes bytes = PacketBytes(kLoginRequest, LoginBody("carol", "pw"));
        Bytes broken = U32(length);
        bytes.insert(bytes.end(), broken.begin(), broken.end());
        Feed(*session, bytes);
        EXPECT_EQ(Sent(*session).size(), 24u) << length;
        EXPECT_TRUE(session->ShouldClose()) << length;
    }
}

}  // namespace
