#pragma once
#include <cstdint>

// Card numbers: 1 to 52, suit (card - 1) / 13, rank from card % 13 (1 the ace, 0 the king);
// 0 is no card and 54 the face-down back, which is only ever drawn.
constexpr int CARD_NONE = 0;
constexpr int CARD_BACK = 54;

// Hand categories in bits 24 to 31 of a score.
enum PokerHandCategory {
    POKER_HIGH_CARD = 0,
    POKER_ONE_PAIR = 1,
    POKER_TWO_PAIR = 2,
    POKER_TRIPLE = 3,
    POKER_STRAIGHT = 4,
    POKER_FLUSH = 5,
    POKER_FULL_HOUSE = 6,
    POKER_FOUR_CARDS = 7,
    POKER_STRAIGHT_FLUSH = 8,
    POKER_ROYAL_STRAIGHT_FLUSH = 9,
};

// A hand name needs 21 bytes: "Royal Straight Flush" and the terminator.
constexpr int POKER_NAME_SIZE = 21;

inline bool IsValidCard(int card) {
    return card >= 1 && card <= 52;
}

// Rank value 2 to 14 (the ace 14) of a card; 0 for anything that is not a card.
int GetCardNumber(int card);
// Suit 0 to 3; 0 for anything that is not a card.
int GetCardShape(int card);
// The card of a rank value (2 to 14, 1 also the ace) and a suit.
int MakeCard(int rank, int suit);
// The rank's name ("A", "2" ... "10", "J", "Q", "K"; empty for no card) into out (3 bytes).
void GetCardNumberString(int card, char* out);

// Scores two to seven cards (entries that are no card, or repeat an earlier card, are
// skipped). best5 receives the five cards of the best hand, highest part first, 0 where
// unfilled; name (POKER_NAME_SIZE bytes, or null) the short or long hand name.
int CalcPokerHand(int count, const int* cards, int* best5, char* name, int shortForm);

// The hand name of a score and its best five; an empty name when the hand holds no card.
void GetPokerString(int score, const int* best5, char* name, int shortForm);
