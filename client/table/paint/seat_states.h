#pragma once
#include "table/rule/game_rule_hdm.h"

// The seats' play marks and last-action labels, and the fade of the mark of the seat that
// acted last.
class CSeatStates {
public:
    static constexpr int kInHandTile = 990;
    static constexpr int kActingTile = 989;
    static constexpr int kFadeStartAlpha = 200;
    static constexpr int kFadeStep = 20;

    CSeatStates(CGameRuleHDM& rule, const TableLinks& links);

    // `betEffectRunning`: a bet effect is shown, which hides the amounts.
    void DrawSeatStates(bool betEffectRunning);
    void DrawSeatFadeEffects();
    // A free fade record for the seat; a seventh one is dropped.
    bool StartSeatFade(int seat);

private:
    // The seat has a user, a place and a play state with an action; `at` its state point.
    bool ShowsState(int seat, LayoutPoint& at) const;
    bool NextSeatActs() const;
    bool IsFading(int seat) const;

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
