#pragma once
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/lobby_records.h"
#include "devserver/lobby/lobby_modes.h"
#include "devserver/table/holdem_table.h"
#include "devserver/table/table_random.h"
#include "devserver/tournament/standings.h"
#include "devserver/tournament/tournament_bodies.h"
#include "devserver/tournament/tournament_settings.h"

class Lobby;
class TableHall;
struct LobbyChannel;
struct LobbyPlayer;

// The tournament's phases; the channel join answer names the running ones (byte 561).
enum class TournamentPhase : std::uint8_t {
    Registration = 0,
    FirstRound = 3,
    SemiFinal = 5,
    Final = 8,
    Finished = 9,
};

// A player's tournament state, record byte 150, as the status notice and the client read it.
namespace tournament_state {
inline constexpr std::int8_t kNone = 0;
inline constexpr std::int8_t kMayJoin = 1;
inline constexpr std::int8_t kEliminated = 2;
inline constexpr std::int8_t kFeeLacking = 4;
inline constexpr std::int8_t kEntered = 5;
inline constexpr std::int8_t kConditionsNotMet = 6;
}  // namespace tournament_state

// The tournament join answer's results.
namespace tournament_join {
inline constexpr std::int32_t kJoined = 1;
inline constexpr std::int32_t kFeeLacking = -10;
inline constexpr std::int32_t kConditionsNotMet = -11;
inline constexpr std::int32_t kNoneRunning = -12;
}  // namespace tournament_join

// The leave answer's kind and reason when a tournament table is left (the client then sends
// its tournament end acknowledgement).
inline constexpr std::int8_t kTournamentResultKind = 1;
inline constexpr std::int8_t kTournamentEndReason = 10;

// One entrant: a player or a bot, their tournament money, where they sit and how they ended.
struct TournamentEntrant {
    bool bot = false;
    std::int32_t userNo = 0;
    std::string id;
    std::int64_t chips = 0;
    // The table (index into the director's tables) and its seat, -1 when not seated.
    int table = -1;
    int seat = -1;
    bool out = false;
    // 1 the winner; 0 while still in.
    int place = 0;
    std::int64_t prize = 0;
    // When a seated player was put out; the table sends them away if their client does not.
    TableTime outAt = 0;
};

// Runs the server's tournament: registration, random seating at tables of six, the first
// dealer, blind levels, eliminations, merges, the cut-offs to the semi-final and the final,
// and the end with the prizes. It owns the schedule; the tables play hands as ever, told
// only through the engine's hooks.
class TournamentDirector : public LobbyModes, private TableMode {
public:
    TournamentDirector(const TournamentSettings& settings, Lobby& lobby, TableHall& tables,
                       std::uint64_t seed);
    ~TournamentDirector() override;

    const TournamentSettings& Settings() const { return m_settings; }
    TournamentPhase Phase() const { return m_phase; }
    const std::vector<TournamentEntrant>& Entrants() const { return m_entrants; }
    // The entrants out so far, the best place first (the winner once it is over).
    std::vector<const TournamentEntrant*> Places() const;
    std::int64_t Pool() const;
    // The tables that still play.
    int OpenTables() const;
    // The entrants still in.
    int Remaining() const;

    // ---- Requests ----
    // PID_C2GAME_REQUEST_TOURNAMENT_ENTER: the player's state, in the status notice.
    void Enter(LobbyPlayer& player);
    // PID_C2GAME_REQUEST_TOURNAMENT_JOIN.
    void Join(LobbyPlayer& player);
    // PID_C2GAME_REQUEST_CHOOSE_DEALER from a seat of a tournament table.
    void ChooseDealer(LobbyPlayer& player);
    // PID_C2GAME_RESPOND_SUM_ROOM: the player is ready to move.
    void MergeAnswered(LobbyPlayer& player);
    // PID_C2GAME_NOTIFY_READY: the winner has seen the winner's notice.
    void WinnerReady(LobbyPlayer& player);
    // The player's state for the status notice.
    std::int8_t StateOf(const LobbyPlayer& player) const;

    // Runs what is due; when it next has something to do.
    std::optional<TableTime> Tick(TableTime now);

    // LobbyModes
    void FillJoinAnswer(const LobbyChannel& channel, char* body) const override;
    void FillUserRecord(const LobbyPlayer& player, CGameUserInfo& record) const override;
    int AdmitRoomJoin(const LobbyPlayer& player, const Room& room) const override;
    void FillExitAnswer(const LobbyPlayer& player, const Room& room,
                        unsigned char* body) const override;
    void AfterExit(LobbyPlayer& player) override;

    // How long the tables wait for the players' clients before they go on without them.
    static constexpr TableTime kClientWaitMs = 15000;
    // The break between a cut-off and the next round's seating.
    static constexpr TableTime kBreakMs = 5000;

private:
    struct TournamentTable;
    struct PendingMerge;

    // TableMode
    void OnHandStarted(HoldemTable& table) override;
    void OnHandFinished(HoldemTable& table, const CGameResultHDM& result) override;
    void OnPlaceLeft(HoldemTable& table, int place, std::int64_t chips) override;

    TournamentEntrant* EntrantOf(std::int32_t userNo);
    const TournamentEntrant* EntrantOf(std::int32_t userNo) const;
    int TableIndexOf(const HoldemTable& table) const;
    LobbyChannel* Channel() const;
    LobbyPlayer* PlayerOf(const TournamentEntrant& entrant) const;
    std::int32_t Ante() const;
    std::vector<int> PlayersPerTable() const;
    // The entrants still in, the most chips first, and the first six of such a ranking.
    std::vector<ChipCount> Ranked() const;
    std::vector<StandingRow> Leaders(const std::vector<ChipCount>& ranked) const;
    void SendTo(const TournamentEntrant& entrant, std::uint32_t id,
                const std::vector<unsigned char>& body) const;

    // Rounds (tournament_rounds.cpp).
    void Start(TableTime now);
    void SeatRound(TableTime now);
    void OpenTable(const std::array<int, 6>& seating, int number, TableTime now);
    void CloseTables();
    void CloseTable(TournamentTable& table);
    void DrawDealer(TournamentTable& table);
    void PutOut(std::vector<int> entrants, TableTime now);
    void SendAwayOut(TableTime now);
    void RaiseLevel(TableTime now);
    void CutOff(TableTime now);
    void AnnounceCut(const std::vector<ChipCount>& ranked, std::size_t advancing);
    bool AllHeldIdle() const;
    // The end (tournament_end.cpp).
    void CheckWinner(TableTime now);
    void PayOut();
    // Merges (tournament_merge.cpp).
    void CheckMerges(TableTime now);
    void RunMerge(TableTime now);
    void FinishMerge();
    void MoveEntrant(TournamentEntrant& entrant, TournamentTable& to);

    TournamentSettings m_settings;
    Lobby& m_lobby;
    TableHall& m_tables;
    TableRandom m_random;
    std::time_t m_wallStart;
    TournamentPhase m_phase = TournamentPhase::Registration;
    std::vector<TournamentEntrant> m_entrants;
    std::vector<std::unique_ptr<TournamentTable>> m_tableList;
    // The tables' clock at the first tick, at the start and at the phase's start.
    TableTime m_opened = -1;
    TableTime m_started = -1;
    TableTime m_phaseStart = 0;
    int m_level = 0;
    bool m_cutPending = false;
    // The next round is seated then, after a cut-off's break; -1 for none.
    TableTime m_reseatAt = -1;
    std::unique_ptr<PendingMerge> m_merge;
    // The winner's table once one entrant is left, when it was told, and whether it answered.
    int m_winnerTable = -1;
    TableTime m_winnerToldAt = 0;
    bool m_winnerReady = false;
    // Places moved or closed by the director itself, which are no entrant's leave.
    bool m_moving = false;
    int m_bots = 0;
};
