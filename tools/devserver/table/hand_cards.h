#pragma once
#include "core/net/table_records.h"
#include "devserver/table/table_random.h"

// The cards of one hand: every seat's two hole cards (used only for the seats dealt in) and the
// five board cards in the order they come out.
struct HandCards {
    int hole[table_wire::kSeats][2] = {};
    int board[table_wire::kBoardCards] = {};

    // A fresh shuffle of the 52 cards.
    static HandCards Shuffled(TableRandom& random);
};
