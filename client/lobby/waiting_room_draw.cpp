// Minimal drawing of the lobby until its screen art lands: the children only.
#include "lobby/waiting_room.h"

bool CWaitingRoom::LoadWaitingRoomImages() {
    return true;
}

void CWaitingRoom::ReleaseWaitingRoomImages() {}

int CWaitingRoom::Draw() {
    return CUIWindow::Draw();
}

void CWaitingRoom::DrawWaitingRoom() {
    Draw();
}

int CWaitingRoom::DrawMyInfo() {
    return 0;
}

int CWaitingRoom::DrawSelectedRoomInfo() {
    return 0;
}

int CWaitingRoom::DrawChannelName() {
    return 0;
}
