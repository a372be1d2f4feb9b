#pragma once
#include "table/rule/game_rule_hdm.h"

// The table's still layers: the background with the room's notes, the two side panels, the room
// title with the dealer button, the raise panel and the player's own bet.
class CTableBackground {
public:
    CTableBackground(CGameRuleHDM& rule, const TableLinks& links);

    void DrawBackground();
    void DrawSidePanelA();
    void DrawSidePanelB();
    // The dealer button stays hidden while the dealer move draws it.
    void DrawRoomTitle(bool dealerMoveRunning);
    // Drawn under the pre-fold buttons 16066 and 16067 while one of them is shown.
    void DrawRaisePanel(bool preFoldButtonShown);
    void DrawMyBet();

private:
    void DrawObserverStakes();
    void DrawDealerButton();

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
