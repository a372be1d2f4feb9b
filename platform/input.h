#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui_window.h"

namespace plat {

// One input event as the desktop reports it, before it becomes window messages. SDL's events
// are turned into these; tests inject them directly.
struct InputEvent {
    enum class Kind {
        MouseMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        FocusGained,
        FocusLost,
        CloseRequested,
    };
    Kind kind = Kind::MouseMove;
    WindowHandle window = 0;  // the top-level window
    Point point;              // in the window's output pixels
    int button = 0;           // 0 left, 1 right, 2 middle
    int wheelNotches = 0;     // positive away from the user
    int vk = 0;               // side-specific for Shift, Ctrl and Alt (VK_LSHIFT, ...)
    int scanCode = 0;
    bool repeat = false;
    std::string text;  // UTF-8
    // When the desktop took a button press, in its own milliseconds; 0 when not known, and
    // the press counts as taken when it is injected.
    std::uint32_t pressTime = 0;
};

// Turns one event into messages, as Windows would post them: mouse messages to the capture
// window or the window under the pointer in client coordinates (the second press in the same
// place within 500 ms as a double-click: down, up, double-click, up; by the desktop's times of
// the presses when both are known, as a busy program takes them late), the wheel to the focus
// window in multiples of 120 with desktop coordinates, keys (generic VK_SHIFT, VK_CONTROL,
// VK_MENU) and characters (CP949 bytes) to the focus window, WM_SYSKEYDOWN/UP while Alt is
// held and for F10, activation and focus to top-level windows.
void injectInput(const InputEvent& event);

// Whether a press or release posted is not handled yet. Handling it may set the capture or
// the focus, so the input read after it waits until it has been.
bool isButtonMessageWaiting();

// Sees every key event first, with the side-specific key; true swallows it.
using KeyFilter = std::function<bool(std::uint32_t message, int vk, bool altDown)>;
void setKeyFilter(KeyFilter filter);

// Where the mouse pointer was at the last mouse event, in desktop coordinates (the point a
// context menu opens at).
Point cursorPos();

// Whether a key (generic or side-specific) or mouse button (VK_LBUTTON, ...) is held.
bool isKeyDown(int vk);
// Forgets held keys and the last click: for tests.
void resetInputState();

}  // namespace plat
