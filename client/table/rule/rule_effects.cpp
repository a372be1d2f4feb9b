/*
 * Keeps the pot split on show apart from m_RecvPot: FreezePots copies that record whole and then
 * puts its own status in, while the getters read only the copy, with 0 for a bad index.
 */
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

// ---- The pot split's outcome ----

int CGameRuleHDM::GetSidePotState() const {
    return static_cast<int>(m_ShownPot.status);
}

std::int64_t CGameRuleHDM::GetFrozenPot(int pot) const {
    return pot == 0 || pot == 1 ? m_ShownPot.potMoney[pot] : 0;
}

int CGameRuleHDM::GetPotMembership(int seat) const {
    return IsSeatIndex(seat) ? m_ShownPot.playerIndex[seat] : 0;
}

void CGameRuleHDM::ClearPotMembership() {
    for (std::int32_t& member : m_ShownPot.playerIndex) member = 0;
}

void CGameRuleHDM::FreezePots(int sidePotState) {
    m_ShownPot = m_RecvPot;
    m_ShownPot.status = sidePotState;
}
