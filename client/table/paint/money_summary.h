#pragma once
#include <cstdint>

#include "table/paint/action_end.h"
#include "table/rule/game_rule_hdm.h"

// The stakes of the hand (ante, twice and four times it) at its start: a second's fade in, a
// second shown, a second's fade out. Its action ends in its first frame.
class CMoneySummary {
public:
    static constexpr std::uint32_t kPhaseMs = 1000;

    CMoneySummary(CGameRuleHDM& rule, const TableLinks& links);

    void StampMoneySummary();
    void DrawMoneySummary();
    void Clear();

    // The summary's alpha t ms after its stamp (t below 3,000).
    static int AlphaAt(std::uint32_t t);

private:
    struct Record {
        bool active = false;
        std::uint32_t start = 0;  // frame time
    };

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    Record m_Record;
    CActionEndOnce m_End;
};
