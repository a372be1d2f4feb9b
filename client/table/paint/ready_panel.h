#pragma once
#include <cstdint>

#include "table/paint/action_end.h"
#include "table/rule/game_rule_hdm.h"

// The tournament's ready panel (`DrawSumRoomEffect`), drawn from the rule's `m_ReadyPopUp`:
// the waiting modes (merge, semi-final and final cut-offs) spin until the record is cleared
// or restarted; the merged table's mode plays once and ends its row.
class CReadyPanel {
public:
    static constexpr std::uint32_t kStepMs = 80;       // a step lasts at least this
    static constexpr std::uint32_t kLateStepMs = 220;  // the merged mode's steps after step 4
    static constexpr int kLastMergedStep = 13;

    CReadyPanel(CGameRuleHDM& rule, const TableLinks& links);

    // Row 176: the record starts in the merged table's mode.
    void StartMergedReadyPanel();
    void DrawSumRoomEffect();

private:
    void DrawMergedStep(int step);

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    CActionEndOnce m_End;
};
