#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The turn time bar under the bettor's seat, with its flame at the bar's end.
class CTimeBar {
public:
    static constexpr int kBarTile = 913;
    static constexpr int kFirstFlameTile = 25;
    static constexpr int kFlameFrames = 8;
    static constexpr std::uint32_t kFlameStepMs = 40;  // a step after more than this
    static constexpr int kIncreaseExtraMs = 3000;

    CTimeBar(CGameRuleHDM& rule, const TableLinks& links);

    // The bar at screen position `pos`, for the running turn timer.
    void DrawTimeBar(int pos);
    // The bar's width this frame, 0 to the width of the bar tile.
    int BarWidth();
    int GetFlameFrame() const { return m_nFlameFrame; }

private:
    void StepFlame();

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    int m_nFlameFrame = 0;
    std::uint32_t m_LastFlameStep = 0;  // system clock
    // The extended turn shrinks the bar from its width when the extension began.
    bool m_bIncreaseSeen = false;
    int m_nIncreaseWidth = 0;
};
