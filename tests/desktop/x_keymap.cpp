/*
 * Binds each requested character to a keycode of the given X display that has no symbols yet,
 * leaving the occupied keys as they were.
 */
#include "x_keymap.h"

#include <X11/Xlib.h>

namespace desktop_test {

bool PutOnKeys(const std::string& display, const std::vector<std::uint32_t>& characters) {
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return false;
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(x, &first, &last);
    KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(first), last - first + 1, &perKey);
    std::size_t placed = 0;
    for (int code = first; code <= last && placed < characters.size(); ++code) {
        bool free = true;
        for (int i = 0; i < perKey; ++i)
            free = free && map[(code - first) * perKey + i] == NoSymbol;
        if (!free) continue;
        // The keysym of a Unicode character is the code point with bit 24 set.
        KeySym sym = 0x1000000 | characters[placed++];
        // One keysym per keycode, so the character needs no modifier; U+AC00 goes in as 0x100AC00.
        XChangeKeyboardMapping(x, code, 1, &sym, 1);
    }
    XFree(map);
    // Waits until the server has handled the changes, so the keys are in place on return.
    XSync(x, False);
    XCloseDisplay(x);
    // False when the free keycodes ran out; the characters already placed stay bound.
    return placed == characters.size();
}

}  // namespace desktop_test
