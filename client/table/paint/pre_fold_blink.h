#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The blink of the pre-fold option (its record is the rule's, switched by the option).
class CPreFoldBlinkPainter {
public:
    static constexpr int kAlphaStep = 20;
    static constexpr int kFrames = 10;
    static constexpr std::uint32_t kFrameMs = 150;  // a frame lasts more than this

    CPreFoldBlinkPainter(CGameRuleHDM& rule, const TableLinks& links);

    // Runs only while the blink is visible and the player's seat takes part.
    void DrawMyTurnBlink();

private:
    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
