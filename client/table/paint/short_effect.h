#pragma once
#include <cstdint>

#include "table/paint/action_end.h"
#include "table/rule/game_rule_hdm.h"

// The deck's short flash as a card is dealt: four frames, then the deal goes on.
class CShortEffect {
public:
    static constexpr int kLastStep = 3;
    static constexpr std::uint32_t kStepMs = 25;  // a step lasts more than this

    CShortEffect(CGameRuleHDM& rule, const TableLinks& links);

    void StartShortEffect();
    void DrawShortEffect();
    bool IsRunning() const { return m_Record.active; }
    void Clear();

private:
    struct Record {
        bool active = false;
        int step = 0;
        std::uint32_t lastStep = 0;  // system clock
    };

    TableLinks m_Links;
    Record m_Record;
    CActionEndOnce m_End;
};
