#pragma once
#include "assets/writers/canvas.h"

// The card size and where a flying card lands: the seat's card origin (or the board's)
// plus the offset of the card in its flight tiles is where the seat (or the board) draws it.
inline constexpr int kCardWidth = 80;
inline constexpr int kCardHeight = 109;
inline constexpr int kCardBack = 54;

struct CardFlight {
    int firstTile;  // tiles firstTile + frame counter 0 to 4
    int offsetX;
    int offsetY;
};

// Screen positions 0 to 5, then one set for the deck and the board.
inline constexpr CardFlight kCardFlights[7] = {
    {100, 46, 72}, {105, 13, 75}, {110, 13, 49}, {115, 13, 39},
    {200, 66, 40}, {120, 66, 61}, {205, 27, 30},
};

// The card pictures the table's card tiles are made of: 1-53 faces, kCardBack the back. The
// viewer's player draws its cards from them.
AssetCanvas CardPicture(int card);
