// Minimal drawing of the lobby until its screen art lands: the children only.
#include "core/display/ddraw_screen.h"
#include "core/widgets/ctrl_rect.h"
#include "lobby/waiting_room.h"

namespace {

constexpr int kTableChatEdit = 16031;

}  // namespace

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

void CWaitingRoom::SetWaitingRoomDirtyRegions() {
    if (gDDrawScreen == nullptr) return;
    const RECT& e = *GetCtrlRect(lobby_id::kChatEdit);
    const plat::Rect rects[4] = {{0, 0, kScreenWidth, e.top},
                                 {0, e.top, e.left, e.bottom},
                                 {e.right, e.top, kScreenWidth, e.bottom},
                                 {0, e.bottom, kScreenWidth, kScreenHeight}};
    gDDrawScreen->SetWindowRects(4, rects);
}

void CWaitingRoom::SetGameRoomRegions(bool tableChatShown) {
    if (gDDrawScreen == nullptr) return;
    if (!tableChatShown) {
        const plat::Rect whole{0, 0, kScreenWidth, kScreenHeight};
        gDDrawScreen->SetWindowRects(1, &whole);
        return;
    }
    const RECT& e = *GetCtrlRect(kTableChatEdit);
    const plat::Rect rects[4] = {{0, 0, kScreenWidth, e.top},
                                 {0, e.top, e.left, e.bottom},
                                 {e.right, e.top, kScreenWidth, e.bottom},
                                 {0, e.bottom, kScreenWidth, kScreenHeight}};
    gDDrawScreen->SetWindowRects(4, rects);
}
