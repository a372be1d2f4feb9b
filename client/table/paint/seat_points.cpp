#include "table/paint/seat_points.h"

bool SeatLayoutPoint(const CGameRuleHDM& rule, int seat, int point, LayoutPoint& out) {
    const int pos = rule.GetScreenPos(seat);
    if (pos < 0 || pos > 5 || point < 0 || point > 8) return false;
    out = rule.GetPositionLayout().seatLayout[pos].points[point];
    return true;
}
