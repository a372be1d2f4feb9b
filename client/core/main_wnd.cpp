/*
 * Handles the main window's messages: minimizing and closing act on the window itself, its
 * destruction sets the application's quit flag, and other messages are answered with 0.
 */
#include "core/main_wnd.h"

#include "core/client_app.h"
#include "core/client_core.h"

bool CMainWnd::CreateMainWindow() {
    return createTopLevel(kWidth, kHeight);
}

void CMainWnd::SetFlash(bool on) {
    m_bFlashing = on;
    // Switching off only clears the flag; the timer is not stopped here.
    if (on) StartClientTimer(TIMER_FLASH);
}

plat::LResult CMainWnd::windowProc(std::uint32_t message, plat::WParam wParam, plat::LParam) {
    switch (message) {
        case plat::WM_SYSCOMMAND:
            if (wParam == plat::SC_MINIMIZE) minimize();
            return 0;
        case plat::WM_CLOSE:
            destroy();
            return 0;
        case plat::WM_DESTROY:
            gClientApp.SetQuitFlag();
            return 0;
        default:
            return 0;
    }
}

void FocusMainWindow() {}
