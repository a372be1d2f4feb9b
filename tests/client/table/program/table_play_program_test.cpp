// The real client, headless, at a table of the development server with three bots that
// always call and a fixed deck: what it sends is read from the server's packet log. It
// quick-joins from the lobby and confirms the deal; with the player checking and calling
// it closes the streets with the right card counts and names them to the server; then,
// left alone, it posts its blind by itself and folds when its turn runs out. It draws only
// tiles the data tree defines, plays only sounds it has, and its sound output is not silent.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/net/packet_ids.h"
#include "core/net/table_records.h"
#include "dev_server_runner.h"
#include "dialog_driver.h"
#include "driven_login.h"
#include "packet_log_reader.h"
#include "program_runner.h"
#include "temp_folder.h"

namespace {

constexpr int kWaitMs = 20000;
// A hand with three bots and the player's time-out fold, with room to spare.
constexpr int kHandMs = 60000;
constexpr char kPlayer[] = "alice";

// The lobby's quick join button and the twelve-button set's check and call, by their
// centres.
constexpr char kQuickJoinClick[] = "screen click 477 534";
constexpr char kCheckClick[] = "screen click 700 648";
constexpr char kCallClick[] = "screen click 793 648";

using Bet = C2GameRequestBetPacketDataHDM;

bool WaitFor(const std::function<bool()>& check, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (check()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return check();
}

// The samples of a wave file's data chunk (all that follows its header when the writer
// never got to fill in the chunk's size).
std::vector<std::int16_t> WaveSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::size_t at = 12;
    while (at + 8 <= file.size() && std::memcmp(&file[at], "data", 4) != 0) {
        at += 8 + (file[at + 4] | file[at + 5] << 8 | file[at + 6] << 16);
    }
    std::vector<std::int16_t> samples;
    for (std::size_t i = at + 8; i + 1 < file.size(); i += 2) {
        samples.push_back(static_cast<std::int16_t>(file[i] | file[i + 1] << 8));
    }
    return samples;
}

class TablePlayProgram : public testing::Test {
protected:
    void SetUp() override {
        const std::string conf = (folder.path() / "alsoft.conf").string();
        std::ofstream(conf) << "[general]\nchannels = stereo\nsample-type = int16\n"
                            << "[wave]\nfile = " << WavePath() << "\n";
        client.SetEnvironment("ALSOFT_DRIVERS", "wave");
        client.SetEnvironment("ALSOFT_CONF", conf);
        ASSERT_TRUE(StartDevServer(server, folder.path(),
                                   {"--open", "--bots", "3", "--seed", "5", "--bot-think", "50",
                                    "--bot-plan", "call", "--packet-log", LogPath()},
                                   ports, kWaitMs))
            << server.Stderr();
    }
    void TearDown() override {
        if (HasFailure()) std::fprintf(stderr, "%s", PacketLogSummary(LogPath(), kPlayer).c_str());
        client.Terminate();
        client.WaitForExit(kWaitMs);
        server.Terminate();
        server.WaitForExit(kWaitMs);
    }
    std::string LogPath() const { return (folder.path() / "packets.log").string(); }
    std::string WavePath() const { return (folder.path() / "sound.wav").string(); }

    std::vector<std::string> Sent(std::uint32_t id) const {
        return SentBodies(LogPath(), kPlayer, id);
    }
    bool HasSent(std::uint32_t id, const std::string& body) const {
        for (const std::string& b : Sent(id)) {
            if (b == body) return true;
        }
        return false;
    }
    // The bet requests the player sent with this code.
    std::vector<std::string> BetsSent(std::int32_t code) const {
        std::vector<std::string> bets;
        for (const std::string& b : Sent(PID_C2GAME_REQUEST_BET_HDM)) {
            if (Int32At(b, Bet::kBet) == code) bets.push_back(b);
        }
        return bets;
    }
    // The street notices in the order sent.
    std::vector<std::int32_t> Streets() const {
        std::vector<std::int32_t> streets;
        for (const std::string& b : Sent(PID_C2GAME_NOTIFY_STREET_HDM)) {
            streets.push_back(Int32At(b, 0));
        }
        return streets;
    }

    TempFolder folder;
    ProgramRunner server{"corvantile-devserver"};
    ProgramRunner client{"Corvantile"};
    DialogDriver driver;
    std::map<std::string, std::uint16_t> ports;
};

TEST_F(TablePlayProgram, PlaysAHandThenPostsItsBlindAndFoldsWhenItsTurnRunsOut) {
    ASSERT_TRUE(driver.Listening());
    ASSERT_TRUE(StartAndLogIn(client, driver, ports["address-port"], kPlayer, kWaitMs))
        << client.Stderr();
    ASSERT_TRUE(WaitFor(
        [&] {
            driver.Command(kQuickJoinClick, kWaitMs);
            return !Sent(PID_C2GAME_REQUEST_QUICK_JOIN).empty();
        },
        kWaitMs));
    EXPECT_TRUE(WaitFor([&] { return !Sent(PID_C2GAME_NOTIFY_DEAL_END_HDM).empty(); }, kHandMs))
        << client.Stderr();

    // The first hand: the player checks or calls whenever a button takes it (a click on a
    // disabled button sends nothing), until the result names the last street.
    EXPECT_TRUE(WaitFor(
        [&] {
            driver.Command(kCheckClick, kWaitMs);
            driver.Command(kCallClick, kWaitMs);
            return HasSent(PID_C2GAME_NOTIFY_STREET_HDM, Int32Hex(1));
        },
        kHandMs))
        << client.Stderr();
    EXPECT_EQ(Streets(), std::vector<std::int32_t>({4, 3, 2, 1}));
    for (int cards : {2, 5, 6}) {
        EXPECT_TRUE(HasSent(PID_C2GAME_REQUEST_BET_END_HDM, Int32Hex(cards))) << cards;
    }
    EXPECT_FALSE(BetsSent(table_codes::kBetCall).empty() &&
                 BetsSent(table_codes::kBetCheck).empty());
    EXPECT_TRUE(BetsSent(table_codes::kBetDie).empty());

    // Left alone, the turn timer folds for the player and its blind goes out by itself: the
    // automatic blind is the twelve-button set's money bet with no amount (the server knows
    // the blind). The leave after the third time-out is the rule's own test, on a fake clock.
    EXPECT_TRUE(WaitFor(
        [&] {
            return !BetsSent(table_codes::kBetDie).empty() &&
                   !BetsSent(table_codes::kBetMoney).empty();
        },
        2 * kHandMs))
        << client.Stderr();
    for (const std::string& fold : BetsSent(table_codes::kBetDie))
        EXPECT_EQ(Int32At(fold, Bet::kType), Bet::kTypeTwelveButtons);
    for (const std::string& blind : BetsSent(table_codes::kBetMoney)) {
        EXPECT_EQ(Int32At(blind, Bet::kType), Bet::kTypeTwelveButtons);
        EXPECT_EQ(Int64At(blind, Bet::kMoney), 0);
    }
    EXPECT_TRUE(client.Running());
    client.Terminate();
    client.WaitForExit(kWaitMs);

    const std::string err = client.Stderr();
    for (const char* trace : {"is not defined", "is not loaded", "has no voice"}) {
        EXPECT_EQ(err.find(trace), std::string::npos) << trace << "\n" << err;
    }
    // The wave output holds sound, not only silence.
    const std::vector<std::int16_t> samples = WaveSamples(WavePath());
    ASSERT_FALSE(samples.empty());
    int loudest = 0;
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    EXPECT_GT(loudest, 100);
}

}  // namespace
