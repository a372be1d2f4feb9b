// The small services of the client core that the screens and pop-ups use everywhere.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/net/packet_dispatch.h"
#include "core/net/packet_ids.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/timer.h"

namespace {

// Pairs a timer id with its period in milliseconds, so that callers pass an id and the period is
// kept in one place.
struct ClientTimer {
    plat::WParam id;
    std::uint32_t periodMs;
};

// StartClientTimer looks ids up here; an id without an entry starts nothing and reports nothing.
constexpr ClientTimer kClientTimers[] = {
    {TIMER_FLASH, 1000},
    {TIMER_LOGIN_TIMEOUT, 20000},
    {TIMER_MODAL_PUMP, 30},
};

// The login answer's time-out code.
constexpr int kLoginTimedOut = -12;

}  // namespace

void SetTraceMessage(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // Text beyond 511 characters is cut and the result is still terminated, which the strlen below
    // relies on.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (gClientCore == nullptr) return;
    if (CLobbyLink* lobby = gClientCore->GetLobby()) {
        if (const char* id = lobby->GetOwnUserId()) {
            std::size_t used = std::strlen(text);
            // The user id follows the text without a separator and fills at most the rest of the
            // buffer: after 500 characters 12 bytes remain, so 11 characters of the id and the
            // terminator fit.
            std::snprintf(text + used, sizeof text - used, "%s", id);
        }
    }
    gClientCore->SetLastTrace(text);
}

void SetBusy(bool busy) {
    if (gClientCore != nullptr) gClientCore->SetBusy(busy);
}

bool IsBusy() {
    return gClientCore != nullptr && gClientCore->IsBusy();
}

int ShowGameMessage(const void*, const char* text) {
    const char* shown = text != nullptr ? text : "";
    // The skinned box belongs to the pop-ups; before they are linked the desktop's box shows it.
    if (CPopUpLink* popUps = gClientCore != nullptr ? gClientCore->GetPopUps() : nullptr) {
        popUps->ShowGameMessage(shown);
    } else {
        plat::showMessageBox(shown);
    }
    return 0;
}

int GetFrameTime() {
    // Before the core exists there is no stored frame time, so the current tick count stands in
    // for it.
    if (gClientCore == nullptr) return static_cast<int>(plat::tickCount());
    return gClientCore->GetFrameTime();
}

void StartClientTimer(plat::WParam timerId) {
    if (gClientCore == nullptr) return;
    for (const ClientTimer& t : kClientTimers) {
        if (t.id == timerId) {
            plat::setTimer(gClientCore->GetMainWindowHandle(), t.id, t.periodMs, ClientTimerProc);
        }
    }
}

void StopClientTimer(plat::WParam timerId) {
    if (gClientCore != nullptr) plat::killTimer(gClientCore->GetMainWindowHandle(), timerId);
}

void ClientTimerProc(plat::WindowHandle, std::uint32_t, plat::WParam timerId, std::uint32_t) {
    if (gClientCore == nullptr) return;
    switch (timerId) {
        case TIMER_FLASH: {
            CMainWnd* mainWnd = gClientCore->GetMainWnd();
            if (mainWnd != nullptr && mainWnd->IsFlashing()) {
                // SetFlash(false) merely clears the flag and leaves the timer alone. The next tick
                // finds the flag cleared and kills the timer here, up to a second later.
                mainWnd->flash();
            } else {
                StopClientTimer(TIMER_FLASH);
            }
            break;
        }
        case TIMER_LOGIN_TIMEOUT:
            // A time-out with no login pop-up left has nobody to tell.
            if (CLoginLink* login = gClientCore->GetLoginPopUp()) {
                // This branch does not stop the timer itself; the tick just passes the time-out
                // code to the pop-up.
                login->OnLoginResult(kLoginTimedOut);
            } else {
                StopClientTimer(TIMER_LOGIN_TIMEOUT);
            }
            break;
        case TIMER_MODAL_PUMP:
            // Packets are handled in any screen state, frames run at the table and in the lobby.
            // The state is read after the dispatch, so a packet that changes the screen already
            // counts in this tick.
            ReceiveAndDispatchPackets();
            if (gScreenState == 2 || gScreenState == 3) gClientCore->OnFrame();
            break;
        default:
            break;
    }
}

void QuitClient() {
    // The exit request goes out first, while the client is not yet marked as quitting.
    if (gClientSocket != nullptr) gClientSocket->SendPacket(PID_C2S_REQUEST_EXIT, nullptr, 0);
    gScreenState = -1;
    plat::postQuitMessage(0);
}

void FlashMainWindow() {
    if (gClientCore != nullptr && gClientCore->GetMainWnd() != nullptr) {
        gClientCore->GetMainWnd()->SetFlash(true);
    }
}
