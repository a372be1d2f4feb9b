/*
 * Runs modal and modeless dialogs whose controls are painted into one off-screen picture. create()
 * makes the dialog a child of its owner's visible top-level window (the host) or, failing that, a
 * window of its own; open() then initialises, places and shows it. update() paints the dialog and
 * then its children into the picture, and showPicture() has the host's presenter refresh the area
 * or presents the picture in the dialog's own window. A shared pointer to the running paint pass
 * tells WM_PAINT handlers where to draw, and a shared list of open dialogs, oldest first, serves
 * lookup, polling and the choice of whose input a modal dialog holds back.
 */
#include "platform/dialog.h"

#include <SDL.h>

#include <algorithm>

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/dialog_host.h"
#include "platform/dialog_paint.h"
#include "platform/edit_control.h"
#include "platform/encoding.h"
#include "platform/input.h"
#include "platform/presenter.h"
#include "platform/sdl_window_access.h"
#include "platform/test_driver.h"
#include "platform/virtual_keys.h"

namespace plat {
namespace {

// The face colour a dialog shows where it paints nothing itself.
constexpr std::uint32_t kFaceRgb = 0xF0F0F0;

// Open dialogs, oldest first.
std::vector<Dialog*>& openDialogs() {
    static std::vector<Dialog*> dialogs;
    return dialogs;
}

// Points at a PaintPass on the painter's stack, so it is set just around the paint call and put
// back to null before that pass goes out of scope.
const PaintPass*& activePass() {
    static const PaintPass* pass = nullptr;
    return pass;
}

bool isInputMessage(std::uint32_t message) {
    return (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) ||
           (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL);
}

// A window counts as inside itself; a null window is inside nothing.
bool isInside(const Window* w, const Window* ancestor) {
    for (; w != nullptr; w = w->parent()) {
        if (w == ancestor) return true;
    }
    return false;
}

// Origins add up on the way down: a child at (10, 20) in a parent drawn at (100, 50) is painted at
// (110, 70). The clip narrows at each level, so a child cannot draw outside its ancestors, and a
// hidden or fully clipped child takes its whole subtree with it.
void paintChildren(Window& parent, Surface& surface, Point origin, const Rect& clip) {
    // Children are kept bottom first; a child may go while it paints: take a copy.
    const std::vector<Window*> children = parent.children();
    for (Window* child : children) {
        if (!child->isVisible()) continue;
        const Rect r = child->rect();
        const Point at{origin.x + r.left, origin.y + r.top};
        const Rect childClip =
            intersect(clip, Rect{at.x, at.y, at.x + r.width(), at.y + r.height()});
        if (isEmpty(childClip)) continue;
        const PaintPass pass{surface, at, childClip};
        activePass() = &pass;
        sendMessage(child->handle(), WM_PAINT);
        activePass() = nullptr;
        child->validate();
        paintChildren(*child, surface, at, childClip);
    }
}

// Copies the part of the picture that lies on the shown surface, converting each pixel to that
// surface's depth, and adds the touched area to rects. With at.x = -5 the copy starts at x = 0 and
// reads the picture's column 5.
void composeInto(Surface& shown, const Surface& picture, Point at, std::vector<Rect>& rects) {
    const Rect r = intersect(Rect{at.x, at.y, at.x + picture.width(), at.y + picture.height()},
                             shown.bounds());
    if (isEmpty(r)) return;
    const int bpp = shown.bitsPerPixel();
    for (int y = r.top; y < r.bottom; ++y) {
        const std::uint32_t* from = picture.row32(y - at.y);
        for (int x = r.left; x < r.right; ++x) {
            shown.setPixel(x, y, rgbToPixel(from[x - at.x] & 0xFFFFFF, bpp));
        }
    }
    rects.push_back(r);
}

}  // namespace

const PaintPass* currentPaintPass() {
    return activePass();
}

// Drops the window's own repaint request and hands it to the parent, whose pass paints the
// children as well. False means there is no parent and the window has to paint by itself.
bool forwardPaintToParent(Window& window) {
    Window* parent = window.parent();
    if (parent == nullptr) return false;
    window.validate();
    parent->invalidate();
    return true;
}

void composeHostedDialogs(WindowHandle host, Surface& shown, std::vector<Rect>& rects) {
    Window* top = Window::fromHandle(host);
    if (top == nullptr) return;
    // Children come bottom first, so a dialog higher in the order is copied over those below it.
    for (Window* child : top->children()) {
        auto* dialog = dynamic_cast<Dialog*>(child);
        if (dialog == nullptr || !dialog->isOpen() || !dialog->isVisible() ||
            !dialog->picture().valid()) {
            continue;
        }
        const Rect r = dialog->rect();
        composeInto(shown, dialog->picture(), Point{r.left, r.top}, rects);
    }
}

// Edit boxes change (the caret blinks) without a message: open dialogs are looked at each
// time the queue is polled.
void pollOpenDialogs() {
    const std::uint32_t now = tickCount();
    // pollRepaint() only marks a dialog for repainting; the painting itself comes later with
    // WM_PAINT.
    for (Dialog* dialog : openDialogs()) dialog->pollRepaint(now);
}

Dialog::Dialog(int templateId, Window* owner) : m_templateId(templateId), m_owner(owner) {
    // A static local, so the poll is registered once, with the first dialog built, however many
    // follow.
    static const MessageSourceId source = addMessageSource(pollOpenDialogs);
    (void)source;
}

Dialog::~Dialog() {
    // Destroying a hosted dialog's window already closes it through WM_DESTROY, and the second
    // close() then returns at once. A dialog with its own window is closed by the call below.
    destroy();
    close();
}

Dialog* Dialog::findOpen(int templateId) {
    const auto& open = openDialogs();
    // Newest first: when a template is open more than once, the latest dialog is found.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if ((*it)->m_templateId == templateId) return *it;
    }
    return nullptr;
}

Dialog* Dialog::of(Window* window) {
    for (; window != nullptr; window = window->parent()) {
        if (auto* dialog = dynamic_cast<Dialog*>(window)) return dialog;
    }
    return nullptr;
}

bool Dialog::create() {
    // A dialog's own window hosts no other dialog: those owned by it are windows of their own.
    Window* top = m_owner != nullptr ? &m_owner->topLevel() : nullptr;
    m_host =
        top != nullptr && top->isVisible() && dynamic_cast<Dialog*>(top) == nullptr ? top : nullptr;
    // setSize() lets a size of 0 stand, but the window is made at least one pixel each way.
    const int width = std::max(1, m_width);
    const int height = std::max(1, m_height);
    const bool created =
        m_host != nullptr ? createChild(*m_host, Rect{0, 0, width, height})
                          : createTopLevel(width, height, m_title.empty() ? "Corvantile" : m_title);
    if (!created) {
        m_host = nullptr;
        return false;
    }
    return true;
}

// Keeps a position that was set, else centres on the owner, or on the desktop when there is no
// owner window. A 240x180 dialog over an owner at (200, 100) of 640x480 goes to 200 + (640 - 240)
// / 2 = 400 and 100 + (480 - 180) / 2 = 250.
void Dialog::place() {
    const int width = rect().width();
    const int height = rect().height();
    Point at = m_position;
    if (!m_positioned) {
        Rect around;
        if (m_owner != nullptr && m_owner->exists()) {
            const Point origin = m_owner->clientToScreen(Point{0, 0});
            around = Rect{origin.x, origin.y, origin.x + m_owner->rect().width(),
                          origin.y + m_owner->rect().height()};
        } else {
            SDL_DisplayMode mode;
            if (SDL_GetDesktopDisplayMode(0, &mode) == 0) around = Rect{0, 0, mode.w, mode.h};
        }
        // A hosted dialog's rectangle is relative to the host's client area, so the screen
        // position found above is shifted by the host's origin.
        if (m_host != nullptr) {
            const Point hostOrigin = m_host->clientToScreen(Point{0, 0});
            around = Rect{around.left - hostOrigin.x, around.top - hostOrigin.y,
                          around.right - hostOrigin.x, around.bottom - hostOrigin.y};
        }
        at = Point{around.left + (around.width() - width) / 2,
                   around.top + (around.height() - height) / 2};
        // A window of its own centred on a small owner near the desktop's edge stays on the
        // desktop, so that its buttons can be reached.
        SDL_DisplayMode mode;
        if (m_host == nullptr && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            // The outer max wins for a dialog wider than the desktop: the right limit is negative
            // then, and the left edge goes to 0.
            at.x = std::max(0, std::min(at.x, mode.w - width));
            at.y = std::max(0, std::min(at.y, mode.h - height));
        }
    }
    setRect(Rect{at.x, at.y, at.x + width, at.y + height});
}

void Dialog::open() {
    Window* focusBefore = Window::focus();
    // Kept as a handle, not a pointer: the window may be gone when close() looks it up to give the
    // focus back.
    m_focusBefore = focusBefore != nullptr ? focusBefore->handle() : 0;
    m_open = true;
    openDialogs().push_back(this);
    const bool focusFirst = sendMessage(handle(), WM_INITDIALOG) != 0;
    // The initialisation may have destroyed the window.
    if (!exists()) return;
    // Comes after WM_INITDIALOG because that handler may still set the size or the position.
    place();
    if (m_host != nullptr) bringToTop();
    show(true);
    if (m_host == nullptr) {
        if (SDL_Window* sdl = sdlWindow(*this)) SDL_RaiseWindow(sdl);
        setActiveWindow(this);
    }
    // True from the initialisation gives the first tab stop the focus; the dialog keeps
    // whatever focus its initialisation set otherwise, else takes it itself.
    if (focusFirst || !isInside(Window::focus(), this)) {
        const std::vector<Window*> stops = tabStops();
        (focusFirst && !stops.empty() ? stops.front() : static_cast<Window*>(this))->setFocus();
    }
    testDriverReport("open " + std::to_string(m_templateId) + (m_modal ? " modal " : " modeless ") +
                     cp949ToUtf8(m_title));
    update();
}

void Dialog::close() {
    if (!m_open) return;
    // Cleared before the host is refreshed below: composeHostedDialogs() skips dialogs that are
    // not open, so the area is redrawn without this one. It also makes a second close() do
    // nothing.
    m_open = false;
    std::erase(openDialogs(), this);
    m_dragging = false;
    testDriverReport("close " + std::to_string(m_templateId) + " " + std::to_string(m_result));
    if (m_host != nullptr) {
        if (Presenter* presenter = Presenter::ofWindow(m_host->handle())) {
            const Rect shown[] = {m_shownRect};
            presenter->refresh(shown);
        }
    } else if (Window::active() == this) {
        setActiveWindow(nullptr);
    }
    m_shownRect = Rect{};
    Window* focus = Window::focus();
    // The focus goes back only when it is still in this dialog or nowhere; a window elsewhere that
    // has taken it meanwhile keeps it.
    if (focus == nullptr || isInside(focus, this)) {
        if (Window* before = Window::fromHandle(m_focusBefore)) before->setFocus();
    }
}

// Opens the dialog and runs a message loop of its own until endDialog() is called, the window is
// destroyed or the quit message comes. Returns the result given to endDialog(), IDCANCEL for the
// other two endings, or -1 when the window exists already or cannot be made.
int Dialog::doModal() {
    if (exists()) return -1;
    m_modal = true;
    m_ended = false;
    m_result = IDCANCEL;
    if (!create()) {
        m_modal = false;
        return -1;
    }
    open();
    Message message;
    while (!m_ended && exists()) {
        if (!getMessage(message)) {
            // The quit message ends every loop: leave it for the outer one.
            postQuitMessage(static_cast<int>(message.wParam));
            m_result = IDCANCEL;
            break;
        }
        // Dropped without dispatch: this is what makes the owner act as disabled while the loop
        // runs.
        if (fromDisabledOwner(message)) continue;
        if (!preTranslateMessage(message)) dispatchMessage(message);
    }
    // Read before the teardown, since the WM_DESTROY handler can write m_result.
    const int result = m_result;
    destroy();
    close();
    m_host = nullptr;
    m_modal = false;
    return result;
}

// Returns as soon as the dialog is open. Its messages come through the caller's loop, where
// preTranslateDialogMessage() gives it its keys.
bool Dialog::createModeless() {
    if (exists()) return false;
    m_modal = false;
    m_result = IDCANCEL;
    if (!create()) return false;
    open();
    return true;
}

// For a modal dialog this only raises a flag; doModal() sees it once the current message is done
// and tears the window down there, so handlers may call this from inside the dialog. A modeless
// dialog is hidden and closed at once, but its window stays in existence.
void Dialog::endDialog(int result) {
    m_result = result;
    if (m_modal) {
        m_ended = true;
        return;
    }
    if (!m_open) return;
    show(false);
    close();
}

void Dialog::setTitle(std::string_view cp949) {
    m_title = cp949;
    if (SDL_Window* sdl = exists() && isTopLevel() ? sdlWindow(*this) : nullptr) {
        SDL_SetWindowTitle(sdl, cp949ToUtf8(cp949).c_str());
    }
}

void Dialog::setSize(int width, int height) {
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    if (!exists()) return;
    const Rect r = rect();
    setRect(Rect{r.left, r.top, r.left + std::max(1, m_width), r.top + std::max(1, m_height)});
    invalidate();
}

void Dialog::setPosition(int x, int y) {
    // Makes place() skip the centring; before the dialog is open, the position is only stored for
    // it.
    m_positioned = true;
    m_position = Point{x, y};
    if (!exists() || !m_open) return;
    move(x, y);
    showPicture();
}

// The dialog moves itself, own window or not: a drag left to the desktop's window manager
// does nothing where none runs.
void Dialog::setDragBand(int pixels) {
    m_dragBand = std::max(0, pixels);
}

// Searches the whole tree below the dialog, not just direct children. Where an id occurs twice,
// the later sibling and its subtree are looked at first.
Window* Dialog::control(int controlId) {
    std::vector<Window*> pending(children().begin(), children().end());
    while (!pending.empty()) {
        Window* w = pending.back();
        pending.pop_back();
        if (w->controlId() == controlId) return w;
        pending.insert(pending.end(), w->children().begin(), w->children().end());
    }
    return nullptr;
}

bool Dialog::addEdit(EditControl& edit, int controlId, const Rect& rect) {
    if (!exists()) return false;
    edit.setRect(rect);
    if (!edit.attach(*this)) return false;
    edit.window()->setControlId(controlId);
    edit.window()->setTabStop(true);
    edit.setDrawnByParent(true);
    edit.show(true);
    // The pointer is not owned, so the box has to outlive its use here. The search keeps a box
    // that is added again, as when the dialog is created anew, from being listed twice.
    if (std::find(m_edits.begin(), m_edits.end(), &edit) == m_edits.end()) m_edits.push_back(&edit);
    return true;
}

EditControl* Dialog::edit(int controlId) {
    Window* w = control(controlId);
    for (EditControl* e : m_edits) {
        if (w != nullptr && e->window() == w) return e;
    }
    return nullptr;
}

// Gives the stops in child order, each parent before its children. Pushing in reverse makes the
// stack pop the first child first: for A (holding a1) and B the order is A, a1, B. A hidden or
// disabled window leaves out everything inside it.
std::vector<Window*> Dialog::tabStops() {
    std::vector<Window*> stops;
    std::vector<Window*> pending(children().rbegin(), children().rend());
    while (!pending.empty()) {
        Window* w = pending.back();
        pending.pop_back();
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (w->isTabStop()) stops.push_back(w);
        pending.insert(pending.end(), w->children().rbegin(), w->children().rend());
    }
    return stops;
}

void Dialog::moveFocus(bool backwards) {
    const std::vector<Window*> stops = tabStops();
    if (stops.empty()) return;
    const auto n = static_cast<int>(stops.size());
    int current = -1;
    for (int i = 0; i < n; ++i) {
        // The focus may lie in a window within the stop. There is no break, so with nested stops
        // the innermost wins, as it comes later in the list.
        if (isInside(Window::focus(), stops[static_cast<std::size_t>(i)])) current = i;
    }
    int next;
    if (current < 0) {
        next = backwards ? n - 1 : 0;
    } else {
        // Adding n - 1 steps back without going negative: with 4 stops, backwards from 0 gives 3,
        // and forwards from 3 gives 0.
        next = (current + (backwards ? n - 1 : 1)) % n;
    }
    stops[static_cast<std::size_t>(next)]->setFocus();
}

void Dialog::update() {
    if (!exists()) return;
    paintPass();
    showPicture();
}

// Redraws the whole picture: face colour, then the dialog's own painting, then the children on
// top. The picture is made anew only when the client size has changed.
void Dialog::paintPass() {
    const Rect client = clientRect();
    if (m_picture.width() != client.width() || m_picture.height() != client.height()) {
        if (!m_picture.create(client.width(), client.height(), 32)) return;
    }
    plat::fillRect(m_picture, m_picture.bounds(), kFaceRgb);
    const PaintPass pass{m_picture, Point{0, 0}, m_picture.bounds()};
    activePass() = &pass;
    {
        Painter painter(m_picture, Point{0, 0}, m_picture.bounds());
        onPaint(painter);
    }
    activePass() = nullptr;
    validate();
    paintChildren(*this, m_picture, Point{0, 0}, m_picture.bounds());
}

void Dialog::showPicture() {
    if (!m_open || !m_picture.valid()) return;
    if (m_host != nullptr) {
        Presenter* presenter = Presenter::ofWindow(m_host->handle());
        const Rect now = rect();
        // The old place as well as the new one, so that a moved dialog leaves no trace where it
        // was.
        const Rect both[] = {m_shownRect, now};
        m_shownRect = now;
        if (presenter != nullptr) presenter->refresh(both);
        return;
    }
    // The presenter's frame has a fixed size, so it is replaced when the picture's size differs,
    // as well as made on first use.
    if (!m_presenter || m_presenter->shownFrame().width() != m_picture.width() ||
        m_presenter->shownFrame().height() != m_picture.height()) {
        m_presenter = createWindowPresenter(handle(), m_picture.width(), m_picture.height());
    }
    const Rect all[] = {m_picture.bounds()};
    m_presenter->present(m_picture, all);
}

void Dialog::pollRepaint(std::uint32_t nowMs) {
    if (!m_open || !isVisible()) return;
    for (EditControl* e : m_edits) {
        if (e->visible() && e->needsRepaint(nowMs)) {
            invalidate();
            // One box is enough, as a repaint covers the whole dialog.
            return;
        }
    }
}

// Tells whether an input message is meant for the window this modal dialog blocks: the host, or
// else the owner's top-level window. Other kinds of message, such as timers and painting, still
// get through, and so does input for unrelated top-level windows.
bool Dialog::fromDisabledOwner(const Message& message) const {
    if (!isInputMessage(message.message)) return false;
    Window* target = Window::fromHandle(message.window);
    if (target == nullptr || isInside(target, this)) return false;
    Window* disabled = m_host != nullptr    ? m_host
                       : m_owner != nullptr ? &m_owner->topLevel()
                                            : nullptr;
    if (disabled == nullptr || &target->topLevel() != disabled) return false;
    // Dialogs opened on top of this one keep their input.
    Dialog* other = Dialog::of(target);
    const auto& open = openDialogs();
    const auto mine = std::find(open.begin(), open.end(), this);
    // Searches from this dialog to the end of the list, which runs oldest first. With A, this, C
    // open, input for C passes and input for A is held back.
    return other == nullptr || std::find(mine, open.end(), other) == open.end();
}

// True means the message is used up and must not be dispatched.
bool Dialog::dialogKey(const Message& message) {
    if (message.message == WM_CHAR) {
        // The characters of the dialog keys are theirs too.
        return message.wParam == '\t' || message.wParam == '\r' || message.wParam == 0x1B;
    }
    if (message.message != WM_KEYDOWN) return false;
    switch (static_cast<int>(message.wParam)) {
        case VK_TAB:
            // Tab with Ctrl or Alt held is no focus move and goes on to the window.
            if (isKeyDown(VK_CONTROL) || isKeyDown(VK_MENU)) return false;
            moveFocus(isKeyDown(VK_SHIFT));
            return true;
        case VK_RETURN: {
            // A multi-line box that wants Enter starts a new line with it.
            for (const EditControl* e : m_edits) {
                if (e->wantsReturn() && e->window() == Window::focus()) return false;
            }
            const int id = m_defaultButton != 0 ? m_defaultButton : IDOK;
            Window* button = control(id);
            // A default button that is disabled or hidden uses up Enter without a command. When no
            // control has the id, the command is still sent, with 0 in place of the handle.
            if (button != nullptr && (!button->isEnabled() || !button->isVisible())) return true;
            sendMessage(handle(), WM_COMMAND, makeCommandWParam(id, BN_CLICKED),
                        button != nullptr ? static_cast<LParam>(button->handle()) : 0);
            return true;
        }
        case VK_ESCAPE:
            // Ends in onCancel() unless onCommand() takes the command first.
            sendMessage(handle(), WM_COMMAND, makeCommandWParam(IDCANCEL, BN_CLICKED), 0);
            return true;
        default:
            return false;
    }
}

// Goes by the dialog that holds the message's window, so the message may belong to another dialog
// than the one whose loop is running. The passed-on call stops after one step, as there the dialog
// is its own.
bool Dialog::preTranslateMessage(const Message& message) {
    Dialog* dialog = Dialog::of(Window::fromHandle(message.window));
    if (dialog == this) return dialogKey(message);
    // A modeless dialog open while this one's loop runs keeps its keys.
    if (dialog != nullptr && !dialog->m_modal && dialog->m_open) {
        return dialog->preTranslateMessage(message);
    }
    return false;
}

bool Dialog::dragMouse(std::uint32_t message, LParam lParam) {
    const Point p = pointFromLParam(lParam);
    switch (message) {
        case WM_LBUTTONDOWN:
            if (p.y < 0 || p.y >= m_dragBand) return false;
            m_dragging = true;
            m_dragGrip = p;
            // With the capture, moves and the release keep coming here when the pointer leaves the
            // band.
            setCapture();
            return true;
        case WM_MOUSEMOVE:
            if (!m_dragging) return false;
            if (p != m_dragGrip) {
                const Rect r = rect();
                // Points are relative to the dialog, so once it has moved, the pointer is over the
                // grip again and m_dragGrip stays as it is. Gripped at (30, 10) and now at (35,
                // 12), a dialog at (100, 50) moves to (105, 52).
                move(r.left + p.x - m_dragGrip.x, r.top + p.y - m_dragGrip.y);
                // A dragged dialog counts as positioned and opens at this place next time instead
                // of being centred.
                m_positioned = true;
                m_position = Point{rect().left, rect().top};
                showPicture();
                for (EditControl* e : m_edits) e->followCaret();
            }
            return true;
        case WM_LBUTTONUP:
            if (!m_dragging) return false;
            m_dragging = false;
            if (Window::capture() == this) releaseCapture();
            return true;
        default:
            return false;
    }
}

bool Dialog::onCommand(int, int) {
    return false;
}

void Dialog::onPaint(Painter&) {}

void Dialog::onTimer(WParam) {}

LResult Dialog::windowProc(std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return onInitDialog() ? 1 : 0;
        case WM_COMMAND: {
            // The low word is the control's id and the high word the notification: 0x00010005 is
            // code 1 from control 5.
            const int id = static_cast<int>(wParam & 0xFFFF);
            const int code = static_cast<int>((wParam >> 16) & 0xFFFF);
            // A true return stops the default handling, even for IDOK and IDCANCEL.
            if (onCommand(id, code)) return 0;
            if (id == IDOK) onOK();
            if (id == IDCANCEL) onCancel();
            return 0;
        }
        case WM_CLOSE:
            onCancel();
            return 0;
        case WM_TIMER:
            onTimer(wParam);
            return 0;
        case WM_PAINT:
            // Without a running pass this is a request to repaint, so a whole pass is started;
            // inside one, starting another would nest them.
            if (currentPaintPass() == nullptr) update();
            return 0;
        case WM_MOUSEMOVE:
            setSystemCursor(SystemCursor::Arrow);
            dragMouse(message, lParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            dragMouse(message, lParam);
            return 0;
        case WM_CAPTURECHANGED:
            // Losing the capture ends the drag, since the button's release may no longer arrive
            // here.
            m_dragging = false;
            return 0;
        case WM_SYSCOMMAND:
            // A dialog of its own window has a minimise button of its own (the viewer's).
            if (wParam == SC_MINIMIZE && !isHosted()) minimize();
            return 0;
        case WM_DESTROY:
            onDestroy();
            // The presenter draws into the window that goes now; a later opening makes anew.
            m_presenter.reset();
            // The window was destroyed without endDialog(): the flag ends doModal()'s loop, with
            // IDCANCEL as the result.
            if (m_modal && !m_ended) {
                m_ended = true;
                m_result = IDCANCEL;
            }
            // A hosted dialog goes with its host too: it lets go of the host while the host
            // still stands, so nothing later draws through a window that is gone.
            if (m_host != nullptr) {
                // Comes before m_host is cleared, because close() needs the host to refresh the
                // area the dialog covered.
                close();
                m_host = nullptr;
            }
            return 0;
        default:
            return 0;
    }
}

// For a loop outside any dialog. True means the message has been handled or already dispatched, so
// the caller must not dispatch it again. Messages of modal dialogs give false, as doModal() does
// this work in its own loop.
bool preTranslateDialogMessage(const Message& message) {
    Dialog* dialog = Dialog::of(Window::fromHandle(message.window));
    if (dialog == nullptr || dialog->isModal()) return false;
    if (!dialog->preTranslateMessage(message)) dispatchMessage(message);
    return true;
}

}  // namespace plat
