// The Corvantile program itself, started headless against a scripted server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "core/net/packet_ids.h"
#include "dialog_driver.h"
#include "platform/clock.h"
#include "program_runner.h"
#include "scripted_peer.h"

namespace {

// Holds a real line break, as the program writes it to stderr. The dialog driver reports the same
// text on one line, with the break written as a backslash and an n.
constexpr const char* kCannotConnect = "You can't connect to the server.\nPlease try again later.";
constexpr const char* kDisconnected =
    "You are disconnected from the server.\nPlease try again later.";

// Builds the 24-byte answer: the address as text, padded with zeros to 20 bytes, then the port as
// four little-endian bytes. The port parameter is wider than a real port, so that a test can send
// 65536.
Bytes AddressAnswer(std::uint32_t port) {
    Bytes body(24, 0);
    std::memcpy(body.data(), "127.0.0.1", 9);
    Bytes portBytes = LittleEndian32(port);
    std::copy(portBytes.begin(), portBytes.end(), body.begin() + 20);
    return FramePacket(PID_S2C_RESPOND_SERVER_ADDRESS, body);
}

class CorvantileProgram : public testing::Test {
protected:
    // The first server answers the address request with the second server's address.
    void AnswerWithSecondServer() {
        // The handler runs when the request arrives and reads the second server's port at that
        // moment. It captures the fixture, which outlives the test body.
        first.OnPacket(PID_C2S_REQUEST_SERVER_ADDRESS, [this](const ScriptedPeer::Packet&) {
            return AddressAnswer(second.port());
        });
    }
    void PointAt(ProgramRunner& runner, std::uint16_t port) {
        runner.WriteSettings(
            {{"FirstServerAddress", "127.0.0.1"}, {"FirstServerPort", std::to_string(port)}});
    }

    ScriptedPeer first;
    ScriptedPeer second;
    // Declared after the two servers, so it is destroyed before them.
    ProgramRunner client{"Corvantile"};
};

TEST_F(CorvantileProgram, AsksTheFirstServerConnectsWhereItSaysAndEndsCleanly) {
    AnswerWithSecondServer();
    PointAt(client, first.port());
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(first.WaitForPackets(1));
    ASSERT_TRUE(second.WaitForConnections(1));
    // The bytes are written out rather than built with FramePacket, so a mistake in that helper
    // cannot hide one in the client. The first four read 20 in little-endian order, which is the
    // size of the whole packet.
    Bytes expected{0x14, 0, 0, 0, 0x45, 0x54, 0x89, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(first.RawBytes(0), expected);
    // The first connection is closed once the second server is known.
    EXPECT_TRUE(first.WaitForHangUp(0));

    // Ended from outside, it ends through its own shut-down.
    EXPECT_TRUE(client.Running());
    client.Terminate();
    ASSERT_TRUE(client.WaitForExit(10000));
    EXPECT_EQ(client.ExitCode(), 0) << client.Stderr();
    EXPECT_EQ(client.Stderr().find("ERROR: "), std::string::npos) << client.Stderr();
}

TEST_F(CorvantileProgram, ASecondStartSaysSoAndEndsWhileTheFirstRunsOn) {
    AnswerWithSecondServer();
    PointAt(client, first.port());
    ASSERT_TRUE(client.Start());
    // Waiting for the second connection makes sure that the first client is well past its start
    // before another one is launched.
    ASSERT_TRUE(second.WaitForConnections(1));

    ProgramRunner again("Corvantile");
    // The second start works in the first one's folders, which is also why it gets no settings of
    // its own here.
    again.ShareFoldersWith(client);
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitForExit(10000));
    EXPECT_NE(again.Stderr().find("The Corvantile is already running!!"), std::string::npos)
        << again.Stderr();
    // Still one connection: the second start gave up before it asked the server for anything.
    EXPECT_EQ(first.Connections(), 1);

    EXPECT_TRUE(client.Running());
    client.Terminate();
    ASSERT_TRUE(client.WaitForExit(10000));
    EXPECT_EQ(client.ExitCode(), 0);
}

TEST_F(CorvantileProgram, WithNothingListeningItSaysItCannotConnectAndEnds) {
    std::uint16_t closedPort;
    {
        // The peer lives just long enough to yield a port number. When the block ends it is gone,
        // and nothing of this test listens on that port any more.
        ScriptedPeer gone;
        closedPort = gone.port();
    }
    PointAt(client, closedPort);
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(client.WaitForExit(15000));
    EXPECT_NE(client.Stderr().find(kCannotConnect), std::string::npos) << client.Stderr();
    EXPECT_EQ(client.ExitCode(), 0);
}

TEST_F(CorvantileProgram, ASecondServerThatCannotBeReachedEndsTheClient) {
    std::uint16_t closedPort;
    {
        ScriptedPeer gone;
        closedPort = gone.port();
    }
    first.OnPacket(PID_C2S_REQUEST_SERVER_ADDRESS,
                   [closedPort](const ScriptedPeer::Packet&) { return AddressAnswer(closedPort); });
    PointAt(client, first.port());
    // The game's own message box says it, and waits until it is closed.
    DialogDriver driver;
    // The child process inherits the environment at its start, so the variable has to be set
    // before Start. It is removed straight after, so that programs started later do not pick up
    // this driver.
    setenv("CORVANTILE_TEST_DRIVER", driver.Path().c_str(), 1);
    ASSERT_TRUE(client.Start());
    unsetenv("CORVANTILE_TEST_DRIVER");
    EXPECT_EQ(driver.WaitFor("box", 15000),
              "box You can't connect to the server.\\nPlease try again later.");
    EXPECT_EQ(driver.Command("click 242 1", 5000), "ok");
    ASSERT_TRUE(client.WaitForExit(15000));
    EXPECT_EQ(client.ExitCode(), 0);
}

TEST_F(CorvantileProgram, AServerThatGoesWhileTheAddressIsAwaitedEndsTheClientWithTheMessage) {
    struct Case {
        const char* name;
        std::function<void(ScriptedPeer&)> hangUp;
    };
    Bytes packet = FramePacket(PID_S2C_RESPOND_SERVER_ADDRESS, Bytes(24, 0));
    // Ten bytes are fewer than the 24 of the body alone, so the client is left with a packet that
    // cannot be complete when the connection closes.
    Bytes half(packet.begin(), packet.begin() + 10);
    const Case cases[] = {
        {"at once", [](ScriptedPeer& peer) { peer.CloseConnection(0); }},
        {"mid-packet",
         [&](ScriptedPeer& peer) {
             peer.Send(0, half);
             peer.CloseConnection(0);
         }},
        {"with a reset", [](ScriptedPeer& peer) { peer.ResetConnection(0); }},
        {"after a refused answer",
         [](ScriptedPeer& peer) {
             // 65536 is one more than the largest port and would become 0 if cut to 16 bits. The
             // client has to refuse it and go on waiting, so the close that follows brings the
             // disconnected message and not the one for a failed connection.
             peer.Send(0, AddressAnswer(65536));
             peer.CloseConnection(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own server and program, so connection 0 and the first packet always
        // belong to the case at hand.
        ScriptedPeer server;
        ProgramRunner program("Corvantile");
        PointAt(program, server.port());
        ASSERT_TRUE(program.Start());
        // Once the request is in, the client is waiting for the address, which is the state in
        // which the server has to go away.
        ASSERT_TRUE(server.WaitForPackets(1));
        c.hangUp(server);
        ASSERT_TRUE(program.WaitForExit(10000)) << program.Stderr();
        EXPECT_NE(program.Stderr().find(kDisconnected), std::string::npos) << program.Stderr();
        EXPECT_EQ(program.ExitCode(), 0) << program.Stderr();
    }
}

TEST_F(CorvantileProgram, AServerThatFloodsDoesNotHoldOffTheEndOfTheClient) {
    PointAt(client, first.port());
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(first.WaitForPackets(1));
    // One block of 1024 packets, so that the client finds further packets to read whenever it
    // looks.
    Bytes flood;
    for (int i = 0; i < 1024; ++i) {
        Bytes packet = FramePacket(7000000);
        flood.insert(flood.end(), packet.begin(), packet.end());
    }
    first.Flood(0, flood);
    // Gives the client time to get into the flood before it is told to end. It must also have
    // survived the packets so far, or the exit below would prove nothing.
    plat::sleepMs(300);
    ASSERT_TRUE(client.Running());
    client.Terminate();
    // Far more than it takes; a client that reads on until the server pauses never gets there.
    ASSERT_TRUE(client.WaitForExit(3000));
    EXPECT_EQ(client.ExitCode(), 0) << client.Stderr();
}

}  // namespace
