#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The label of a seat's last action and the amount shown beside it.
struct SeatActionLabel {
    int tile = -1;  // -1: no label
    bool hasAmount = false;
    std::int64_t amount = 0;
};

// The side pot state (0 none, 1 one side pot, 2 two) and a seat's pot membership (1 main
// pot, 2 second pot, 0 none), as the pot split left them.
int SidePotState(const CGameRuleHDM& rule);
int PotMembership(const CGameRuleHDM& rule, int seat);

SeatActionLabel GetSeatActionLabel(const CGameRuleHDM& rule, int seat);
