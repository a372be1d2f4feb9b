/*
 * Turns a server seat into a screen position and reads that position's points from the rule's
 * current layout; the range check in SeatScreenPos guards both lookups.
 */
#include "table/paint/seat_points.h"

bool SeatScreenPos(const CGameRuleHDM& rule, int seat, int& pos) {
    const int p = rule.GetScreenPos(seat);
    if (p < 0 || p > 5) return false;
    pos = p;
    return true;
}

bool SeatLayoutPoint(const CGameRuleHDM& rule, int seat, int k, LayoutPoint& out) {
    int pos = 0;
    // The point index is tested here because the read below does not check it.
    if (k < 0 || k > 8 || !SeatScreenPos(rule, seat, pos)) return false;
    out = rule.GetPositionLayout().seatLayout[pos].points[k];
    return true;
}

bool SeatOrigin(const CGameRuleHDM& rule, int seat, LayoutPoint& out) {
    int pos = 0;
    if (!SeatScreenPos(rule, seat, pos)) return false;
    out = rule.GetPositionLayout().seat[pos];
    return true;
}
