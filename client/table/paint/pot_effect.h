#pragma once
#include <cstdint>

#include "table/paint/action_end.h"
#include "table/rule/game_rule_hdm.h"

// The pot split: kind 2 opens a second pot row below the main one, kind 3 moves the two pot
// rows up and slides the third in. At the end the side pot state moves on and the pots and
// the seats' membership are frozen in the rule.
class CPotEffect {
public:
    static constexpr int kSecondPot = 2;
    static constexpr int kThirdPot = 3;

    CPotEffect(CGameRuleHDM& rule, const TableLinks& links);

    // Any other kind ends its action at once, with a trace line.
    void StartPotEffect(int kind);
    void DrawPotEffect();
    bool IsPotEffectRunning() const { return m_Record.active; }
    void Clear();

private:
    void DrawSecondPot(int step);
    void DrawThirdPot(int step);
    // slideAlpha below 0: a standing row.
    void DrawRow(int y, int panel, int label, int slideAlpha);
    void PlaySoundOnce(int step);

    struct Record {
        bool active = false;
        int kind = 0;
        int step = 0;
        std::uint32_t lastTime = 0;  // system clock
        int soundedStep = -1;
    };

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    Record m_Record;
    CActionEndOnce m_End;
};
