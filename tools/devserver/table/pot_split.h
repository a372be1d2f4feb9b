#pragma once
#include <cstdint>

#include "core/net/table_records.h"

// The pots of a hand, built from what each seat has put in (antes included). Seats are bits of
// a mask: bit s for seat s.
struct PotLayers {
    struct Pot {
        std::int64_t amount = 0;
        unsigned eligible = 0;
    };
    // One pot per all-in level of a seat still in, and the pot above them.
    static constexpr int kMaxPots = table_wire::kSeats;

    int count = 0;
    Pot pots[kMaxPots];

    // `live`: the seats still in the hand, who can win. Money of a layer that no live seat
    // reaches goes to the pot below it.
    static PotLayers Build(const std::int64_t (&putIn)[table_wire::kSeats], unsigned live);

    std::int64_t Total() const;
    // The client's pot record: main, second, the rest summed, and each seat's highest pot
    // (1 main, 2 second, 3 the rest; 0 none).
    CPotStatusHDM Status() const;
};

// The part of the highest stake that no other seat matched: it goes back to its seat before
// anything is won, when that seat is still in (a seat that left folded it to the pot). Takes
// it off `putIn` and returns it; `seat` is -1 when there is none.
std::int64_t TakeUncalledBet(std::int64_t (&putIn)[table_wire::kSeats], unsigned live, int& seat);

// Shares every pot among its best eligible seats by score (greater is better). Odd chips go one
// at a time from the seat after the dealer.
void SplitPots(const PotLayers& layers, const int (&score)[table_wire::kSeats], int dealer,
               std::int64_t (&won)[table_wire::kSeats]);
