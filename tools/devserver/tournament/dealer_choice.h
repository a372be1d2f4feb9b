#pragma once
#include <array>

#include "devserver/table/table_random.h"

// The draw for the first dealer of a tournament table or a match: a card per active seat; the
// highest card deals.
struct DealerDraw {
    std::array<int, 6> cards{};
    std::array<bool, 6> active{};
    // The seat of the highest card, -1 when no seat is active.
    int dealer = -1;
};

// True when card `a` is higher than card `b`: the rank first (the ace highest), then the suit
// (suit 0, spades, highest, as in bridge).
bool CardBeats(int a, int b);
// The active seat holding the highest card, -1 for none.
int HighestCardSeat(const std::array<int, 6>& cards, const std::array<bool, 6>& active);
// Different cards from one deck for the active seats.
DealerDraw DrawForDealer(const std::array<bool, 6>& active, TableRandom& random);
