/*
 * Finds what share of the wins each playing seat gets over every possible completion of the board,
 * by exact counting and not by sampling. CalcWinShares checks the cards, reduces each seat to rank
 * and suit sums and hands them to Enumeration with the mask of cards that can no longer come.
 * Enumeration collects the shares through ForEachRanks and AddShares, and CalcWinPercent turns
 * them into whole percents that add up to 100.
 */
#include "table/win_percent.h"

#include <algorithm>
#include <cstring>

#include "platform/trace.h"
#include "table/poker_score.h"

namespace {

// C(n, k) for the at most four cards of one rank.
constexpr std::int64_t RANK_CHOOSE[5][5] = {
    {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};

// A seat's cards in the two forms the scoring needs: a rank key to which drawn ranks can simply be
// added, and the same cards split by suit for flushes.
struct Seat {
    std::uint64_t rankKey;  // hole cards and board
    int suitCount[4];
    std::uint64_t suitBits[4];  // rank bits per suit, bit 0 the two
};

// Visits every multiset of `left` ranks that avail (cards left per rank) can give, with the
// number of card sets that have those ranks.
template <typename Visit>
void ForEachRanks(const int* avail, int rank, int left, std::uint64_t key, std::int64_t weight,
                  Visit& visit) {
    if (left == 0) {
        visit(key, weight);
        return;
    }
    // The ranks ran out with cards still to place, so this branch gives no run-out and is not
    // visited.
    if (rank == 13) return;
    // Taking c cards of a rank multiplies the weight by the ways to choose them: two of three
    // cards left count 3 times.
    for (int c = 0; c <= left && c <= avail[rank]; ++c)
        ForEachRanks(avail, rank + 1, left - c, key + c * CPokerScore::RankKey(rank),
                     weight * RANK_CHOOSE[avail[rank]][c], visit);
}

// Needs at least one seat. A negative weight takes back shares given earlier.
void AddShares(const int* scores, int seats, std::int64_t weight, std::int64_t* acc) {
    int best = scores[0];
    int tied = 1;
    for (int i = 1; i < seats; ++i) {
        if (scores[i] > best) {
            best = scores[i];
            tied = 1;
        } else if (scores[i] == best) {
            ++tied;
        }
    }
    // Dividing the unit first keeps shares proportional to weight: groups of 3 and 5 run-outs add
    // exactly what one group of 8 does. The corrections in AddFlushRunOuts rely on this to cancel
    // without a remainder.
    const std::int64_t share = weight * (WIN_SHARE_UNIT / tied);
    for (int i = 0; i < seats; ++i)
        if (scores[i] == best) acc[i] += share;
}

std::uint64_t RankKeyOfBits(std::uint64_t bits) {
    std::uint64_t key = 0;
    // Each round clears the lowest set bit, whose position is the rank.
    for (; bits; bits &= bits - 1) key += CPokerScore::RankKey(__builtin_ctzll(bits));
    return key;
}

// A flush needs five cards of a suit, at most two of them from the hole: at least three of the
// board's five, so at most one suit can give flushes on one complete board. Every run-out is
// first scored on ranks alone, grouped by the ranks it adds; then the run-outs that complete a
// flush for some seat are visited suit by suit, their cards of the other suits again grouped
// by rank, and their scores with the flushes replace those on ranks alone.
class Enumeration {
public:
    Enumeration(const Seat* seats, int count, std::uint64_t deadMask)
        : m_ps(CPokerScore::Get()), m_seats(seats), m_count(count) {
        for (int suit = 0; suit < 4; ++suit) {
            // Each suit has 16 bits of the mask, of which the low 13 are ranks; the inversion
            // turns dead cards into cards still to come.
            m_suitLeft[suit] = ~(deadMask >> (16 * suit)) & 0x1FFF;
            for (int r = 0; r < 13; ++r) m_rankLeft[r] += (m_suitLeft[suit] >> r) & 1;
        }
    }

    void Run(int missing, std::int64_t* acc, std::int64_t& runOuts) {
        auto byRanks = [&](std::uint64_t key, std::int64_t weight) {
            int scores[WIN_PERCENT_SEATS];
            for (int i = 0; i < m_count; ++i) scores[i] = m_ps.RankScore(m_seats[i].rankKey + key);
            AddShares(scores, m_count, weight, acc);
            // Run-outs are counted in this pass only, as the flush pass rescores the same ones.
            // Two seats on a flop leave 45 cards and so 990 run-outs, if no other cards are known.
            runOuts += weight;
        };
        ForEachRanks(m_rankLeft, 0, missing, 0, 1, byRanks);
        for (int suit = 0; suit < 4; ++suit) AddFlushes(suit, missing, acc);
    }

private:
    void AddFlushes(int suit, int missing, std::int64_t* acc) {
        int most = 0;
        for (int i = 0; i < m_count; ++i) most = std::max(most, m_seats[i].suitCount[suit]);
        // The fewest cards of the suit that give some seat a flush: a seat with four needs one,
        // and a seat that already has five needs none.
        const int need = std::max(5 - most, 0);
        if (need > missing) return;
        int otherLeft[13];
        // Cards of the suit are chosen through the subsets below, so they are taken out here lest
        // they be drawn twice.
        for (int r = 0; r < 13; ++r) otherLeft[r] = m_rankLeft[r] - ((m_suitLeft[suit] >> r) & 1);

        const std::uint64_t all = m_suitLeft[suit];
        std::uint64_t drawn = all;
        while (true) {
            const int inSuit = __builtin_popcountll(drawn);
            if (inSuit >= need && inSuit <= missing)
                AddFlushRunOuts(suit, drawn, inSuit, missing, otherLeft, acc);
            if (drawn == 0) break;
            // Steps down through all subsets of the suit's cards: from 101 to 100, 001 and 000.
            // The empty set is handled before the loop ends, since a flush already made needs no
            // further card.
            drawn = (drawn - 1) & all;
        }
    }

    void AddFlushRunOuts(int suit, std::uint64_t drawn, int inSuit, int missing,
                         const int* otherLeft, std::int64_t* acc) {
        const std::uint64_t drawnKey = RankKeyOfBits(drawn);
        int flush[WIN_PERCENT_SEATS];
        for (int i = 0; i < m_count; ++i) {
            const Seat& seat = m_seats[i];
            flush[i] = seat.suitCount[suit] + inSuit >= 5
                           ? m_ps.FlushScore(seat.suitBits[suit] | drawn)
                           : -1;
        }
        auto visit = [&](std::uint64_t key, std::int64_t weight) {
            int byRanks[WIN_PERCENT_SEATS];
            int actual[WIN_PERCENT_SEATS];
            for (int i = 0; i < m_count; ++i) {
                byRanks[i] = m_ps.RankScore(m_seats[i].rankKey + drawnKey + key);
                // The flush score can replace the other without a comparison: beside five suited
                // cards only two remain, too few for four of a kind or a full house.
                actual[i] = flush[i] >= 0 ? flush[i] : byRanks[i];
            }
            AddShares(actual, m_count, weight, acc);
            // Undoes what the rank pass gave these same run-outs, so each one counts once in the
            // end.
            AddShares(byRanks, m_count, -weight, acc);
        };
        ForEachRanks(otherLeft, 0, missing - inSuit, 0, 1, visit);
    }

    const CPokerScore& m_ps;
    const Seat* m_seats;
    int m_count;
    std::uint64_t m_suitLeft[4] = {};
    int m_rankLeft[13] = {};
};

}  // namespace

bool CalcWinShares(const CWinPercentInput& input, int knownCount, const int* knownCards,
                   CWinShares& out) {
    // Cleared before any check, so a refused input leaves zero shares.
    std::memset(&out, 0, sizeof out);
    const int board = input.nHoldCardNum;
    if (board < 0 || board > 5) return false;

    std::uint64_t dead = 0;
    auto takeCard = [&](int card) {
        // Refuses a card that is invalid or already taken, so a card dealt twice fails the whole
        // calculation.
        if (!IsValidCard(card) || (dead & CPokerScore::CardBit(card))) return false;
        dead |= CPokerScore::CardBit(card);
        return true;
    };
    Seat seats[WIN_PERCENT_SEATS] = {};
    int seatOf[WIN_PERCENT_SEATS];
    int count = 0;
    for (int b = 0; b < board; ++b)
        if (!takeCard(input.boardCards[b])) return false;
    for (int s = 0; s < WIN_PERCENT_SEATS; ++s) {
        if (!input.playing[s]) continue;
        Seat& seat = seats[count];
        // Playing seats are packed together for Enumeration; seatOf leads back to the table seat.
        seatOf[count++] = s;
        for (int h = 0; h < 2 + board; ++h) {
            const int card = h < 2 ? input.holeCards[s][h] : input.boardCards[h - 2];
            // Board cards were taken once above and are only added to each seat here; taking them
            // again would fail as duplicates.
            if (h < 2 && !takeCard(card)) return false;
            const int suit = GetCardShape(card);
            seat.rankKey += CPokerScore::CardKey(card) & CPokerScore::RANK_KEY_MASK;
            ++seat.suitCount[suit];
            seat.suitBits[suit] |= CPokerScore::CardBit(card) >> (16 * suit);
        }
    }
    // Other known cards are only removed from the deck, so invalid or repeated ones do no harm.
    for (int i = 0; i < knownCount && knownCards; ++i)
        if (IsValidCard(knownCards[i])) dead |= CPokerScore::CardBit(knownCards[i]);
    if (count == 0) return true;

    std::int64_t acc[WIN_PERCENT_SEATS] = {};
    Enumeration(seats, count, dead).Run(5 - board, acc, out.runOuts);
    for (int i = 0; i < count; ++i) out.share[seatOf[i]] = acc[i];
    return true;
}

void CWinPercent::CalcWinPercent(const CWinPercentInput& input, int knownCount,
                                 const int* knownCards, std::int16_t* percentOut) {
    // A complete board of five is not calculated here and leaves the last percents as they are.
    if (input.nHoldCardNum < 0 || input.nHoldCardNum > 4 || !percentOut) return;
    // The flop comes as three cards at once: a board of one or two is never shown.
    if (input.nHoldCardNum == 0 || input.nHoldCardNum >= 3) {
        CWinShares shares;
        if (!CalcWinShares(input, knownCount, knownCards, shares)) {
            plat::trace("CalcWinPercent: the seats' cards and the board are not distinct cards");
            return;
        }
        std::int64_t sum = 0;
        for (std::int64_t share : shares.share) sum += share;
        if (sum > 0 && shares.runOuts > 0) {
            int leader = 0;
            int total = 0;
            for (int s = 0; s < WIN_PERCENT_SEATS; ++s) {
                // The cast cuts the fraction off, so the percents can add up to less than 100.
                percentOut[s] = input.playing[s] ? static_cast<std::int16_t>(static_cast<int>(
                                                       static_cast<double>(shares.share[s]) /
                                                       static_cast<double>(sum) * 100.0))
                                                 : 0;
                total += percentOut[s];
                // On a tie the lower seat stays leader.
                if (percentOut[s] > percentOut[leader]) leader = s;
            }
            // The leader takes what the rounding lost: three equal seats get 33 each, and the
            // first becomes 34.
            percentOut[leader] = static_cast<std::int16_t>(percentOut[leader] + 100 - total);
            m_nWinPercentLeader = leader;
        }
    }
    // Also reached with a board of one or two, when percentOut still holds the caller's values. It
    // has to be at least as large as m_LastWinPercent.
    std::memcpy(m_LastWinPercent, percentOut, sizeof m_LastWinPercent);
}

// Clears what is displayed; m_LastWinPercent keeps its values.
void CWinPercent::ClearWinPercent() {
    std::memset(m_WinPercent, 0, sizeof m_WinPercent);
    m_nWinPercentLeader = 0;
    for (SeatDisplay& display : m_Display) display = {};
}
