#pragma once
#include "table/paint/time_bar.h"
#include "table/rule/game_rule_hdm.h"

// Each occupied seat: frame, name, level, hand names, money and the bettor's time bar.
class CSeatFrames {
public:
    static constexpr int kFrameTile = 943;
    static constexpr int kFirstLevelTile = 329;
    static constexpr int kMoneyFont = 969;
    static constexpr int kLowMoneyFont = 979;

    CSeatFrames(CGameRuleHDM& rule, const TableLinks& links);

    void DrawSeats();
    void DrawSeat(int seat);
    CTimeBar& TimeBar() { return m_TimeBar; }

private:
    void DrawOwnHandName(int seat, int pos);
    void DrawResultHandName(int seat, int pos);
    void DrawMoney(int seat, int pos);
    bool ShowsTimeBar(int seat) const;

    CGameRuleHDM& m_Rule;
    CTimeBar m_TimeBar;
};
