#pragma once
#include <optional>
#include <vector>

// One merge between hands: every player of table `from` moves to table `to`.
struct MergeMove {
    int from = -1;
    int to = -1;
};

// Which table breaks up, given the players at each table (a table of 0 is gone): the smallest
// table, when it has fewer than `mergeBelow` players or when the players fit at one table
// fewer, moves whole to the table with the fewest players that has room for all of them.
// Nothing when no table has to break up or no table can take its players.
std::optional<MergeMove> ChooseMerge(const std::vector<int>& players, int seatsPerTable,
                                     int mergeBelow);
