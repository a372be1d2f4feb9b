// The real program, started as players' tools start it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "dev_server_runner.h"
#include "lobby_fixture.h"
#include "packet_client.h"
#include "program_runner.h"
#include "temp_folder.h"

namespace {

// The longest wait in milliseconds, both for the program to start and for it to exit.
constexpr int kStartMs = 20000;

class DevServerProgram : public testing::Test {
protected:
    // Starts the program on ports the system chooses and reads them from its port file.
    bool Start(std::vector<std::string> arguments) {
        // Fills `ports` by option name, such as "game-port", once the program has written its port
        // file.
        return StartDevServer(runner, folder.path(), std::move(arguments), ports, kStartMs);
    }

    // Declared before the runner and so destroyed after it: the folder outlasts the runner whose
    // program keeps files there.
    TempFolder folder;
    ProgramRunner runner{"corvantile-devserver"};
    std::map<std::string, std::uint16_t> ports;
};

TEST_F(DevServerProgram, LeadsAClientToLoginAndEndsCleanlyOnSigterm) {
    ASSERT_TRUE(Start({"--open"})) << runner.Stderr();
    PacketClient first;
    ASSERT_TRUE(first.Connect(ports["address-port"]));
    ASSERT_TRUE(first.Send(kAddressRequest, {0, 0, 0, 0}));
    std::optional<PacketClient::Packet> address = first.ReadPacket();
    ASSERT_TRUE(address);
    ASSERT_EQ(address->body.size(), 24u);
    // The game port is the last word of the 24-byte answer. It must be the port the system really
    // chose, not the default.
    EXPECT_EQ(WordAt(address->body, 20), ports["game-port"]);

    PacketClient game;
    ASSERT_TRUE(game.Connect(ports["game-port"]));
    std::int32_t account = 0;
    // With --open any name may log in, and the first is given account number 1.
    EXPECT_EQ(game.LogIn("alice", "hunter2secret", &account), 1);
    EXPECT_EQ(account, 1);

    // The program is stopped before its error output is searched, so the whole run is covered.
    runner.Terminate();
    ASSERT_TRUE(runner.WaitForExit(kStartMs));
    EXPECT_EQ(runner.ExitCode(), 0);
    EXPECT_NE(runner.Stderr().find("'alice' logged in"), std::string::npos);
    EXPECT_EQ(runner.Stderr().find("hunter2secret"), std::string::npos) << "a password is logged";
}

TEST_F(DevServerProgram, TellsAnOldClientItIsOutOfDate) {
    const std::string accounts = (folder.path() / "accounts").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program reads it.
    std::ofstream(accounts) << "alice pw 42 ok\n";
    ASSERT_TRUE(Start({"--accounts", accounts, "--old-version"})) << runner.Stderr();
    PacketClient game;
    ASSERT_TRUE(game.Connect(ports["game-port"]));
    // Sent by hand so that both packets can be read in order: the login answer with account number
    // 42 from the file, then the version notice.
    ASSERT_TRUE(game.Send(kLoginRequest, LoginBody("alice", "pw")));
    std::optional<PacketClient::Packet> answer = game.ReadPacket();
    ASSERT_TRUE(answer);
    EXPECT_EQ(WordAt(answer->body, 4), 42u);
    std::optional<PacketClient::Packet> notice = game.ReadPacket();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->id, kVersionNotice);
    EXPECT_EQ(notice->body, Bytes{0xFF});
    runner.Terminate();
    ASSERT_TRUE(runner.WaitForExit(kStartMs));
    EXPECT_EQ(runner.ExitCode(), 0);
}

TEST_F(DevServerProgram, RefusesToStartWithoutItsAccounts) {
    // Started through the runner itself, since a program that refuses to start never gets as far
    // as its port file.
    ASSERT_TRUE(runner.Start({"--accounts", (folder.path() / "none").string()}));
    ASSERT_TRUE(runner.WaitForExit(kStartMs));
    EXPECT_EQ(runner.ExitCode(), 1);
    EXPECT_NE(runner.Stderr().find("cannot read"), std::string::npos);

    // A separate run for the other exit code: 1 is for a file that cannot be read, 2 for a command
    // line that is wrong.
    ProgramRunner bare("corvantile-devserver");
    ASSERT_TRUE(bare.Start({}));
    ASSERT_TRUE(bare.WaitForExit(kStartMs));
    EXPECT_EQ(bare.ExitCode(), 2);
    EXPECT_NE(bare.Stderr().find("usage:"), std::string::npos);
}

// The bodies (hex, then their length) of the packet log's lines that name `account` and the
// packet id.
std::vector<std::string> LogLines(const std::string& path, const std::string& direction,
                                  const std::string& account, std::uint32_t id) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    // The closing space makes the id match whole: without it, 610 would also match lines with
    // 6100000.
    const std::string head = direction + " " + account + " " + std::to_string(id) + " ";
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(head)) lines.push_back(line.substr(head.size()));
    }
    return lines;
}

TEST_F(DevServerProgram, LogsEveryLobbyPacketOfItsLobbyFile) {
    const std::string lobby = (folder.path() / "lobby").string();
    const std::string log = (folder.path() / "packets").string();
    // The numbers 7 and 10 differ from a default lobby's channel 1, so the join below shows that
    // this file was used.
    std::ofstream(lobby) << "server Program\nchannel 7 10 - Seven\nroom 7 10 - Ten\n";
    ASSERT_TRUE(Start({"--open", "--lobby", lobby, "--packet-log", log})) << runner.Stderr();
    PacketClient alice;
    PacketClient bob;
    // Both must have joined before the chat is sent, or bob would not be there to receive it.
    for (auto [client, id] : {std::pair{&alice, "alice"}, std::pair{&bob, "bob"}}) {
        ASSERT_TRUE(client->Connect(ports["game-port"]));
        ASSERT_EQ(client->LogIn(id, "secret-pw"), 1);
        ASSERT_TRUE(client->Send(kJoinRequest, JoinBody(0, 0, 1)));
        std::optional<PacketClient::Packet> joined = client->ReadPacket();
        ASSERT_TRUE(joined);
        EXPECT_EQ(WordAt(joined->body, 0), 1u);
        EXPECT_EQ(joined->body.at(6), 7) << "the file's one channel";
    }
    // Alice's line reaches bob.
    ASSERT_TRUE(alice.Send(kChatRequest, ChatBody(0, "hi")));
    // Other notices may reach bob first, so he reads on until the chat line comes or the reading
    // fails.
    std::optional<PacketClient::Packet> line = bob.ReadPacket();
    while (line && line->id != kChatNotice) line = bob.ReadPacket();
    ASSERT_TRUE(line);
    // The log is read only after the program has ended, when it has nothing left to write.
    runner.Terminate();
    ASSERT_TRUE(runner.WaitForExit(kStartMs));
    EXPECT_EQ(LogLines(log, "in", "alice", kJoinRequest),
              std::vector<std::string>{"000000000000000001000000 12"});
    EXPECT_EQ(LogLines(log, "in", "alice", kChatRequest),
              std::vector<std::string>{"00000000686900 7"});
    // The sender's name fills a field of 33 bytes: 5 for alice and 28 zeros. With one byte before
    // it and "hi" with its closing zero after it, the body is 1 + 33 + 3 = 37 bytes.
    const std::string aliceIn33 = "616c696365" + std::string(2 * 28, '0');
    EXPECT_EQ(LogLines(log, "out", "bob", kChatNotice),
              std::vector<std::string>{"00" + aliceIn33 + "686900 37"});
    // The sender gets no copy of her own line.
    EXPECT_EQ(LogLines(log, "out", "alice", kChatNotice), std::vector<std::string>{});
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    // Searched in hex, because a password inside a body would never appear as plain text.
    EXPECT_EQ(text.str().find("7365637265742d7077"), std::string::npos) << "the password in hex";
}

TEST_F(DevServerProgram, RefusesAFaultyLobbyFile) {
    const std::string lobby = (folder.path() / "lobby").string();
    // The room names channel 2 while only channel 1 is declared. The program must exit with an
    // error that names both the room and the channel, and not start with the room left out.
    std::ofstream(lobby) << "channel 1 10 - One\nroom 2 10 - Lost\n";
    ASSERT_TRUE(runner.Start({"--open", "--lobby", lobby}));
    ASSERT_TRUE(runner.WaitForExit(kStartMs));
    EXPECT_EQ(runner.ExitCode(), 1);
    EXPECT_NE(runner.Stderr().find("room 'Lost' is in channel 2"), std::string::npos);
}

}  // namespace
