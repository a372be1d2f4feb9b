#pragma once
#include "table/rule/game_rule_hdm.h"

// The bet label effects the bet notice starts in the rule: the label's frames at the seat,
// then its glint over the amount. A is an all-in's, B any other bet's.
class CBetEffects {
public:
    CBetEffects(CGameRuleHDM& rule, const TableLinks& links);

    void DrawBetEffect();
    // Either effect runs (the seats' bet amounts wait for it), or one runs at the seat.
    bool IsBetEffectRunning() const;
    bool IsBetEffectRunning(int seat) const;

private:
    struct Frames;
    void DrawRecord(CBetEffect& record, const Frames& frames);

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
