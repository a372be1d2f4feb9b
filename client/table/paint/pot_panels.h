#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// What the pot split left behind: how many side pots stand and the pots it froze.
struct SidePotRows {
    int state = 0;  // 0 no side pot, 1 one, 2 two
    std::int64_t frozenMainPot = 0;
    std::int64_t frozenSecondPot = 0;
};

// The pot panels at the pot point: one row per pot, the running pot last.
class CPotPanels {
public:
    CPotPanels(CGameRuleHDM& rule, const TableLinks& links);

    // Nothing while the pot split draws the rows itself.
    void DrawPot(bool potEffectRunning, const SidePotRows& sidePots);

private:
    void DrawRow(int y, int panel, int label, bool withAmount, std::int64_t amount, int font);

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
