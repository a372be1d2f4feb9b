/*
 * Turns desktop input events into posted window messages and keeps the state that later events
 * depend on: held keys, the last click, the cursor and whether the program is active. Keys and
 * text go to the window that keyTarget picks, whatever window the event names, while every other
 * kind needs a top-level window and is dropped without one. The state changes at once but the
 * messages wait in the queue, so isKeyDown can be ahead of what the program has handled. The state
 * has no lock.
 */
#include "platform/input.h"

#include <array>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/message_queue.h"
#include "platform/sdl_window_access.h"
#include "platform/virtual_keys.h"

namespace plat {
namespace {

constexpr std::uint32_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 2;

// The press that the next one is compared with. The default matches no press, since button -1 is
// outside 0 to 2, so assigning it rules out a double-click.
struct LastClick {
    WindowHandle window = 0;
    int button = -1;
    Point point;
    std::uint32_t time = 0;
    bool desktopTime = false;  // the desktop's time of the press, else the injection's
};

struct InputState {
    // Indexed by virtual key, mouse buttons included. Shift, Ctrl and Alt have side-specific
    // entries and a generic one that keyEvent derives from them.
    std::array<bool, 256> keys{};
    LastClick lastClick;
    KeyFilter filter;
    // Makes WM_ACTIVATEAPP go out only when this changes, not for every focus event.
    bool appActive = false;
    Point cursor;
};

InputState& input() {
    static InputState s;
    return s;
}

// These four tables share one index, the event's button number, so their order must stay left,
// right, middle.
constexpr std::uint32_t kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr std::uint32_t kUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
constexpr std::uint32_t kDoubleClick[3] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
constexpr int kButtonKey[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

// Codes outside 1 to 255 are ignored, so an event with vk 0 marks nothing as held.
void setKey(int vk, bool down) {
    if (vk > 0 && vk < 256) input().keys[static_cast<std::size_t>(vk)] = down;
}

int genericKey(int vk) {
    switch (vk) {
        case VK_LSHIFT:
        case VK_RSHIFT:
            return VK_SHIFT;
        case VK_LCONTROL:
        case VK_RCONTROL:
            return VK_CONTROL;
        case VK_LMENU:
        case VK_RMENU:
            return VK_MENU;
        default:
            return vk;
    }
}

// Reads the two sides, not VK_MENU, because keyEvent computes the VK_MENU entry from this result.
bool altHeld() {
    return isKeyDown(VK_LMENU) || isKeyDown(VK_RMENU);
}
bool ctrlHeld() {
    return isKeyDown(VK_LCONTROL) || isKeyDown(VK_RCONTROL);
}

WParam mouseKeyFlags() {
    WParam flags = 0;
    if (isKeyDown(VK_LBUTTON)) flags |= MK_LBUTTON;
    if (isKeyDown(VK_RBUTTON)) flags |= MK_RBUTTON;
    if (isKeyDown(VK_MBUTTON)) flags |= MK_MBUTTON;
    if (isKeyDown(VK_LSHIFT) || isKeyDown(VK_RSHIFT)) flags |= MK_SHIFT;
    if (ctrlHeld()) flags |= MK_CONTROL;
    return flags;
}

// Output pixels of a top-level window to its picture's client coordinates.
Point toClient(const Window& top, Point output) {
    Rect picture = pictureRectInOutput(top);
    Rect client = top.clientRect();
    if (picture.width() <= 0 || picture.height() <= 0) return output;
    // With the picture starting at x 100 and 1600 wide over a client area 800 wide, output x 500
    // becomes (500 - 100) * 800 / 1600 = 200. A point left of or above the picture comes out
    // negative.
    return Point{(output.x - picture.left) * client.width() / picture.width(),
                 (output.y - picture.top) * client.height() / picture.height()};
}

// Keys go to the focus window when it belongs to the active window, else to the active one.
Window* keyTarget() {
    Window* active = Window::active();
    Window* focus = Window::focus();
    // Without an active window the focus window still gets the keys. The result is null when there
    // is neither.
    if (focus != nullptr && (active == nullptr || &focus->topLevel() == active)) return focus;
    return active;
}

void mouseEvent(const InputEvent& e, Window& top) {
    Point client = toClient(top, e.point);
    input().cursor = top.clientToScreen(client);
    Window* target = Window::capture();
    if (target == nullptr) target = &top.windowAt(client);
    // Goes through desktop coordinates because the capture window may lie under another top-level
    // window than the one the event came from.
    Point local = target->screenToClient(top.clientToScreen(client));
    LParam where = makePointLParam(local);
    // Keeps the table lookups below in range; an unknown button counts as the left one.
    int b = e.button >= 0 && e.button < 3 ? e.button : 0;
    switch (e.kind) {
        case InputEvent::Kind::MouseMove:
            postMessage(target->handle(), WM_MOUSEMOVE, mouseKeyFlags(), where);
            break;
        case InputEvent::Kind::ButtonDown: {
            LastClick& last = input().lastClick;
            // The desktop's clock and tickCount have no common start, so two presses are compared
            // only when both times come from the same clock.
            const bool desktopTime = e.pressTime != 0;
            const std::uint32_t now = desktopTime ? e.pressTime : tickCount();
            // Presses at 1000 and 1400 ms, at most 2 pixels apart on each axis, make a
            // double-click; at 1000 and 1501 they are two plain presses. The window must also ask
            // for double-clicks, and the distance is measured in its own coordinates.
            bool isDouble = target->doubleClicks() && last.window == target->handle() &&
                            last.button == b && last.desktopTime == desktopTime &&
                            elapsed(last.time, now) <= kDoubleClickMs &&
                            std::abs(last.point.x - local.x) <= kDoubleClickSlop &&
                            std::abs(last.point.y - local.y) <= kDoubleClickSlop;
            // Set before posting so that the message's flags include the button being pressed.
            setKey(kButtonKey[b], true);
            postMessage(target->handle(), isDouble ? kDoubleClick[b] : kDown[b], mouseKeyFlags(),
                        where);
            // A third press starts over as a plain press.
            last = isDouble ? LastClick{} : LastClick{target->handle(), b, local, now, desktopTime};
            break;
        }
        case InputEvent::Kind::ButtonUp:
            // Cleared before posting so that the flags show only the buttons still held.
            setKey(kButtonKey[b], false);
            postMessage(target->handle(), kUp[b], mouseKeyFlags(), where);
            break;
        default:
            break;
    }
}

void wheelEvent(const InputEvent& e, Window& top) {
    Window* target = Window::focus();
    // A focus window under another top-level window does not get this window's wheel.
    if (target == nullptr || &target->topLevel() != &top) target = &top;
    Point screen = top.clientToScreen(toClient(top, e.point));
    // One notch towards the user is -120, which becomes 0xFF88 in the high word. The unsigned step
    // keeps the sign from spreading into the bits above it.
    auto delta =
        static_cast<std::uint16_t>(static_cast<std::int16_t>(e.wheelNotches * WHEEL_DELTA));
    WParam wParam = (mouseKeyFlags() & 0xFFFF) | (static_cast<WParam>(delta) << 16);
    postMessage(target->handle(), WM_MOUSEWHEEL, wParam, makePointLParam(screen));
}

// The character a key press gives besides any text: control characters.
int controlCharacter(int vk) {
    switch (vk) {
        case VK_RETURN:
            return '\r';
        case VK_BACK:
            return '\b';
        case VK_TAB:
            return '\t';
        case VK_ESCAPE:
            return 0x1B;
        default:
            // Ctrl+C gives 'C' - 'A' + 1 = 3. With Alt held as well the combination gives no
            // control character.
            if (ctrlHeld() && !altHeld() && vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
            return 0;
    }
}

void keyEvent(const InputEvent& e) {
    bool down = e.kind == InputEvent::Kind::KeyDown;
    // The key table does not yet hold an Alt that is just going down, so it is counted here. On
    // release the table still holds it, so Alt's own release also counts as Alt held.
    bool alt = altHeld() || (down && (e.vk == VK_LMENU || e.vk == VK_RMENU));
    // Ctrl together with Alt makes ordinary key messages, but F10 and Alt itself are system keys
    // even then.
    bool system = (alt && !ctrlHeld()) || genericKey(e.vk) == VK_F10 || genericKey(e.vk) == VK_MENU;
    std::uint32_t message =
        down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // The filter runs before the key table changes, so isKeyDown shows it the state before this
    // event. A swallowed event leaves that state alone and posts nothing.
    if (input().filter && input().filter(message, e.vk, alt)) return;

    // Must be read before setKey overwrites it; bit 30 below reports it as the previous state.
    bool wasDown = isKeyDown(e.vk);
    setKey(e.vk, down);
    // Derived from both sides, so releasing the left Shift while the right one is held keeps
    // VK_SHIFT down.
    setKey(VK_SHIFT, isKeyDown(VK_LSHIFT) || isKeyDown(VK_RSHIFT));
    setKey(VK_CONTROL, ctrlHeld());
    setKey(VK_MENU, altHeld());
    int generic = genericKey(e.vk);
    Window* target = keyTarget();
    if (target == nullptr) return;
    // Repeat count 1 in the low word and the scan code in bits 16 to 23: scan code 0x1E gives
    // 0x001E0001, and its release without Alt gives 0xC01E0001.
    std::uint32_t lParam = 1u | ((static_cast<std::uint32_t>(e.scanCode) & 0xFFu) << 16);
    if (alt) lParam |= kKeyAltDownBit;
    if (wasDown || e.repeat) lParam |= 1u << 30;
    if (!down) lParam |= (1u << 30) | (1u << 31);
    postMessage(target->handle(), message, static_cast<WParam>(generic),
                static_cast<LParam>(lParam));
    // Posted after the key message, so the target takes the key press before its character.
    if (down && !system) {
        if (int c = controlCharacter(generic); c != 0) {
            postMessage(target->handle(), WM_CHAR, static_cast<WParam>(c),
                        static_cast<LParam>(lParam));
        }
    }
}

void textEvent(const InputEvent& e) {
    Window* target = keyTarget();
    if (target == nullptr) return;
    // A two-byte CP949 character arrives as two WM_CHAR messages, lead byte first, and the target
    // has to join them. The unsigned type keeps bytes from 0x80 up positive.
    for (unsigned char byte : utf8ToCp949(e.text)) {
        postMessage(target->handle(), WM_CHAR, byte, 1);
    }
}

void focusEvent(const InputEvent& e, Window& top) {
    InputState& s = input();
    if (e.kind == InputEvent::Kind::FocusGained) {
        setActiveWindow(&top);
        if (!s.appActive) {
            s.appActive = true;
            postMessage(top.handle(), WM_ACTIVATEAPP, 1);
        }
        postMessage(top.handle(), WM_ACTIVATE, WA_ACTIVE);
        Window* focus = Window::focus();
        // A focus already inside this window stays where it is, so coming back does not move it
        // off a child.
        if (focus == nullptr || &focus->topLevel() != &top) top.setFocus();
        return;
    }
    // If another window has already become active, this late loss must not deactivate it.
    if (Window::active() == &top) setActiveWindow(nullptr);
    postMessage(top.handle(), WM_ACTIVATE, WA_INACTIVE);
    if (s.appActive) {
        s.appActive = false;
        postMessage(top.handle(), WM_ACTIVATEAPP, 0);
    }
    // Held keys are not seen released while another window has the keyboard.
    s.keys.fill(false);
}

}  // namespace

void injectInput(const InputEvent& event) {
    Window* top = Window::fromHandle(event.window);
    using K = InputEvent::Kind;
    switch (event.kind) {
        case K::KeyDown:
        case K::KeyUp:
            keyEvent(event);
            return;
        case K::Text:
            textEvent(event);
            return;
        default:
            break;
    }
    if (top == nullptr || !top->isTopLevel()) return;
    switch (event.kind) {
        case K::MouseMove:
        case K::ButtonDown:
        case K::ButtonUp:
            mouseEvent(event, *top);
            break;
        case K::Wheel:
            wheelEvent(event, *top);
            break;
        case K::FocusGained:
        case K::FocusLost:
            focusEvent(event, *top);
            break;
        case K::CloseRequested:
            postMessage(top->handle(), WM_CLOSE);
            break;
        default:
            break;
    }
}

bool isButtonMessageWaiting() {
    return isMessageQueued([](const Message& m) {
        // Relies on the numbering: 0x0201 to 0x0209 are the presses, releases and double-clicks of
        // the three buttons, with the move just below and the wheel just above.
        return m.message >= WM_LBUTTONDOWN && m.message <= WM_MBUTTONDBLCLK;
    });
}

void setKeyFilter(KeyFilter filter) {
    input().filter = std::move(filter);
}

Point cursorPos() {
    return input().cursor;
}

bool isKeyDown(int vk) {
    return vk > 0 && vk < 256 && input().keys[static_cast<std::size_t>(vk)];
}

void resetInputState() {
    // The key filter is not reset and stays installed.
    InputState& s = input();
    s.keys.fill(false);
    s.lastClick = LastClick{};
    s.appActive = false;
    s.cursor = Point{};
}

}  // namespace plat
