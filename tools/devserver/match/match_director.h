#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "devserver/lobby/lobby_modes.h"
#include "devserver/match/match_settings.h"
#include "devserver/table/holdem_table.h"
#include "devserver/table/table_random.h"

class Lobby;
class TableHall;
struct LobbyPlayer;

// How one match ended: who went out in which order, and who won.
struct MatchRecord {
    int roomNumber = 0;
    std::vector<std::int32_t> outOrder;
    std::int32_t winner = 0;
    std::int64_t prize = 0;
};

// Match games in the lobby's match-game rooms (room option 0x04): six seats entered for a
// fee inside the entry window; when a room is full, or the window closes with two players or
// more, its match is counted in, the first dealer drawn, the blinds raised on the clock,
// busted seats sent out, and the last player paid the match money.
class MatchDirector : public LobbyModes, private TableMode {
public:
    // The match-game status (6402000): the window open with the minutes left, and the start.
    static constexpr std::int32_t kWindowOpen = 1;
    static constexpr std::int32_t kMatchStart = 2;
    // The leave answer's reasons: a busted seat, the runner-up, and the winner.
    static constexpr std::int8_t kReasonBusted = 21;
    static constexpr std::int8_t kReasonRunnerUp = 22;
    static constexpr std::int8_t kReasonWinner = 20;
    // How long the start count waits for the players' clients.
    static constexpr TableTime kClientWaitMs = 15000;
    // The winner stays at the table this long after the match money.
    static constexpr TableTime kWinnerStayMs = 5000;

    MatchDirector(const MatchSettings& settings, Lobby& lobby, TableHall& tables,
                  std::uint64_t seed);
    ~MatchDirector() override;

    const MatchSettings& Settings() const { return m_settings; }
    bool WindowOpen(TableTime now) const;
    // Minutes left in the entry window, rounded up; 0 once it has closed.
    int MinutesLeft(TableTime now) const;
    const std::vector<MatchRecord>& Finished() const { return m_finished; }
    // Matches under way (counting or playing).
    int Running() const;

    // ---- Requests ----
    // PID_C2GAME_REQUEST_MATCH_GAME_JOIN: a seat in a match room, or the refusal -48.
    void Join(LobbyPlayer& player);
    // PID_C2GAME_NOTIFY_MATCH_START_COUNT_END from a seat of a match room.
    void StartCountEnded(LobbyPlayer& player);
    // PID_C2GAME_NOTIFY_MATCH_CONFIRM: taken, nothing follows.
    void Confirmed(LobbyPlayer& player);

    std::optional<TableTime> Tick(TableTime now);

    // LobbyModes
    void FillJoinAnswer(const LobbyChannel& channel, char* body) const override;
    int AdmitRoomJoin(const LobbyPlayer& player, const Room& room) const override;
    void FillExitAnswer(const LobbyPlayer& player, const Room& room,
                        unsigned char* body) const override;

private:
    struct MatchTable;

    // TableMode
    void OnResultReady(HoldemTable& table, CGameResultHDM& result) override;
    void OnHandFinished(HoldemTable& table, const CGameResultHDM& result) override;
    void OnPlaceLeft(HoldemTable& table, int place, std::int64_t chips) override;

    void FindRooms(TableTime now);
    MatchTable* TableOf(const HoldemTable& table) const;
    MatchTable* TableOfRoom(const Room* room) const;
    void SendToLobby(const std::vector<unsigned char>& body) const;
    void Announce(TableTime now);
    void OpenEntry(MatchTable& match);
    void StartCount(MatchTable& match, TableTime now);
    void DrawDealer(MatchTable& match, TableTime now);
    void RaiseBlinds(MatchTable& match, TableTime now);
    void SendAwayBusted(MatchTable& match, TableTime now);
    void Finish(MatchTable& match, int winnerSeat, TableTime now);
    // Seats still in the match: occupied with enough chips for the next hand.
    static int SeatsIn(const HoldemTable& table);

    MatchSettings m_settings;
    Lobby& m_lobby;
    TableHall& m_tables;
    TableRandom m_random;
    std::vector<std::unique_ptr<MatchTable>> m_matches;
    std::vector<MatchRecord> m_finished;
    TableTime m_opened = -1;
    int m_minutesAnnounced = -1;
    bool m_startAnnounced = false;
    bool m_moving = false;
    int m_bots = 0;
};
