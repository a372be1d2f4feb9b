#pragma once
#include "platform/rect.h"
#include "replayer/player/player_art.h"

// Where the player draws, in its 504 x 405 area: the header band, the table with the seats
// as the table screen has them (position 0 at the bottom centre, 1 to 3 up the left side,
// 4 and 5 down the right), the board in the middle and the control bar at the bottom.
inline constexpr int kPlayerWidth = 504;
inline constexpr int kPlayerHeight = 405;
inline constexpr plat::Rect kPlayerHeaderRect{0, 0, kPlayerWidth, 22};

inline constexpr plat::Rect kPlayButtonRect{6, 380, 62, 402};
inline constexpr plat::Rect kStepButtonRect{66, 380, 122, 402};
inline constexpr plat::Rect kSpeedButtonRect{126, 380, 170, 402};
inline constexpr plat::Rect kStepTextRect{180, 380, 300, 402};

// One seat's place: the plate's corner and the first hole card's corner; the second card
// overlaps the first, its left part showing.
struct SeatPlace {
    plat::Point plate;
    plat::Point cards;
    plat::Point bet;     // the chip; the amount goes beside it
    plat::Point dealer;  // the dealer button
};
inline constexpr int kHoleCardStep = 22;
inline constexpr SeatPlace kSeatPlaces[6] = {
    {{200, 320}, {221, 264}, {240, 240}, {288, 300}},  // 0 bottom centre
    {{6, 312}, {27, 256}, {114, 318}, {92, 292}},      // 1 bottom left
    {{6, 196}, {27, 140}, {114, 202}, {92, 176}},      // 2 left
    {{6, 80}, {27, 24}, {114, 86}, {92, 60}},          // 3 top left
    {{394, 80}, {415, 24}, {372, 86}, {394, 60}},      // 4 top right
    {{394, 196}, {415, 140}, {372, 202}, {394, 176}},  // 5 right
};
// The plate's four lines: ID, chips, the last action (the result money at the end), the
// hand name with the win percentage.
inline constexpr int kPlateLineHeight = 13;
inline constexpr int kPlateMargin = 4;

inline constexpr int kBoardLeft = 148;
inline constexpr int kBoardTop = 118;
inline constexpr int kBoardStep = 42;
inline constexpr int kRaisedBy = 8;  // how far a winning card is raised
inline constexpr plat::Rect kPotTextRect{148, 178, 356, 194};
inline constexpr plat::Rect kSidePotsRect{148, 194, 356, 210};
inline constexpr plat::Rect kBannerRect{152, 214, 352, 240};
