#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The label of a seat's last action and the amount shown beside it.
struct SeatActionLabel {
    int tile = -1;  // -1: no label
    bool hasAmount = false;
    std::int64_t amount = 0;
};

SeatActionLabel GetSeatActionLabel(const CGameRuleHDM& rule, int seat);
