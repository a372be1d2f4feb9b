#pragma once
#include <array>
#include <vector>

#include "devserver/table/table_random.h"

// The seats of one table at the start of a round: entrant indexes, -1 for an empty seat.
using TableSeating = std::array<int, 6>;

// Seats `entrants` players (indexes 0 to entrants - 1) at random at as few tables of
// `seatsPerTable` as hold them, the tables as even as they can be; the seats of a table are
// random too.
std::vector<TableSeating> SeatAtRandom(int entrants, int seatsPerTable, TableRandom& random);
