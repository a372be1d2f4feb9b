/*
 * Fills the lookup tables that answer hand scores without evaluating cards. CalcPokerHand scores
 * one sample hand for each combination of ranks and for each set of five or more ranks in one
 * suit, and the results go into a hash table and a plain array. RankScore and FlushScore then only
 * read them. All of this runs in the constructor, while Get() is still initialising its static
 * object, so CalcPokerHand must not itself use Get().
 */
#include "table/poker_score.h"

#include <algorithm>
#include <vector>

namespace {

// A rank combination as the octal digits of a hand's key, with its score. Two twos and an ace give
// 2 + (1 << 36).
struct RankEntry {
    std::uint64_t rankKey;
    int score;
};

// Every rank multiset of at most seven cards, scored by CalcPokerHand on cards whose suits are
// spread so that no flush can form.
void CollectRankEntries(int rankIndex, int left, int (&counts)[13], std::vector<RankEntry>& out) {
    // All 13 counts are chosen, so build one real hand. Each card takes the least used suit its
    // rank does not hold yet: seven different ranks get suits 0, 1, 2, 3, 0, 1, 2.
    if (rankIndex == 13) {
        int cards[7];
        int n = 0;
        int suitUse[4] = {};
        std::uint64_t key = 0;
        for (int r = 0; r < 13; ++r) {
            bool used[4] = {};
            for (int k = 0; k < counts[r]; ++k) {
                int suit = -1;
                for (int s = 0; s < 4; ++s)
                    if (!used[s] && (suit < 0 || suitUse[s] < suitUse[suit])) suit = s;
                used[suit] = true;
                ++suitUse[suit];
                cards[n++] = MakeCard(r + 2, suit);
            }
            key += counts[r] * CPokerScore::RankKey(r);
        }
        int best[5];
        out.push_back({key, CalcPokerHand(n, cards, best, nullptr, 0)});
        return;
    }
    // At most four cards of a rank and seven in all; smaller totals, down to no card, are entered
    // too.
    for (int c = 0; c <= 4 && c <= left; ++c) {
        counts[rankIndex] = c;
        CollectRankEntries(rankIndex + 1, left - c, counts, out);
    }
    counts[rankIndex] = 0;
}

}  // namespace

// Zeroed first, because neither builder writes all entries: slots without a key and rank sets
// under five cards stay 0.
CPokerScore::CPokerScore() : m_displace{}, m_slotClass{}, m_classScore{}, m_flushScore{} {
    BuildRankTable();
    BuildFlushTable();
}

// A perfect hash of the rank keys: each bucket of keys gets the displacement that sends all
// of its keys to free slots.
void CPokerScore::BuildRankTable() {
    std::vector<RankEntry> entries;
    int counts[13] = {};
    CollectRankEntries(0, 7, counts, entries);

    // Slots hold a 16-bit index into the sorted distinct scores instead of the score itself. The
    // distinct scores have to fit the 16384 entries of m_classScore.
    std::vector<int> scores;
    for (const RankEntry& e : entries) scores.push_back(e.score);
    std::sort(scores.begin(), scores.end());
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    std::copy(scores.begin(), scores.end(), m_classScore);

    std::vector<std::vector<const RankEntry*>> buckets(1 << BUCKET_BITS);
    // The same multiplier and shift as in RankScore; a change to one must be made in both.
    for (const RankEntry& e : entries)
        buckets[(e.rankKey * HASH_BUCKET) >> (64 - BUCKET_BITS)].push_back(&e);
    std::vector<int> order(buckets.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Largest buckets first, while most slots are free. Empty buckets end up last, which lets the
    // loop below stop at the first one.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return buckets[a].size() > buckets[b].size(); });

    std::vector<bool> taken(1 << SLOT_BITS);
    std::vector<std::uint64_t> slots;
    for (int b : order) {
        if (buckets[b].empty()) break;
        for (std::uint32_t d = 0; d <= 0xFFFF; ++d) {
            slots.clear();
            bool fits = true;
            for (const RankEntry* e : buckets[b]) {
                const std::uint64_t s = ((e->rankKey * HASH_SLOT) >> (64 - SLOT_BITS)) ^ d;
                // A slot may clash with an earlier bucket or with a key of this one. Slots are
                // marked taken only once the whole bucket fits, so a failed displacement leaves
                // nothing to undo.
                if (taken[s] || std::find(slots.begin(), slots.end(), s) != slots.end()) {
                    fits = false;
                    break;
                }
                slots.push_back(s);
            }
            if (!fits) continue;
            m_displace[b] = static_cast<std::uint16_t>(d);
            for (std::size_t i = 0; i < slots.size(); ++i) {
                taken[slots[i]] = true;
                const int score = buckets[b][i]->score;
                m_slotClass[slots[i]] = static_cast<std::uint16_t>(
                    std::lower_bound(scores.begin(), scores.end(), score) - scores.begin());
            }
            break;
        }
    }
}

void CPokerScore::BuildFlushTable() {
    // The index is one suit's row of card bits, bit 0 the two: 0x1F00 is ten to ace. Suit 0 serves
    // for all four, since Score shifts the flush suit's row down first.
    for (int bits = 0; bits < (1 << 13); ++bits) {
        if (__builtin_popcount(bits) < 5) continue;
        int cards[13];
        int n = 0;
        for (int r = 0; r < 13; ++r)
            if (bits & (1 << r)) cards[n++] = MakeCard(r + 2, 0);
        int best[5];
        m_flushScore[bits] = CalcPokerHand(n, cards, best, nullptr, 0);
    }
}
