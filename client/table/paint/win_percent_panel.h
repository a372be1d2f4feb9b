#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The chance of winning beside each seat in an all-in showdown: the panel fades in over
// 300 ms (row 162 stamps its start), then shows the percentage and the hand name.
class CWinPercentPanel {
public:
    static constexpr int kLeaderTile = 914;
    static constexpr int kOtherTile = 927;
    static constexpr int kFadeMs = 300;
    static constexpr int kPanelAlpha = 179;

    CWinPercentPanel(CGameRuleHDM& rule, const TableLinks& links);

    // The seat's fade-in starts now; `ClearWinPercent` hides every seat's percentage again.
    void StampPercentFadeIn(int seat);
    void DrawWinPercent();

private:
    void DrawSeatPercent(int seat, int pos, int tile);
    void RecomputeHandNames();

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
