// The seat menu: a right click on a seat panel names the seat's user for the user menu.
#include <cstdio>
#include <string>

#include "table/desk/desk_top.h"

namespace {

constexpr int kSeatWidth = 78;
constexpr int kSeatHeight = 104;

}  // namespace

// Tests the screen positions in order, and the first panel containing the point decides, even when
// its seat turns out to be empty.
int CDeskTop::FindSeatAt(int x, int y) const {
    const PositionLayout& layout = m_Rule.GetPositionLayout();
    for (int pos = 0; pos < 6; ++pos) {
        const LayoutPoint corner = layout.seatLayout[pos].points[0];
        // Right and bottom edges are exclusive: a corner at x 100 takes 100 to 177.
        if (x < corner.x || x >= corner.x + kSeatWidth || y < corner.y ||
            y >= corner.y + kSeatHeight) {
            continue;
        }
        // The layout is indexed by screen position and the game status by server seat, so the
        // position must be converted before the lookup.
        const int seat = m_Rule.GetServerSeat(pos);
        if (seat < 0 || m_Rule.m_GameStatusHDM.SeatId(seat).empty()) return -1;
        return seat;
    }
    return -1;
}

void CDeskTop::OnSeatMenu(int x, int y) {
    if (!IsTableState()) return;
    const int seat = FindSeatAt(x, y);
    if (seat < 0) return;
    const int userNo = m_Rule.m_GameStatusHDM.SeatUserNumber(seat);
    char line[96];
    std::snprintf(line, sizeof line, "seat menu for seat %d (user %d)", seat, userNo);
    m_Links.service->Trace(line);
    // This named copy keeps the characters alive and zero-terminated for the call below.
    const std::string id(m_Rule.m_GameStatusHDM.SeatId(seat));
    m_Links.lobby->ShowUserMenu(id.c_str(), userNo);
}
