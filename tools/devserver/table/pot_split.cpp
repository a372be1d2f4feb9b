/*
 * Turns the seats' stakes into pots and pays them out. TakeUncalledBet first lowers a stake nobody
 * matched, Build cuts the rest into layers with the seats that can win each, and SplitPots shares
 * every layer among its best scores. Status reduces the layers to the form the packets carry.
 * Nothing is kept between calls.
 */
#include "devserver/table/pot_split.h"

#include <algorithm>

namespace {

constexpr int kSeats = table_wire::kSeats;

bool Has(unsigned mask, int seat) {
    return (mask >> seat) & 1u;
}

}  // namespace

// Live stakes of 100, 300 and 300 with a folded 50 give levels 100 and 300: a pot of 350 for all
// three and one of 400 for the two larger stakes.
PotLayers PotLayers::Build(const std::int64_t (&putIn)[kSeats], unsigned live) {
    // The levels where pots part: every live seat's stake, lowest first.
    std::int64_t caps[kSeats + 1];
    int capCount = 0;
    for (int s = 0; s < kSeats; ++s) {
        if (!Has(live, s) || putIn[s] <= 0) continue;
        // Insertion into the sorted, distinct levels.
        int at = 0;
        while (at < capCount && caps[at] < putIn[s]) ++at;
        if (at < capCount && caps[at] == putIn[s]) continue;
        for (int k = capCount; k > at; --k) caps[k] = caps[k - 1];
        caps[at] = putIn[s];
        ++capCount;
    }
    std::int64_t highest = 0;
    for (std::int64_t stake : putIn) highest = std::max(highest, stake);
    // A folded seat may have put in more than any live one; this extra level catches that money,
    // which is why caps has one slot more than there are seats.
    if (capCount == 0 || caps[capCount - 1] < highest) caps[capCount++] = highest;

    PotLayers layers;
    std::int64_t below = 0;
    for (int c = 0; c < capCount; ++c) {
        Pot pot;
        for (int s = 0; s < kSeats; ++s) {
            // The part of the stake between the two levels: 0 for a stake below them, the full
            // step for one above.
            pot.amount += std::clamp(putIn[s], below, caps[c]) - below;
            if (Has(live, s) && putIn[s] >= caps[c]) pot.eligible |= 1u << s;
        }
        below = caps[c];
        if (pot.amount == 0) continue;
        Pot* last = layers.count > 0 ? &layers.pots[layers.count - 1] : nullptr;
        // Money no live seat can win joins the pot beneath it.
        if (last != nullptr && (pot.eligible == 0 || pot.eligible == last->eligible)) {
            last->amount += pot.amount;
        } else {
            layers.pots[layers.count++] = pot;
        }
    }
    return layers;
}

std::int64_t PotLayers::Total() const {
    std::int64_t total = 0;
    for (int p = 0; p < count; ++p) total += pots[p].amount;
    return total;
}

CPotStatusHDM PotLayers::Status() const {
    CPotStatusHDM status;
    status.status = count == 0 ? 0 : count == 1 ? 1 : 2;
    for (int p = 0; p < count; ++p) {
        // Pots beyond the last one shown are added to it. Later pots overwrite playerIndex, so a
        // seat ends with the highest it can win, counted from 1.
        const int shown = std::min(p, CPotStatusHDM::kPots - 1);
        status.potMoney[shown] += pots[p].amount;
        for (int s = 0; s < kSeats; ++s) {
            if (Has(pots[p].eligible, s)) status.playerIndex[s] = shown + 1;
        }
    }
    return status;
}

std::int64_t TakeUncalledBet(std::int64_t (&putIn)[kSeats], unsigned live, int& seat) {
    seat = -1;
    std::int64_t first = 0;
    std::int64_t second = 0;
    for (int s = 0; s < kSeats; ++s) {
        if (putIn[s] > first) {
            second = first;
            first = putIn[s];
            seat = s;
        } else if (putIn[s] > second) {
            second = putIn[s];
        }
    }
    // Stakes of 500, 200 and 200 return 300. A tie for the highest, or a folded seat holding it,
    // returns nothing.
    if (seat < 0 || first == second || !Has(live, seat)) {
        seat = -1;
        return 0;
    }
    putIn[seat] = second;
    return first - second;
}

void SplitPots(const PotLayers& layers, const int (&score)[kSeats], int dealer,
               std::int64_t (&won)[kSeats]) {
    for (std::int64_t& amount : won) amount = 0;
    for (int p = 0; p < layers.count; ++p) {
        const PotLayers::Pot& pot = layers.pots[p];
        unsigned winners = 0;
        int best = 0;
        for (int s = 0; s < kSeats; ++s) {
            if (!Has(pot.eligible, s)) continue;
            // The first eligible seat is taken whatever its score, since without a showdown all
            // scores are 0.
            if (winners == 0 || score[s] > best) {
                winners = 1u << s;
                best = score[s];
            } else if (score[s] == best) {
                winners |= 1u << s;
            }
        }
        const int shares = __builtin_popcount(winners);
        if (shares == 0) continue;
        std::int64_t odd = pot.amount % shares;
        // Odd chips go one each from the dealer's left: 101 between seats 0 and 5 with dealer 4
        // pays seat 5 51 and seat 0 50.
        for (int step = 1; step <= kSeats; ++step) {
            const int s = (dealer + step + kSeats) % kSeats;
            if (!Has(winners, s)) continue;
            won[s] += pot.amount / shares;
            if (odd > 0) {
                ++won[s];
                --odd;
            }
        }
    }
}
