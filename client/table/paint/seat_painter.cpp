/*
 * Builds the seat layers on one shared rule and passes the view's calls on to them; the hole cards
 * alone have two places in the drawing order.
 */
#include "table/paint/seat_painter.h"

CSeatPainter::CSeatPainter(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule),
      m_Frames(rule, links),
      m_States(rule, links),
      m_Markers(rule, links),
      m_HoleCards(rule, links),
      m_Showdown(rule, links),
      m_Percent(rule, links) {}

// This call and DrawHoleCardsOverButtons test opposite conditions, so a frame draws the cards once
// as long as the opening state does not change in between.
void CSeatPainter::DrawHoleCardsUnderButtons(int panelAlpha) {
    if (!m_HoleCards.IsCardOpenRunning()) m_HoleCards.DrawHoleCards(panelAlpha);
}

void CSeatPainter::DrawHoleCardsOverButtons(int panelAlpha) {
    if (m_HoleCards.IsCardOpenRunning()) m_HoleCards.DrawHoleCards(panelAlpha);
}
