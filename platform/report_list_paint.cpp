// How the report list paints: the erase, then every cell shown (by default, with custom
// colours, or by its owner); while redraw is off, the picture it showed last.
#include <algorithm>

#include "platform/edit_control.h"
#include "platform/rect.h"
#include "platform/report_list.h"

namespace plat {
namespace {

// The desktop's selection colours: highlighted while the list has the focus, greyed while it
// shows its selection without it.
constexpr ListCellColors kFocusedSelection{0xFFFFFF, makeColorRef(0, 120, 215)};
constexpr ListCellColors kUnfocusedSelection{0x000000, makeColorRef(240, 240, 240)};
// Between a cell's edge and its text.
constexpr int kTextMargin = 4;

// Moves a rectangle from client coordinates to those of the painter's target, where clips are
// kept.
Rect offsetRect(const Rect& r, Point by) {
    return Rect{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// Column 0 is left-aligned whatever its format says; for the others the low two bits of the format
// decide.
std::uint32_t justification(int columnIndex, int format) {
    if (columnIndex == 0) return DT_LEFT;
    switch (format & 3) {
        case LVCFMT_RIGHT:
            return DT_RIGHT;
        case LVCFMT_CENTER:
            return DT_CENTER;
        default:
            return DT_LEFT;
    }
}

}  // namespace

// Only the pointer is kept, so the font must outlive its use here. Null brings back the default
// font through font(). The header paints with the same font, hence its repaint.
void ReportList::setFont(const RasterFont* font) {
    m_font = font;
    if (m_header != nullptr) m_header->invalidate();
    changed();
}

const RasterFont* ReportList::font() const {
    return m_font != nullptr ? m_font : defaultEditFont();
}

void ReportList::setTextColor(ColorRef color) {
    m_textColor = color;
    changed();
}

void ReportList::setTextBackgroundColor(ColorRef color) {
    m_textBackground = color;
    changed();
}

void ReportList::setBackgroundColor(ColorRef color) {
    m_background = color;
    changed();
}

void ReportList::setCustomColors(ListCustomColors colors) {
    m_customColors = std::move(colors);
    changed();
}

// The function takes effect only while the list also has the LVS_OWNERDRAWFIXED style; otherwise
// paintCell draws.
void ReportList::setOwnerDraw(ListOwnerDraw draw) {
    m_ownerDraw = std::move(draw);
    changed();
}

void ReportList::onPaint(Painter& painter) {
    if (!m_redraw) {
        showKeptPicture(painter);
        return;
    }
    // The erase gets this same painter and must come before the cells, or it would cover them.
    sendMessage(handle(), WM_ERASEBKGND, reinterpret_cast<WParam>(&painter));
    const Point origin = painter.origin();
    const Rect area = intersect(painter.clip(), offsetRect(rowsArea(), origin));
    const bool ownerDrawn = (m_style & LVS_OWNERDRAWFIXED) != 0 && m_ownerDraw;
    // The last row may show only in part.
    const int shown = rowsArea().height() / m_rowHeight + 1;
    for (int item = m_top; item < itemCount() && item < m_top + shown; ++item) {
        for (int sub = 0; sub < columnCount(); ++sub) {
            Rect cell;
            if (!subItemRect(item, sub, cell)) break;
            const Rect clip = intersect(area, offsetRect(cell, origin));
            // Skips cells scrolled out of view, outside the part being repainted, or of no width.
            if (isEmpty(clip)) continue;
            const Row& row = m_rows[static_cast<std::size_t>(item)];
            const ListCell state{item, sub, row.data, row.selected, item == m_focus};
            // A painter for each cell confines drawing to that cell's visible part, so long text
            // or an owner's drawing can't spill over a neighbour or the header. The origin is
            // unchanged, so cell stays in client coordinates.
            Painter cellPainter(painter.target(), origin, clip);
            if (ownerDrawn) {
                m_ownerDraw(cellPainter, state, cell);
            } else {
                paintCell(cellPainter, state, cell);
            }
        }
    }
    keepPicture(painter);
}

void ReportList::paintCell(Painter& painter, const ListCell& cell, const Rect& rect) {
    ListCellColors colors{m_textColor, m_textBackground};
    const bool focused = Window::focus() == this;
    // Without the focus, a selected row looks like any other unless LVS_SHOWSELALWAYS is set.
    if (cell.selected && (focused || (m_style & LVS_SHOWSELALWAYS) != 0)) {
        colors = focused ? kFocusedSelection : kUnfocusedSelection;
    }
    // Called after the selection colours are chosen, so it is handed those for a selected cell.
    if (m_customColors) m_customColors(cell, colors);
    painter.fillRect(rect, colors.background);
    Rect box{rect.left + kTextMargin, rect.top, rect.right - kTextMargin, rect.bottom};
    painter.setFont(font());
    painter.setTextColor(colors.text);
    painter.setBackgroundTransparent(true);
    const int format = m_columns[static_cast<std::size_t>(cell.subItem)].format;
    painter.drawText(itemText(cell.item, cell.subItem), box,
                     DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                         justification(cell.subItem, format));
}

void ReportList::keepPicture(Painter& painter) {
    const Rect client = clientRect();
    // A new size means a new picture. The max gives create a size of at least 1 by 1 even for an
    // empty client area.
    if (m_kept.width() != client.width() || m_kept.height() != client.height()) {
        if (!m_kept.create(std::max(1, client.width()), std::max(1, client.height()), 32)) return;
    }
    const Point origin = painter.origin();
    const Surface& target = painter.target();
    const Rect shown =
        intersect(intersect(painter.clip(), target.bounds()), offsetRect(m_kept.bounds(), origin));
    // Only the clipped part is copied; the rest of the picture stays from earlier paints. With
    // origin (50, 20), target pixel (60, 25) is kept at (10, 5).
    for (int y = shown.top; y < shown.bottom; ++y) {
        for (int x = shown.left; x < shown.right; ++x) {
            m_kept.setPixel(x - origin.x, y - origin.y, target.pixel(x, y));
        }
    }
}

// The reverse copy of keepPicture. Before a first picture has been kept it draws nothing.
void ReportList::showKeptPicture(Painter& painter) const {
    if (!m_kept.valid()) return;
    const Point origin = painter.origin();
    Surface& target = painter.target();
    const Rect shown =
        intersect(intersect(painter.clip(), target.bounds()), offsetRect(m_kept.bounds(), origin));
    for (int y = shown.top; y < shown.bottom; ++y) {
        for (int x = shown.left; x < shown.right; ++x) {
            target.setPixel(x, y, m_kept.pixel(x - origin.x, y - origin.y));
        }
    }
}

}  // namespace plat
