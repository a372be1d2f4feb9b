/*
 * Finds the smallest table still in play, decides whether it must break up, then looks for the
 * emptiest table that can take all its players.
 */
#include "devserver/tournament/merge_choice.h"

std::optional<MergeMove> ChooseMerge(const std::vector<int>& players, int seatsPerTable,
                                     int mergeBelow) {
    int total = 0;
    int tables = 0;
    int smallest = -1;
    for (std::size_t t = 0; t < players.size(); ++t) {
        if (players[t] <= 0) continue;
        total += players[t];
        ++tables;
        // On a tie the lower index stays, so the same counts always give the same merge.
        if (smallest < 0 || players[t] < players[static_cast<std::size_t>(smallest)]) {
            smallest = static_cast<int>(t);
        }
    }
    if (tables < 2) return std::nullopt;
    const int moving = players[static_cast<std::size_t>(smallest)];
    const bool fitsFewer = total <= seatsPerTable * (tables - 1);
    if (moving >= mergeBelow && !fitsFewer) return std::nullopt;
    int to = -1;
    for (std::size_t t = 0; t < players.size(); ++t) {
        if (static_cast<int>(t) == smallest || players[t] <= 0) continue;
        // With 3, 5 and 4 players at six seats, all 12 fit two tables, yet neither can take 3
        // more: no merge.
        if (players[t] + moving > seatsPerTable) continue;
        if (to < 0 || players[t] < players[static_cast<std::size_t>(to)]) to = static_cast<int>(t);
    }
    if (to < 0) return std::nullopt;
    return MergeMove{smallest, to};
}
