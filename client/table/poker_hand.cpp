/*
 * Scores a set of cards and picks its best five. CalcPokerHand marks the cards in a grid of suits
 * and ranks, then runs the category checks in a fixed order until one gives a nonzero score, with
 * the high card as the last resort. A check that succeeds leaves its cards in `best` in the order
 * GetPokerString relies on to name the hand. The score holds the category from bit 24 up and the
 * ranks below, so scores compare by category first.
 */
#include "table/poker_hand.h"

#include <cstdio>
#include <cstring>

namespace {

// Indexed by GetCardNumber: 2 to 14 for real cards, 0 for an invalid one, which gives an empty
// name.
const char* const g_RankName[15] = {"",  "A", "2",  "3", "4", "5", "6", "7",
                                    "8", "9", "10", "J", "Q", "K", "A"};

// Working state of one evaluation. Column 1 holds the ace, columns 2 to 13 two to king.
struct PokerCards {
    // 1 where the card is held; the first index is the suit, and column 0 stays empty.
    unsigned char grid[4][14];
    int rankCount[14];
    // The chosen cards in naming order, 0 in an unused slot.
    int best[5];
    // Counts distinct valid cards, not the length of the input list.
    int cardCount;
};

// The ace is the one rank whose column differs; RankOfColumn is the way back.
int ColumnOf(int rank) {
    return rank == 14 ? 1 : rank;
}
int RankOfColumn(int column) {
    return column == 1 ? 14 : column;
}

// A null list gives an empty hand, and invalid cards are passed over, so cardCount can be smaller
// than count.
void SetPokerCards(PokerCards& pc, int count, const int* cards) {
    std::memset(&pc, 0, sizeof pc);
    for (int i = 0; cards && i < count; ++i) {
        const int card = cards[i];
        if (!IsValidCard(card)) continue;
        const int column = ColumnOf(GetCardNumber(card));
        const int suit = GetCardShape(card);
        // A repeated card is one card: counting it twice would make pairs out of nothing.
        if (pc.grid[suit][column]) continue;
        pc.grid[suit][column] = 1;
        ++pc.rankCount[column];
        ++pc.cardCount;
    }
}

int CountShapeCards(const PokerCards& pc, int suit) {
    int n = 0;
    for (int column = 0; column < 14; ++column) n += pc.grid[suit][column];
    return n;
}

bool IsUsedCard(int card, int n, const int* list) {
    for (int i = 0; i < n; ++i)
        if (list[i] == card) return true;
    return false;
}

bool IsFreeCard(const PokerCards& pc, int column, int suit, int n, const int* list) {
    return pc.grid[suit][column] && !IsUsedCard(MakeCard(RankOfColumn(column), suit), n, list);
}

// The highest card not among the first n of list, of any suit (suit -1) or of one suit;
// equal ranks go to the lower suit. 0 when there is none.
int GetKickerCard(const PokerCards& pc, int n, const int* list, int suit) {
    const int first = suit < 0 ? 0 : suit;
    const int last = suit < 0 ? 3 : suit;
    // The ace sits in column 1, outside the walk from king to two, so it has to be tried first.
    for (int s = first; s <= last; ++s)
        if (IsFreeCard(pc, 1, s, n, list)) return MakeCard(14, s);
    for (int column = 13; column >= 2; --column)
        for (int s = first; s <= last; ++s)
            if (IsFreeCard(pc, column, s, n, list)) return MakeCard(column, s);
    return 0;
}

int LowestSuitOf(const PokerCards& pc, int column) {
    for (int s = 0; s < 4; ++s)
        if (pc.grid[s][column]) return s;
    return -1;
}

// Rank nibbles of the first n best cards, highest first.
int RankPart(const PokerCards& pc, int n) {
    int part = 0;
    // Ranks up to 14 fit a nibble: A K 9 5 2 gives 0xED952, and five cards take 20 bits, clear of
    // the category. Fewer cards give fewer nibbles, so ranks compare properly only between hands
    // with the same n.
    for (int i = 0; i < n; ++i) part = part * 16 + GetCardNumber(pc.best[i]);
    return part;
}

int MakeScore(int category, int rankPart) {
    return (category << 24) | rankPart;
}

// Fills the free slots from placed on with kickers while cards and slots remain.
int FillKickers(PokerCards& pc, int placed) {
    // While placed is below cardCount a free card remains, so the search cannot come back with 0.
    // Passing placed as the list length keeps the cards already chosen from being picked again.
    while (placed < pc.cardCount && placed < 5) {
        pc.best[placed] = GetKickerCard(pc, placed, pc.best, -1);
        ++placed;
    }
    return placed;
}

// Walks ranks from the ace down to the ace again (the five-high end); suitOf gives the card
// used for a column or -1. Returns true with the run in best when five follow each other.
template <typename SuitOf>
bool FindRun(PokerCards& pc, SuitOf suitOf) {
    int length = 0;
    int previous = 0;
    // The ace is tried as 14 here and met again as column 1 at the end, so it can open A K Q J 10
    // or close 5 4 3 2 A.
    const int aceSuit = suitOf(1);
    if (aceSuit >= 0) {
        pc.best[0] = MakeCard(14, aceSuit);
        previous = 14;
        length = 1;
    }
    for (int column = 13; column >= 1; --column) {
        const int suit = suitOf(column);
        if (suit < 0) continue;
        // A gap restarts the run at slot 0 with this card. For A K J 10 9 8 7 the ace and king are
        // dropped at the jack, and J to 7 completes the five. Walking downwards makes the first
        // full run the highest one.
        if (length == 0 || column != previous - 1) length = 0;
        pc.best[length++] = MakeCard(RankOfColumn(column), suit);
        previous = column;
        if (length == 5) return true;
    }
    return false;
}

int CheckStraightFlush(PokerCards& pc) {
    if (pc.cardCount < 5) return 0;
    for (int suit = 0; suit < 4; ++suit) {
        // Each suit is searched on its own, so a straight of mixed suits beside a flush does not
        // count.
        if (CountShapeCards(pc, suit) < 5) continue;
        const bool found =
            FindRun(pc, [&](int column) { return pc.grid[suit][column] ? suit : -1; });
        if (found) {
            // Only a run from the ace down has the ace in slot 0. The five-high run starts with
            // the 5 and scores 0x5432E, below the six-high 0x65432.
            const int category =
                GetCardNumber(pc.best[0]) == 14 ? POKER_ROYAL_STRAIGHT_FLUSH : POKER_STRAIGHT_FLUSH;
            return MakeScore(category, RankPart(pc, 5));
        }
    }
    return 0;
}

// Places the cards of one column in suit order from slot at, at most limit of them.
int PlaceColumn(PokerCards& pc, int column, int at, int limit) {
    for (int s = 0; s < 4 && limit > 0; ++s) {
        if (!pc.grid[s][column]) continue;
        pc.best[at++] = MakeCard(RankOfColumn(column), s);
        --limit;
    }
    return at;
}

// The column whose count test passes, the ace first, then king down to two; 0 for none.
template <typename Test>
int FindColumn(Test test) {
    if (test(1)) return 1;
    for (int column = 13; column >= 2; --column)
        if (test(column)) return column;
    return 0;
}

int CheckFourCards(PokerCards& pc) {
    if (pc.cardCount < 4) return 0;
    const int quad = FindColumn([&](int c) { return pc.rankCount[c] == 4; });
    if (quad == 0) return 0;
    PlaceColumn(pc, quad, 0, 4);
    // The quad's rank takes bits 16 to 19 and the kicker the lowest nibble: four kings with an ace
    // give 0xD000E. With just four cards there is no kicker and the last slot stays 0.
    int score = MakeScore(POKER_FOUR_CARDS, RankOfColumn(quad) << 16);
    if (pc.cardCount > 4) {
        pc.best[4] = GetKickerCard(pc, 4, pc.best, -1);
        score |= GetCardNumber(pc.best[4]);
    }
    return score;
}

int CheckFullHouse(PokerCards& pc) {
    if (pc.cardCount < 5) return 0;
    const int triple = FindColumn([&](int c) { return pc.rankCount[c] == 3; });
    if (triple == 0) return 0;
    // A second triple may serve as the pair, and PlaceColumn then takes just two of its cards.
    // Three kings and three nines give 0xD0900.
    const int pair = FindColumn([&](int c) { return c != triple && pc.rankCount[c] >= 2; });
    if (pair == 0) return 0;
    PlaceColumn(pc, triple, 0, 3);
    PlaceColumn(pc, pair, 3, 2);
    return MakeScore(POKER_FULL_HOUSE, (RankOfColumn(triple) << 16) | (RankOfColumn(pair) << 8));
}

int CheckFlush(PokerCards& pc) {
    if (pc.cardCount < 5) return 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (CountShapeCards(pc, suit) < 5) continue;
        // Giving the suit limits the kicker search to the flush; at least five cards of it are
        // held, so every slot is filled.
        for (int i = 0; i < 5; ++i) pc.best[i] = GetKickerCard(pc, i, pc.best, suit);
        return MakeScore(POKER_FLUSH, RankPart(pc, 5));
    }
    return 0;
}

int CheckStraight(PokerCards& pc) {
    if (pc.cardCount < 5) return 0;
    // One card for each rank is enough, so pairs inside the run do not break it; the lowest suit
    // is taken.
    if (!FindRun(pc, [&](int column) { return LowestSuitOf(pc, column); })) return 0;
    return MakeScore(POKER_STRAIGHT, RankPart(pc, 5));
}

int CheckTriple(PokerCards& pc) {
    if (pc.cardCount < 3) return 0;
    const int triple = FindColumn([&](int c) { return pc.rankCount[c] == 3; });
    if (triple == 0) return 0;
    // Three nines with an ace and a seven become 9 9 9 A 7, or 0x999E7.
    const int placed = FillKickers(pc, PlaceColumn(pc, triple, 0, 3));
    return MakeScore(POKER_TRIPLE, RankPart(pc, placed));
}

int CheckPair(PokerCards& pc) {
    if (pc.cardCount < 2) return 0;
    int pairs = 0;
    int placed = 0;
    // Exact counts of two are enough, because CalcPokerHand tries the checks for three and four of
    // a rank first. The ace pair leads here since the loop below stops at column 2.
    if (pc.rankCount[1] == 2) {
        placed = PlaceColumn(pc, 1, placed, 2);
        ++pairs;
    }
    // A third pair stays for the kicker search.
    for (int column = 13; column >= 2 && pairs < 2; --column) {
        if (pc.rankCount[column] != 2) continue;
        placed = PlaceColumn(pc, column, placed, 2);
        ++pairs;
    }
    if (pairs == 0) return 0;
    // K K 9 9 4 4 A keeps both higher pairs and takes the ace, not a four, as the fifth card:
    // 0xDD99E.
    placed = FillKickers(pc, placed);
    return MakeScore(pairs == 2 ? POKER_TWO_PAIR : POKER_ONE_PAIR, RankPart(pc, placed));
}

int CheckHighCard(PokerCards& pc) {
    // An empty hand gives the bare category and leaves `best` all zero.
    return MakeScore(POKER_HIGH_CARD, RankPart(pc, FillKickers(pc, 0)));
}

}  // namespace

int GetCardNumber(int card) {
    if (!IsValidCard(card)) return 0;
    // Each suit is a block of 13 starting with its ace: card 14 leaves 1 and is an ace, card 26
    // leaves 0 and is a king.
    const int r = card % 13;
    return r == 0 ? 13 : r == 1 ? 14 : r;
}

int GetCardShape(int card) {
    const int suit = (card - 1) / 13;
    // Numbers outside the four blocks fall back to suit 0, so the result is always 0 to 3.
    return suit < 0 || suit > 3 ? 0 : suit;
}

// Takes ranks 2 to 14 and undoes the two getters: the ace of suit 2 is 27, its king 39.
int MakeCard(int rank, int suit) {
    return rank == 14 ? suit * 13 + 1 : rank + suit * 13;
}

void GetCardNumberString(int card, char* out) {
    // The buffer must hold 3 bytes, enough for "10" and its NUL; an invalid card gives an empty
    // string.
    std::snprintf(out, 3, "%s", g_RankName[GetCardNumber(card)]);
}

int CalcPokerHand(int count, const int* cards, int* best5, char* name, int shortForm) {
    PokerCards pc;
    SetPokerCards(pc, count, cards);
    // The order is part of the logic: later checks do not rule out stronger hands themselves, so
    // CheckTriple would also accept a full house.
    int (*const checks[])(PokerCards&) = {CheckStraightFlush, CheckFourCards, CheckFullHouse,
                                          CheckFlush,         CheckStraight,  CheckTriple,
                                          CheckPair};
    int score = 0;
    for (auto check : checks) {
        score = check(pc);
        if (score != 0) break;
        // A failed test may have left a partial run behind.
        std::memset(pc.best, 0, sizeof pc.best);
    }
    if (score == 0) score = CheckHighCard(pc);
    GetPokerString(score, pc.best, name, shortForm);
    // The caller may pass null for best5; otherwise it receives all five slots, with 0 where the
    // hand had too few cards.
    if (best5) std::memcpy(best5, pc.best, sizeof pc.best);
    return score;
}

void GetPokerString(int score, const int* best5, char* name, int shortForm) {
    if (!name) return;
    // Emptied first, so a missing list, an invalid first card or an unknown category yields an
    // empty name.
    name[0] = '\0';
    const int category = score >> 24;
    if (!best5 || !IsValidCard(best5[0]) || category < 0 || category > 9) return;
    auto rank = [&](int slot) { return g_RankName[GetCardNumber(best5[slot])]; };
    // Works on the remainder of 13, where an ace is 1 and a king 0, not on the rank that `rank`
    // uses.
    auto isRank = [&](int slot, int mod) { return best5[slot] % 13 == mod; };
    // Straights name the five-high end when a two and then the ace close the run.
    const bool fiveHigh = isRank(4, 1) && isRank(3, 2);
    switch (category) {
        case POKER_ROYAL_STRAIGHT_FLUSH:
            std::snprintf(name, POKER_NAME_SIZE, "Royal Straight Flush");
            break;
        case POKER_STRAIGHT_FLUSH:
            if (shortForm || fiveHigh)
                std::snprintf(name, POKER_NAME_SIZE, "Straight Flush");
            else
                std::snprintf(name, POKER_NAME_SIZE, "Straight Flush[%s]", rank(0));
            break;
        case POKER_FOUR_CARDS:
            std::snprintf(name, POKER_NAME_SIZE, "%s Four Cards", rank(0));
            break;
        case POKER_FULL_HOUSE:
            if (shortForm)
                std::snprintf(name, POKER_NAME_SIZE, "%s Full House", rank(0));
            else
                std::snprintf(name, POKER_NAME_SIZE, "%s,%s Full House", rank(0), rank(3));
            break;
        case POKER_FLUSH:
            std::snprintf(name, POKER_NAME_SIZE, "Flush[%s]", rank(0));
            break;
        case POKER_STRAIGHT:
            // In the long form A K Q J 10 is named "Mountain", the five-high run plain "Straight",
            // and a nine-high run "Straight[9]".
            if (shortForm)
                std::snprintf(name, POKER_NAME_SIZE, "Straight");
            else if (isRank(0, 1) && isRank(1, 0))
                std::snprintf(name, POKER_NAME_SIZE, "Mountain");
            else if (fiveHigh)
                std::snprintf(name, POKER_NAME_SIZE, "Straight");
            else
                std::snprintf(name, POKER_NAME_SIZE, "Straight[%s]", rank(0));
            break;
        case POKER_TRIPLE:
            std::snprintf(name, POKER_NAME_SIZE, "%s Triple", rank(0));
            break;
        case POKER_TWO_PAIR:
            // Slots 0 and 2 open the higher and the lower pair, as CheckPair places them.
            std::snprintf(name, POKER_NAME_SIZE, "%s,%s Two Pair", rank(0), rank(2));
            break;
        case POKER_ONE_PAIR:
            std::snprintf(name, POKER_NAME_SIZE, "%s One Pair", rank(0));
            break;
        default:
            std::snprintf(name, POKER_NAME_SIZE, "%s High", rank(0));
            break;
    }
}
