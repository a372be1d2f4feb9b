#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The notice that a street has ended: it fades in over 13 steps and out over the next 12.
class CStreetMarker {
public:
    static constexpr int kLastStep = 25;
    static constexpr std::uint32_t kStepMs = 50;  // a step lasts more than this

    CStreetMarker(CGameRuleHDM& rule, const TableLinks& links);

    // street: the street that ended, 0 pre-flop, 1 flop, 2 turn.
    void StartStreetMarker(int street, int x, int y);
    void DrawFadeNotice();
    bool IsRunning() const { return m_Record.active; }

    // The marker's blend alpha at a step.
    static int AlphaOfStep(int step);

private:
    struct Record {
        bool active = false;
        int kind = 0;
        int x = 0;
        int y = 0;
        int step = 0;
        std::uint32_t lastStep = 0;
    };

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    Record m_Record;
};
