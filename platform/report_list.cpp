/*
 * Handles the list's creation, its header and the routing of its messages. Mouse input changes the
 * selection first and is then reported through notify, which offers it to the subclass before the
 * parent. State changes ask for a repaint through changed, which stays silent while redraw is off.
 * A press takes the mouse capture, and the release that ends it produces the click.
 */
#include "platform/report_list.h"

#include <algorithm>

#include "platform/virtual_keys.h"

namespace plat {
namespace {

constexpr int kHeaderHeight = 18;
// Rows never grow beyond this, whatever an owner measures.
constexpr int kMaxRowHeight = 1024;

}  // namespace

ReportList::~ReportList() {
    // The window goes while the header it holds is still there.
    destroy();
}

bool ReportList::create(Window& parent, int controlId, const Rect& rectInParent,
                        std::uint32_t style, bool visible) {
    if (!Control::create(parent, controlId, rectInParent, visible)) return false;
    m_style = style;
    // The style must be stored by now, as makeHeader reads it. The default header comes before
    // onCreate, so a subclass can replace it there.
    if ((style & LVS_NOCOLUMNHEADER) == 0) makeHeader(m_defaultHeader);
    onCreate();
    if ((style & LVS_OWNERDRAWFIXED) != 0) {
        // The message goes to the list's own window with the default height filled in, so a
        // handler that leaves it alone keeps 16. Zero or negative answers are ignored, and 5000 is
        // cut to 1024.
        MeasureItemInfo info{controlId, kDefaultRowHeight};
        sendMessage(handle(), WM_MEASUREITEM, static_cast<WParam>(controlId),
                    reinterpret_cast<LParam>(&info));
        if (info.itemHeight > 0) m_rowHeight = std::min(info.itemHeight, kMaxRowHeight);
    }
    return true;
}

void ReportList::moveWindow(const Rect& rectInParent) {
    setRect(rectInParent);
    // The width is masked so that it cannot spill into the height's word: 300 x 200 packs to
    // 13107500.
    const auto size = static_cast<LParam>((static_cast<std::uint32_t>(rect().width()) & 0xFFFF) |
                                          (static_cast<std::uint32_t>(rect().height()) << 16));
    sendMessage(handle(), WM_SIZE, 0, size);
}

void ReportList::showWindow(bool visible) {
    show(visible);
    sendMessage(handle(), WM_SHOWWINDOW, visible ? 1 : 0);
}

int ReportList::headerHeight() const {
    return (m_style & LVS_NOCOLUMNHEADER) != 0 ? 0 : kHeaderHeight;
}

bool ReportList::makeHeader(ReportListHeader& header) {
    if (!exists() || (m_style & LVS_NOCOLUMNHEADER) != 0) return false;
    if (m_header == &header) return true;
    // The old header loses its window and its link to the list before the new one takes its place.
    // If creating the new one then fails, the list has no header.
    if (m_header != nullptr) {
        m_header->destroy();
        m_header->m_list = nullptr;
    }
    header.m_list = this;
    m_header = &header;
    const bool made = header.create(*this, 0, Rect{0, 0, rect().width(), kHeaderHeight});
    if (!made) m_header = nullptr;
    return made;
}

void ReportList::placeHeader() {
    if (m_header != nullptr && m_header->exists()) {
        m_header->setRect(Rect{0, 0, rect().width(), headerHeight()});
        m_header->invalidate();
    }
}

void ReportList::changed() {
    if (m_redraw) invalidate();
}

void ReportList::setRedraw(bool on) {
    // Calls do not nest: one switch on ends any number of switches off, and its single repaint
    // covers every change made meanwhile.
    if (on == m_redraw) return;
    m_redraw = on;
    if (on) invalidate();
}

void ReportList::notify(int code, int item, int subItem, Point point) {
    ListNotify n;
    n.header = NotifyHeader{handle(), controlId(), code};
    n.item = item;
    n.subItem = subItem;
    n.point = point;
    // The notification lives on this stack frame, so receivers may use the pointer only during the
    // call.
    if (reflectNotify(n)) return;
    // Last: the parent may destroy the list while it handles the notification.
    if (Window* p = parent()) {
        sendMessage(p->handle(), WM_NOTIFY, static_cast<WParam>(controlId()),
                    reinterpret_cast<LParam>(&n));
    }
}

void ReportList::onColumnClick(int column) {
    notify(LVN_COLUMNCLICK, -1, column, Point{});
}

void ReportList::onButtonDown(WParam flags, Point point) {
    setFocus();
    const ListNotify hit = hitTest(point);
    const bool multi = (m_style & LVS_SINGLESEL) == 0;
    if (hit.item < 0) {
        // A press below or beside the rows clears the selection, unless Control is held.
        if ((flags & MK_CONTROL) == 0) {
            for (Row& row : m_rows) row.selected = false;
        }
    } else if (multi && (flags & MK_CONTROL) != 0) {
        m_rows[static_cast<std::size_t>(hit.item)].selected = !isItemSelected(hit.item);
        m_focus = m_anchor = hit.item;
    } else if (multi && (flags & MK_SHIFT) != 0 && validItem(m_anchor)) {
        selectRange(m_anchor, hit.item);
        // The anchor stays where it was, so a further shift-click again measures its range from
        // the same row.
        m_focus = hit.item;
    } else {
        selectOnly(hit.item);
    }
    changed();
}

LResult ReportList::windowProc(std::uint32_t message, WParam wParam, LParam lParam) {
    const Point point = pointFromLParam(lParam);
    switch (message) {
        case WM_ERASEBKGND:
            if (auto* painter = reinterpret_cast<Painter*>(wParam)) {
                painter->fillRect(clientRect(), m_background);
                return 1;
            }
            return 0;
        case WM_SETREDRAW:
            setRedraw(wParam != 0);
            return 0;
        case WM_VSCROLL:
            onScrollRequest(SB_VERT, wParam);
            return 0;
        case WM_HSCROLL:
            onScrollRequest(SB_HORZ, wParam);
            return 0;
        case WM_MOUSEWHEEL:
            onWheel(wParam);
            return 0;
        case WM_KEYDOWN:
            onKey(static_cast<int>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            onButtonDown(wParam, point);
            // Marks a press that began in the list. A double click does not set it, so the release
            // that follows sends no second NM_CLICK.
            m_pressed = true;
            setCapture();
            return 0;
        case WM_LBUTTONDBLCLK: {
            onButtonDown(wParam, point);
            const ListNotify hit = hitTest(point);
            notify(NM_DBLCLK, hit.item, hit.subItem, point);
            return 0;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            // A left release without a press here is ignored, while a right release is always
            // reported. A right release during a left press clears the mark as well, so the later
            // left release gives no click.
            if (message == WM_LBUTTONUP && !m_pressed) return 0;
            m_pressed = false;
            if (Window::capture() == this) releaseCapture();
            // The row is looked up at the release point, which may differ from the row that was
            // pressed.
            const ListNotify hit = hitTest(point);
            notify(message == WM_LBUTTONUP ? NM_CLICK : NM_RCLICK, hit.item, hit.subItem, point);
            return 0;
        }
        case WM_RBUTTONDOWN: {
            const ListNotify hit = hitTest(point);
            setFocus();
            // A right press on a row already selected keeps the whole selection, so a multiple
            // selection survives it.
            if (hit.item >= 0 && !isItemSelected(hit.item)) selectOnly(hit.item);
            changed();
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Losing the capture to another window cancels the press, and a later release is then
            // no click.
            if (Window::capture() != this) m_pressed = false;
            return 0;
        case WM_SIZE:
            placeHeader();
            clampScroll();
            changed();
            return 0;
        case WM_SHOWWINDOW:
        case WM_MEASUREITEM:
        case WM_KEYUP:
            return 0;
        default:
            return Control::windowProc(message, wParam, lParam);
    }
}

}  // namespace plat
