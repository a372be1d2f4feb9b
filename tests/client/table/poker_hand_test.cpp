/*
 * Checks the poker evaluator and the fast scorer against fixed expectations and against each
 * other. CalcPokerHand is first pinned by named hands that give its score, best five cards and
 * names, then by input that holds no valid card. After that it serves as the reference for
 * CPokerScore and CalcPokerScore, over every five-card hand, random six- and seven-card hands and
 * seven-card hands of two suits. A score holds the category from bit 24 up and card numbers as hex
 * digits below, so scores compare as plain integers.
 */
#include "table/poker_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "table/poker_score.h"

namespace {

// Spades 1-13, hearts 14-26, diamonds 27-39, clubs 40-52 by the card numbering.
struct NamedCase {
    std::vector<int> cards;
    // The ace counts as 14, or E. 0x050EDB97 is category 5 with A, K, J, 9, 7. Short hands fill
    // the low digits, so a lone pair of aces is 0x010000EE, and a full house stores only its two
    // numbers.
    int score;
    std::vector<int> best;  // empty: not checked
    const char* longName;
    const char* shortName;
};

TEST(PokerHand, NamedCases) {
    // Several hands hold more than five useful cards. Three kings and three queens make a full
    // house with two of the queens; of three pairs, the lowest gives only its queen as the fifth
    // card; seven spades keep the five highest. In 5-4-3-2-A the ace comes last.
    const NamedCase cases[] = {
        {{1, 13, 12, 11, 10, 20, 30},
         0x090EDCBA,
         {1, 13, 12, 11, 10},
         "Royal Straight Flush",
         "Royal Straight Flush"},
        {{5, 4, 3, 2, 1}, 0x0805432E, {5, 4, 3, 2, 1}, "Straight Flush", "Straight Flush"},
        {{9, 8, 7, 6, 5, 40}, 0x08098765, {9, 8, 7, 6, 5}, "Straight Flush[9]", "Straight Flush"},
        {{1, 26, 12, 11, 10}, 0x040EDCBA, {1, 26, 12, 11, 10}, "Mountain", "Straight"},
        {{5, 17, 3, 2, 14}, 0x0405432E, {5, 17, 3, 2, 14}, "Straight", "Straight"},
        {{9, 21, 7, 6, 18, 4}, 0x04098765, {9, 21, 7, 6, 18}, "Straight[9]", "Straight"},
        // 9, 8, 7 of diamonds, 7 of spades, 6, 5: the lower suit's seven is taken.
        {{35, 34, 33, 7, 19, 18}, 0x04098765, {35, 34, 7, 19, 18}, "Straight[9]", "Straight"},
        {{13, 26, 39, 52}, 0x070D0000, {13, 26, 39, 52, 0}, "K Four Cards", "K Four Cards"},
        {{13, 26, 39, 52, 2, 5}, 0x070D0005, {13, 26, 39, 52, 5}, "K Four Cards", "K Four Cards"},
        {{13, 26, 39, 12, 25, 38, 2},
         0x060D0C00,
         {13, 26, 39, 12, 25},
         "K,Q Full House",
         "K Full House"},
        {{1, 14, 27, 13, 26, 5, 6},
         0x060E0D00,
         {1, 14, 27, 13, 26},
         "A,K Full House",
         "A Full House"},
        {{1, 14, 13, 26, 12, 25, 5},
         0x020EEDDC,
         {1, 14, 13, 26, 12},
         "A,K Two Pair",
         "A,K Two Pair"},
        {{1, 3, 5, 7, 9, 11, 13}, 0x050EDB97, {1, 13, 11, 9, 7}, "Flush[A]", "Flush[A]"},
        {{1, 14}, 0x010000EE, {1, 14, 0, 0, 0}, "A One Pair", "A One Pair"},
        {{1, 14, 0, 0, 0, 0, 0}, 0x010000EE, {1, 14, 0, 0, 0}, "A One Pair", "A One Pair"},
        {{10, 23, 2}, 0x01000AA2, {10, 23, 2, 0, 0}, "10 One Pair", "10 One Pair"},
        {{12, 4, 20, 45, 29}, 0x000C7643, {12, 20, 45, 4, 29}, "Q High", "Q High"},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cards));
        int best[5];
        char name[POKER_NAME_SIZE];
        const int n = static_cast<int>(c.cards.size());
        EXPECT_EQ(CalcPokerHand(n, c.cards.data(), best, name, 0), c.score);
        EXPECT_EQ(std::vector<int>(best, best + 5), c.best);
        EXPECT_STREQ(name, c.longName);
        // The last argument picks the name's form: 0 gives the long one, such as "Straight[9]",
        // and 1 the short one, "Straight".
        CalcPokerHand(n, c.cards.data(), best, name, 1);
        EXPECT_STREQ(name, c.shortName);
    }
}

}  // namespace

namespace {

TEST(PokerHand, NoCardHasEmptyName) {
    const int none[7] = {0, 0, 0, 0, 0, 0, 0};
    // The last entry is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int literal.
    const int junk[5] = {-5, 53, 54, 1000, -2147483647 - 1};
    for (const int* cards : {none, junk}) {
        // Filled with other values beforehand, so the test proves that the zeros and the empty
        // name are really written.
        int best[5] = {9, 9, 9, 9, 9};
        char name[POKER_NAME_SIZE] = "x";
        EXPECT_EQ(CalcPokerHand(5, cards, best, name, 0), 0);
        EXPECT_STREQ(name, "");
        EXPECT_EQ(std::vector<int>(best, best + 5), std::vector<int>(5, 0));
    }
}

TEST(PokerHand, CardsOutsideTheDeckAndRepeatsAreNoCard) {
    // An ace pair with rubbish around it, and one ace given twice.
    const int noisy[7] = {-1, 1, 60, 14, -13, 53, 54};
    // Counting the repeated ace would make three of a kind; the expected score is a pair.
    const int repeated[3] = {1, 1, 14};
    int best[5];
    EXPECT_EQ(CalcPokerHand(7, noisy, best, nullptr, 0), 0x010000EE);
    EXPECT_EQ(CalcPokerHand(3, repeated, best, nullptr, 0), 0x010000EE);
}

TEST(PokerHand, CardFunctions) {
    EXPECT_EQ(GetCardNumber(1), 14);
    EXPECT_EQ(GetCardNumber(13), 13);
    EXPECT_EQ(GetCardNumber(41), 2);
    EXPECT_EQ(GetCardNumber(0), 0);
    EXPECT_EQ(GetCardNumber(-12), 0);
    EXPECT_EQ(GetCardShape(52), 3);
    EXPECT_EQ(GetCardShape(54), 0);
    EXPECT_EQ(GetCardShape(-30), 0);
    // The ace is the case to watch in this round trip, because its number is 14 yet it must become
    // the first card of its suit again.
    for (int card = 1; card <= 52; ++card)
        EXPECT_EQ(MakeCard(GetCardNumber(card), GetCardShape(card)), card);
    // MakeCard also accepts 1 for the ace: 2 * 13 + 1 = 27.
    EXPECT_EQ(MakeCard(1, 2), 27);
    // Two characters and the terminator, just enough for "10".
    char text[3];
    GetCardNumberString(23, text);
    EXPECT_STREQ(text, "10");
    GetCardNumberString(-1, text);
    EXPECT_STREQ(text, "");
}

// A stored score is named again later from its best five.
TEST(PokerHand, NamesAStoredScore) {
    const int best[5] = {9, 8, 7, 6, 5};
    char name[POKER_NAME_SIZE];
    GetPokerString(0x08098765, best, name, 0);
    EXPECT_STREQ(name, "Straight Flush[9]");
    // Category 10 is one past the highest, 9, and gives an empty name.
    GetPokerString(0x0A000000, best, name, 0);
    EXPECT_STREQ(name, "");
}

TEST(PokerHand, AllFiveCardHands) {
    const CPokerScore& ps = CPokerScore::Get();
    std::vector<int> categories(10);
    std::vector<int> scores;
    scores.reserve(2598960);
    int cards[5];
    int mismatches = 0;
    long hands = 0;
    // Each card starts above the one before it, so every hand comes up once, with no repeats or
    // reorderings. The partial hands h0 to h3 are kept per level, so the innermost loop adds only
    // one card.
    for (cards[0] = 1; cards[0] <= 52; ++cards[0]) {
        const auto h0 = CPokerScore::Add(CPokerScore::EMPTY_HAND, cards[0]);
        for (cards[1] = cards[0] + 1; cards[1] <= 52; ++cards[1]) {
            const auto h1 = CPokerScore::Add(h0, cards[1]);
            for (cards[2] = cards[1] + 1; cards[2] <= 52; ++cards[2]) {
                const auto h2 = CPokerScore::Add(h1, cards[2]);
                for (cards[3] = cards[2] + 1; cards[3] <= 52; ++cards[3]) {
                    const auto h3 = CPokerScore::Add(h2, cards[3]);
                    for (cards[4] = cards[3] + 1; cards[4] <= 52; ++cards[4]) {
                        const int score = ps.Score(CPokerScore::Add(h3, cards[4]));
                        ++categories[score >> 24];
                        scores.push_back(score);
                        int best[5];
                        mismatches += CalcPokerHand(5, cards, best, nullptr, 0) != score;
                        ++hands;
                    }
                }
            }
        }
    }
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(mismatches, 0);
    // std::unique drops only neighbouring duplicates, so the scores must be sorted before the 7462
    // distinct ones are counted.
    std::sort(scores.begin(), scores.end());
    EXPECT_EQ(std::unique(scores.begin(), scores.end()) - scores.begin(), 7462);
    // Indexed by category from high card to royal flush. The 4 royal flushes are counted apart
    // from the 36 other straight flushes.
    EXPECT_EQ(categories,
              (std::vector<int>{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}));
}

// Six- and seven-card hands drawn by a fixed generator: the fast path, from the array and
// built card by card, against the evaluator.
TEST(PokerHand, FastPathMatchesOnRandomHands) {
    const CPokerScore& ps = CPokerScore::Get();
    // The state must not be zero, since the shifts and xors below would then return zero forever
    // and the search for an unused card would never end.
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    int mismatches = 0;
    for (int round = 0; round < 400000; ++round) {
        const int n = 6 + round % 2;
        int cards[7];
        // One bit per card, 1 to 52, which needs 64 bits; a card already drawn is drawn again.
        std::uint64_t used = 0;
        auto hand = CPokerScore::EMPTY_HAND;
        for (int i = 0; i < n; ++i) {
            int card;
            do card = static_cast<int>(next() % 52) + 1;
            while (used & (std::uint64_t{1} << card));
            used |= std::uint64_t{1} << card;
            cards[i] = card;
            hand = CPokerScore::Add(hand, card);
        }
        int best[5];
        const int expected = CalcPokerHand(n, cards, best, nullptr, 0);
        // Two routes are compared with the same reference: scoring the whole array, and scoring
        // the hand built up by Add.
        mismatches += CalcPokerScore(n, cards) != expected;
        mismatches += ps.Score(hand) != expected;
    }
    EXPECT_EQ(mismatches, 0);
}

// Flush-heavy hands, which a uniform draw meets rarely: every seven-card hand of two suits.
TEST(PokerHand, FastPathMatchesOnTwoSuitHands) {
    int mismatches = 0;
    // Every 7-bit subset of 26 bits, in increasing order.
    for (std::uint32_t pick = 0x7F; pick < (1u << 26);) {
        int cards[7];
        int n = 0;
        // Bit b stands for card b + 1, so the 26 bits cover spades and hearts.
        for (int b = 0; b < 26; ++b)
            if (pick & (1u << b)) cards[n++] = b + 1;
        int best[5];
        mismatches += CalcPokerScore(7, cards) != CalcPokerHand(7, cards, best, nullptr, 0);
        // Steps to the next larger number with seven bits set. From 0x7F, low is 1 and ripple is
        // 0x80; the xor is 0xFF, shifted to 0x3F, giving 0xBF. Dividing by low moves the remaining
        // ones to the bottom, and low is never zero because pick always has seven bits.
        const std::uint32_t low = pick & -pick;
        const std::uint32_t ripple = pick + low;
        pick = ripple | (((pick ^ ripple) >> 2) / low);
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
