/*
 * Checks how the dev server's command line becomes its options, calling ParseOptions directly
 * without starting a server. An accepted line gives a filled ServerOptions; a refused one gives an
 * empty optional and puts the reason in the error string. The refusals are a table of arguments
 * with their exact messages, so a changed wording must be changed here too.
 */
#include "devserver/options.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Args = std::vector<std::string>;

TEST(DevServerOptions, DefaultsAndEveryOption) {
    std::string error;
    // One of --open and --accounts is required, so --open alone is the shortest line that shows
    // the defaults.
    std::optional<ServerOptions> defaults = ParseOptions({"--open"}, error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->addressPort, 8500);
    EXPECT_EQ(defaults->gamePort, 8510);
    EXPECT_EQ(defaults->httpPort, 8580);
    EXPECT_FALSE(defaults->oldVersion);
    EXPECT_TRUE(defaults->portFile.empty());

    // Ports 0 and 65535 are the two ends of the accepted range. With --accounts given, open stays
    // false.
    std::optional<ServerOptions> all =
        ParseOptions({"--accounts", "a.txt", "--address-port", "0", "--game-port", "65535",
                      "--http-port", "81", "--old-version", "--port-file", "ports", "--lobby",
                      "lobby.txt", "--packet-log", "packets.log"},
                     error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->accountsFile, "a.txt");
    EXPECT_FALSE(all->open);
    EXPECT_EQ(all->addressPort, 0);
    EXPECT_EQ(all->gamePort, 65535);
    EXPECT_EQ(all->httpPort, 81);
    EXPECT_TRUE(all->oldVersion);
    EXPECT_EQ(all->portFile, "ports");
    EXPECT_EQ(all->lobbyFile, "lobby.txt");
    EXPECT_EQ(all->packetLogFile, "packets.log");
    EXPECT_TRUE(defaults->lobbyFile.empty());
    EXPECT_TRUE(defaults->packetLogFile.empty());
}

TEST(DevServerOptions, TheBotPlanIsTheStylesUnlessEveryBotIsToCall) {
    std::string error;
    EXPECT_EQ(ParseOptions({"--open"}, error)->tables.botPlan, BotPlan::Styles);
    std::optional<ServerOptions> call = ParseOptions({"--open", "--bot-plan", "call"}, error);
    ASSERT_TRUE(call) << error;
    EXPECT_EQ(call->tables.botPlan, BotPlan::Call);
    // A repeated option takes its last value, here styles after call, and options may stand in any
    // order.
    std::optional<ServerOptions> styles =
        ParseOptions({"--bot-plan", "call", "--open", "--bot-plan", "styles"}, error);
    ASSERT_TRUE(styles) << error;
    EXPECT_EQ(styles->tables.botPlan, BotPlan::Styles);
}

TEST(DevServerOptions, TheModesClockRunsAsTheLobbyFileSaysUnlessSpeedIsGiven) {
    std::string error;
    // 0 stands for no speed given, which leaves the lobby file's own speed in force.
    EXPECT_EQ(ParseOptions({"--open"}, error)->modeSpeed, 0);
    std::optional<ServerOptions> fast = ParseOptions({"--open", "--speed", "60"}, error);
    ASSERT_TRUE(fast) << error;
    EXPECT_EQ(fast->modeSpeed, 60);
    // One above the largest speed allowed. The message repeats the range and the value refused.
    EXPECT_FALSE(ParseOptions({"--open", "--speed", "100001"}, error));
    EXPECT_EQ(error, "--speed wants a number 0 to 100000, not 100001");
}

// A command line and the whole message it must be refused with.
struct BadArgs {
    Args arguments;
    const char* error;
};
// Lets a failing case show its arguments in place of the struct's raw bytes. GoogleTest finds it
// by argument-dependent lookup, so it must stay in the namespace of BadArgs.
void PrintTo(const BadArgs& c, std::ostream* out) {
    *out << "[";
    for (const std::string& argument : c.arguments) *out << " '" << argument << "'";
    *out << " ]";
}

class BadDevServerOptions : public testing::TestWithParam<BadArgs> {};

// No options may come back, and the message must match to the letter.
TEST_P(BadDevServerOptions, AreRefused) {
    std::string error;
    EXPECT_FALSE(ParseOptions(GetParam().arguments, error));
    EXPECT_EQ(error, GetParam().error);
}

// An empty value is refused like a missing one. 65536 is one past the last port, and 85x shows
// that a number must be digits to its end, not just begin with them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDevServerOptions,
    testing::Values(BadArgs{{}, "give either --accounts FILE or --open"},
                    BadArgs{{"--open", "--accounts", "a"}, "give either --accounts FILE or --open"},
                    BadArgs{{"--open", "--verbose"}, "unknown option --verbose"},
                    BadArgs{{"--open", "--game-port"}, "--game-port wants a value"},
                    BadArgs{{"--accounts", ""}, "--accounts wants a value"},
                    BadArgs{{"--open", "--lobby"}, "--lobby wants a value"},
                    BadArgs{{"--open", "--packet-log", ""}, "--packet-log wants a value"},
                    BadArgs{{"--open", "--http-port", "65536"},
                            "--http-port wants a port number 0 to 65535, not 65536"},
                    BadArgs{{"--open", "--address-port", "85x"},
                            "--address-port wants a port number 0 to 65535, not 85x"},
                    BadArgs{{"--open", "--bot-plan"}, "--bot-plan wants a value"},
                    BadArgs{{"--open", "--bot-plan", "fold"},
                            "--bot-plan wants styles or call, not fold"}));

}  // namespace
