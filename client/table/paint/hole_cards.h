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

    // A seat outside the table ends its action at once.
    void StartCardOpen(int seat, int durationMs, int mode);
    bool IsCardOpenRunning() const;
    // `panelAlpha`: 128 to 255, high while the pointer is over the player's cards.
    void DrawHoleCards(int panelAlpha);

private:
    // Opens whose time is over end before the cards are drawn.
    void FinishOpens();
    void EndCardOpen(int seat);
    int OpenElapsed() const;
    void DrawSeatCards(int seat, int panelAlpha);
    void DrawFoldedCard(int seat, int card, int x, int y, int panelAlpha);
    // Card k of a seat whose cards open, whose origin is at originX; the x it was drawn at.
    int DrawOpeningCard(int k, int card, int originX, int x, int y, bool opened);

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
