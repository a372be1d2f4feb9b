// The client's game rule, headless in the test, plays the development server's table over
// loopback against three bots: after every hand packet the rule and the server's hand trace
// agree on money, money put in, pot, turn, street ends, board and result. The test plays its
// seat through the rule's bet handlers with the amounts the enabled buttons carry, and sends the
// start request where the start countdown would; a failure names the seed and the hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/net/lobby_records.h"
#include "core/net/packet_ids.h"
#include "dev_server_runner.h"
#include "devserver/table/table_random.h"
#include "platform/socket.h"
#include "platform/socket_poll.h"
#include "program_runner.h"
#include "recording_action_handler.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/table_link_adapter.h"
#include "table_fakes.h"
#include "temp_folder.h"
#include "wire_bytes.h"

namespace {

using namespace table_codes;

constexpr int kHands = 1000;
constexpr int kSmokeHands = 200;
constexpr std::uint64_t kSeed = 20261219;
// The room's base: blinds of 20 and 40.
constexpr int kRoomBase = 10;
// The most the player stakes in one hand: a thousand big blinds.
constexpr std::int64_t kMostAtRisk = 1000 * 4 * kRoomBase;
// Frames in which the rule applies no packet before the table counts as stalled: far more
// than the longest run of rows a hand queues or the longest wait of the server.
constexpr int kStallFrames = 3000;
constexpr int kPatienceMs = 10000;
constexpr int kFrameMs = 30;
constexpr int kRowGameResult = 106;

// One run's seed: the fixed one, or CORVANTILE_LIVE_SEED to try others.
std::uint64_t SeedOfRun() {
    const char* chosen = std::getenv("CORVANTILE_LIVE_SEED");
    return chosen != nullptr && *chosen != '\0' ? std::strtoull(chosen, nullptr, 10) : kSeed;
}

// The body size of every packet the server may send the table.
const std::map<std::uint32_t, std::size_t> kBodySizes = {
    {6110000, 1784}, {6110001, 72}, {6110002, 4}, {6110003, 112}, {6110004, 72}, {6110005, 256},
    {6110006, 8},    {6110007, 4},  {6110008, 4}, {6110009, 260}, {6110015, 1}};

// The last `count` lines of a file, each cut to `width`, leaving out those holding `skip`.
std::string LastLines(const std::filesystem::path& path, std::size_t count,
                      const std::string& skip = {}, std::size_t width = std::string::npos) {
    std::ifstream in(path);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!skip.empty() && line.find(skip) != std::string::npos) continue;
        lines.push_back(line.substr(0, width));
        if (lines.size() > count) lines.pop_front();
    }
    std::string tail;
    for (const std::string& line : lines) tail += line + "\n";
    return tail;
}

// One line of the server's hand trace, cut into its fields.
struct TraceLine {
    std::string event;
    int hand = 0;
    std::vector<std::int64_t> detail;
    int turn = -1;
    int cards = 0;
    std::int64_t pot = 0;
    std::vector<std::int64_t> board;
    std::vector<std::int64_t> money;
    std::vector<std::int64_t> putIn;
    std::string text;
};

std::vector<std::int64_t> Numbers(const std::string& list) {
    std::vector<std::int64_t> values;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) values.push_back(std::stoll(item));
    return values;
}

TraceLine ParseTrace(const std::string& text) {
    TraceLine line;
    line.text = text;
    std::istringstream in(text);
    std::string word;
    int room = 0;
    in >> word >> room >> word >> line.hand >> line.event;
    while (in >> word && word != "|") {
        for (std::int64_t value : Numbers(word)) line.detail.push_back(value);
    }
    std::string board, money, putIn;
    in >> word >> line.turn >> word >> line.cards >> word >> line.pot >> word >> word;
    in >> word >> board >> word >> money >> word >> putIn;
    line.board = Numbers(board);
    line.money = Numbers(money);
    line.putIn = Numbers(putIn);
    return line;
}

// The test's end of the connection: bytes in, whole packets out.
class LiveConnection {
public:
    bool Connect(std::uint16_t port) {
        m_socket = plat::Socket::createTcp();
        return m_socket.connect("127.0.0.1", port);
    }
    bool Send(std::uint32_t id, const void* body, std::size_t size) {
        const auto* first = static_cast<const unsigned char*>(body);
        Bytes bytes = PacketBytes(id, first == nullptr ? Bytes{} : Bytes(first, first + size));
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            std::ptrdiff_t n = m_socket.send(bytes.data() + sent, bytes.size() - sent);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && m_socket.lastError() != plat::SocketError::WouldBlock) return false;
            plat::SocketPoll poll;
            poll.add(m_socket, plat::SocketPoll::kWritable);
            if (poll.wait(kPatienceMs) <= 0) return false;
        }
        return true;
    }
    // The next whole packet, waiting at most `waitMs` for it.
    std::optional<std::pair<std::uint32_t, Bytes>> Next(int waitMs) {
        for (;;) {
            if (m_bytes.size() >= 16) {
                const std::uint32_t total = WordAt(m_bytes, 0);
                if (total < 16) return std::nullopt;
                if (m_bytes.size() >= total) {
                    std::pair<std::uint32_t, Bytes> packet{
                        WordAt(m_bytes, 4), Bytes(m_bytes.begin() + 16, m_bytes.begin() + total)};
                    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + total);
                    return packet;
                }
            }
            plat::SocketPoll poll;
            poll.add(m_socket, plat::SocketPoll::kReadable);
            if (poll.wait(waitMs) <= 0) return std::nullopt;
            unsigned char buffer[16384];
            std::ptrdiff_t n = m_socket.receive(buffer, sizeof buffer);
            if (n <= 0) return std::nullopt;
            m_bytes.insert(m_bytes.end(), buffer, buffer + n);
        }
    }

private:
    plat::Socket m_socket;
    Bytes m_bytes;
};

// The rule's socket is the connection.
class SocketService : public RecordingService {
public:
    int SendPacket(std::uint32_t id, const void* body, int length) override {
        // A request that cannot go out fails the test where it is checked.
        if (connection != nullptr)
            sendFailed |= !connection->Send(id, body, static_cast<std::size_t>(length));
        startSent |= id == PID_C2GAME_REQUEST_START_HDM;
        return 0;
    }
    bool sendFailed = false;
    // A start request went out since the last hand start.
    bool startSent = false;
    LiveConnection* connection = nullptr;
};

// The test's table: the server as a process with a seed, the connection, and the rule with
// its recording fakes.
class LiveTable {
public:
    explicit LiveTable(std::uint64_t seedOfRun)
        : rule(Links()), link(rule), seed(seedOfRun), random(seedOfRun) {
        handler.SetEndAction([this] { rule.OnActionEnd(); });
        // The result row's one stand-in: the seats take their chips from the result.
        handler.OnStart(kRowGameResult, [this](const CActionInfo&) {
            for (int s = 0; s < 6; ++s) {
                if (!rule.IsSeatOccupied(s)) continue;
                const std::int64_t chips = rule.m_Result[s].chipsAfter;
                rule.m_GameStatusHDM.seatMoney[s] = chips < 0 ? 0 : chips;
            }
        });
        service.connection = &connection;
        lobby.minMoney = 40;
    }

    TableLinks Links() { return RecordingLinks(*this); }

    bool StartServer() {
        const std::string lobbyFile = (folder.path() / "lobby").string();
        std::ofstream(lobbyFile) << "money 100000000\nchannel 1 300 - Live\nroom 1 " << kRoomBase
                                 << " - Live table\n";
        trace = (folder.path() / "trace").string();
        return StartDevServer(
            runner, folder.path(),
            {"--open", "--lobby", lobbyFile, "--seed", std::to_string(seed), "--bots", "3",
             "--bot-think", "0", "--bot-pause", "0", "--hand-trace", trace, "--packet-log",
             (folder.path() / "packets").string()},
            ports);
    }

    // Logs in, joins the channel and the room, and enters the table as the lobby does.
    bool EnterTable() {
        if (!connection.Connect(ports["game-port"])) return false;
        const Bytes login = LoginBody("tester", "pw");
        connection.Send(kLoginRequest, login.data(), login.size());
        std::optional<std::pair<std::uint32_t, Bytes>> packet;
        while ((packet = connection.Next(kPatienceMs)) && packet->first != kLoginAnswer) {
        }
        if (!packet || packet->second.size() != 8) return false;
        const auto account = static_cast<std::int32_t>(WordAt(packet->second, 4));
        const auto channel = JoinChannelRequest{1, 1, 0}.Encode();
        connection.Send(PID_C2GAME_REQUEST_JOIN, channel.data(), channel.size());
        const auto room = JoinRoomRequest{1, false}.Encode();
        connection.Send(PID_C2GAME_REQUEST_JOIN_ROOM, room.data(), room.size());
        while ((packet = connection.Next(kPatienceMs)) &&
               packet->first != PID_GAME2C_PROVIDE_GAME_STATUS_HDM) {
        }
        if (!packet || packet->second.size() != GameStatusLayout::kSize) return false;
        rule.m_MyUserNo = account;
        rule.InitGameRule(false, false);
        rule.NewGame();
        rule.StoreGameStatus(reinterpret_cast<const char*>(packet->second.data()));
        rule.OnRecvGameStatusHDM(true, false);
        return true;
    }

    // The next hand event of the trace, waiting for the server to write it.
    std::optional<TraceLine> NextTraceLine() {
        if (!traceIn.is_open()) traceIn.open(trace);
        std::string text;
        for (int waited = 0; waited < kPatienceMs; waited += 5) {
            if (std::getline(traceIn, text)) {
                TraceLine line = ParseTrace(text);
                if (line.event == "start" || line.event == "betstart" || line.event == "bet" ||
                    line.event == "pot" || line.event == "result") {
                    return line;
                }
                continue;
            }
            traceIn.clear();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

    std::string QueuedRows() const {
        std::string codes;
        const CActionQueue& queue = rule.GetActionQueue();
        for (int i = 0; i < queue.GetCount(); ++i) {
            codes += std::to_string(queue.Row(i).code) + "/" +
                     std::to_string(queue.Row(i).blocking) + " ";
        }
        return codes + "batch " + std::to_string(queue.GetBatchSize()) + " finished " +
               std::to_string(queue.GetFinishedCount());
    }

    // The ends of what the server and the rule wrote, for a failure's message: the hand trace,
    // the packets but the keep-alives (their first bytes), standard error, the rule's trace.
    std::string TraceTail() const { return LastLines(trace, 12); }
    std::string PacketTail() const {
        return LastLines(folder.path() / "packets", 30, " 1100100 ", 120);
    }
    std::string StderrTail() {
        const std::string said = runner.Stderr();
        return said.substr(said.size() > 2000 ? said.size() - 2000 : 0);
    }
    std::string RuleTraceTail() const {
        std::string tail;
        const std::vector<std::string>& lines = service.traces;
        for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i)
            tail += lines[i] + "\n";
        return tail;
    }

    void Frame() {
        service.frameTime += kFrameMs;
        service.systemTime += kFrameMs;
        // The seat labels' drawing frees a street-end marker once its time has passed.
        for (auto& marker : rule.m_StreetEnd) {
            if (marker.used &&
                service.frameTime - marker.time > static_cast<unsigned>(marker.value)) {
                marker.used = false;
            }
        }
        handler.Tick();
        link.OnFrame();
    }

    // The player's turn as the server gave it (its last hand event named the player's seat),
    // once the rule's rows have run and the buttons of this turn are offered.
    bool TurnToPlay() const {
        return serverTurn == rule.m_MyIndex && actedAtEvent != eventsSeen && rule.IsMyTurn() &&
               rule.m_PokerStatus == POKER_STATUS_PLAYING &&
               rule.GetActionQueue().GetCount() == 0 && rule.GetQueuedPacketCount() == 0 &&
               screen.enabled.count(bet_button::kTwelveDie) != 0;
    }

    // The player presses a button the table offers: mostly checks and calls, now and then the
    // smallest raise, a fold or all in. It never puts more than a stake at risk in one hand
    // (folding to a bigger bet, going all in only while every other stack is smaller), so
    // that a bot grown rich cannot take its money and leave it watching the rest of the run.
    void PlayTurn() {
        if (!TurnToPlay()) return;
        actedAtEvent = eventsSeen;
        const GameStatusHead& head = rule.m_GameStatusHDM;
        bool covered = true;
        for (int s = 0; s < 6; ++s) {
            if (s != rule.m_MyIndex && rule.IsPlayingSeat(s) && head.seatMoney[s] >= kMostAtRisk)
                covered = false;
        }
        const PlayStatusRecord& mine = head.play[rule.m_MyIndex];
        const bool tooDear = mine.putIn + mine.owed > kMostAtRisk;
        const double roll = random.Unit();
        if (roll < 0.02 && covered && rule.OnBtnAllIn()) return;
        if (roll < 0.2 && !tooDear && rule.OnBtnRaise1()) return;
        if (rule.OnBtnCheck()) return;
        if ((roll < 0.3 || tooDear) && rule.OnBtnDie()) return;
        rule.OnBtnCall();
    }

    // The rule against the trace line of the hand packet it applied, once its rows are done.
    void Compare(const TraceLine& line) {
        const std::string where = "seed " + std::to_string(seed) + ", hand " +
                                  std::to_string(line.hand) + ": " + line.text;
        const GameStatusHead& head = rule.m_GameStatusHDM;
        for (int s = 0; s < 6; ++s) {
            if (!rule.IsSeatOccupied(s)) continue;
            EXPECT_EQ(head.seatMoney[s], line.money.at(s))
                << "money of seat " << s << "; " << where;
            if (line.event != "result") {
                EXPECT_EQ(head.play[s].putIn, line.putIn.at(s))
                    << "put in, seat " << s << "; " << where;
            }
        }
        if (line.event == "result") {
            for (int s = 0; s < 6; ++s) {
                if (!rule.IsSeatOccupied(s)) continue;
                EXPECT_EQ(rule.m_Result[s].chipsAfter, line.detail.at(s)) << where;
                EXPECT_EQ(rule.m_Result[s].resultMoney, line.detail.at(6 + s)) << where;
            }
            return;
        }
        EXPECT_EQ(head.potTotal, line.pot) << "pot; " << where;
        // A hand won by folds ends with the result request; the rule keeps the last turn.
        if (line.event != "start" && (line.turn >= 0 || rule.GetPlayingCount() > 1)) {
            EXPECT_EQ(rule.m_CurBetIndex, line.turn) << "turn; " << where;
        }
        if (line.event == "pot") {
            EXPECT_EQ(rule.m_nTableCardNum, line.cards) << "street; " << where;
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(head.board[i], line.board.at(i)) << "board " << i << "; " << where;
            }
        }
    }

    // The failure text of a table that stopped moving.
    std::string Stalled(int hand) {
        return "seed " + std::to_string(seed) + ", hand " + std::to_string(hand) +
               ": the table stalled in state " + std::to_string(rule.m_PokerStatus) + ", turn " +
               std::to_string(rule.m_CurBetIndex) + ", rows " + QueuedRows() + ", packets " +
               std::to_string(rule.GetQueuedPacketCount()) + ", server running " +
               std::to_string(runner.Running()) + "; the trace ends\n" + TraceTail() +
               "the server said\n" + StderrTail() + "the rule's trace ends\n" + RuleTraceTail() +
               "the packets end\n" + PacketTail();
    }

    // Plays `hands` hands, comparing the rule with the trace after every hand packet.
    void PlayHands(int hands) {
        std::deque<std::uint32_t> pushed;
        std::optional<TraceLine> due;
        int results = 0;
        int quietFrames = 0;
        while (results < hands && !testing::Test::HasFailure()) {
            ASSERT_FALSE(service.sendFailed) << "seed " << seed << ": a request could not be sent";
            ASSERT_LT(quietFrames, kStallFrames) << Stalled(results + 1);
            // The hand packet applied last, once its rows are done.
            if (due && rule.GetActionQueue().GetCount() == 0) {
                Compare(*due);
                if (due->event == "result") ++results;
                due.reset();
            }
            // While the rule waits for the server, a frame waits for its packets too, so that
            // the rule's clock never runs far ahead of the server's answers.
            const bool busy = rule.GetActionQueue().GetCount() > 0 ||
                              rule.GetQueuedPacketCount() > 0 || TurnToPlay();
            std::optional<std::pair<std::uint32_t, Bytes>> packet = connection.Next(busy ? 0 : 20);
            ++quietFrames;
            while (packet) {
                auto size = kBodySizes.find(packet->first);
                if (size != kBodySizes.end()) {
                    ASSERT_EQ(packet->second.size(), size->second)
                        << "seed " << seed << ", hand " << results + 1 << ": packet "
                        << packet->first;
                }
                if (packet->first >= 6110000 && packet->first < 6120000) {
                    link.PushPacket(packet->first, static_cast<int>(packet->second.size()) + 8,
                                    reinterpret_cast<const char*>(packet->second.data()));
                    pushed.push_back(packet->first);
                }
                packet = connection.Next(0);
            }
            // The packet this frame applies, and its trace line.
            const int queuedBefore = rule.GetQueuedPacketCount();
            Frame();
            if (rule.GetQueuedPacketCount() < queuedBefore) {
                quietFrames = 0;
                const std::uint32_t applied = pushed.front();
                pushed.pop_front();
                if (applied >= 6110001 && applied <= 6110005) {
                    due = NextTraceLine();
                    ASSERT_TRUE(due) << "seed " << seed << ": no trace line for packet " << applied;
                    ++eventsSeen;
                    serverTurn = due->turn;
                }
                if (applied == 6110001) service.startSent = false;
            }
            PlayTurn();
            // Where the start countdown would end.
            const bool between = rule.m_PokerStatus == POKER_STATUS_WAITING ||
                                 rule.m_PokerStatus == POKER_STATUS_RESULT;
            if (between && !service.startSent && !due && rule.GetActionQueue().GetCount() == 0 &&
                rule.GetQueuedPacketCount() == 0) {
                rule.SendGameStart();
            }
        }
        EXPECT_EQ(results, hands);
        // The player sat in to the end.
        EXPECT_GE(rule.m_GameStatusHDM.seatMoney[rule.m_MyIndex], kMostAtRisk) << "seed " << seed;
        EXPECT_FALSE(service.sendFailed);
        EXPECT_EQ(runner.Stderr().find("refused"), std::string::npos) << runner.Stderr();
    }

    TempFolder folder;
    ProgramRunner runner{"corvantile-devserver"};
    std::map<std::string, std::uint16_t> ports;
    std::string trace;
    std::ifstream traceIn;
    LiveConnection connection;
    RecordingScreen screen;
    RecordingLobby lobby;
    RecordingRecorder recorder;
    RecordingSound sound;
    SocketService service;
    RecordingActionHandler handler;
    CGameRuleHDM rule;
    CGameRuleTableLink link;
    std::uint64_t seed;
    TableRandom random;
    // Hand events applied, the turn the last one gave, and the event the player acted on.
    int eventsSeen = 0;
    int serverTurn = -1;
    int actedAtEvent = -1;
};

TEST(LiveRule, PlaysAThousandHandsAgainstThreeBotsInStepWithTheServersTrace) {
    LiveTable table(SeedOfRun());
    ASSERT_TRUE(table.StartServer()) << table.runner.Stderr();
    ASSERT_TRUE(table.EnterTable()) << table.runner.Stderr();
    table.PlayHands(kHands);
}

// The same play, shorter, over other decks and bots (the "live-smoke" label runs it alone).
TEST(LiveRuleSmoke, PlaysTwoHundredHandsWithEachOfFiveSeeds) {
    for (std::uint64_t seed : {11u, 23u, 37u, 41u, 59u}) {
        LiveTable table(seed);
        ASSERT_TRUE(table.StartServer()) << table.runner.Stderr();
        ASSERT_TRUE(table.EnterTable()) << table.runner.Stderr();
        table.PlayHands(kSmokeHands);
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace
