#include "devserver/tournament/seating.h"

#include <algorithm>
#include <numeric>

std::vector<TableSeating> SeatAtRandom(int entrants, int seatsPerTable, TableRandom& random) {
    std::vector<TableSeating> tables;
    const int seats = std::clamp(seatsPerTable, 1, 6);
    if (entrants <= 0) return tables;
    std::vector<int> order(static_cast<std::size_t>(entrants));
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates with the table's own stream, so that a seed fixes the seating.
    for (int i = entrants - 1; i > 0; --i) std::swap(order[i], order[random.Below(i + 1)]);
    const int tableCount = (entrants + seats - 1) / seats;
    tables.resize(static_cast<std::size_t>(tableCount));
    std::vector<std::vector<int>> players(tables.size());
    // Dealt round the tables like cards, so that no two differ by more than one player.
    for (int i = 0; i < entrants; ++i) players[i % tableCount].push_back(order[i]);
    for (int t = 0; t < tableCount; ++t) {
        tables[t].fill(-1);
        std::vector<int> free(static_cast<std::size_t>(seats));
        std::iota(free.begin(), free.end(), 0);
        for (int player : players[t]) {
            const int pick = random.Below(static_cast<int>(free.size()));
            tables[t][free[pick]] = player;
            free.erase(free.begin() + pick);
        }
    }
    return tables;
}
