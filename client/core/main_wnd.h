#pragma once
#include "platform/ui_window.h"

// The client's caption-less 1024x768 main window, created hidden: it receives the socket
// notices and the client's timers. Its screens' mouse input, dragging and painting come with
// the full main window.
class CMainWnd : public plat::Window {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    bool CreateMainWindow();
    // Flashing the taskbar entry: TIMER_FLASH flashes while the flag is set.
    void SetFlash(bool on);
    bool IsFlashing() const { return m_bFlashing; }

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    bool m_bFlashing = false;
};

// Takes the keyboard focus back to the main window (the lists do so when clicked, so that
// the wheel and the arrow keys reach them).
void FocusMainWindow();
