/*
 * Routes a report by gScreenState: the waiting room handles it on the lobby screen, otherwise the
 * desk's chat does, if there is one.
 */
#include "lobby/popups/report_target.h"

#include "core/app/client_core.h"
#include "lobby/waiting_room.h"
#include "table/desk/desk_chat.h"
#include "table/desk/desk_top.h"

namespace {

constexpr int kLobbyScreen = 3;

}  // namespace

void ReportUser(CWaitingRoom& lobby, const char* id) {
    if (gScreenState == kLobbyScreen) {
        lobby.ReportChat(id);
    } else if (gDeskTop != nullptr && gDeskTop->GetChat() != nullptr) {
        gDeskTop->GetChat()->ReportChat(id);
    }
}
