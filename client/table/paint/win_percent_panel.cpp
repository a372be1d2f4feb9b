#include "table/paint/win_percent_panel.h"

CWinPercentPanel::CWinPercentPanel(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CWinPercentPanel::StampPercentFadeIn(int) {}
void CWinPercentPanel::DrawWinPercent() {}
void CWinPercentPanel::Clear() {}
