#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The mark of a seat the result leaves short of money: six records. Each ends its action in
// the first frame of step 10 and runs on to step 18.
class CSeatEffects {
public:
    static constexpr int kRecords = 6;
    static constexpr int kEndStep = 10;
    static constexpr int kLastStep = 18;

    CSeatEffects(CGameRuleHDM& rule, const TableLinks& links);

    // False when the seat has no screen position or all six records are busy.
    bool AddSeatEffectA(int seat);
    void DrawSeatEffect();
    void Clear();

private:
    struct Record {
        bool active = false;
        int seat = -1;
        int step = 0;
        std::uint32_t lastStep = 0;  // system clock
        bool ended = false;
    };

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    Record m_Records[kRecords];
};
