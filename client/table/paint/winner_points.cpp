/*
 * Takes both places from the seat's layout point 5; B shifts right by 97 for screen positions up
 * to 3, otherwise by 4.
 */
#include "table/paint/winner_points.h"

#include "table/paint/seat_points.h"

bool WinnerMarkPoints(const CGameRuleHDM& rule, int seat, WinnerPoints& out) {
    LayoutPoint p;
    if (!SeatLayoutPoint(rule, seat, 5, p)) return false;
    const int pos = rule.GetScreenPos(seat);
    out.a = {p.x - 16, p.y - 5};
    out.b = {p.x + (pos <= 3 ? 97 : 4), p.y + 103};
    return true;
}
