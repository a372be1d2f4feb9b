#pragma once
#include "table/rule/game_rule_hdm.h"

// Point k (0 to 8) of a server seat's layout at the seat's screen position; false for a seat
// that has no screen position.
bool SeatLayoutPoint(const CGameRuleHDM& rule, int seat, int point, LayoutPoint& out);
