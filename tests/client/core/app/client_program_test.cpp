// The Corvantile program itself, started headless against a scripted server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/net/packet_ids.h"
#include "dialog_driver.h"
#include "platform/clock.h"
#include "program_runner.h"
#include "scripted_peer.h"

namespace {

constexpr const char* kCannotConnect = "You can't connect to the server.\nPlease try again later.";

class CorvantileProgram : public testing::Test {
protected:
    // The first server answers the address request with the second server's address.
    void AnswerWithSecondServer() {
        first.OnPacket(PID_C2S_REQUEST_SERVER_ADDRESS, [this](const ScriptedPeer::Packet&) {
            Bytes body(24, 0);
            std::memcpy(body.data(), "127.0.0.1", 9);
            Bytes port = LittleEndian32(second.port());
            std::copy(port.begin(), port.end(), body.begin() + 20);
            return FramePacket(PID_S2C_RESPOND_SERVER_ADDRESS, body);
        });
    }
    void PointAt(ProgramRunner& runner, std::uint16_t port) {
        runner.WriteSettings(
            {{"FirstServerAddress", "127.0.0.1"}, {"FirstServerPort", std::to_string(port)}});
    }

    ScriptedPeer first;
    ScriptedPeer second;
    ProgramRunner client{"Corvantile"};
};

TEST_F(CorvantileProgram, AsksTheFirstServerConnectsWhereItSaysAndEndsCleanly) {
    AnswerWithSecondServer();
    PointAt(client, first.port());
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(first.WaitForPackets(1));
    ASSERT_TRUE(second.WaitForConnections(1));
    Bytes expected{0x14, 0, 0, 0, 0x45, 0x54, 0x89, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(first.RawBytes(0), expected);
    // The first connection is closed once the second server is known.
    EXPECT_TRUE(first.WaitForHangUp(0));

    // Before the lobby a closed connection only closes the socket; the client runs on until
    // it is ended, and then ends through its own shut-down.
    second.CloseConnection(0);
    plat::sleepMs(200);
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
    ASSERT_TRUE(second.WaitForConnections(1));

    ProgramRunner again("Corvantile");
    again.ShareFoldersWith(client);
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitForExit(10000));
    EXPECT_NE(again.Stderr().find("The Corvantile is already running!!"), std::string::npos)
        << again.Stderr();
    EXPECT_EQ(first.Connections(), 1);

    EXPECT_TRUE(client.Running());
    client.Terminate();
    ASSERT_TRUE(client.WaitForExit(10000));
    EXPECT_EQ(client.ExitCode(), 0);
}

TEST_F(CorvantileProgram, WithNothingListeningItSaysItCannotConnectAndEnds) {
    std::uint16_t closedPort;
    {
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
    first.OnPacket(PID_C2S_REQUEST_SERVER_ADDRESS, [closedPort](const ScriptedPeer::Packet&) {
        Bytes body(24, 0);
        std::memcpy(body.data(), "127.0.0.1", 9);
        Bytes port = LittleEndian32(closedPort);
        std::copy(port.begin(), port.end(), body.begin() + 20);
        return FramePacket(PID_S2C_RESPOND_SERVER_ADDRESS, body);
    });
    PointAt(client, first.port());
    // The game's own message box says it, and waits until it is closed.
    DialogDriver driver;
    setenv("CORVANTILE_TEST_DRIVER", driver.Path().c_str(), 1);
    ASSERT_TRUE(client.Start());
    unsetenv("CORVANTILE_TEST_DRIVER");
    EXPECT_EQ(driver.WaitFor("box", 15000),
              "box You can't connect to the server.\\nPlease try again later.");
    EXPECT_EQ(driver.Command("click 242 1", 5000), "ok");
    ASSERT_TRUE(client.WaitForExit(15000));
    EXPECT_EQ(client.ExitCode(), 0);
}

}  // namespace
