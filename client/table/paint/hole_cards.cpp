#include "table/paint/hole_cards.h"

CHoleCards::CHoleCards(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CHoleCards::StartCardOpen(int, int, int) {}
bool CHoleCards::IsCardOpenRunning() const {
    return false;
}
void CHoleCards::DrawHoleCards(int) {}
