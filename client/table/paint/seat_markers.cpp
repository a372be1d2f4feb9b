#include "table/paint/seat_markers.h"

CSeatMarkers::CSeatMarkers(CGameRuleHDM& rule, const TableLinks&) : m_Rule(rule) {}

void CSeatMarkers::DrawSeatLabels() {}
void CSeatMarkers::DrawMyActionMark() {}
