#pragma once
#include "table/paint/hole_cards.h"
#include "table/paint/seat_frames.h"
#include "table/paint/seat_markers.h"
#include "table/paint/seat_states.h"
#include "table/paint/showdown_cards.h"
#include "table/paint/win_percent_panel.h"
#include "table/rule/game_rule_hdm.h"

// The seat layers of the table tick, in the order the view calls them.
class CSeatPainter {
public:
    CSeatPainter(CGameRuleHDM& rule, const TableLinks& links);

    // Step 5.
    void DrawSeats() { m_Frames.DrawSeats(); }
    // Step 8: the hole cards under the buttons while no card opens.
    void DrawHoleCardsUnderButtons(int panelAlpha);
    // Step 11.
    void DrawWinPercent() { m_Percent.DrawWinPercent(); }
    void DrawSeatStates(bool betEffectRunning) { m_States.DrawSeatStates(betEffectRunning); }
    void DrawShowdownCards(bool resultBoardShown, bool gameInfoPanelShown) {
        m_Showdown.DrawShowdownCards(resultBoardShown, gameInfoPanelShown);
    }
    // Step 16: the opening cards over the buttons.
    void DrawHoleCardsOverButtons(int panelAlpha);
    // Step 17.
    void DrawSeatLabels() { m_Markers.DrawSeatLabels(); }
    void DrawMyActionMark() { m_Markers.DrawMyActionMark(); }

    // Row 153 (the row's other work is the action handler's) and row 162.
    void StartCardOpen(int seat, int durationMs, int mode) {
        m_HoleCards.StartCardOpen(seat, durationMs, mode);
    }
    void StampPercentFadeIn(int seat) { m_Percent.StampPercentFadeIn(seat); }
    bool IsCardOpenRunning() const { return m_HoleCards.IsCardOpenRunning(); }
    // Set by the result action, cleared with the table: the result board and money shown.
    void SetShowdownDisplay(bool shown) { m_Rule.m_bShowdownDisplay = shown; }

    CSeatFrames& Frames() { return m_Frames; }
    CSeatStates& States() { return m_States; }

private:
    CGameRuleHDM& m_Rule;
    CSeatFrames m_Frames;
    CSeatStates m_States;
    CSeatMarkers m_Markers;
    CHoleCards m_HoleCards;
    CShowdownCards m_Showdown;
    CWinPercentPanel m_Percent;
};
