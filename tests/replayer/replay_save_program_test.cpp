// The road of a replay through the real programs, headless: the development server deals a
// seeded hand to the client and three bots that always call, and logs it; the client plays it
// as a new user would and saves it with Space at the prompt; the file, read back, holds the
// server's hand and passes xmllint, and the table shows both notices. The lobby's "Replays"
// then starts the viewer in the program folder: the saved replay is its first row, a click on
// a column sorts by it, its player plays it to the end at x4 with the server's board and
// winners, and deleting it removes the file, the row and the index line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/display/text_layer.h"
#include "core/net/packet_ids.h"
#include "dev_server_runner.h"
#include "dialog_driver.h"
#include "driven_login.h"
#include "frame_text.h"
#include "hand_log_reader.h"
#include "packet_log_reader.h"
#include "platform/edit_control.h"
#include "player_report_reader.h"
#include "program_runner.h"
#include "replay/replay_reader.h"
#include "replay/replay_summary.h"
#include "replay_fixture.h"
#include "replayer/player/player_ids.h"
#include "temp_folder.h"
#include "xml_lint.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 20000;
// A hand with three bots, with room to spare.
constexpr int kHandMs = 60000;
constexpr char kPlayer[] = "alice";

// The lobby's quick join and "Replays", the table's check, call and exit, by their centres.
constexpr char kQuickJoinClick[] = "screen click 477 534";
constexpr char kReplaysClick[] = "screen click 977 292";
constexpr char kCheckClick[] = "screen click 700 648";
constexpr char kCallClick[] = "screen click 793 648";
constexpr char kExitClick[] = "screen click 908 727";
constexpr int kSpaceKey = 0x20;

// The viewer: its main dialog and list, the delete dialog and its button.
constexpr int kViewer = 102;
constexpr int kPlayButton = 1001;
constexpr int kDeleteButton = 1015;
constexpr int kDeleteDialog = 134;
constexpr plat::Rect kListRows{10, 111, 691, 461};
// The header of the "Winner" column (the list's left + the widths of "Date" and "Roster").
constexpr char kWinnerHeaderClick[] = "mouse 102 click 300 100";

// An older replay the viewer lists below the saved one, whose winner sorts first.
constexpr char kOldReplay[] = "Corvantile_20200102_030405.kvr";
constexpr char kOldDate[] = "2020/01/02 03:04:05";

bool WaitFor(const std::function<bool()>& check, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (check()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return check();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<fs::path> SavedReplays(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".kvr") found.push_back(entry.path());
    }
    return found;
}

// The replay's action name of a bet notice; the blinds' money bets are named by their place.
std::string ActionName(const LoggedBet& bet, std::size_t index, const LoggedHand& hand) {
    switch (bet.code) {
        case 2001:
            return "small-blind";
        case 2002:
            return "raise";
        case 2003:
            return "big-blind";
        case 2004:
            return "call";
        case 2005:
            return "check";
        case 2006:
            return "fold";
        case 2007:
            return "all-in";
        case 2008:
            if (index == 0 && bet.seat == hand.smallBlind) return "small-blind";
            if (index == 1 && bet.seat == hand.bigBlind) return "big-blind";
            return "raise";
        case 2009:
            return "all-in-check";
        case 2010:
            return "all-in-call";
        default:
            return "unknown";
    }
}

// The chips a replay's bet line gives for a bet notice, by the seat's chips M and what it
// owed A before it.
std::pair<std::int64_t, std::int64_t> BetChips(const LoggedBet& bet) {
    const std::int64_t m = bet.chipsBefore, a = bet.owedBefore, r = bet.raiseChips;
    if (bet.code == 2006) return {0, 0};
    if (bet.code == 2004 || bet.code == 2010) return {std::min(bet.callChips, m), r};
    if (a > m) return {m, 0};
    if (a + r > m) return {a, m - a};
    return {a, r};
}

std::vector<const ReplayEvent*> EventsOf(const Replay& replay, ReplayEventKind kind) {
    std::vector<const ReplayEvent*> events;
    for (const ReplayEvent& event : replay.events) {
        if (event.kind == kind) events.push_back(&event);
    }
    return events;
}

class ReplaySaveProgram : public testing::Test {
protected:
    void SetUp() override {
        // A program folder of links to the build's, so that the replays, the index and the
        // recorder's temp files stay in the test's own folder.
        fs::create_directory(Program());
        for (const auto& entry : fs::directory_iterator(CORVANTILE_PROGRAM_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name == "Replay" || name.starts_with("replay_")) continue;
            fs::create_symlink(entry.path(), Program() / name);
        }
        fs::create_directory(Replays());
        std::string old = ReplayWith("amy<", "Aaron");
        old.replace(old.find("2026/12/19 08:01:02"), std::strlen(kOldDate), kOldDate);
        std::ofstream(Replays() / kOldReplay, std::ios::binary) << old;
        client.SetEnvironment("CORVANTILE_PROGRAM_DIR", Program().string());
        client.SetEnvironment("XDG_DATA_HOME", (folder.path() / "data").string());
        client.SetEnvironment("HOME", (folder.path() / "home").string());
        ASSERT_TRUE(StartDevServer(
            server, folder.path(),
            {"--open", "--bots", "3", "--seed", "5", "--bot-think", "50", "--bot-plan", "call",
             "--hand-log", HandLogPath(), "--packet-log", PacketLogPath()},
            ports, kWaitMs))
            << server.Stderr();
        chatFont = CTextLayer::OpenDesktopFont(12, false);
        ASSERT_NE(chatFont, nullptr);
    }
    void TearDown() override {
        if (HasFailure()) {
            std::fprintf(stderr, "%s", PacketLogSummary(PacketLogPath(), kPlayer).c_str());
            std::fprintf(stderr, "hand log:\n%s", ReadFile(HandLogPath()).c_str());
        }
        client.Terminate();
        client.WaitForExit(kWaitMs);
        server.Terminate();
        server.WaitForExit(kWaitMs);
    }
    fs::path Program() const { return folder.path() / "program"; }
    fs::path Replays() const { return Program() / "Replay"; }
    std::string HandLogPath() const { return (folder.path() / "hands.log").string(); }
    std::string PacketLogPath() const { return (folder.path() / "packets.log").string(); }
    bool HasSent(std::uint32_t id, const std::string& body) const {
        for (const std::string& b : SentBodies(PacketLogPath(), kPlayer, id)) {
            if (b == body) return true;
        }
        return false;
    }

    // Plays the first hand from the lobby to its result, checking or calling whenever a button
    // takes it, and saves it with Space at the prompt; the saved file.
    fs::path PlayAndSave() {
        EXPECT_TRUE(WaitFor(
            [&] {
                driver.Command(kQuickJoinClick, kWaitMs);
                return !SentBodies(PacketLogPath(), kPlayer, PID_C2GAME_REQUEST_QUICK_JOIN).empty();
            },
            kWaitMs));
        EXPECT_TRUE(WaitFor(
            [&] {
                driver.Command(kCheckClick, kWaitMs);
                driver.Command(kCallClick, kWaitMs);
                return HasSent(PID_C2GAME_NOTIFY_STREET_HDM, Int32Hex(1));
            },
            kHandMs))
            << client.Stderr();
        const std::string old = (Replays() / kOldReplay).string();
        EXPECT_TRUE(WaitFor(
            [&] {
                driver.Command("screen key " + std::to_string(kSpaceKey), kWaitMs);
                return SavedReplays(Replays()).size() == 2;
            },
            kHandMs))
            << client.Stderr();
        for (const fs::path& path : SavedReplays(Replays())) {
            if (path.filename() != kOldReplay) return path;
        }
        return {};
    }

    // The top of each text in the list rows of a viewer picture, -1 when it is not shown.
    std::vector<int> RowTops(const std::vector<std::string>& texts) {
        const fs::path dump = folder.path() / "viewer.bmp";
        std::vector<int> tops(texts.size(), -1);
        if (driver.Command("dump " + std::to_string(kViewer) + " " + dump.string(), kWaitMs) !=
            "ok")
            return tops;
        const std::optional<plat::DecodedImage> picture = ReadFrameDump(dump);
        if (!picture) return tops;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (auto at = FindText(*picture, kListRows, texts[i], *plat::defaultEditFont(), 0))
                tops[i] = at->y;
        }
        return tops;
    }

    TempFolder folder;
    ProgramRunner server{"corvantile-devserver"};
    ProgramRunner client{"Corvantile"};
    DialogDriver driver;
    std::map<std::string, std::uint16_t> ports;
    std::unique_ptr<plat::RasterFont> chatFont;
};

TEST_F(ReplaySaveProgram, TheSavedHandIsTheServersAndTheViewerListsPlaysAndDeletesIt) {
    ASSERT_TRUE(driver.Listening());
    ASSERT_TRUE(StartAndLogIn(client, driver, ports["address-port"], kPlayer, kWaitMs))
        << client.Stderr();
    const fs::path saved = PlayAndSave();
    ASSERT_FALSE(saved.empty());

    // Both notices come to the table's chat.
    const fs::path shot = folder.path() / "table.bmp";
    auto shown = [&](const char* notice) {
        if (driver.Command("screen dump " + shot.string(), kWaitMs) != "ok") return false;
        const std::optional<plat::DecodedImage> table = ReadFrameDump(shot);
        return table && FindText(*table, {0, 660, 362, 768}, notice, *chatFont, 0xCCCCCC);
    };
    for (const char* notice : {"Replay file has saved as", "Save Path :"}) {
        EXPECT_TRUE(WaitFor([&] { return shown(notice); }, kWaitMs)) << notice;
    }

    // The file is the server's hand.
    EXPECT_EQ(XmlLintErrors(saved), "");
    const auto read = ReadReplayFile(saved);
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).Message();
    const Replay& replay = std::get<Replay>(read);
    std::string logError;
    const std::vector<LoggedHand> hands = ReadHandLog(HandLogPath(), &logError);
    ASSERT_FALSE(hands.empty()) << logError;
    const LoggedHand& hand = hands.front();
    const int mySeat = hand.SeatOf(kPlayer);
    ASSERT_GE(mySeat, 0);
    auto position = [&](int seat) { return (seat - mySeat + 6) % 6; };
    auto seatAt = [&](int pos) { return (pos + mySeat) % 6; };

    EXPECT_EQ(replay.info.channel, "Free & Easy");
    EXPECT_EQ(replay.info.ante, hand.ante);
    EXPECT_EQ(replay.dealer, position(hand.dealer));
    ASSERT_EQ(replay.info.players.size(), hand.seats.size());
    for (const LoggedSeat& seat : hand.seats) {
        const auto player =
            std::find_if(replay.info.players.begin(), replay.info.players.end(),
                         [&](const ReplayPlayer& p) { return p.number == position(seat.seat); });
        ASSERT_NE(player, replay.info.players.end()) << seat.id;
        EXPECT_EQ(player->id, seat.id);
        EXPECT_EQ(player->chips, seat.chips) << seat.id;
        EXPECT_FALSE(player->comment.empty()) << seat.id;
    }

    // Cards: the player's own, the board as dealt, the showdown's reveals.
    const std::vector<const ReplayEvent*> opened = EventsOf(replay, ReplayEventKind::OpenHand);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened[0]->number, 0);
    const LoggedSeat& mine = *std::find_if(hand.seats.begin(), hand.seats.end(),
                                           [&](const LoggedSeat& s) { return s.seat == mySeat; });
    EXPECT_EQ(opened[0]->cards[0], mine.hole[0]);
    EXPECT_EQ(opened[0]->cards[1], mine.hole[1]);
    const std::vector<const ReplayEvent*> deals = EventsOf(replay, ReplayEventKind::Deal);
    ASSERT_EQ(deals.size(), hand.deals.size());
    for (std::size_t i = 0; i < deals.size(); ++i) {
        const std::vector<int> cards(deals[i]->cards.begin(),
                                     deals[i]->cards.begin() + deals[i]->cardCount);
        EXPECT_EQ(cards, hand.deals[i]) << "street " << i + 1;
    }
    for (const ReplayEvent* shown : EventsOf(replay, ReplayEventKind::Result)) {
        const int seat = seatAt(shown->number);
        for (const LoggedSeat& s : hand.seats) {
            if (s.seat != seat) continue;
            EXPECT_EQ(shown->cards[0], s.hole[0]) << s.id;
            EXPECT_EQ(shown->cards[1], s.hole[1]) << s.id;
        }
    }

    // Every bet, in order, with its chips.
    const std::vector<const ReplayEvent*> bets = EventsOf(replay, ReplayEventKind::Bet);
    ASSERT_EQ(bets.size(), hand.bets.size());
    for (std::size_t i = 0; i < bets.size(); ++i) {
        const LoggedBet& bet = hand.bets[i];
        EXPECT_EQ(bets[i]->number, position(bet.seat)) << i;
        EXPECT_EQ(bets[i]->action, ActionName(bet, i, hand)) << i;
        const auto [call, raise] = BetChips(bet);
        EXPECT_EQ(bets[i]->callChips, call) << i;
        EXPECT_EQ(bets[i]->raiseChips, raise) << i;
    }

    // The pots the replay names are the server's, in order.
    std::vector<LoggedPot> pots = hand.pots;
    pots.push_back(hand.resultPot);
    std::size_t next = 0;
    for (const ReplayEvent* pot : EventsOf(replay, ReplayEventKind::ChangePot)) {
        while (next < pots.size() && pots[next].money != pot->pots) ++next;
        EXPECT_LT(next, pots.size()) << "a pot the server never had: " << pot->pots[0];
    }

    // The result money of every position, and the winners.
    std::vector<std::string> winners;
    for (int pos = 0; pos < 6; ++pos) {
        const int seat = seatAt(pos);
        EXPECT_EQ(replay.result.money[pos], hand.resultMoney[seat]) << pos;
        if (hand.winner[seat]) {
            for (const LoggedSeat& s : hand.seats) {
                if (s.seat == seat) winners.push_back(s.id);
            }
        }
    }
    std::sort(winners.begin(), winners.end());
    std::vector<std::string> named = replay.result.winners;
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, winners);

    // Back in the lobby, "Replays" starts the viewer in the program folder: the index it
    // rebuilds shows it started there.
    fs::remove(Replays() / "KVFT.kvt");
    // One click: a second one during a hand would take the reservation back.
    ASSERT_EQ(driver.Command(kExitClick, kWaitMs), "ok");
    ASSERT_TRUE(WaitFor(
        [&] {
            return !ReceivedBodies(PacketLogPath(), kPlayer, PID_GAME2C_RESPOND_EXIT_ROOM).empty();
        },
        2 * kHandMs))
        << client.Stderr();
    ASSERT_TRUE(WaitFor(
        [&] {
            driver.Command(kReplaysClick, kWaitMs);
            return WaitFor([&] { return fs::exists(Replays() / "KVFT.kvt"); }, 5000);
        },
        kWaitMs))
        << client.Stderr();
    ASSERT_TRUE(driver.DriveNextProgram(kWaitMs));
    ASSERT_TRUE(driver.WaitFor("open 102", kWaitMs));
    EXPECT_EQ(ReadFile(Replays() / "KVFT.kvt"),
              saved.filename().string() + "\n" + kOldReplay + "\n");

    // Newest first; a click on "Winner" puts the older replay's "Aaron" first.
    const std::optional<ReplaySummary> summary = ReadReplaySummaryFile(saved);
    ASSERT_TRUE(summary);
    const std::vector<std::string> dates = {summary->date, kOldDate};
    std::vector<int> tops = RowTops(dates);
    ASSERT_GE(tops[0], 0);
    ASSERT_GE(tops[1], 0);
    EXPECT_LT(tops[0], tops[1]);
    ASSERT_EQ(driver.Command(kWinnerHeaderClick, kWaitMs), "ok");
    tops = WaitFor([&] { return RowTops(dates)[1] < RowTops(dates)[0]; }, 5000) ? RowTops(dates)
                                                                                : tops;
    EXPECT_LT(tops[1], tops[0]) << "sorted by the winner";

    // Played from the list at x4, the player ends on the server's board and winners.
    ASSERT_EQ(driver.Command("mouse 102 click 100 " + std::to_string(tops[0] + 4), kWaitMs), "ok");
    ASSERT_EQ(driver.Command("click 102 " + std::to_string(kPlayButton), kWaitMs), "ok");
    ASSERT_TRUE(driver.WaitFor("open 136", kWaitMs));
    for (int press = 0; press < 2; ++press) {
        ASSERT_EQ(driver.Command("click 136 " + std::to_string(IDC_PLAYER_SPEED), kWaitMs), "ok");
    }
    ASSERT_EQ(driver.Command("click 136 " + std::to_string(IDC_PLAYER_PLAY), kWaitMs), "ok");
    const std::optional<PlayerReport> end = WaitForPlayerEnd(driver, kHandMs);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->speed, 4);
    std::vector<int> board;
    for (const int card : hand.board) {
        if (card != 0) board.push_back(card);
    }
    EXPECT_EQ(end->board, board);
    std::vector<int> winnerPositions;
    for (int seat = 0; seat < 6; ++seat) {
        if (hand.winner[seat]) winnerPositions.push_back(position(seat));
    }
    std::sort(winnerPositions.begin(), winnerPositions.end());
    std::vector<int> shownWinners = end->winners;
    std::sort(shownWinners.begin(), shownWinners.end());
    EXPECT_EQ(shownWinners, winnerPositions);
    ASSERT_EQ(driver.Command("click 136 1017", kWaitMs), "ok");
    ASSERT_TRUE(driver.WaitFor("close 136", kWaitMs));

    // Deleting the saved replay removes its file, its row and its index line.
    ASSERT_EQ(driver.Command("mouse 102 click 100 " + std::to_string(tops[0] + 4), kWaitMs), "ok");
    ASSERT_EQ(driver.Command("click 102 " + std::to_string(kDeleteButton), kWaitMs), "ok");
    ASSERT_TRUE(driver.WaitFor("open " + std::to_string(kDeleteDialog), kWaitMs));
    ASSERT_EQ(driver.Command("click 134 1", kWaitMs), "ok");
    ASSERT_TRUE(driver.WaitFor("close 134", kWaitMs));
    EXPECT_FALSE(fs::exists(saved));
    EXPECT_TRUE(fs::exists(Replays() / kOldReplay));
    EXPECT_EQ(ReadFile(Replays() / "KVFT.kvt"), std::string(kOldReplay) + "\n");
    EXPECT_TRUE(WaitFor([&] { return RowTops(dates)[0] == -1; }, 5000)) << "the row is gone";
    EXPECT_GE(RowTops(dates)[1], 0);
    EXPECT_EQ(driver.Command("click 102 1020", kWaitMs), "ok");
}

}  // namespace
