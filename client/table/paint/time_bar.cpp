#include "table/paint/time_bar.h"

CTimeBar::CTimeBar(CGameRuleHDM& rule, const TableLinks& links) : m_Rule(rule), m_Links(links) {}

void CTimeBar::DrawTimeBar(int) {}
int CTimeBar::BarWidth() {
    return 0;
}
void CTimeBar::StepFlame() {}
