/*
 * Paints the column names of a list and turns a press and release over one column into a click
 * told to that list. Geometry, names and scroll come from the list at each call, so nothing here
 * goes stale when columns change. The pressed column is kept from button down to button up, and
 * columnAt answers for both ends.
 */
#include "platform/report_list_header.h"

#include "platform/control_colors.h"
#include "platform/report_list.h"

namespace plat {
namespace {

constexpr int kTextMargin = 4;

}  // namespace

int ReportListHeader::columnAt(Point point) const {
    if (m_list == nullptr || !clientRect().contains(point)) return -1;
    // Column edges count from the unscrolled left, so the scroll is added: at scroll 50, header x
    // 30 is content x 80.
    const int x = point.x + m_list->scrollPos(SB_HORZ);
    for (int c = 0; c < m_list->columnCount(); ++c) {
        const int left = m_list->columnLeft(c);
        if (x >= left && x < left + m_list->column(c)->width) return c;
    }
    return -1;
}

void ReportListHeader::onPaint(Painter& painter) {
    const Rect all = clientRect();
    painter.fillRect(all, kControlFace);
    if (m_list == nullptr) return;
    painter.setFont(m_list->font());
    painter.setTextColor(kControlText);
    painter.setBackgroundTransparent(true);
    const int scrolled = m_list->scrollPos(SB_HORZ);
    for (int c = 0; c < m_list->columnCount(); ++c) {
        const ListColumn& column = *m_list->column(c);
        const int left = m_list->columnLeft(c) - scrolled;
        const int right = left + column.width;
        if (column.width <= 0) continue;
        Rect box{left + kTextMargin, all.top, right - kTextMargin, all.bottom};
        const std::uint32_t align = (column.format & 3) == LVCFMT_RIGHT    ? DT_RIGHT
                                    : (column.format & 3) == LVCFMT_CENTER ? DT_CENTER
                                                                           : DT_LEFT;
        painter.drawText(column.name, box,
                         DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | align);
        // The separator is the column's own last pixel column, drawn after the name so that it
        // stays on top.
        painter.fillRect(Rect{right - 1, all.top + 2, right, all.bottom - 2}, kControlSeparator);
    }
}

void ReportListHeader::onLButtonDown(WParam, Point point) {
    m_pressedColumn = columnAt(point);
    setCapture();
}

void ReportListHeader::onLButtonUp(WParam, Point point) {
    if (Window::capture() == this) releaseCapture();
    const int pressed = m_pressedColumn;
    // Cleared before the list is told, so the handler finds no press pending.
    m_pressedColumn = -1;
    if (pressed >= 0 && columnAt(point) == pressed && m_list != nullptr) {
        m_list->onColumnClick(pressed);
    }
}

}  // namespace plat
