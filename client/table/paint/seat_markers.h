#pragma once
#include "table/rule/game_rule_hdm.h"

// The pot membership markers of the seats waiting in the hand and the current bettor's mark.
class CSeatMarkers {
public:
    static constexpr int kMainPotTile = 237;
    static constexpr int kSecondPotTile = 127;
    static constexpr int kBettorTile = 47;

    CSeatMarkers(CGameRuleHDM& rule, const TableLinks& links);

    void DrawSeatLabels();
    void DrawMyActionMark();

private:
    CGameRuleHDM& m_Rule;
};
