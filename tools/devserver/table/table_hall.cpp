/*
 * Keeps plain pointers to the tables it makes, while each table belongs to whoever holds the
 * pointer that Make returns. A table has to go through Forget before it dies, since TableOf and
 * Tick follow every pointer in the list. Tick runs the tickers first, then the tables, and works
 * out the wait from what is due afterwards.
 */
#include "devserver/table/table_hall.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "devserver/lobby/lobby.h"
#include "devserver/table/holdem_table.h"

TableHall::TableHall() {
    const auto start = std::chrono::steady_clock::now();
    m_clock = [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
}

TableHall::~TableHall() {
    if (m_trace != nullptr) std::fclose(m_trace);
}

bool TableHall::OpenTrace(const std::string& path) {
    m_trace = std::fopen(path.c_str(), "w");
    return m_trace != nullptr;
}

void TableHall::Trace(const std::string& line) {
    if (m_trace == nullptr) return;
    std::fputs(line.c_str(), m_trace);
    std::fputc('\n', m_trace);
    // Written before the packet it describes goes out, so a reader never waits for it.
    std::fflush(m_trace);
}

std::unique_ptr<RoomTable> TableHall::Make(Room& room, Lobby& lobby) {
    auto table = std::make_unique<HoldemTable>(room, *this, lobby);
    m_tables.push_back(table.get());
    return table;
}

void TableHall::Forget(const HoldemTable* table) {
    std::erase(m_tables, table);
}

HoldemTable* TableHall::TableOf(const Session& session, Lobby& lobby) const {
    Room* room = lobby.RoomOf(session);
    if (room == nullptr) return nullptr;
    for (HoldemTable* table : m_tables) {
        if (&table->TableRoom() == room) return table;
    }
    return nullptr;
}

int TableHall::Tick() {
    const TableTime now = Now();
    TableTime next = std::numeric_limits<TableTime>::max();
    for (const Ticker& ticker : m_tickers) {
        if (std::optional<TableTime> due = ticker(now)) next = std::min(next, *due);
    }
    // A table may close its room, and with it itself, while it runs.
    const std::vector<HoldemTable*> tables = m_tables;
    for (HoldemTable* table : tables) {
        // Only the pointer's value is compared here, so a table destroyed by an earlier one's Tick
        // is skipped without being touched.
        if (std::find(m_tables.begin(), m_tables.end(), table) == m_tables.end()) continue;
        table->Tick(now);
    }
    // Deadlines are read after every table has run, and from the live list, so closed tables no
    // longer count.
    for (const HoldemTable* table : m_tables) {
        if (std::optional<TableTime> due = table->NextDeadline()) next = std::min(next, *due);
    }
    if (next == std::numeric_limits<TableTime>::max()) return -1;
    // An overdue deadline gives 0, and one 90000 ms away gives 60000, which also keeps the value
    // within an int.
    return static_cast<int>(std::clamp<TableTime>(next - now, 0, 60000));
}
