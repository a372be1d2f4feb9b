/*
 * Shows a list of commands as a modal window and reports the one picked. track() builds a
 * MenuWindow on the stack and blocks in its modal loop; mouse and keyboard input move a highlight,
 * and a valid pick or a dismissal goes through end(), which stores the result and ends the loop.
 * The window reads the items through a reference to the PopupMenu, so that object must outlive it.
 * Sizing, painting and hit testing share rowHeight(), which keeps the rows drawn and the rows hit
 * the same.
 */
#include "platform/popup_menu.h"

#include <algorithm>

#include "platform/control_colors.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/virtual_keys.h"

namespace plat {
namespace {

constexpr ColorRef kBorder = makeColorRef(0x80, 0x80, 0x80);
constexpr ColorRef kGrayText = makeColorRef(0x6D, 0x6D, 0x6D);
constexpr int kBorderWidth = 1;
constexpr int kTextLeft = 20;
constexpr int kTextRight = 20;
constexpr int kItemPadding = 6;
constexpr int kSeparatorHeight = 7;
constexpr int kLineHeightWithoutFont = 13;

bool isButtonDown(std::uint32_t message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN ||
           message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDOWN || message == WM_MBUTTONDBLCLK;
}

}  // namespace

// The menu while it is open: a dialog that holds the mouse capture, so that a press
// anywhere else reaches it too and closes it.
class PopupMenu::MenuWindow final : public Dialog {
public:
    // The size is fixed here from the items and the font. Without a font, two items and a
    // separator take 2 + 19 + 7 + 19 = 47 pixels in height, and the width is just margins and
    // borders.
    MenuWindow(const PopupMenu& menu, Window* owner, Point screenAt)
        : Dialog(menu.m_menuId, owner), m_menu(menu), m_screenAt(screenAt) {
        const RasterFont* f = font();
        int width = 0;
        int height = 2 * kBorderWidth;
        for (const Item& item : m_menu.m_items) {
            if (!item.separator && f != nullptr) width = std::max(width, f->textWidth(item.text));
            height += rowHeight(item);
        }
        // For a widest text of 60 pixels the window is 102 wide; onPaint's text box then runs from
        // 20 to 81, which leaves room for it.
        setSize(width + kTextLeft + kTextRight + 2 * kBorderWidth, height);
    }

    int picked() const { return m_picked; }

    LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam) override {
        const Point p = pointFromLParam(lParam);
        // Worked out for every message, but meaningful just for those that carry a mouse position
        // in lParam.
        const bool inside = clientRect().contains(p);
        // Presses are swallowed here: one outside closes the menu, one inside waits for the left
        // button's release to pick.
        if (isButtonDown(message)) {
            if (!inside) end(0);
            return 0;
        }
        switch (message) {
            case WM_MOUSEMOVE:
                highlight(inside ? rowAt(p.y) : -1);
                return Dialog::windowProc(message, wParam, lParam);
            case WM_LBUTTONUP:
                // The release that follows the opening click may land outside; it is ignored, so
                // the menu stays open.
                if (inside) pick(rowAt(p.y));
                return 0;
            case WM_KEYDOWN:
                if (wParam == VK_UP || wParam == VK_DOWN) step(wParam == VK_DOWN ? 1 : -1);
                return 0;
            case WM_CAPTURECHANGED:
                // Another window took the mouse: the menu cannot follow it any more.
                if (Window::capture() != this) end(0);
                return 0;
            default:
                return Dialog::windowProc(message, wParam, lParam);
        }
    }

protected:
    bool onInitDialog() override {
        Point at = m_screenAt;
        if (Window* h = host()) {
            // Inside the picture it is drawn in: moved back where it would stand out.
            at = h->screenToClient(at);
            const Rect area = h->clientRect();
            // With an area 640 wide and a menu 100 wide, x = 600 becomes 540. The outer max wins
            // when the menu is larger than the area, so its top-left corner stays visible.
            at.x = std::max(area.left, std::min(at.x, area.right - rect().width()));
            at.y = std::max(area.top, std::min(at.y, area.bottom - rect().height()));
        }
        setPosition(at.x, at.y);
        setCapture();
        return false;
    }
    // Confirms the highlighted row under the same rules as a click; with no highlight nothing
    // happens and the menu stays open.
    void onOK() override { pick(m_highlighted); }
    void onCancel() override { end(0); }

    void onPaint(Painter& painter) override {
        const Rect all = clientRect();
        painter.fillRect(all, kBorder);
        // Covers all but a one-pixel frame of the border colour painted just before.
        painter.fillRect(
            Rect{kBorderWidth, kBorderWidth, all.right - kBorderWidth, all.bottom - kBorderWidth},
            kControlFace);
        painter.setFont(font());
        painter.setBackgroundTransparent(true);
        int y = kBorderWidth;
        for (int i = 0; i < m_menu.itemCount(); ++i) {
            const Item& item = itemAt(i);
            const int height = rowHeight(item);
            const Rect row{kBorderWidth, y, all.right - kBorderWidth, y + height};
            y += height;
            if (item.separator) {
                const int middle = row.top + height / 2;
                painter.fillRect(Rect{row.left + 1, middle, row.right - 1, middle + 1}, kControlSeparator);
                continue;
            }
            const bool lit = i == m_highlighted;
            if (lit) painter.fillRect(row, kControlHighlight);
            // Gray wins over the highlight's text colour, so a disabled item still looks disabled
            // when lit.
            painter.setTextColor(!item.enabled ? kGrayText : lit ? kControlHighlightText : kControlText);
            Rect box{kTextLeft, row.top, row.right - kTextRight, row.bottom};
            painter.drawText(item.text, box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }

private:
    const Item& itemAt(int index) const { return m_menu.m_items[static_cast<std::size_t>(index)]; }
    const RasterFont* font() const {
        // The constructor measures and onPaint draws with this same choice; a differing font would
        // make texts overrun their rows.
        return m_menu.m_font != nullptr ? m_menu.m_font : defaultEditFont();
    }
    int rowHeight(const Item& item) const {
        if (item.separator) return kSeparatorHeight;
        const RasterFont* f = font();
        return (f != nullptr ? f->lineHeight() : kLineHeightWithoutFont) + kItemPadding;
    }
    // The item at a height in the window, separators included; -1 on the border.
    int rowAt(int y) const {
        // Rows start below the border. Without a font and with item, separator, item, y 1 to 19
        // gives 0, 20 to 26 gives 1 and 27 to 45 gives 2.
        int top = kBorderWidth;
        for (int i = 0; i < m_menu.itemCount(); ++i) {
            const int bottom = top + rowHeight(itemAt(i));
            if (y >= top && y < bottom) return i;
            top = bottom;
        }
        return -1;
    }
    void highlight(int index) {
        // Over a separator the highlight is cleared rather than kept, so confirming there picks
        // nothing.
        if (index >= 0 && itemAt(index).separator) index = -1;
        // Mouse moves within one row end here without a repaint.
        if (index == m_highlighted) return;
        m_highlighted = index;
        invalidate();
    }
    // The next item that is not a separator, round the end; grayed items are stepped on, as
    // they are shown, but cannot be picked.
    void step(int direction) {
        const int count = m_menu.itemCount();
        // With nothing highlighted, down starts from -1 and reaches item 0, while up starts from
        // count and reaches the last item.
        int index = m_highlighted < 0 && direction < 0 ? count : m_highlighted;
        for (int tries = 0; tries < count; ++tries) {
            // Adding count keeps the remainder from going negative: with 3 items, up from 0 gives
            // (0 - 1 + 3) % 3 = 2. The loop's limit of count tries ends the search in a menu of
            // separators alone.
            index = (index + direction + count) % count;
            if (!itemAt(index).separator) {
                highlight(index);
                return;
            }
        }
    }
    void pick(int index) {
        // The index is tested first because itemAt does no range check. A separator or grayed item
        // leaves the menu open.
        if (index < 0 || itemAt(index).separator || !itemAt(index).enabled) return;
        end(itemAt(index).commandId);
    }
    void end(int commandId) {
        if (m_ended) return;
        // Set before the capture is released: should that bring WM_CAPTURECHANGED back in here,
        // the nested end(0) returns at once and cannot replace the picked command with 0.
        m_ended = true;
        m_picked = commandId;
        if (Window::capture() == this) releaseCapture();
        endDialog(commandId != 0 ? IDOK : IDCANCEL);
    }

    const PopupMenu& m_menu;
    Point m_screenAt;
    int m_highlighted = -1;
    int m_picked = 0;
    bool m_ended = false;
};

// Use a nonzero commandId, since 0 is how track() reports that nothing was picked.
void PopupMenu::appendItem(int commandId, std::string_view cp949Text) {
    m_items.push_back(Item{commandId, std::string(cp949Text), true, false});
}

void PopupMenu::appendSeparator() {
    m_items.push_back(Item{0, {}, false, true});
}

// Changes every item that has this id, and returns false when there is none.
bool PopupMenu::enableItem(int commandId, bool enabled) {
    bool found = false;
    for (Item& item : m_items) {
        if (!item.separator && item.commandId == commandId) {
            item.enabled = enabled;
            found = true;
        }
    }
    return found;
}

// False for an unknown id as well as for a disabled item; with duplicate ids one enabled item is
// enough.
bool PopupMenu::isItemEnabled(int commandId) const {
    return std::any_of(m_items.begin(), m_items.end(), [&](const Item& item) {
        return !item.separator && item.commandId == commandId && item.enabled;
    });
}

int PopupMenu::track(int x, int y, Window* owner) {
    // The modal loop dispatches other messages too, so a handler could call track() again while
    // the menu is open; that call returns 0 at once.
    if (m_tracking || m_items.empty()) return 0;
    m_tracking = true;
    MenuWindow window(*this, owner, Point{x, y});
    window.doModal();
    m_tracking = false;
    const int picked = window.picked();
    // The owner's window may have been destroyed while the loop ran, so it is asked again; the
    // Window object itself must still be alive. The command is posted, so its handler is not
    // called from inside track().
    if (picked != 0 && owner != nullptr && owner->exists()) {
        postMessage(owner->handle(), WM_COMMAND, makeCommandWParam(picked, 0), 0);
    }
    return picked;
}

}  // namespace plat
