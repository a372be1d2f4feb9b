#pragma once
#include "table/rule/game_rule_hdm.h"

// The result board after the result action: the winner (or "Draw"), the best five cards and
// the hand name, then every seat's result money.
class CShowdownCards {
public:
    CShowdownCards(CGameRuleHDM& rule, const TableLinks& links);

    // `resultBoardShown`: the result banner has shown its sixth frame.
    void DrawShowdownCards(bool resultBoardShown, bool gameInfoPanelShown);

private:
    void DrawResultBoard();
    void DrawResultMoney();

    CGameRuleHDM& m_Rule;
};
