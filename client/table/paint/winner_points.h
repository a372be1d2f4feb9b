#pragma once
#include "table/rule/game_rule_hdm.h"

// The two places of a winner's mark at its seat: A by the label point, B under the seat;
// false for a seat without a screen position.
struct WinnerPoints {
    LayoutPoint a;
    LayoutPoint b;
};

bool WinnerMarkPoints(const CGameRuleHDM& rule, int seat, WinnerPoints& out);
