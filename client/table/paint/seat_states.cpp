#include "table/paint/seat_states.h"

CSeatStates::CSeatStates(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CSeatStates::DrawSeatStates(bool) {}
void CSeatStates::DrawSeatFadeEffects() {}
bool CSeatStates::StartSeatFade(int) {
    return false;
}
