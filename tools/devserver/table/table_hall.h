#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/lobby/lobby_room.h"
#include "devserver/table/table_bot.h"
#include "devserver/table/table_stakes.h"

class HoldemTable;
class Lobby;
class Session;

// How the server's tables play: the seed of every deck and bot, and the bots they seat.
struct TableSettings {
    std::uint64_t seed = 1;
    // Bots a table seats once a player sits down.
    int bots = 3;
    TableTime botThinkMs = 700;
    // A table of bots alone, watched by observers, waits this long between hands.
    TableTime botPauseMs = 3000;
    BotPlan botPlan = BotPlan::Styles;
};

// Every hold'em table of the server: it makes one for each room, runs their clocks and writes
// the hand trace the program tests read.
class TableHall {
public:
    using Clock = std::function<TableTime()>;

    TableHall();
    ~TableHall();
    TableHall(const TableHall&) = delete;
    TableHall& operator=(const TableHall&) = delete;

    void Configure(const TableSettings& settings) { m_settings = settings; }
    const TableSettings& Settings() const { return m_settings; }
    // Tests run the tables on their own clock.
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    TableTime Now() const { return m_clock(); }
    // One line per hand event; false when the file cannot be written.
    bool OpenTrace(const std::string& path);
    bool Tracing() const { return m_trace != nullptr; }
    void Trace(const std::string& line);

    // The table of a new room.
    std::unique_ptr<RoomTable> Make(Room& room, Lobby& lobby);
    // The table where the session has a place, or null.
    HoldemTable* TableOf(const Session& session, Lobby& lobby) const;
    // Runs what is due at every table; the milliseconds until the next, -1 for none.
    int Tick();
    // Something that runs on the tables' clock before the tables (a tournament's schedule):
    // it runs what is due and says when it is next due.
    using Ticker = std::function<std::optional<TableTime>(TableTime now)>;
    void AddTicker(Ticker ticker) { m_tickers.push_back(std::move(ticker)); }

private:
    friend class HoldemTable;
    void Forget(const HoldemTable* table);

    TableSettings m_settings;
    Clock m_clock;
    std::vector<HoldemTable*> m_tables;
    std::vector<Ticker> m_tickers;
    std::FILE* m_trace = nullptr;
};
