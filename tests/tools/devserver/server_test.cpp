// The server on a thread of the test, reached over loopback with plain sockets.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "packet_client.h"
#include "running_server.h"

namespace {

// Runs a real server for each test and talks to its address, game and HTTP ports as a client
// would, so connection handling is checked along with the answers. SetUp must succeed first,
// because the clients connect to the ports the started server reports. Packet tests send binary
// requests and read binary answers, while the web tests send request text and read until the
// server closes. The server is in open mode, so an ID needs no entry made beforehand and the first
// one to log in gets account 1.
class ServerOnLoopback : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    // EXPECT is used because gtest allows ASSERT only in functions returning void, and this one
    // hands back a client.
    PacketClient GameClient() {
        PacketClient client;
        EXPECT_TRUE(client.Connect(server.Ports().game));
        return client;
    }
    // The server's close marks the end of the answer, so a connection left open fails here even if
    // the text was right.
    std::string HttpGet(const std::string& request) {
        PacketClient client;
        EXPECT_TRUE(client.Connect(server.Ports().http));
        EXPECT_TRUE(client.SendBytes(Bytes(request.begin(), request.end())));
        std::string answer;
        EXPECT_TRUE(client.ClosedByServer(&answer));
        return answer;
    }

    RunningServer server{RunningServer::OpenMode()};
};

TEST_F(ServerOnLoopback, TheAddressPortNamesTheGamePort) {
    PacketClient client;
    ASSERT_TRUE(client.Connect(server.Ports().address));
    ASSERT_TRUE(client.Send(kAddressRequest, {0, 0, 0, 0}));
    // 16 header bytes (length 40, packet id, eight zeros), then a 20-byte address field: nine
    // characters and eleven zeros. That makes 36 bytes; the port appended below brings it to 40.
    Bytes expected = {0x28, 0,   0,   0,   0x47, 0x54, 0x89, 0, 0, 0, 0, 0, 0, 0, 0, 0, '1', '2',
                      '7',  '.', '0', '.', '0',  '.',  '1',  0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   0};
    Bytes port = U32(server.Ports().game);
    expected.insert(expected.end(), port.begin(), port.end());
    EXPECT_EQ(client.ReadBytes(40), expected);
}

// Waiting for the server's close before the last login matters: it shows that the exit was
// handled. The second client logs in on the connection that was refused before, so a refusal does
// not end it.
TEST_F(ServerOnLoopback, TheIdIsFreeAgainAfterExit) {
    PacketClient first = GameClient();
    PacketClient second = GameClient();
    ASSERT_EQ(first.LogIn("alice", "pw"), 1);
    EXPECT_EQ(second.LogIn("alice", "pw"), -10);
    ASSERT_TRUE(first.Send(kExitRequest));
    EXPECT_TRUE(first.ClosedByServer());
    EXPECT_EQ(second.LogIn("alice", "pw"), 1);
}

TEST_F(ServerOnLoopback, TheIdIsFreeAgainAfterTheClientCloses) {
    PacketClient first = GameClient();
    ASSERT_EQ(first.LogIn("alice", "pw"), 1);
    ASSERT_TRUE(first.Send(kAliveNotice));
    first.Close();
    // Connections are served in the order they came: the close is seen before this login.
    PacketClient second = GameClient();
    std::int32_t account = 0;
    EXPECT_EQ(second.LogIn("alice", "pw", &account), 1);
    EXPECT_EQ(account, 1);
}

// All 60 requests are sent before the first answer is read. Sixty different numbers with lowest 1
// and highest 60 can only be 1 to 60 without a gap; which client got which is left open.
TEST_F(ServerOnLoopback, ManyClientsAreServedAtOnce) {
    std::vector<PacketClient> clients(60);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        ASSERT_TRUE(clients[i].Connect(server.Ports().game));
        ASSERT_TRUE(clients[i].Send(kLoginRequest, LoginBody("p" + std::to_string(i), "pw")));
    }
    std::set<std::uint32_t> accounts;
    for (PacketClient& client : clients) {
        std::optional<PacketClient::Packet> answer = client.ReadPacket();
        ASSERT_TRUE(answer);
        EXPECT_EQ(WordAt(answer->body, 0), 1u);
        accounts.insert(WordAt(answer->body, 4));
    }
    EXPECT_EQ(accounts.size(), clients.size());
    EXPECT_EQ(*accounts.begin(), 1u);
    EXPECT_EQ(*accounts.rbegin(), clients.size());
}

TEST_F(ServerOnLoopback, AShortPacketIsDroppedAndTheConnectionGoesOn) {
    PacketClient client = GameClient();
    ASSERT_TRUE(client.Send(kLoginRequest, Bytes(10, 'a')));
    EXPECT_EQ(client.LogIn("alice", "pw"), 1);
}

TEST_F(ServerOnLoopback, AMegabyteOfGarbageOnEveryPortLeavesItServing) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20240601);
    Bytes garbage(1 << 20);
    for (unsigned char& byte : garbage) byte = static_cast<unsigned char>(random());
    for (std::uint16_t port : {server.Ports().address, server.Ports().game, server.Ports().http}) {
        PacketClient vandal;
        ASSERT_TRUE(vandal.Connect(port));
        // The server may close the connection half way: the send result does not matter.
        vandal.SendBytes(garbage);
    }
    PacketClient address;
    ASSERT_TRUE(address.Connect(server.Ports().address));
    ASSERT_TRUE(address.Send(kAddressRequest, {0, 0, 0, 0}));
    std::optional<PacketClient::Packet> answer = address.ReadPacket();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, kAddressAnswer);
    EXPECT_EQ(GameClient().LogIn("after", "pw"), 1);
    EXPECT_EQ(HttpGet("GET / HTTP/1.0\r\n\r\n").substr(0, 15), "HTTP/1.0 200 OK");
}

struct PageCase {
    const char* path;
    const char* title;
};
void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.path;
}

class WebPages : public ServerOnLoopback, public testing::WithParamInterface<PageCase> {};

TEST_P(WebPages, AnswerGetWithTheirPage) {
    std::string answer =
        HttpGet(std::string("GET ") + GetParam().path + " HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(answer.substr(0, answer.find("\r\n")), "HTTP/1.0 200 OK");
    EXPECT_NE(answer.find(std::string("<title>") + GetParam().title + "</title>"),
              std::string::npos);
    // The body starts after the four bytes of the blank line, and what remains from there must
    // equal the announced length.
    std::size_t body = answer.find("\r\n\r\n") + 4;
    EXPECT_NE(answer.find("Content-Length: " + std::to_string(answer.size() - body) + "\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(WebSettingsPages, WebPages,
                         testing::Values(PageCase{"/", "Corvantile"},
                                         PageCase{"/guide/guide_1.asp", "Corvantile hold'em guide"},
                                         PageCase{"/member/member_join.asp", "Corvantile sign-up"},
                                         PageCase{"/member/index.asp?from=login",
                                                  "Corvantile member lookup"},
                                         PageCase{"/sponsor/", "Corvantile sponsor"}));

// The last request is 9005 bytes with no line end, so the server has to answer without waiting for
// the headers to finish.
TEST_F(ServerOnLoopback, OtherRequestsGetAnErrorStatus) {
    auto status = [this](const std::string& request) {
        std::string answer = HttpGet(request);
        return answer.substr(0, answer.find("\r\n"));
    };
    EXPECT_EQ(status("GET /guide HTTP/1.1\r\n\r\n"), "HTTP/1.0 404 Not Found");
    EXPECT_EQ(status("POST / HTTP/1.1\r\n\r\n"), "HTTP/1.0 405 Method Not Allowed");
    EXPECT_EQ(status("nonsense\n\n"), "HTTP/1.0 400 Bad Request");
    EXPECT_EQ(status("GET /" + std::string(9000, 'a')),
              "HTTP/1.0 431 Request Header Fields Too Large");
}

}  // namespace
