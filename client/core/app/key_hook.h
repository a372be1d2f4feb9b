#pragma once
#include <cstdint>

// What the keyboard hook does with a key while the client is full screen.
enum class KeyHookAction {
    Pass,
    Swallow,
    // Back to window mode first, then the key goes on.
    LeaveFullScreen,
};

// The hook's table: Ctrl+Esc (left Ctrl) and both Windows keys are swallowed; Alt+Tab,
// Alt+Shift and Alt+Esc return to window mode and go on.
KeyHookAction ClassifyHookedKey(std::uint32_t message, int virtualKey, bool leftCtrlDown,
                                bool altDown);

// The hook itself, as the platform's key filter: true swallows the key.
bool LowLevelKeyboardProc(std::uint32_t message, int virtualKey, bool altDown);

// Whether the hook is in.
extern bool gKeyboardHook;
