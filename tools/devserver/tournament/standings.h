#pragma once
#include <cstdint>
#include <vector>

// A player still in at a cut-off: who, and the chips that rank them.
struct ChipCount {
    int entrant = -1;
    std::int64_t chips = 0;
};

// The players in order of their chips, the most first; equal chips keep their given order.
std::vector<ChipCount> RankByChips(std::vector<ChipCount> players);

// The pool split by percentages (`shares`, the first place first): each place gets its share
// rounded down and the first place the rest, so that the prizes sum to the pool. Shares that
// do not sum to 100 are taken relative to their sum.
std::vector<std::int64_t> SplitPool(std::int64_t pool, const std::vector<int>& shares);
