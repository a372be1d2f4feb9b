#pragma once
#include <cstdint>

#include "table/paint/result_flags.h"
#include "table/rule/game_rule_hdm.h"

// A winner's frames at its seat: six records of eleven 80 ms steps; the last sets the seat's
// winner mark, which the result marks keep drawing. Each ends its action when it is over.
class CSeatEffectFrames {
public:
    static constexpr int kRecords = 6;
    static constexpr int kMarkStep = 10;
    static constexpr std::uint32_t kStepMs = 80;

    CSeatEffectFrames(CGameRuleHDM& rule, const TableLinks& links, ResultFlags& flags);

    // False when the seat has no screen position or all six records are busy.
    bool AddSeatEffectB(int seat);
    void DrawSeatEffectFrames();
    void Clear();

private:
    struct Record {
        bool active = false;
        int seat = -1;
        int step = 0;
        std::uint32_t lastStep = 0;  // system clock
    };

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    ResultFlags& m_Flags;
    Record m_Records[kRecords];
};
