/*
 * Orders players by chips and divides a prize pool so that the prizes add up to it exactly.
 */
#include "devserver/tournament/standings.h"

#include <algorithm>
#include <numeric>

std::vector<ChipCount> RankByChips(std::vector<ChipCount> players) {
    // The stable sort leaves players with equal chips in the order they came in.
    std::stable_sort(players.begin(), players.end(),
                     [](const ChipCount& a, const ChipCount& b) { return a.chips > b.chips; });
    return players;
}

std::vector<std::int64_t> SplitPool(std::int64_t pool, const std::vector<int>& shares) {
    std::vector<std::int64_t> prizes(shares.size(), 0);
    const std::int64_t sum =
        std::accumulate(shares.begin(), shares.end(), std::int64_t{0},
                        [](std::int64_t a, int b) { return a + (b > 0 ? b : 0); });
    if (prizes.empty() || pool <= 0 || sum <= 0) {
        // Without a positive share the first place takes the whole pool.
        if (!prizes.empty() && pool > 0) prizes[0] = pool;
        return prizes;
    }
    std::int64_t given = 0;
    for (std::size_t i = 1; i < shares.size(); ++i) {
        // Divided first: the pool times a share could overflow.
        const std::int64_t share = shares[i] > 0 ? shares[i] : 0;
        prizes[i] = pool / sum * share + pool % sum * share / sum;
        given += prizes[i];
    }
    // The first prize absorbs the rounding: 1000 by shares 3, 2, 2 gives 285 twice, leaving 430.
    prizes[0] = pool - given;
    return prizes;
}
