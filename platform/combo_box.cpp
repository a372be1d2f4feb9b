/*
 * Runs an editable combo box: a text field, an arrow button and a list that drops into a window of
 * its own. Mouse and key input reaches ComboBox while closed and DropList while open, and both end
 * in closeUp, which retracts the list, tells the parent and passes any pick to userSelect. Typing
 * is noticed by comparing the field with m_seenText on each poll, so code that changes the field
 * itself must go through setText. Entries, selection and item heights live in ComboBox; the list
 * reads them and keeps only its highlight and scroll position.
 */
#include "platform/combo_box.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/control_colors.h"
#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/input.h"
#include "platform/virtual_keys.h"

namespace plat {
namespace {

constexpr ColorRef kBorder = makeColorRef(0x7A, 0x7A, 0x7A);
constexpr ColorRef kListBack = makeColorRef(0xFF, 0xFF, 0xFF);
constexpr ColorRef kButtonFace = makeColorRef(0xE1, 0xE1, 0xE1);
constexpr ColorRef kScrollTrack = makeColorRef(0xF0, 0xF0, 0xF0);
constexpr ColorRef kScrollThumb = makeColorRef(0xA6, 0xA6, 0xA6);
constexpr int kFrame = 3;  // the closed box is its field plus this above and below
// Also the width of the dropped list's scroll bar.
constexpr int kArrowWidth = 15;
constexpr int kTextLeft = 2;
constexpr int kWheelRows = 3;
constexpr int kLineHeightWithoutFont = 13;
// Sent by the poll to a box whose field's text has changed.
constexpr std::uint32_t kEditChangedMessage = WM_USER + 0x0200;

// The pointers are not owned: the constructor adds a box and the destructor takes it out, so the
// poll never meets a dead one.
std::vector<ComboBox*>& liveBoxes() {
    static std::vector<ComboBox*> boxes;
    return boxes;
}

// The text as it is ordered and found: single-byte capitals as small letters, double-byte
// characters as they stand.
std::string sortKey(std::string_view cp949) {
    std::string key(cp949);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto byte = static_cast<unsigned char>(key[i]);
        // The second byte of a double-byte character can fall in the range 'A' to 'Z', so it is
        // stepped over; lowering it would turn the character into another one.
        if (isCp949Lead(byte) && i + 1 < key.size()) {
            ++i;
        } else if (byte >= 'A' && byte <= 'Z') {
            key[i] = static_cast<char>(byte - 'A' + 'a');
        }
    }
    return key;
}

bool keyLess(const std::string& a, const std::string& b) {
    // Compared as unsigned bytes, so double-byte text sorts after ASCII even where char is signed.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool isPress(std::uint32_t message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN ||
           message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDOWN || message == WM_MBUTTONDBLCLK;
}

}  // namespace

// The edit control tells nobody of its changes, and its caret blinks: the live boxes look at
// their fields each time the queue is polled.
void pollComboBoxes() {
    const std::uint32_t now = tickCount();
    // pollEdit posts a message instead of telling the parent directly, so no handler that makes or
    // destroys a box runs while this vector is being walked.
    for (ComboBox* box : liveBoxes()) box->pollEdit(now);
}

// The dropped list: a dialog of its own, so that it is drawn over everything of the picture,
// also beyond the box's dialog, and holds the mouse capture and the focus while it is open;
// the field keeps the text input. The test driver names it by the box's control id.
class ComboBox::DropList final : public Dialog {
public:
    explicit DropList(ComboBox& box) : Dialog(box.controlId(), &box), m_box(box) {}

    bool dropped() const { return m_dropped; }
    void dropDown() {
        m_highlighted = m_box.m_selection;
        m_top = 0;
        setSize(m_box.rect().width(), listHeight());
        scrollToHighlight();
        // Dropped before it opens: the focus it takes on opening is the box's own.
        m_dropped = true;
        if (!createModeless()) m_dropped = false;
    }
    // False when it was not dropped.
    bool retract() {
        // The flag is cleared before the capture and the window go. Both steps can bring messages
        // that call closeUp again, and that call then finds nothing dropped and stops, so the
        // parent hears of one closing only.
        if (!m_dropped) return false;
        m_dropped = false;
        if (Window::capture() == this) releaseCapture();
        endDialog(IDCANCEL);
        destroy();
        return true;
    }
    // Entries came or went while it is open.
    void itemsChanged() {
        if (!m_dropped) return;
        // A highlight past the new end is dropped, and the top entry is pulled back so that no
        // blank rows show below the last entry.
        if (m_highlighted >= m_box.getCount()) m_highlighted = -1;
        setSize(m_box.rect().width(), listHeight());
        m_top = std::clamp(m_top, 0, std::max(0, m_box.getCount() - rows()));
        invalidate();
    }

    LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam) override {
        const Point p = pointFromLParam(lParam);
        const bool inside = clientRect().contains(p);
        if (isPress(message)) {
            // The list holds the mouse capture, so presses elsewhere arrive here too; one outside
            // closes the list without a pick. Inside, a press on the bar above or below the thumb
            // moves by a page, and a press on an entry does nothing until the button is released.
            if (!inside) {
                m_box.closeUp(-1);
            } else if (message == WM_LBUTTONDOWN && scrolls() && p.x >= barLeft()) {
                scrollBy(p.y < thumb().top ? -rows() : p.y >= thumb().bottom ? rows() : 0);
            }
            return 0;
        }
        switch (message) {
            case WM_MOUSEMOVE:
                if (inside && p.x < barLeft() && rowAt(p.y) >= 0) setHighlight(rowAt(p.y));
                return Dialog::windowProc(message, wParam, lParam);
            case WM_LBUTTONUP:
                // The release alone picks, wherever the press was, so the button can go down on
                // the arrow and come up on an entry. A release outside the entries leaves the list
                // open, as after a plain click on the arrow.
                if (inside && p.x < barLeft() && rowAt(p.y) >= 0) m_box.closeUp(rowAt(p.y));
                return 0;
            case WM_MOUSEWHEEL: {
                // The high word is a signed distance, positive when the wheel turns away from the
                // user: two notches up give -2 * 3 = -6 rows.
                const auto delta = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
                scrollBy(-delta / WHEEL_DELTA * kWheelRows);
                return 0;
            }
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                return key(message, wParam, lParam);
            case WM_CAPTURECHANGED:
                // Another window took the mouse or the focus: the list cannot follow.
                if (Window::capture() != this) m_box.closeUp(-1);
                return 0;
            case WM_KILLFOCUS:
                // wParam names the window that gets the focus. The list stays open when that is
                // its own box.
                if (static_cast<WindowHandle>(wParam) != m_box.handle()) m_box.closeUp(-1);
                return Dialog::windowProc(message, wParam, lParam);
            default:
                return Dialog::windowProc(message, wParam, lParam);
        }
    }

protected:
    bool onInitDialog() override {
        const Rect box = m_box.rect();
        Point below = m_box.clientToScreen(Point{0, box.height()});
        Point above = m_box.clientToScreen(Point{0, -rect().height()});
        if (Window* h = host()) {
            below = h->screenToClient(below);
            above = h->screenToClient(above);
            // The list goes below the box unless it would pass the bottom of the host: with a host
            // 480 high, a box ending at 460 and a list of 100, 560 is too far, so it goes above.
            // The top is then held at 0 or more.
            if (below.y + rect().height() > h->clientRect().bottom) below = above;
        }
        setPosition(below.x, std::max(0, below.y));
        setCapture();
        return false;
    }
    void onOK() override { m_box.closeUp(m_highlighted); }
    void onCancel() override { m_box.closeUp(-1); }

    void onPaint(Painter& painter) override {
        const Rect all = clientRect();
        painter.fillRect(all, kBorder);
        painter.fillRect(Rect{1, 1, all.right - 1, all.bottom - 1}, kListBack);
        painter.setFont(m_box.font());
        painter.setBackgroundTransparent(true);
        // Only the entries in view are drawn, from m_top for at most rows() of them, which keeps
        // drawing and rowAt in step.
        const int last = std::min(m_box.getCount(), m_top + rows());
        for (int i = m_top; i < last; ++i) {
            const int y = 1 + (i - m_top) * m_box.m_itemHeight;
            const Rect row{1, y, barLeft(), y + m_box.m_itemHeight};
            const bool lit = i == m_highlighted;
            if (lit) painter.fillRect(row, kControlHighlight);
            painter.setTextColor(lit ? kControlHighlightText : kControlText);
            Rect textBox{row.left + kTextLeft, row.top, row.right, row.bottom};
            painter.drawText(m_box.itemText(i), textBox,
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        if (scrolls()) {
            painter.fillRect(Rect{barLeft(), 1, all.right - 1, all.bottom - 1}, kScrollTrack);
            painter.fillRect(thumb(), kScrollThumb);
        }
    }

private:
    // The 2 is the border above and below. With m_listHeight 100 and entries 15 high, 98 / 15
    // gives 6 rows. At least one row is kept, however low the list.
    int rows() const { return std::max(1, (m_box.m_listHeight - 2) / m_box.m_itemHeight); }
    int listHeight() const {
        // Shrinks to fit a short list: at 15 a row and room for 6, 3 entries give 47 and 30
        // entries give 92. An empty list still shows one blank row.
        return std::clamp(m_box.getCount(), 1, rows()) * m_box.m_itemHeight + 2;
    }
    bool scrolls() const { return m_box.getCount() > rows(); }
    int barLeft() const {
        return scrolls() ? clientRect().right - 1 - kArrowWidth : clientRect().right - 1;
    }
    // Call only while scrolls() holds, which also keeps count from being zero. With a track of 90,
    // 30 entries, 6 rows and m_top 10, the thumb starts at 1 + 90 * 10 / 30 = 31 and is 90 * 6 /
    // 30 = 18 high. Long lists get a thumb of at least 4, cut off at the end of the track.
    Rect thumb() const {
        const int track = clientRect().height() - 2;
        const int count = m_box.getCount();
        const int top = 1 + track * m_top / count;
        const int height = std::max(4, track * rows() / count);
        return Rect{barLeft(), top, clientRect().right - 1, std::min(1 + track, top + height)};
    }
    // The entry shown at a height; -1 on the border or below the last.
    int rowAt(int y) const {
        if (y < 1) return -1;
        // With m_top 10 and entries 15 high, y = 31 gives 10 + 30 / 15 = 12.
        const int index = m_top + (y - 1) / m_box.m_itemHeight;
        return index < std::min(m_box.getCount(), m_top + rows()) ? index : -1;
    }
    void setHighlight(int index) {
        if (index == m_highlighted) return;
        m_highlighted = index;
        scrollToHighlight();
        invalidate();
    }
    // Moves the view by the least that shows the highlight: with 6 rows from entry 0, highlighting
    // 8 makes entry 3 the top. Without a highlight the view stays.
    void scrollToHighlight() {
        if (m_highlighted < 0) return;
        if (m_highlighted < m_top) m_top = m_highlighted;
        if (m_highlighted >= m_top + rows()) m_top = m_highlighted - rows() + 1;
    }
    void scrollBy(int delta) {
        const int top = std::clamp(m_top + delta, 0, std::max(0, m_box.getCount() - rows()));
        if (top == m_top) return;
        m_top = top;
        invalidate();
    }
    LResult key(std::uint32_t message, WParam wParam, LParam lParam) {
        const bool alt = message == WM_SYSKEYDOWN;
        switch (static_cast<int>(wParam)) {
            case VK_UP:
            case VK_DOWN:
                if (alt) {
                    m_box.closeUp(m_highlighted);
                } else if (m_box.getCount() > 0) {
                    const int step = wParam == VK_DOWN ? 1 : -1;
                    // With nothing highlighted, the start is set so that either arrow lands on
                    // entry 0: -1 + 1 going down, 1 - 1 going up.
                    const int from = m_highlighted < 0 ? (step > 0 ? -1 : 1) : m_highlighted;
                    setHighlight(std::clamp(from + step, 0, m_box.getCount() - 1));
                }
                return 0;
            case VK_F4:
                m_box.closeUp(m_highlighted);
                return 0;
            default:
                // The field keeps its keys while the list is open.
                if (!alt) m_box.m_edit.onMessage(message, wParam, lParam);
                return 0;
        }
    }

    ComboBox& m_box;
    bool m_dropped = false;
    // The entry lit in the open list, or -1. It is kept apart from the box's m_selection, which
    // changes only once closeUp passes on a pick.
    int m_highlighted = -1;
    // The first entry in view, from 0 to the count less rows().
    int m_top = 0;
};

ComboBox::ComboBox() {
    // A local static is set once, so the poll is registered with the first box and then serves
    // them all.
    static const MessageSourceId source = addMessageSource(pollComboBoxes);
    (void)source;
    const RasterFont* f = font();
    m_fieldHeight = (f != nullptr ? f->lineHeight() : kLineHeightWithoutFont) + 2;
    m_itemHeight = m_fieldHeight;
    m_edit.setDrawnByParent(true);
    liveBoxes().push_back(this);
}

ComboBox::~ComboBox() {
    // Leaves the live list first, so that no poll reaches a box being taken down. The list is
    // retracted directly instead of through closeUp, which would notify the parent; the closeUp
    // that destroy() may bring then finds nothing open.
    std::erase(liveBoxes(), this);
    if (m_list) m_list->retract();
    destroy();
}

// The given height covers the closed box and its dropped list together. With a field height of 15
// the closed box is 15 + 2 * 3 = 21, so a rect 121 high leaves 100 for the list. The list gets
// room for at least one entry and its border.
bool ComboBox::create(Window& parent, int controlId, const Rect& rect, bool visible) {
    const Rect closed{rect.left, rect.top, rect.right, rect.top + m_fieldHeight + 2 * kFrame};
    if (!Control::create(parent, controlId, closed, visible)) return false;
    m_listHeight = std::max(m_itemHeight + 2, rect.height() - closed.height());
    setTabStop(true);
    return true;
}

const RasterFont* ComboBox::font() const {
    return m_font != nullptr ? m_font : defaultEditFont();
}

void ComboBox::setFont(const RasterFont* font) {
    m_font = font;
    m_edit.setFont(font);
    const RasterFont* f = this->font();
    const int height = (f != nullptr ? f->lineHeight() : kLineHeightWithoutFont) + 2;
    setItemHeight(0, height);
    setItemHeight(-1, height);
}

// Field and arrow share the inside of a 1-pixel border: in a box 100 wide the field runs from 1 to
// 84 and the arrow from 84 to 99.
Rect ComboBox::fieldRect() const {
    const Rect all = clientRect();
    return Rect{1, 1, std::max(1, all.right - 1 - kArrowWidth), all.bottom - 1};
}

Rect ComboBox::arrowRect() const {
    const Rect all = clientRect();
    return Rect{fieldRect().right, 1, all.right - 1, all.bottom - 1};
}

// The field has no window, so its rectangle must be in the coordinates of whoever uses it next:
// the painter's target when drawing, the box's own client area for the mouse. Each use therefore
// places it again.
void ComboBox::placeEdit(Point origin) {
    const Rect field = fieldRect();
    m_edit.setRect(Rect{origin.x + field.left, origin.y + field.top, origin.x + field.right,
                        origin.y + field.bottom});
}

// An index of 0 or more sets the one height all entries share, whichever index is given; a
// negative one sets the field and resizes an existing box from its top-left corner. The lower
// limit also keeps the divisions by m_itemHeight in the list from dividing by zero.
int ComboBox::setItemHeight(int index, int height) {
    if (height < 1 || height > 255) return CB_ERR;
    if (index >= 0) {
        m_itemHeight = height;
        if (m_list) m_list->itemsChanged();
        return 0;
    }
    m_fieldHeight = height;
    if (exists()) {
        const Rect r = rect();
        setRect(Rect{r.left, r.top, r.right, r.top + m_fieldHeight + 2 * kFrame});
        invalidate();
    }
    return 0;
}

int ComboBox::addString(std::string_view cp949) {
    const std::string key = sortKey(cp949);
    // Finds the place after any entries with an equal key, so those stay in order of arrival. The
    // search counts on the entries being ordered by sortKey, which insertString does not see to.
    const auto at = std::upper_bound(
        m_items.begin(), m_items.end(), key,
        [](const std::string& k, const std::string& item) { return keyLess(k, sortKey(item)); });
    const int index = static_cast<int>(at - m_items.begin());
    m_items.emplace(at, cp949);
    adjustSelection(index, 1);
    return index;
}

// Position -1 appends, as does the current count.
int ComboBox::insertString(int index, std::string_view cp949) {
    if (index < -1 || index > getCount()) return CB_ERR;
    if (index == -1) index = getCount();
    m_items.emplace(m_items.begin() + index, cp949);
    adjustSelection(index, 1);
    return index;
}

int ComboBox::deleteString(int index) {
    if (index < 0 || index >= getCount()) return CB_ERR;
    m_items.erase(m_items.begin() + index);
    adjustSelection(index, -1);
    return getCount();
}

// Keeps the selection on the same entry when others shift. With entry 3 selected, inserting at 3
// makes it 4 and deleting entry 1 makes it 2; deleting entry 3 itself leaves -1, while the field
// keeps its text.
void ComboBox::adjustSelection(int changedIndex, int delta) {
    if (delta < 0 && m_selection == changedIndex) {
        m_selection = -1;
    } else if (m_selection >= changedIndex) {
        m_selection += delta;
    }
    if (m_list) m_list->itemsChanged();
}

void ComboBox::resetContent() {
    m_items.clear();
    m_selection = -1;
    setText({});
    if (m_list) m_list->itemsChanged();
}

std::string_view ComboBox::itemText(int index) const {
    if (index < 0 || index >= getCount()) return {};
    return m_items[static_cast<std::size_t>(index)];
}

namespace {

// Tries each entry once, starting after startAfter and wrapping, so that entry itself comes last:
// with 5 entries and startAfter 3 the order is 4, 0, 1, 2, 3. A start out of range counts as -1,
// which begins at entry 0. An empty list skips the loop and so never divides by a zero count.
template <typename Match>
int findFrom(const std::vector<std::string>& items, int startAfter, Match match) {
    const int count = static_cast<int>(items.size());
    if (startAfter < -1 || startAfter >= count) startAfter = -1;
    for (int n = 1; n <= count; ++n) {
        const int i = (startAfter + n) % count;
        if (match(sortKey(items[static_cast<std::size_t>(i)]))) return i;
    }
    return CB_ERR;
}

}  // namespace

int ComboBox::findString(std::string_view cp949, int startAfter) const {
    const std::string key = sortKey(cp949);
    return findFrom(m_items, startAfter,
                    [&](const std::string& item) { return item.starts_with(key); });
}

int ComboBox::findStringExact(std::string_view cp949, int startAfter) const {
    const std::string key = sortKey(cp949);
    return findFrom(m_items, startAfter, [&](const std::string& item) { return item == key; });
}

int ComboBox::selectString(std::string_view cp949, int startAfter) {
    const int index = findString(cp949, startAfter);
    if (index != CB_ERR) setCurSel(index);
    return index;
}

// Selects without telling the parent; userSelect adds the notice for choices made by the user.
// Index -1 clears both selection and field, and returns CB_ERR although it was carried out.
int ComboBox::setCurSel(int index) {
    if (index < -1 || index >= getCount()) return CB_ERR;
    m_selection = index;
    setText(itemText(index));
    return index < 0 ? CB_ERR : index;
}

void ComboBox::setText(std::string_view cp949) {
    m_edit.setText(cp949);
    // Remembers what the field now holds, so the next poll does not take a change made by the
    // program for typing.
    m_seenText = m_edit.text();
    invalidate();
}

void ComboBox::userSelect(int index) {
    if (index < 0 || index >= getCount()) return;
    // Worked out before setCurSel overwrites both values. Picking the entry already selected still
    // counts as a change if the field's text had been edited.
    const bool other = index != m_selection || m_edit.text() != itemText(index);
    setCurSel(index);
    if (other) notifyParent(CBN_SELCHANGE);
}

bool ComboBox::isDropped() const {
    return m_list && m_list->dropped();
}

void ComboBox::showDropDown(bool show) {
    if (!show) {
        closeUp(-1);
        return;
    }
    if (isDropped() || !isVisible() || !isEnabled()) return;
    // The parent may fill the list now.
    notifyParent(CBN_DROPDOWN);
    // The parent's handler may have destroyed the box or opened the list itself, so both are
    // checked again.
    if (!exists() || isDropped()) return;
    if (Window::focus() != this) setFocus();
    // A new window each time: a dialog's window is not made twice. The one before has
    // closed; it is not within its own handlers now.
    m_list = std::make_unique<DropList>(*this);
    m_list->dropDown();
    invalidate();
}

// Every way of closing ends here, and retract lets only the first call through. A pick of -1 is
// ignored by userSelect, so the parent gets CBN_CLOSEUP alone; a new pick adds CBN_SELCHANGE after
// it. m_list is kept, because the call often comes from within the list's own handlers, and
// freeing it would destroy an object still running.
void ComboBox::closeUp(int pick) {
    if (!m_list || !m_list->retract()) return;
    invalidate();
    notifyParent(CBN_CLOSEUP);
    userSelect(pick);
}

void ComboBox::pollEdit(std::uint32_t nowMs) {
    if (!exists() || !isVisible()) return;
    // One message is under way at a time, so several keystrokes before it is handled make a single
    // notice.
    if (!m_changePosted && m_edit.text() != m_seenText) {
        m_changePosted = true;
        postMessage(handle(), kEditChangedMessage);
    }
    if (m_edit.needsRepaint(nowMs)) invalidate();
}

void ComboBox::onEditChanged() {
    // Cleared first, so that later typing can post again. The text is compared once more because
    // setText may have run since the message was posted. Typed text belongs to no entry, so the
    // selection goes before the parent is told.
    m_changePosted = false;
    if (m_edit.text() == m_seenText) return;
    m_seenText = m_edit.text();
    m_selection = -1;
    notifyParent(CBN_EDITCHANGE);
}

void ComboBox::onPaint(Painter& painter) {
    const Rect all = clientRect();
    painter.fillRect(all, kBorder);
    const Rect arrow = arrowRect();
    painter.fillRect(arrow, kButtonFace);
    // A small downward triangle in the middle of the button.
    const int cx = (arrow.left + arrow.right) / 2;
    const int cy = (arrow.top + arrow.bottom) / 2;
    const Point triangle[] = {{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}};
    painter.polygon(triangle, Pen{kControlText}, Brush{kControlText});
    placeEdit(painter.origin());
    m_edit.draw(painter.target(), tickCount());
}

void ComboBox::onLButtonDown(WParam, Point point) {
    if (!isEnabled()) return;
    setFocus();
    if (arrowRect().contains(point)) {
        showDropDown(true);
        return;
    }
    placeEdit(Point{0, 0});
    m_edit.click(point.x, isKeyDown(VK_SHIFT));
    m_selectingInField = true;
    // With the capture, a drag that leaves the box goes on extending the selection.
    setCapture();
    invalidate();
}

void ComboBox::onMouseMove(WParam flags, Point point) {
    if (!m_selectingInField || (flags & MK_LBUTTON) == 0) return;
    placeEdit(Point{0, 0});
    m_edit.click(point.x, true);
    invalidate();
}

void ComboBox::onLButtonUp(WParam, Point) {
    if (!m_selectingInField) return;
    m_selectingInField = false;
    if (Window::capture() == this) releaseCapture();
}

LResult ComboBox::windowProc(std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
        case kEditChangedMessage:
            onEditChanged();
            return 0;
        case WM_SETFOCUS:
            m_edit.focus();
            invalidate();
            return 0;
        case WM_KILLFOCUS:
            // The dropped list takes the focus, the field keeps the text input.
            if (!isDropped() || static_cast<WindowHandle>(wParam) != m_list->handle()) {
                if (m_edit.hasFocus()) EditControl::clearFocus();
                closeUp(-1);
            }
            invalidate();
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_DOWN || wParam == VK_UP) showDropDown(true);
            return 0;
        case WM_KEYDOWN:
            switch (static_cast<int>(wParam)) {
                case VK_F4:
                    showDropDown(true);
                    return 0;
                case VK_DOWN:
                    // Down stops at the last entry and starts at 0 when nothing is selected. In an
                    // empty box the index is 0, which userSelect refuses.
                    userSelect(m_selection < 0 ? 0 : std::min(m_selection + 1, getCount() - 1));
                    return 0;
                case VK_UP:
                    userSelect(std::max(m_selection - 1, 0));
                    return 0;
                default:
                    m_edit.onMessage(message, wParam, lParam);
                    invalidate();
                    return 0;
            }
        case WM_CAPTURECHANGED:
            // When another window takes the capture the button release may never arrive, so the
            // drag ends here.
            if (Window::capture() != this) m_selectingInField = false;
            return 0;
        case WM_ENABLE:
            if (wParam == 0) closeUp(-1);
            return Control::windowProc(message, wParam, lParam);
        case WM_DESTROY:
            // The list is a window of its own and would otherwise outlive the box's window.
            closeUp(-1);
            return 0;
        default:
            return Control::windowProc(message, wParam, lParam);
    }
}

}  // namespace plat
