#pragma once
#include "table/rule/game_rule_hdm.h"

// The two hole cards of every seat in the hand, and their timed open (row 153), which ends
// its action when the open is over.
class CHoleCards {
public:
    static constexpr int kCardBack = 54;
    static constexpr int kFoldShade = 344;
    static constexpr int kFoldShadeAlpha = 150;
    static constexpr int kEdgeShadow = 3;
    static constexpr int kCardStep = 40;
    static constexpr int kOwnCardsVisibleAlpha = 128;  // panel alpha above this

    CHoleCards(CGameRuleHDM& rule, const TableLinks& links);

    void StartCardOpen(int seat, int durationMs, int mode);
    bool IsCardOpenRunning() const;
    // `panelAlpha`: 128 to 255, high while the pointer is over the player's cards.
    void DrawHoleCards(int panelAlpha);

private:
    void DrawSeatCards(int seat, int panelAlpha);
    void DrawFoldedCard(int seat, int card, int x, int y, int panelAlpha);
    // The x the card was drawn at.
    int DrawOpeningCard(int seat, int k, int card, int x, int y);
    void EndCardOpen(int seat);

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
