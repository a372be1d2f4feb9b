/*
 * Deals one card to each active seat from a full deck and picks the seat whose card beats the
 * others.
 */
#include "devserver/tournament/dealer_choice.h"

#include <vector>

#include "table/poker_hand.h"

namespace {

constexpr int kSeats = 6;

}  // namespace

bool CardBeats(int a, int b) {
    // Checked before `b`, so an invalid card never wins, not even against another invalid one.
    if (!IsValidCard(a)) return false;
    if (!IsValidCard(b)) return true;
    if (GetCardNumber(a) != GetCardNumber(b)) return GetCardNumber(a) > GetCardNumber(b);
    // The lower suit number wins, and a card does not beat itself.
    return GetCardShape(a) < GetCardShape(b);
}

int HighestCardSeat(const std::array<int, 6>& cards, const std::array<bool, 6>& active) {
    int best = -1;
    for (int s = 0; s < kSeats; ++s) {
        if (!active[s] || !IsValidCard(cards[s])) continue;
        if (best < 0 || CardBeats(cards[s], cards[best])) best = s;
    }
    return best;
}

DealerDraw DrawForDealer(const std::array<bool, 6>& active, TableRandom& random) {
    DealerDraw draw;
    draw.active = active;
    std::vector<int> deck;
    for (int card = 1; card <= 52; ++card) deck.push_back(card);
    for (int s = 0; s < kSeats; ++s) {
        if (!active[s]) continue;
        const int pick = random.Below(static_cast<int>(deck.size()));
        draw.cards[s] = deck[pick];
        // Taking the card out keeps later draws different; inactive seats use up no random number.
        deck.erase(deck.begin() + pick);
    }
    draw.dealer = HighestCardSeat(draw.cards, draw.active);
    return draw;
}
