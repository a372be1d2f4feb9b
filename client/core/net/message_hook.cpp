#include "core/net/message_hook.h"

#include "core/app/client_core.h"
#include "core/net/packet_dispatch.h"
#include "platform/socket.h"
#include "platform/virtual_keys.h"

namespace {

// `altDown`: Alt as it was when the key went down. A quick Alt+F4 is often over, Alt up
// again, by the time its queued key-down is handled.
void OnKeyDown(int key, bool altDown) {
    if (gClientCore == nullptr) return;
    CLobbyLink* lobby = gClientCore->GetLobby();
    CTableLink* table = gClientCore->GetTable();
    if (key == plat::VK_F4 && altDown && gScreenState == 3 && lobby != nullptr) {
        lobby->OnExitButton();
    }
    if (gScreenState == 2 && table != nullptr) {
        table->DispatchKeyDown(key);
    } else if (gScreenState == 3 && lobby != nullptr) {
        lobby->DispatchKeyDown(key);
    }
}

// Before the lobby only a running login pop-up can still notice the loss: its next send
// reports the connection error and ends the client. Anywhere else nothing would ever send
// again, so the close ends the client itself.
void OnConnectionClosed() {
    if (gScreenState == 0 && gClientCore != nullptr && gClientCore->GetLoginPopUp() != nullptr) {
        gClientSocket->CloseByPeer();
        return;
    }
    gClientSocket->Close();
    if (gScreenState == -1) return;
    gScreenState = -1;
    ShowGameMessage(nullptr, "You are disconnected from the server.\nPlease try again later.");
    plat::postQuitMessage(0);
}

void OnSocketNotice(const plat::Message& message) {
    // A notice of a connection closed since it was posted has nothing left to read.
    if (gClientSocket == nullptr || message.wParam != gClientSocket->GetSocketId()) return;
    switch (plat::socketNoticeEvent(message.lParam)) {
        case plat::FD_READ:
            ReceiveAndDispatchPackets();
            break;
        case plat::FD_CLOSE:
            OnConnectionClosed();
            break;
        default:
            break;
    }
}

}  // namespace

plat::LResult ClientMessageHook(const plat::Message& message) {
    switch (message.message) {
        case plat::WM_KEYDOWN:
        case plat::WM_SYSKEYDOWN:
            OnKeyDown(static_cast<int>(message.wParam),
                      (static_cast<std::uint32_t>(message.lParam) & plat::kKeyAltDownBit) != 0);
            break;
        case WM_CLIENT_SOCKET:
            OnSocketNotice(message);
            break;
        default:
            break;
    }
    return 0;
}

void RestoreMainSocketWindow() {
    if (gClientSocket != nullptr && gClientCore != nullptr) {
        gClientSocket->RestoreSocketWindow(gClientCore->GetMainWindowHandle());
    }
}
