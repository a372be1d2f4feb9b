/*
 * Couples a report list to a separate scroll bar window that is its sibling, not its child.
 * Messages that can move or resize the list pass through windowProc, which brings the bar's thumb,
 * place or visibility into line around the base class's handling. InitSkin must run once the list
 * has a parent; until then the bar does not exist and the size and show cases leave it alone.
 */
#include "skin/skin_list_ctrl.h"

// Members are destroyed after this body but before the base class, so waiting for the base
// destructor would be too late.
CSkinListCtrl::~CSkinListCtrl() {
    // The list goes while its header and bar are still there.
    destroy();
}

void CSkinListCtrl::onCreate() {
    if (header() != nullptr) makeHeader(m_HeaderCtrl);
}

void CSkinListCtrl::InitSkin(bool showBar) {
    plat::Window* owner = parent();
    if (owner == nullptr) return;
    // The list has no bars of its own to switch off.
    if (!m_ScrollBar.exists()) m_ScrollBar.create(*owner, kScrollBarId, plat::Rect{});
    m_ScrollBar.SetList(this);
    m_ScrollBar.show(showBar);
    PlaceScrollBar();
}

void CSkinListCtrl::PlaceScrollBar() {
    const plat::Rect list = rect();
    // A list with right 300, top 50 and height 200 gets a bar from (300, 51) to (317, 251).
    m_ScrollBar.setRect(plat::Rect{list.right, list.top + 1, list.right + kScrollBarWidth,
                                   list.top + 1 + list.height()});
    m_ScrollBar.UpdateThumb();
}

plat::LResult CSkinListCtrl::windowProc(std::uint32_t message, plat::WParam wParam,
                                        plat::LParam lParam) {
    switch (message) {
        case plat::WM_MOUSEWHEEL:
        case plat::WM_KEYDOWN:
        case plat::WM_KEYUP:
            // Before the list scrolls: the thumb catches up at the erase that follows.
            m_ScrollBar.UpdateThumb();
            break;
        case plat::WM_MOUSEMOVE:
            m_ScrollBar.ClearHover();
            break;
        case plat::WM_ERASEBKGND:
            m_ScrollBar.UpdateThumb();
            // Returning without the base class leaves the background unerased.
            return 0;
        case plat::WM_SIZE: {
            // The base class goes first, so the bar is placed against the list's updated layout.
            const plat::LResult result = ReportList::windowProc(message, wParam, lParam);
            if (m_ScrollBar.exists()) PlaceScrollBar();
            return result;
        }
        case plat::WM_SHOWWINDOW: {
            const plat::LResult result = ReportList::windowProc(message, wParam, lParam);
            if (m_ScrollBar.exists()) m_ScrollBar.show(wParam != 0);
            return result;
        }
        case plat::WM_MEASUREITEM:
            MeasureItem(reinterpret_cast<plat::MeasureItemInfo*>(lParam));
            return 1;
        default:
            break;
    }
    return ReportList::windowProc(message, wParam, lParam);
}
