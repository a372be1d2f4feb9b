#include "table/paint/seat_frames.h"

CSeatFrames::CSeatFrames(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_TimeBar(rule, links) {}

void CSeatFrames::DrawSeats() {}
void CSeatFrames::DrawSeat(int) {}
