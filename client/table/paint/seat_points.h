#pragma once
#include "table/rule/game_rule_hdm.h"

// Where a server seat is drawn. Seats outside 0 to 5 and seats without a screen position (an
// observer's view) have no point: the functions return false and leave `out` alone.
bool SeatScreenPos(const CGameRuleHDM& rule, int seat, int& pos);
// Point k (0 to 8) of the seat's layout.
bool SeatLayoutPoint(const CGameRuleHDM& rule, int seat, int k, LayoutPoint& out);
// The seat's origin (`g_ptSeat`): hole cards, percentage panel and time bar hang from it.
bool SeatOrigin(const CGameRuleHDM& rule, int seat, LayoutPoint& out);

// Screen positions 4 and 5 sit on the right of the table; their texts run the other way.
inline bool IsRightSidePos(int pos) {
    return pos >= 4;
}

// The layout points the seat layers use.
namespace seat_point {
inline constexpr int kFrame = 0;
inline constexpr int kName = 1;
inline constexpr int kLevel = 2;
inline constexpr int kMoney = 3;
inline constexpr int kState = 5;
inline constexpr int kHandName = 8;
}  // namespace seat_point
