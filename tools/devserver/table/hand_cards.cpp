/*
 * Deals one hand from a partial Fisher-Yates shuffle: only the first kNeeded places of the deck
 * are drawn, then read off as hole and board cards.
 */
#include "devserver/table/hand_cards.h"

HandCards HandCards::Shuffled(TableRandom& random) {
    constexpr int kNeeded = 2 * table_wire::kSeats + table_wire::kBoardCards;
    int deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    // Only the cards that can be dealt are drawn.
    for (int i = 0; i < kNeeded; ++i) {
        // j must stay within i to 51, so that a card already placed is not drawn again.
        const int j = i + random.Below(52 - i);
        const int card = deck[j];
        deck[j] = deck[i];
        deck[i] = card;
    }
    HandCards cards;
    for (int s = 0; s < table_wire::kSeats; ++s) {
        cards.hole[s][0] = deck[s];
        cards.hole[s][1] = deck[table_wire::kSeats + s];
    }
    for (int i = 0; i < table_wire::kBoardCards; ++i) {
        cards.board[i] = deck[2 * table_wire::kSeats + i];
    }
    return cards;
}
