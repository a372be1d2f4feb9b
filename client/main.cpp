#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "lobby/popups/startup_popups.h"
#include "lobby/table_lobby_link.h"
#include "lobby/waiting_room.h"
#include "platform/termination.h"
#include "skin/skin_scroll_bar.h"
#include "table/desk/table_screen.h"

int main() {
    plat::quitOnTerminationSignals();
    // The skinned controls know nothing of the client; their trace lines join the client's.
    CSkinScrollBar::SetTraceSink([](const char* text) { SetTraceMessage("%s", text); });
    // Outlives the core, which names it until it is deleted.
    CStartupPopUps popUps;
    gClientApp.SetPopUps(&popUps);
    CWaitingRoom lobby;
    CWaitingRoomTableLink lobbyForTable(lobby);
    CTableScreen table(lobbyForTable);
    if (!gClientApp.InitInstance()) return gClientApp.ExitInstance();
    // The core's second start-up step builds the lobby and the table; the lobby takes over
    // after the loading.
    if (CClientCore* core = gClientApp.GetCore()) {
        core->SetLobby(&lobby);
        core->SetTable(&table.Desk());
        core->SetUserMenu(&lobby.GetUserMenu());
    }
    return gClientApp.Run();
}
