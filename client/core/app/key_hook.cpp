/*
 * Filters keys for full-screen mode in two steps: ClassifyHookedKey decides from its arguments
 * alone, and LowLevelKeyboardProc reads the left Ctrl key, asks it and carries out the answer.
 */
#include "core/app/key_hook.h"

#include "core/app/client_app.h"
#include "platform/input.h"
#include "platform/message_queue.h"
#include "platform/virtual_keys.h"

bool gKeyboardHook = false;

KeyHookAction ClassifyHookedKey(std::uint32_t message, int virtualKey, bool leftCtrlDown,
                                bool altDown) {
    using namespace plat;
    // Releases are swallowed like presses, so that no lone key-up gets through.
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        if (virtualKey == VK_ESCAPE && leftCtrlDown) return KeyHookAction::Swallow;
        if (virtualKey == VK_LWIN || virtualKey == VK_RWIN) return KeyHookAction::Swallow;
        return KeyHookAction::Pass;
    }
    // F10 also arrives as WM_SYSKEYDOWN without Alt, hence the separate test of altDown.
    if (message == WM_SYSKEYDOWN && altDown &&
        (virtualKey == VK_TAB || virtualKey == VK_LSHIFT || virtualKey == VK_RSHIFT ||
         virtualKey == VK_ESCAPE)) {
        return KeyHookAction::LeaveFullScreen;
    }
    return KeyHookAction::Pass;
}

bool LowLevelKeyboardProc(std::uint32_t message, int virtualKey, bool altDown) {
    switch (ClassifyHookedKey(message, virtualKey, plat::isKeyDown(plat::VK_LCONTROL), altDown)) {
        case KeyHookAction::Swallow:
            return true;
        case KeyHookAction::LeaveFullScreen:
            // The mode changes before the key is let through, so the desktop acts on it with the
            // client already in a window.
            gClientApp.SetGraphicMode(0);
            return false;
        case KeyHookAction::Pass:
            return false;
    }
    return false;
}
