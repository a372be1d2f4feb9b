#include "table/paint/showdown_cards.h"

CShowdownCards::CShowdownCards(CGameRuleHDM& rule, const TableLinks&) : m_Rule(rule) {}

void CShowdownCards::DrawShowdownCards(bool, bool) {}
