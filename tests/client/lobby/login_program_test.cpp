// The real client logs in to the real development server, driven through the test driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

#include "dialog_driver.h"
#include "program_runner.h"
#include "temp_folder.h"

namespace {

constexpr int kWaitMs = 20000;
constexpr const char* kUnregistered = "box \\nThe ID is not registered or incorrect password.";
constexpr const char* kAlreadyOnLine = "box \\nLogin failed. Your ID is already on line.";

// A client started with its own test driver, pointed at the server's address port.
struct DrivenClient {
    DialogDriver driver;
    ProgramRunner runner{"Corvantile"};

    bool Start(std::uint16_t addressPort) {
        runner.WriteSettings({{"FirstServerAddress", "127.0.0.1"},
                              {"FirstServerPort", std::to_string(addressPort)}});
        setenv("CORVANTILE_TEST_DRIVER", driver.Path().c_str(), 1);
        const bool started = runner.Start();
        unsetenv("CORVANTILE_TEST_DRIVER");
        return started;
    }
    std::optional<std::string> Do(const std::string& command) {
        return driver.Command(command, kWaitMs);
    }
    // Types the ID and password and presses the login button.
    void LogIn(const std::string& id, const std::string& password) {
        EXPECT_EQ(Do("text 129 1021 " + id), "ok");
        EXPECT_EQ(Do("text 129 1088 " + password), "ok");
        EXPECT_EQ(Do("click 129 1041"), "ok");
    }
    // The box's text, then the box closed with its OK button.
    std::optional<std::string> CloseBox() {
        std::optional<std::string> box = driver.WaitFor("box", kWaitMs);
        EXPECT_TRUE(driver.WaitFor("open 242 modal", kWaitMs));
        EXPECT_EQ(Do("click 242 1"), "ok");
        EXPECT_EQ(driver.WaitFor("close 242", kWaitMs), "close 242 1");
        return box;
    }
    void EndWithSigterm() {
        runner.Terminate();
        ASSERT_TRUE(runner.WaitForExit(kWaitMs));
        EXPECT_EQ(runner.ExitCode(), 0) << runner.Stderr();
    }
};

class LoginProgram : public testing::Test {
protected:
    void SetUp() override {
        const std::string accounts = (folder.path() / "accounts").string();
        std::ofstream(accounts) << "alice secret 17 ok\n";
        const std::string portFile = (folder.path() / "ports").string();
        ASSERT_TRUE(server.Start({"--accounts", accounts, "--address-port", "0", "--game-port", "0",
                                  "--http-port", "0", "--port-file", portFile}));
        ASSERT_TRUE(server.WaitForStderr("ready", kWaitMs)) << server.Stderr();
        std::ifstream in(portFile);
        std::string name;
        unsigned number = 0;
        while (in >> name >> number) ports[name] = static_cast<std::uint16_t>(number);
        ASSERT_EQ(ports.size(), 3u);
    }
    void TearDown() override {
        server.Terminate();
        server.WaitForExit(kWaitMs);
    }

    TempFolder folder;
    ProgramRunner server{"corvantile-devserver"};
    std::map<std::string, std::uint16_t> ports;
};

TEST_F(LoginProgram, ARefusedPasswordIsSaidAndARetryLogsInAndLoads) {
    DrivenClient client;
    ASSERT_TRUE(client.driver.Listening());
    ASSERT_TRUE(client.Start(ports["address-port"]));
    // The address request was answered: the login pop-up runs on the second connection.
    ASSERT_EQ(client.driver.WaitFor("open 129", kWaitMs), "open 129 modal Corvantile");
    EXPECT_TRUE(server.WaitForStderr("connection 1 on the address port", kWaitMs));
    EXPECT_TRUE(server.WaitForStderr("connection 2 on the game port", kWaitMs));

    client.LogIn("alice", "wrong");
    EXPECT_EQ(client.CloseBox(), kUnregistered);
    client.LogIn("alice", "secret");
    EXPECT_EQ(client.driver.WaitFor("close 129", kWaitMs), "close 129 1");
    EXPECT_TRUE(server.WaitForStderr("'alice' logged in, account 17", kWaitMs));
    // The loading pop-up runs the second start-up step and ends with IDOK.
    EXPECT_EQ(client.driver.WaitFor("open 483", kWaitMs), "open 483 modal Corvantile");
    EXPECT_EQ(client.driver.WaitFor("close 483", kWaitMs), "close 483 1");

    // Without a lobby yet the client stays, connected, until it is ended.
    EXPECT_TRUE(client.runner.Running());
    client.EndWithSigterm();
    EXPECT_EQ(client.runner.Stderr().find("ERROR"), std::string::npos) << client.runner.Stderr();
}

TEST_F(LoginProgram, ASecondClientWithTheSameIdIsToldItIsAlreadyOnLine) {
    DrivenClient first;
    ASSERT_TRUE(first.Start(ports["address-port"]));
    ASSERT_TRUE(first.driver.WaitFor("open 129", kWaitMs));
    first.LogIn("alice", "secret");
    ASSERT_EQ(first.driver.WaitFor("close 129", kWaitMs), "close 129 1");

    DrivenClient second;
    ASSERT_TRUE(second.Start(ports["address-port"]));
    ASSERT_TRUE(second.driver.WaitFor("open 129", kWaitMs));
    second.LogIn("alice", "secret");
    EXPECT_EQ(second.CloseBox(), kAlreadyOnLine);

    // Closing the login pop-up ends the client.
    EXPECT_EQ(second.Do("click 129 1003"), "ok");
    EXPECT_EQ(second.driver.WaitFor("close 129", kWaitMs), "close 129 2");
    ASSERT_TRUE(second.runner.WaitForExit(kWaitMs));
    EXPECT_EQ(second.runner.ExitCode(), 0);
    first.EndWithSigterm();
}

}  // namespace
