#include "lobby/waiting_room.h"

int CWaitingRoom::OnNotify(CUIWindow*, int, UINotifyParam) {
    return 0;
}
void CWaitingRoom::SendAutoJoin() {}
