/*
 * Runs a text box: input becomes edits of a CP949 string, which is then drawn onto a surface.
 * Window messages enter through onMessage, which turns keys and mouse positions into keyDown and
 * click; typed and composed text comes in through textInput and textEditing. These edits go
 * through replaceSelection, which applies the byte limit, and moveCaret, which marks the box
 * changed for needsRepaint. m_caret and m_anchor are byte offsets into m_text, and the selection
 * lies between them. A static pointer names the focused box, and a static list holds the live
 * ones.
 */
#include "platform/edit_control.h"

#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "platform/dialog_paint.h"
#include "platform/edit_input.h"
#include "platform/encoding.h"
#include "platform/input.h"
#include "platform/painter.h"
#include "platform/ttf_font.h"
#include "platform/ui_window.h"
#include "platform/virtual_keys.h"

namespace plat {

namespace {

constexpr int kPadding = 2;
constexpr std::uint32_t kBlinkMs = 500;

// A static inside a function exists before the first box registers, even if that box is itself a
// global. The pointers are not owned, and boxes are drawn in this order.
std::vector<EditControl*>& allControls() {
    static std::vector<EditControl*> controls;
    return controls;
}

}  // namespace

EditControl* EditControl::s_focused = nullptr;

// The box's child window: it hands its messages to the box while the box lives.
class EditControl::BoxWindow final : public Window {
public:
    explicit BoxWindow(EditControl* owner) : m_owner(owner) {}
    // A null owner answers 0: the box clears m_owner before it destroys the window.
    LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam) override {
        return m_owner ? m_owner->onMessage(message, wParam, lParam) : 0;
    }
    EditControl* m_owner;
};

// Ctrl changes nothing for the movement keys, so Ctrl+Left is a plain Left. For the other keys
// Shift picks the action instead of extending the selection: Shift+Delete cuts, Shift+Insert
// pastes.
std::optional<EditKeyPress> editKeyFor(int vk, bool shift, bool ctrl) {
    switch (vk) {
        case VK_LEFT:
            return EditKeyPress{EditKey::Left, shift};
        case VK_RIGHT:
            return EditKeyPress{EditKey::Right, shift};
        case VK_HOME:
            return EditKeyPress{EditKey::Home, shift};
        case VK_END:
            return EditKeyPress{EditKey::End, shift};
        case VK_UP:
            return EditKeyPress{EditKey::Up, shift};
        case VK_DOWN:
            return EditKeyPress{EditKey::Down, shift};
        case VK_BACK:
            return EditKeyPress{EditKey::Backspace, false};
        case VK_DELETE:
            return EditKeyPress{shift ? EditKey::Cut : EditKey::Delete, false};
        case VK_INSERT:
            if (ctrl) return EditKeyPress{EditKey::Copy, false};
            if (shift) return EditKeyPress{EditKey::Paste, false};
            return std::nullopt;
        default:
            break;
    }
    if (!ctrl) return std::nullopt;
    switch (vk) {
        case 'A':
            return EditKeyPress{EditKey::SelectAll, false};
        case 'C':
            return EditKeyPress{EditKey::Copy, false};
        case 'X':
            return EditKeyPress{EditKey::Cut, false};
        case 'V':
            return EditKeyPress{EditKey::Paste, false};
        default:
            return std::nullopt;
    }
}

EditControl::EditControl() {
    allControls().push_back(this);
}

EditControl::~EditControl() {
    // The window is cut off first, so that messages raised by its destruction don't come back
    // here. The focus is then dropped by hand, since no WM_KILLFOCUS can arrive any more.
    if (m_window) {
        m_window->m_owner = nullptr;
        m_window.reset();
    }
    if (s_focused == this) loseFocus();
    auto& all = allControls();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool EditControl::attach(Window& topLevel) {
    if (m_window) return true;
    auto window = std::make_unique<BoxWindow>(this);
    if (!window->createChild(topLevel, m_rect)) return false;
    window->show(m_visible);
    m_window = std::move(window);
    return true;
}

Window* EditControl::window() const {
    return m_window.get();
}

void EditControl::setDrawnByParent(bool on) {
    m_drawnByParent = on;
    changed();
}

// needsRepaint reads m_changed. A box drawn by its parent is left out of visibleControls, so its
// window has to be invalidated to get a new picture.
void EditControl::changed() {
    m_changed = true;
    if (m_drawnByParent && m_window) m_window->invalidate();
}

void EditControl::setRect(const Rect& rect) {
    m_rect = rect;
    if (m_window) m_window->setRect(rect);
    changed();
    followCaret();
}

void EditControl::show(bool visible) {
    if (m_window) m_window->show(visible);
    if (m_visible == visible) return;
    m_visible = visible;
    if (!visible && hasFocus()) clearFocus();
    changed();
}

void EditControl::setLimit(int bytes) {
    m_limit = bytes > 0 ? bytes : kDefaultLimit;
    if (static_cast<int>(m_text.size()) > m_limit) setText(m_text);
}

void EditControl::setText(std::string_view cp949) {
    // acceptedText builds a new string before m_text is touched, so the argument may be a view of
    // m_text itself, as when setLimit shortens the text.
    const std::string accepted = acceptedText(cp949);
    m_text.assign(accepted, 0, cp949TextPrefix(accepted, static_cast<size_t>(m_limit)));
    m_composition.clear();
    // Old offsets mean nothing in the new text. They are reset before followCaret, whose rectangle
    // may depend on the caret's line.
    m_caret = m_anchor = 0;
    m_caretAtLineEnd = false;
    m_goalX = -1;
    m_firstLine = 0;
    changed();
    followCaret();
}

int EditControl::getText(char* buffer, int size) const {
    if (!buffer || size <= 0) return 0;
    // One byte is held back for the NUL: a size of 5 leaves 4, and 3 are copied if the fourth
    // would be half a character.
    const size_t length = cp949Prefix(m_text, static_cast<size_t>(size - 1));
    std::memcpy(buffer, m_text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

void EditControl::setColors(std::uint32_t textColor, std::uint32_t backColor) {
    m_textColor = textColor;
    m_backColor = backColor;
    changed();
}

void EditControl::focus() {
    // An attached box takes the focus as a window; its window's focus message follows at once.
    if (m_window) {
        m_window->setFocus();
    } else {
        gainFocus();
    }
}

void EditControl::clearFocus() {
    EditControl* focused = s_focused;
    if (!focused) return;
    if (focused->m_window && Window::focus() == focused->m_window.get() &&
        focused->m_window->parent()) {
        // The window's WM_KILLFOCUS may already have run loseFocus when this returns; the call
        // below then does nothing. It does the work for a box with no window or no parent.
        focused->m_window->parent()->setFocus();
    }
    focused->loseFocus();
}

void EditControl::gainFocus() {
    if (s_focused == this) return;
    // The old box must lose the focus while s_focused still names it, because loseFocus ignores a
    // box that isn't the focused one.
    if (s_focused) s_focused->loseFocus();
    s_focused = this;
    changed();
    startTextInputAt(inputRect());
}

void EditControl::loseFocus() {
    if (s_focused != this) return;
    // The unfinished composition is dropped, not added to the text. s_focused is cleared before
    // endComposition, so a call back into loseFocus would stop at the check above.
    m_composition.clear();
    s_focused = nullptr;
    changed();
    endComposition();
}

void EditControl::followCaret() {
    if (hasFocus()) setTextInputRect(inputRect());
}

Rect EditControl::inTopLevel(const Rect& rect) const {
    // An attached box lies in its parent, which may lie in a dialog inside the top-level window.
    if (!m_window) return rect;
    const Point box = m_window->clientToScreen(Point{0, 0});
    const Point top = m_window->topLevel().clientToScreen(Point{0, 0});
    // rect uses the same coordinates as m_rect, so m_rect's corner is taken off. With m_rect.left
    // 10, the box at screen x 150 and the top-level window at 100, dx is 40, and a rect.left of 10
    // becomes 50.
    const int dx = box.x - top.x - m_rect.left;
    const int dy = box.y - top.y - m_rect.top;
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

LResult EditControl::onMessage(std::uint32_t message, WParam wParam, LParam lParam) {
    const Point p = pointFromLParam(lParam);
    switch (message) {
        case WM_SETFOCUS:
            gainFocus();
            break;
        case WM_KILLFOCUS:
            loseFocus();
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            m_window->setFocus();
            // Capture keeps the drag's moves coming when the pointer leaves the box, until
            // WM_LBUTTONUP releases it.
            m_window->setCapture();
            // p is relative to the child window, while click expects the coordinates of m_rect.
            click(m_rect.left + p.x, m_rect.top + p.y, (wParam & MK_SHIFT) != 0);
            break;
        case WM_MOUSEMOVE:
            // The capture check ignores drags that began elsewhere. Shift is passed as true to
            // keep the anchor where the press put it.
            if ((wParam & MK_LBUTTON) && Window::capture() == m_window.get()) {
                click(m_rect.left + p.x, m_rect.top + p.y, true);
            }
            break;
        case WM_LBUTTONUP:
            if (Window::capture() == m_window.get()) Window::releaseCapture();
            break;
        case WM_MOUSEWHEEL:
            // The box does not scroll: the wheel goes on to the window it lies on.
            if (Window* parent = m_window->parent()) parent->windowProc(message, wParam, lParam);
            break;
        case WM_PAINT:
            // Inside a paint pass the box draws on that pass's surface; without one it has nothing
            // to draw on, so the paint goes to the parent.
            if (const PaintPass* pass = currentPaintPass()) {
                draw(pass->surface, tickCount());
            } else {
                forwardPaintToParent(*m_window);
            }
            break;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN && wantsReturn()) keyDown(EditKey::NewLine, false);
            if (const auto press = editKeyFor(static_cast<int>(wParam), isKeyDown(VK_SHIFT),
                                              isKeyDown(VK_CONTROL))) {
                keyDown(press->key, press->shift);
            }
            break;
        default:
            break;
    }
    return 0;
}

// A double-byte character and a CR LF are each one step of the caret.
int EditControl::unitLength(int pos) const {
    // pos must be the start of a character. A lead byte at the very end still gives 2, which
    // nextBoundary cuts to the text's size.
    const int size = static_cast<int>(m_text.size());
    if (isCp949Lead(static_cast<unsigned char>(m_text[pos]))) return 2;
    return m_text[pos] == '\r' && pos + 1 < size && m_text[pos + 1] == '\n' ? 2 : 1;
}

int EditControl::previousBoundary(int pos) const {
    // Walks from the start because a trail byte may have a lead byte's value, so stepping
    // backwards is ambiguous. With 'A' and one double-byte character the boundaries are 0, 1 and
    // 3, and pos 3 gives 1.
    int last = 0;
    for (int i = 0; i < pos;) {
        last = i;
        i += unitLength(i);
    }
    return last;
}

int EditControl::nextBoundary(int pos) const {
    const int size = static_cast<int>(m_text.size());
    if (pos >= size) return size;
    return std::min(size, pos + unitLength(pos));
}

void EditControl::moveCaret(int pos, bool shift) {
    // Without shift the anchor follows and the selection is gone. A caller that wants the line-end
    // flag or the goal x must set it after this call, as moveByLines does.
    m_caret = pos;
    if (!shift) m_anchor = pos;
    m_caretAtLineEnd = false;
    m_goalX = -1;
    changed();
}

Rect EditControl::inner() const {
    return {m_rect.left + kPadding, m_rect.top + kPadding, m_rect.right - kPadding,
            m_rect.bottom - kPadding};
}

std::string_view EditControl::selectedText() const {
    const int lo = std::min(m_caret, m_anchor);
    const int hi = std::max(m_caret, m_anchor);
    return std::string_view(m_text).substr(lo, hi - lo);
}

void EditControl::replaceSelection(std::string_view cp949) {
    const int lo = std::min(m_caret, m_anchor);
    const int hi = std::max(m_caret, m_anchor);
    // With a limit of 10, 9 bytes of text and 2 of them selected, 7 stay and 3 may come in, so of
    // two double-byte characters just one is inserted.
    const int kept = static_cast<int>(m_text.size()) - (hi - lo);
    const size_t room = static_cast<size_t>(std::max(0, m_limit - kept));
    const std::string_view inserted = cp949.substr(0, cp949TextPrefix(cp949, room));
    m_text.replace(lo, hi - lo, inserted);
    moveCaret(lo + static_cast<int>(inserted.size()), false);
}

void EditControl::copySelection() {
    // A password box never gives its text away.
    if (m_password || m_caret == m_anchor) return;
    if (Clipboard* clipboard = m_clipboard ? m_clipboard : &systemClipboard()) {
        clipboard->setUtf8(cp949ToUtf8(selectedText()));
    }
}

void EditControl::keyDown(EditKey key, bool shift) {
    // While the input method composes, the keys are its own.
    if (!m_composition.empty()) return;
    const bool hasSelection = m_caret != m_anchor;
    const int lo = std::min(m_caret, m_anchor);
    const int hi = std::max(m_caret, m_anchor);
    switch (key) {
        case EditKey::Left:
            // A plain arrow with a selection doesn't step: Left collapses to its low end and Right
            // to its high end.
            moveCaret(hasSelection && !shift ? lo : previousBoundary(m_caret), shift);
            break;
        case EditKey::Right:
            moveCaret(hasSelection && !shift ? hi : nextBoundary(m_caret), shift);
            break;
        case EditKey::Home:
            if (m_multiLine) {
                moveInLine(false, shift);
            } else {
                moveCaret(0, shift);
            }
            break;
        case EditKey::End:
            if (m_multiLine) {
                moveInLine(true, shift);
            } else {
                moveCaret(static_cast<int>(m_text.size()), shift);
            }
            break;
        case EditKey::Up:
        case EditKey::Down:
            if (m_multiLine) moveByLines(key == EditKey::Up ? -1 : 1, shift);
            break;
        case EditKey::NewLine:
            if (wantsReturn()) replaceSelection("\r\n");
            break;
        case EditKey::Backspace:
            // Selecting the character before the caret lets replaceSelection delete it, a
            // double-byte character or a CR LF as a whole. At position 0 the selection stays empty
            // and nothing is removed.
            if (!hasSelection) m_anchor = previousBoundary(m_caret);
            replaceSelection({});
            break;
        case EditKey::Delete:
            if (!hasSelection) m_anchor = nextBoundary(m_caret);
            replaceSelection({});
            break;
        case EditKey::SelectAll:
            m_anchor = 0;
            moveCaret(static_cast<int>(m_text.size()), true);
            break;
        case EditKey::Copy:
            copySelection();
            break;
        case EditKey::Cut:
            // copySelection takes nothing from a password box, so going on would delete the text
            // without a copy.
            if (m_password) break;
            copySelection();
            replaceSelection({});
            break;
        case EditKey::Paste: {
            Clipboard* clipboard = m_clipboard ? m_clipboard : &systemClipboard();
            // Without the cut below, acceptedText would drop the breaks and run the lines
            // together: ab, CR LF, cd would come in as abcd, not ab.
            std::string utf8 = clipboard->getUtf8();
            // One line only, unless the box has lines.
            if (!m_multiLine) utf8 = utf8.substr(0, utf8.find_first_of("\r\n"));
            replaceSelection(acceptedText(utf8ToCp949(utf8)));
            break;
        }
    }
    followCaret();
}

void EditControl::textInput(std::string_view utf8) {
    // The finished text takes the composition's place; left in m_composition, it would still be
    // shown and keep keyDown blocked.
    m_composition.clear();
    replaceSelection(acceptedText(utf8ToCp949(utf8)));
    followCaret();
}

void EditControl::textEditing(std::string_view utf8) {
    m_composition = acceptedText(utf8ToCp949(utf8));
    // A composition that starts replaces the selection, as typing does.
    if (!m_composition.empty() && m_caret != m_anchor) replaceSelection({});
    changed();
    followCaret();
}

std::string EditControl::shownText() const {
    if (!m_password || m_multiLine) return m_text;
    int characters = 0;
    for (int i = 0; i < static_cast<int>(m_text.size()); i = nextBoundary(i)) ++characters;
    return std::string(characters, '*');
}

void EditControl::click(int x, bool shift) {
    const int size = static_cast<int>(m_text.size());
    int best = 0;
    if (const RasterFont* f = font()) {
        const std::string shown = shownText();
        int bestDistance = 1 << 30;
        int shownPos = 0;
        // Tries each character boundary, the text's end included. The strict comparison leaves a
        // tie with the earlier one.
        for (int pos = 0;; pos = nextBoundary(pos)) {
            const int px =
                m_rect.left + kPadding + f->textWidth(std::string_view(shown).substr(0, shownPos));
            if (std::abs(px - x) < bestDistance) {
                bestDistance = std::abs(px - x);
                best = pos;
            }
            if (pos >= size) break;
            // pos counts bytes of m_text and shownPos those of the shown string, where a
            // double-byte password character is a single asterisk.
            shownPos += m_password ? 1 : nextBoundary(pos) - pos;
        }
    }
    moveCaret(best, shift);
    followCaret();
}

bool EditControl::needsRepaint(std::uint32_t nowMs) const {
    if (m_changed) return true;
    // At 1200 ms, 1200 / 500 is 2 and the phase 0, which shows the caret; at 700 ms it is 1, which
    // hides it. A repaint is due when the phase differs from the one last drawn.
    return hasFocus() && static_cast<int>((nowMs / kBlinkMs) % 2) != m_drawnBlink;
}

void EditControl::draw(Surface& target, std::uint32_t nowMs) {
    // Cleared before the early returns, so a box outside the surface or without a font doesn't
    // stay marked as changed.
    m_changed = false;
    m_drawnBlink = hasFocus() ? static_cast<int>((nowMs / kBlinkMs) % 2) : -1;
    const Rect box = intersect(m_rect, target.bounds());
    if (isEmpty(box)) return;
    const int bpp = target.bitsPerPixel();
    fillRect(target, box, rgbToPixel(colorRefToRgb(m_backColor), bpp));
    const RasterFont* f = font();
    if (!f) return;
    if (m_multiLine) {
        drawLines(target, box);
        return;
    }

    // The shown line: text before the caret, the composition, then the rest.
    const std::string shown = shownText();
    // Turns a byte offset of m_text into one of the shown string: in a password box, offset 3
    // after 'A' and a double-byte character becomes 2.
    const auto shownOffset = [&](int bytePos) {
        if (!m_password) return bytePos;
        int characters = 0;
        for (int i = 0; i < bytePos; i = nextBoundary(i)) ++characters;
        return characters;
    };
    const std::string composition =
        m_password ? std::string(m_composition.empty() ? 0 : 1, '*') : m_composition;
    const int caretShown = shownOffset(m_caret);
    const std::string line = shown.substr(0, caretShown) + composition + shown.substr(caretShown);
    const auto widthTo = [&](int shownPos) {
        return f->textWidth(std::string_view(line).substr(0, shownPos));
    };
    // Measured past the composition, so the caret stands after what is being composed.
    const int caretX = widthTo(caretShown + static_cast<int>(composition.size()));
    // Keep the caret in view: the line scrolls left once it reaches the right edge.
    const int inner = m_rect.width() - 2 * kPadding;
    // With an inner width of 100, a caretX of 99 needs no scroll, and 120 gives 21, which puts the
    // caret on the last inner column, 99.
    const int scroll = std::max(0, caretX - inner + 1);
    const int x = m_rect.left + kPadding - scroll;
    const int y = m_rect.top + std::max(0, (m_rect.height() - f->lineHeight()) / 2);
    const Rect clip =
        intersect(box, {m_rect.left + 1, m_rect.top, m_rect.right - 1, m_rect.bottom});

    f->drawLine(target, x, y, line, rgbToPixel(colorRefToRgb(m_textColor), bpp), clip);
    if (m_caret != m_anchor) {
        const int lo = shownOffset(std::min(m_caret, m_anchor));
        const int hi = shownOffset(std::max(m_caret, m_anchor));
        // Selection and composition never exist together: composing replaces the selection.
        const Rect sel =
            intersect(clip, {x + widthTo(lo), y, x + widthTo(hi), y + f->lineHeight()});
        if (!isEmpty(sel)) {
            fillRect(target, sel, rgbToPixel(kEditSelectionBack, bpp));
            // The whole line is drawn again in the selection colour but clipped to sel, so the
            // text outside keeps its first colour.
            f->drawLine(target, x, y, line, rgbToPixel(kEditSelectionText, bpp), sel);
        }
    }
    if (!composition.empty()) {
        const Rect underline = intersect(clip, {x + widthTo(caretShown), y + f->lineHeight() - 1,
                                                x + caretX, y + f->lineHeight()});
        if (!isEmpty(underline))
            fillRect(target, underline, rgbToPixel(colorRefToRgb(m_textColor), bpp));
    }
    // A box without the focus has phase -1 and so shows no caret.
    if (m_drawnBlink == 0) {
        const Rect caret = intersect(clip, {x + caretX, y, x + caretX + 1, y + f->lineHeight()});
        if (!isEmpty(caret)) fillRect(target, caret, rgbToPixel(colorRefToRgb(m_textColor), bpp));
    }
}

std::vector<EditControl*> EditControl::visibleControls(std::uint32_t sdlWindowId) {
    std::vector<EditControl*> out;
    for (EditControl* c : allControls()) {
        // An id of 0 on either side matches, so a box with no owner window is listed for any
        // window.
        if (c->m_visible && !c->m_drawnByParent &&
            (c->m_ownerWindow == 0 || sdlWindowId == 0 || c->m_ownerWindow == sdlWindowId)) {
            out.push_back(c);
        }
    }
    return out;
}

const RasterFont* defaultEditFont() {
    // Opened once, at first use; a failure is kept too, and later calls return null without
    // another try.
    static const std::unique_ptr<RasterFont> font = openTtfFont(TtfFace::Sans, 13, false);
    return font.get();
}

const RasterFont* EditControl::font() const {
    return m_font ? m_font : defaultEditFont();
}

void drawEditOverlays(std::uint32_t sdlWindowId, Surface& shown, std::vector<Rect>& rects,
                      std::uint32_t nowMs) {
    for (EditControl* c : EditControl::visibleControls(sdlWindowId)) {
        c->draw(shown, nowMs);
        // The rectangle is cut to the surface, so a box lying wholly outside adds none.
        const Rect r = intersect(c->rect(), shown.bounds());
        if (!isEmpty(r)) rects.push_back(r);
    }
}

}  // namespace plat
