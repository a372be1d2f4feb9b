// The report list's scroll model: whole rows vertically, pixels horizontally; the wheel and
// the keys that move the focused row.
#include <algorithm>
#include <cstdint>

#include "platform/report_list.h"
#include "platform/virtual_keys.h"

namespace plat {
namespace {

// A line of horizontal scrolling, in pixels.
constexpr int kLinePixels = 8;
// Three lines for each notch of the wheel.
constexpr int kWheelDeltaPerLine = WHEEL_DELTA / 3;

// Takes 64 bits so that callers can add and multiply freely and narrow only here. low must not
// exceed high.
int clampToInt(std::int64_t value, int low, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
}

}  // namespace

Rect ReportList::rowsArea() const {
    const Rect client = clientRect();
    // In a window shorter than its header the area becomes empty instead of getting a negative
    // height.
    const int top = std::min(headerHeight(), client.bottom);
    return Rect{0, top, client.right, client.bottom};
}

int ReportList::totalColumnWidth() const {
    std::int64_t total = 0;
    for (const ListColumn& c : m_columns) total += c.width;
    // Widths are summed in 64 bits and capped at 1 << 28, so the sum can't wrap to a negative int.
    return clampToInt(total, 0, 1 << 28);
}

// Counts from the unscrolled left edge; callers subtract the scroll. A column past the end gives
// the total width.
int ReportList::columnLeft(int column) const {
    std::int64_t left = 0;
    for (int i = 0; i < column && i < columnCount(); ++i) {
        left += m_columns[static_cast<std::size_t>(i)].width;
    }
    return clampToInt(left, 0, 1 << 28);
}

// Counts whole rows only and is 0 when not even one fits, which callers that step by a page must
// allow for.
int ReportList::countPerPage() const {
    return std::max(0, rowsArea().height() / m_rowHeight);
}

// Vertical limits are in rows, horizontal ones in pixels. 20 rows with 6 to a page give 14, which
// puts the last row at the bottom of the page.
int ReportList::scrollLimit(int bar) const {
    if (bar == SB_VERT) return std::max(0, itemCount() - countPerPage());
    if (bar == SB_HORZ) return std::max(0, totalColumnWidth() - clientRect().width());
    return 0;
}

int ReportList::scrollPos(int bar) const {
    if (bar == SB_VERT) return m_top;
    if (bar == SB_HORZ) return m_left;
    return 0;
}

// Clamps first, so m_top can't be set past the limit here, and reports a change only when the
// position really moved.
bool ReportList::setTop(std::int64_t top) {
    const int clamped = clampToInt(top, 0, scrollLimit(SB_VERT));
    if (clamped == m_top) return false;
    m_top = clamped;
    changed();
    return true;
}

bool ReportList::setLeft(std::int64_t left) {
    const int clamped = clampToInt(left, 0, scrollLimit(SB_HORZ));
    if (clamped == m_left) return false;
    m_left = clamped;
    // The header scrolls sideways with the rows; setTop has no such step because the header stays
    // put vertically.
    if (m_header != nullptr) m_header->invalidate();
    changed();
    return true;
}

// For use after rows or columns change: each setter does nothing while its position is still
// within the limit.
void ReportList::clampScroll() {
    setTop(m_top);
    setLeft(m_left);
}

bool ReportList::scroll(int dx, int dy) {
    // Whole rows only: dy goes to the nearest row.
    const std::int64_t half = m_rowHeight / 2;
    // Division truncates toward zero, so a negative dy is rounded by its size and then negated.
    // With rows 18 high, 8 gives 0 rows, 9 gives 1 and -9 gives -1.
    const std::int64_t rows = dy >= 0 ? (std::int64_t{dy} + half) / m_rowHeight
                                      : -((-std::int64_t{dy} + half) / m_rowHeight);
    setTop(m_top + rows);
    setLeft(std::int64_t{m_left} + dx);
    return true;
}

bool ReportList::onScrollRequest(int bar, WParam wParam) {
    const int code = static_cast<int>(wParam & 0xFFFF);
    // The thumb position has 16 bits, so a drag can reach at most 65535.
    const int thumb = static_cast<int>((wParam >> 16) & 0xFFFF);
    const bool vertical = bar == SB_VERT;
    const std::int64_t line = vertical ? 1 : kLinePixels;
    // At least 1, so that paging still moves a list too small to show a whole row.
    const std::int64_t page = std::max(1, vertical ? countPerPage() : clientRect().width());
    const std::int64_t now = scrollPos(bar);
    std::int64_t target = now;
    switch (code) {
        case SB_LINEUP:
            target = now - line;
            break;
        case SB_LINEDOWN:
            target = now + line;
            break;
        case SB_PAGEUP:
            target = now - page;
            break;
        case SB_PAGEDOWN:
            target = now + page;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            target = thumb;
            break;
        case SB_TOP:
            target = 0;
            break;
        case SB_BOTTOM:
            target = scrollLimit(bar);
            break;
        default:
            return false;
    }
    // False also means that the position was already at the target or at its limit.
    return vertical ? setTop(target) : setLeft(target);
}

void ReportList::onWheel(WParam wParam) {
    // The high word is signed: 0xFF88 is -120, a notch toward the user.
    const int delta = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
    // Partial notches add up until they make a line.
    m_wheelRest += delta;
    const int lines = m_wheelRest / kWheelDeltaPerLine;
    // The rest keeps its sign. With 40 to a line, a delta of 50 scrolls one line and leaves 10,
    // and a further 30 makes the next line.
    m_wheelRest -= lines * kWheelDeltaPerLine;
    // Turning the wheel away from the user shows the rows above.
    if (lines != 0) setTop(std::int64_t{m_top} - lines);
}

bool ReportList::onKey(int vk) {
    const int count = itemCount();
    if (count == 0) return false;
    const int page = std::max(1, countPerPage());
    const int firstShown = m_top;
    const int lastShown = m_top + page - 1;
    const int focus = m_focus;
    std::int64_t target;
    switch (vk) {
        case VK_UP:
            target = focus < 0 ? 0 : focus - 1;
            break;
        case VK_DOWN:
            target = focus < 0 ? 0 : std::int64_t{focus} + 1;
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        // Page keys go to the edge of the rows shown, and a page further from there.
        case VK_PRIOR:
            // With rows 10 to 14 shown, page up takes focus 12 to 10 and focus 10 to 5.
            target = focus < 0 ? 0 : focus > firstShown ? firstShown : std::int64_t{focus} - page;
            break;
        case VK_NEXT:
            // With rows 10 to 14 shown, page down takes focus 12 to 14 and focus 14 to 19. No
            // focus is -1, which goes to the last row shown.
            target = focus < lastShown ? lastShown : std::int64_t{focus} + page;
            break;
        default:
            return false;
    }
    // The cases above may aim before the first row or past the last; this clamp also gives
    // selectOnly the valid index it needs.
    const int item = clampToInt(target, 0, count - 1);
    selectOnly(item);
    ensureVisible(item);
    changed();
    return true;
}

bool ReportList::ensureVisible(int item) {
    if (!validItem(item)) return false;
    const int page = countPerPage();
    // When no whole row fits, the row goes to the top; the branch below would scroll one row past
    // it. Otherwise it scrolls as little as needed: with 5 to a page, row 19 below the view gives
    // top 15.
    if (item < m_top || page == 0) {
        setTop(item);
    } else if (item >= m_top + page) {
        setTop(std::int64_t{item} - page + 1);
    }
    return true;
}

bool ReportList::itemRect(int item, Rect& out) const {
    if (!validItem(item)) return false;
    const std::int64_t top =
        rowsArea().top + (std::int64_t{item} - m_top) * std::int64_t{m_rowHeight};
    // A row far from the view could overflow an int once multiplied by the height, so its top is
    // held within 1 << 28 either way. Rows out of view still get a rectangle and a true result.
    const int clampedTop = clampToInt(top, -(1 << 28), 1 << 28);
    out = Rect{-m_left, clampedTop, -m_left + totalColumnWidth(), clampedTop + m_rowHeight};
    return true;
}

bool ReportList::subItemRect(int item, int subItem, Rect& out) const {
    // itemRect fills in the top and bottom, and only the sides are replaced below. On failure out
    // is left untouched.
    if (subItem < 0 || subItem >= columnCount() || !itemRect(item, out)) return false;
    out.left = -m_left + columnLeft(subItem);
    out.right = out.left + m_columns[static_cast<std::size_t>(subItem)].width;
    return true;
}

ListNotify ReportList::hitTest(Point point) const {
    ListNotify hit;
    const Rect area = rowsArea();
    if (!area.contains(point)) return hit;
    // With the area at y 20, rows 18 high and m_top 5, y 60 is 40 / 18 = 2 rows down, so row 7.
    const std::int64_t row = m_top + std::int64_t{point.y - area.top} / m_rowHeight;
    if (row >= itemCount()) return hit;
    hit.item = static_cast<int>(row);
    const int x = point.x + m_left;
    for (int c = 0; c < columnCount(); ++c) {
        const int left = columnLeft(c);
        if (x >= left && x < left + m_columns[static_cast<std::size_t>(c)].width) {
            hit.subItem = c;
            break;
        }
    }
    // Reached only for a point on a row, so a miss keeps the default point. Right of the last
    // column the item is set and subItem keeps its default.
    hit.point = point;
    return hit;
}

}  // namespace plat
