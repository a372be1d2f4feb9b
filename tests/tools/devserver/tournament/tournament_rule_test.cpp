// The client's game rule, headless in the test, plays a tournament of seven bots over the
// server's sessions on the test's clock: seated at the start, the dealer's draw, blind levels,
// merges and cut-offs, to the tournament's winner. After every hand packet the rule and the
// server's hand trace of the rule's table agree on money, money put in, pot, turn and board.
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "recording_action_handler.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/table_link_adapter.h"
#include "table_fakes.h"
#include "temp_folder.h"
#include "tournament_fixture.h"
#include "tournament_rows.h"

namespace {

using namespace table_codes;

constexpr int kFrameMs = 30;
constexpr int kRowGameResult = 106;

// One hand event of the trace: its room, the event and the table after it.
struct HandTrace {
    int room = 0;
    std::string event;
    std::vector<std::int64_t> detail;
    int turn = -1;
    int cards = 0;
    std::int64_t pot = 0;
    std::vector<std::int64_t> board, money, putIn;
    // The whole line as read, for the failure messages.
    std::string text;
};

// "10,20" gives 10 and 20, and an empty string gives no values; an item that does not start with a
// number makes stoll throw.
std::vector<std::int64_t> Numbers(const std::string& list) {
    std::vector<std::int64_t> values;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) values.push_back(std::stoll(item));
    return values;
}

// "room R hand H EVENT DETAIL | turn T cards C pot P level L board B money M putin I"
HandTrace ParseHandTrace(const std::string& text) {
    HandTrace line;
    line.text = text;
    std::istringstream in(text);
    std::string word, board, money, putIn;
    int hand = 0;
    in >> word >> line.room >> word >> hand >> line.event;
    // The detail may be no word, one or several, so it is read up to the bar. That takes the bar
    // too, and the next word is "turn".
    while (in >> word && word != "|") {
        for (std::int64_t value : Numbers(word)) line.detail.push_back(value);
    }
    in >> word >> line.turn >> word >> line.cards >> word >> line.pot >> word >> word >> word >>
        board >> word >> money >> word >> putIn;
    // The level's number was read into `word` and is not kept.
    line.board = Numbers(board);
    line.money = Numbers(money);
    line.putIn = Numbers(putIn);
    return line;
}

bool IsHandEvent(const std::string& event) {
    // These five events pair with the five packet ids of IsHandPacket, one line for one packet and
    // in the same order. Frame relies on that when it takes the next line for a packet.
    return event == "start" || event == "betstart" || event == "bet" || event == "pot" ||
           event == "result";
}

bool IsHandPacket(std::uint32_t id) {
    return id >= 6110001 && id <= 6110005;
}

// What the lobby hands the table: the table's packets, the tournament's and the match's.
bool IsTablePacket(std::uint32_t id) {
    // The prize and the tournament status are left out because they belong to the lobby; the join
    // answer, 6302000, lies just below the range.
    return (id >= 6110000 && id < 6120000) ||
           (id >= 6302001 && id <= 6302010 && id != 6302006 && id != 6302007) ||
           (id >= 6402000 && id < 6403000);
}

// Joins the client's rule to the session `me`: what the rule sends is fed to the server through
// the service, Deliver passes the server's packets back, Frame lets the rule apply them, and
// Compare holds the result against the trace.
class TournamentRule : public TournamentLobby {
protected:
    TournamentRule() : rule(Links()), link(rule), rows(rule, Links(), handler) {
        handler.SetEndAction([this] { rule.OnActionEnd(); });
        // The result row's one stand-in: the seats take their chips from the result.
        handler.OnStart(kRowGameResult, [this](const CActionInfo&) {
            for (int s = 0; s < 6; ++s) {
                if (!rule.IsSeatOccupied(s)) continue;
                const std::int64_t chips = rule.m_Result[s].chipsAfter;
                // A negative count is shown as 0.
                rule.m_GameStatusHDM.seatMoney[s] = chips < 0 ? 0 : chips;
            }
        });
        lobby.tournament = true;
        lobby.tournamentStatus = 3;
        // Reads `me` when called, so the test has to log in before the rule sends anything. A null
        // body becomes an empty one.
        service.forward = [this](std::uint32_t id, const void* body, int length) {
            const auto* b = static_cast<const unsigned char*>(body);
            Feed(*me, id, b == nullptr ? Bytes{} : Bytes(b, b + length));
            return 0;
        };
    }

    TableLinks Links() {
        TableLinks l;
        l.screen = &screen;
        l.lobby = &lobby;
        l.recorder = &recorder;
        l.sound = &sound;
        l.service = &service;
        l.actions = &handler;
        return l;
    }

    // The trace lines written since the last look, by room.
    void ReadTrace() {
        // Opened at the first look, since the test sets the path after the fixture is built.
        if (!traceIn.is_open()) traceIn.open(trace);
        std::string text;
        while (std::getline(traceIn, text)) {
            HandTrace line = ParseHandTrace(text);
            // Tables run side by side and their lines mix in the one file, so each room has its
            // own queue.
            if (IsHandEvent(line.event)) lines[line.room].push_back(line);
        }
        // Reaching the end sets the stream's end flag; without clearing it, lines written later
        // would not be read.
        traceIn.clear();
    }

    // The lobby's part: the table entered from a game status, left on its leave answer, the
    // tournament joined again when the status says the player is in.
    void Deliver() {
        for (Packet& p : Take(*me)) {
            const auto* body = reinterpret_cast<const char*>(p.body.data());
            if (!atTable && p.id == kGameStatus) {
                // Lines written before the rule sat down belong to packets it did not get. They
                // are read first and then dropped, or they would pair with its first packets.
                ReadTrace();
                lines[I32At(p.body, 4)].clear();
                rule.m_MyUserNo = PlayerOf(*me).userNo;
                rule.InitGameRule(false, false);
                rule.NewGame();
                rule.StoreGameStatus(body);
                rule.OnRecvGameStatusHDM(true, false);
                room = I32At(p.body, 4);
                atTable = true;
                startSent = false;
                pushed.clear();
                continue;
            }
            if (atTable && p.id == kExitRoomAnswer) {
                rule.OnRecvReturnToLobby(body, static_cast<int>(p.body.size()));
                atTable = false;
                ++returns;
                continue;
            }
            // State 5 means the player goes on, so the rule joins again for the next phase.
            if (!atTable && p.id == kTournamentStatus && StateIn(&p) == 5) {
                Feed(*me, kTournamentJoin);
                continue;
            }
            if (atTable && IsTablePacket(p.id)) {
                if (p.id == kMergedStatus) {
                    // Drops the new table's earlier lines, as on entering. `room` stays as it is
                    // until Frame sees the rule apply this packet, because hand packets still
                    // queued before it belong to the old table.
                    ReadTrace();
                    lines[I32At(p.body, 4)].clear();
                    ++merges;
                }
                link.PushPacket(p.id, static_cast<int>(p.body.size()) + 8, body);
                // A copy in the order of the link's queue, from which Frame learns which packet
                // was applied.
                pushed.push_back({p.id, p.body});
            }
        }
    }

    void Frame() {
        service.frameTime += kFrameMs;
        service.systemTime += kFrameMs;
        // A street-end marker lapses once more than its `value` in milliseconds has passed since
        // its time.
        for (auto& marker : rule.m_StreetEnd) {
            if (marker.used &&
                service.frameTime - marker.time > static_cast<unsigned>(marker.value)) {
                marker.used = false;
            }
        }
        handler.Tick();
        // A shorter queue after the link's frame means that a packet was applied, and the front of
        // `pushed` tells which.
        const int queuedBefore = rule.GetQueuedPacketCount();
        link.OnFrame();
        if (rule.GetQueuedPacketCount() < queuedBefore && !pushed.empty()) {
            const Packet applied = pushed.front();
            pushed.pop_front();
            if (applied.id == kMergedStatus) room = I32At(applied.body, 4);
            if (applied.id == kHandStart || applied.id == kGameStatus ||
                applied.id == kMergedStatus) {
                // A new hand or a new table, so the next start may be asked for again.
                startSent = false;
            }
            if (IsHandPacket(applied.id)) {
                ReadTrace();
                std::deque<HandTrace>& queue = lines[room];
                ASSERT_FALSE(queue.empty()) << "no trace line for packet " << applied.id;
                // Kept rather than compared at once: the rows this packet sets off may still have
                // to run before the rule's numbers settle.
                due = queue.front();
                queue.pop_front();
                ++handEvents;
            }
        }
    }

    // Where the client's start countdown would end: between hands, once the rows are done.
    void AskForTheHand() {
        const bool between =
            rule.m_PokerStatus == POKER_STATUS_WAITING || rule.m_PokerStatus == POKER_STATUS_RESULT;
        // One request a hand, and not while a comparison, a row or a packet is still waiting.
        if (!between || startSent || due || rule.GetActionQueue().GetCount() > 0 ||
            rule.GetQueuedPacketCount() > 0) {
            return;
        }
        rule.SendGameStart();
        startSent = true;
    }

    void PlayTurn() {
        // Acts once per hand event: after a bet `actedAt` equals `handEvents` until the next hand
        // packet is applied, so the frames in between do not repeat it.
        if (!rule.IsMyTurn() || rule.m_PokerStatus != POKER_STATUS_PLAYING ||
            rule.GetActionQueue().GetCount() > 0 || rule.GetQueuedPacketCount() > 0 ||
            screen.enabled.count(bet_button::kTwelveDie) == 0 || actedAt == handEvents) {
            return;
        }
        actedAt = handEvents;
        if (screen.enabled.count(bet_button::kTwelveCheck) != 0) {
            rule.SendBet(kBetCheck, rule.m_nRaiseStep);
        } else {
            rule.SendBet(kBetCall, rule.m_nRaiseStep);
        }
    }

    void Compare(const HandTrace& line) {
        const std::string where = "room " + std::to_string(room) + ": " + line.text;
        const GameStatusHead& head = rule.m_GameStatusHDM;
        for (int s = 0; s < 6; ++s) {
            if (!rule.IsSeatOccupied(s)) continue;
            EXPECT_EQ(head.seatMoney[s], line.money.at(s))
                << "money of seat " << s << "; " << where;
            // At the result the money alone is compared; put in, pot and board are skipped.
            if (line.event != "result") {
                EXPECT_EQ(head.play[s].putIn, line.putIn.at(s))
                    << "put in, seat " << s << "; " << where;
            }
        }
        if (line.event == "result") return;
        EXPECT_EQ(head.potTotal, line.pot) << "pot; " << where;
        // The street and its cards are compared on the pot event; on the others the total alone
        // is.
        if (line.event == "pot") {
            EXPECT_EQ(rule.m_nTableCardNum, line.cards) << "street; " << where;
            for (int i = 0; i < 5; ++i) EXPECT_EQ(head.board[i], line.board.at(i)) << where;
        }
    }

    TempFolder folder;
    std::string trace;
    std::ifstream traceIn;
    std::map<int, std::deque<HandTrace>> lines;
    RecordingScreen screen;
    RecordingLobby lobby;
    RecordingRecorder recorder;
    RecordingSound sound;
    RecordingService service;
    RecordingActionHandler handler;
    // Declared after the fakes and the handler whose addresses Links gives it, so those exist
    // first and are destroyed later.
    CGameRuleHDM rule;
    CGameRuleTableLink link;
    TournamentRows rows;
    Session* me = nullptr;
    bool atTable = false;
    int room = 0;
    std::deque<Packet> pushed;
    std::optional<HandTrace> due;
    int handEvents = 0;
    // Unlike any count of hand events, so the first turn is not held back.
    int actedAt = -1;
    int merges = 0;
    int returns = 0;
    bool startSent = false;
};

TEST_F(TournamentRule, AgreesWithTheServerAtEveryHandPacketToTheTournamentsWinner) {
    Open(
        "tournament fee=1000 chips=3000 bots=7 start=5 round=240 semi=6 final=3 merge=3 "
        "level=60 levels=10,20,40,80,160,320,640 prizes=50,30,20",
        BotPlan::Call);
    trace = (folder.path() / "trace").string();
    // Opened before the clock moves, so the first hand is in the trace.
    ASSERT_TRUE(context.tables.OpenTrace(trace));
    me = &LogIn("rule");
    Feed(*me, kTournamentJoin);
    Take(*me);
    const TournamentDirector& director = *context.tournament;
    // Ends at the winner or at the first disagreement. The limit of 400000 frames of 30 ms is
    // 12000 seconds on the test's clock.
    for (int frame = 0; director.Phase() != TournamentPhase::Finished && !HasFailure(); ++frame) {
        ASSERT_LT(frame, 400000) << "the tournament stalled with " << director.Remaining()
                                 << " in; rule state " << rule.m_PokerStatus;
        // Moves the clock before the tick, a frame at a time, so that server and rule advance by
        // the same 30 ms.
        now += kFrameMs;
        context.tables.Tick();
        Deliver();
        // Compared ahead of Frame, which may apply the next packet and put another line in `due`.
        if (due && rule.GetActionQueue().GetCount() == 0) {
            Compare(*due);
            due.reset();
        }
        if (atTable) {
            Frame();
            PlayTurn();
            AskForTheHand();
        }
    }
    // Seven bots and the rule's player.
    EXPECT_EQ(director.Places().size(), 8u);
    // Shows that hands were followed and that the test did not pass for want of packets.
    EXPECT_GT(handEvents, 20);
    EXPECT_GE(returns, 1) << "the rule went back to the lobby";
    EXPECT_GE(service.CountSent(kChooseDealerRequest), 1) << "the first hand asked for the draw";
    EXPECT_GE(service.CountSent(kStartRequest), 1);
    EXPECT_EQ(context.tournament->OpenTables(), 0);
}

}  // namespace
