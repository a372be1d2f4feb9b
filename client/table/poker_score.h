#pragma once
#include <cstdint>

#include "table/poker_hand.h"

namespace poker_score_detail {

// Rank index 0 (two) to 12 (ace) of a valid card.
constexpr int RankIndex(int card) {
    const int r = card % 13;
    return r == 1 ? 12 : (r == 0 ? 13 : r) - 2;
}

struct CardTables {
    std::uint64_t key[53];
    std::uint64_t bit[53];
};

constexpr CardTables MakeCardTables() {
    CardTables t{};
    for (int card = 1; card <= 52; ++card) {
        const int suit = (card - 1) / 13;
        t.key[card] =
            (std::uint64_t{1} << (3 * RankIndex(card))) + (std::uint64_t{1} << (48 + 4 * suit));
        t.bit[card] = std::uint64_t{1} << (16 * suit + RankIndex(card));
    }
    return t;
}

inline constexpr CardTables CARD_TABLES = MakeCardTables();

}  // namespace poker_score_detail

// Score-only evaluation from precomputed tables: bit for bit the score of CalcPokerHand, in a
// few nanoseconds, for the enumerations of the win percentage. Hands are built card by card,
// so a board shared by every seat is added once.
class CPokerScore {
public:
    // Rank counts as octal digits (two in bits 0 to 2 ... ace in bits 36 to 38) and the suit
    // counts as nibbles from bit 48, each starting at 3 so that a fifth card of a suit sets the
    // nibble's top bit; the cards themselves as one bit each in 16-bit rows per suit.
    struct Hand {
        std::uint64_t key;
        std::uint64_t mask;
    };

    static constexpr std::uint64_t RANK_KEY_MASK = (std::uint64_t{1} << 39) - 1;
    static constexpr std::uint64_t FLUSH_BITS = std::uint64_t{0x8888} << 48;
    static constexpr Hand EMPTY_HAND = {std::uint64_t{0x3333} << 48, 0};

    // The tables, built on first use (about 40 ms); call it once at start-up so that no frame
    // waits for them.
    static const CPokerScore& Get() {
        static const CPokerScore tables;
        return tables;
    }

    // Adds a valid card that the hand does not hold yet; a hand holds at most seven cards.
    static Hand Add(Hand hand, int card) {
        return {hand.key + CardKey(card), hand.mask | CardBit(card)};
    }
    static std::uint64_t CardKey(int card) { return poker_score_detail::CARD_TABLES.key[card]; }
    static std::uint64_t CardBit(int card) { return poker_score_detail::CARD_TABLES.bit[card]; }
    // Octal rank digit of a rank index 0 (two) to 12 (ace).
    static std::uint64_t RankKey(int rankIndex) { return std::uint64_t{1} << (3 * rankIndex); }

    int Score(Hand hand) const {
        const std::uint64_t flush = hand.key & FLUSH_BITS;
        // Seven cards cannot hold a flush beside a full house or four cards, so a flush
        // decides alone.
        if (flush) return FlushScore(hand.mask >> (16 * ((__builtin_ctzll(flush) - 51) >> 2)));
        return RankScore(hand.key & RANK_KEY_MASK);
    }
    // Score of the ranks alone (no flush) of at most seven cards.
    int RankScore(std::uint64_t rankKey) const {
        const std::uint64_t bucket = (rankKey * HASH_BUCKET) >> (64 - BUCKET_BITS);
        const std::uint64_t slot = ((rankKey * HASH_SLOT) >> (64 - SLOT_BITS)) ^ m_displace[bucket];
        return m_classScore[m_slotClass[slot]];
    }
    // Score of five or more cards of one suit, from their rank bits (bit 0 the two).
    int FlushScore(std::uint64_t rankBits) const { return m_flushScore[rankBits & 0x1FFF]; }

private:
    static constexpr int BUCKET_BITS = 15;
    static constexpr int SLOT_BITS = 17;
    static constexpr std::uint64_t HASH_BUCKET = 0x9E3779B97F4A7C15ull;
    static constexpr std::uint64_t HASH_SLOT = 0xC2B2AE3D27D4EB4Full;

    CPokerScore();
    void BuildRankTable();
    void BuildFlushTable();

    std::uint16_t m_displace[1 << BUCKET_BITS];
    std::uint16_t m_slotClass[1 << SLOT_BITS];
    int m_classScore[1 << 14];
    int m_flushScore[1 << 13];
};

// The score of cards as CalcPokerHand gives it (cards that are no card, or repeat an earlier
// card, are skipped), on the tables for up to seven distinct cards.
inline int CalcPokerScore(int count, const int* cards) {
    CPokerScore::Hand hand = CPokerScore::EMPTY_HAND;
    // Bits added rather than or-ed: a repeated card carries into another bit.
    std::uint64_t bitSum = 0;
    int n = 0;
    for (int i = 0; cards && i < count; ++i) {
        // Slot 0 of the card tables adds nothing, so no card costs no branch.
        const bool valid = IsValidCard(cards[i]);
        const int card = valid ? cards[i] : 0;
        hand.key += CPokerScore::CardKey(card);
        hand.mask |= CPokerScore::CardBit(card);
        bitSum += CPokerScore::CardBit(card);
        n += valid;
    }
    if (n > 7 || bitSum != hand.mask) {
        int best[5];
        return CalcPokerHand(count, cards, best, nullptr, 0);
    }
    return CPokerScore::Get().Score(hand);
}
