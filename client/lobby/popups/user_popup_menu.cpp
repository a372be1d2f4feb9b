/*
 * Shows a context menu for one chosen user and carries out its commands. A caller stores the user
 * with SetTarget and then calls Track, which sets the items' states, waits in the menu's loop and
 * has the screen redrawn. The command handlers work from the stored ID, so it must still name the
 * same user when the command arrives.
 */
#include "lobby/popups/user_popup_menu.h"

#include <cstring>

#include "core/app/client_core.h"
#include "core/display/ddraw_screen.h"
#include "core/net/message_hook.h"
#include "core/net/packet_ids.h"
#include "core/widgets/ui_edit.h"
#include "lobby/popups/report_target.h"
#include "lobby/waiting_room.h"
#include "platform/input.h"

CUserPopupMenu* gUserPopupMenu = nullptr;

namespace {

constexpr int kLobbyScreen = 3;

bool IsOwnId(const char* id) {
    // Without a user record no ID counts as the player's own, so Whisper and Report stay enabled.
    if (g_pUserInfo == nullptr) return false;
    return std::strncmp(id, g_pUserInfo->m_szID, CGameUserInfo::kIdField) == 0;
}

}  // namespace

CUserPopupMenu::CUserPopupMenu(CWaitingRoom& lobby) : m_Lobby(lobby) {
    gUserPopupMenu = this;
}

CUserPopupMenu::~CUserPopupMenu() {
    // A newer menu may already have put itself into the global; clearing it then would cut off the
    // living one.
    if (gUserPopupMenu == this) gUserPopupMenu = nullptr;
}

bool CUserPopupMenu::Load() {
    // A repeated call finds the items in place and succeeds without adding them twice.
    if (m_Menu.itemCount() != 0) return true;
    m_Menu.appendItem(ID_MENU_VIEW_INFO, "View Info");
    m_Menu.appendSeparator();
    m_Menu.appendItem(ID_MENU_WHISPER, "Whisper");
    m_Menu.appendItem(ID_MENU_REPORT, "Report");
    return true;
}

void CUserPopupMenu::SetTarget(const char* id, int userNo) {
    CopyRecordText(m_szTargetID, sizeof m_szTargetID, id != nullptr ? id : "");
    m_nTargetUserNo = userNo;
}

void CUserPopupMenu::Track(int, int x, int y, plat::Window* owner) {
    if (owner == nullptr && gClientCore != nullptr) owner = gClientCore->GetMainWnd();
    const bool own = IsOwnId(m_szTargetID);
    // Both states are set at every opening, since one menu serves all targets: after the player's
    // own ID has disabled them, the next user's must enable them again.
    m_Menu.enableItem(ID_MENU_WHISPER, !own);
    m_Menu.enableItem(ID_MENU_REPORT, !own);
    // The one modal loop that keeps the game going: packets and frames on the pump's ticks.
    StartClientTimer(TIMER_MODAL_PUMP);
    m_Menu.track(x, y, owner);
    StopClientTimer(TIMER_MODAL_PUMP);
    RestoreMainSocketWindow();
    if (gDDrawScreen != nullptr) gDDrawScreen->ForceRedraw(kRedrawAfterMenu);
}

void CUserPopupMenu::TrackAtCursor() {
    const plat::Point at = plat::cursorPos();
    Track(0, at.x, at.y, nullptr);
}

void CUserPopupMenu::RequestUserInfo() {
    // A cut ID could name another player.
    if (strnlen(m_szTargetID, sizeof m_szTargetID) >= kOtherUserInfoRequestSize) {
        SetTraceMessage("##ERROR## user info not asked: the ID %.34s is too long", m_szTargetID);
        return;
    }
    char body[kOtherUserInfoRequestSize];
    CopyRecordText(body, sizeof body, m_szTargetID);
    if (gClientSocket != nullptr) {
        gClientSocket->SendPacket(PID_C2S_REQUEST_OTHER_USER_INFO, body, sizeof body);
    }
}

void CUserPopupMenu::RequestUserInfo2() {
    RequestUserInfo();
}

void CUserPopupMenu::Whisper() {
    if (gScreenState != kLobbyScreen) return;
    const int mode = m_Lobby.GetMode();
    if (mode != kModeRoomList && mode != kModeRoomSelected) return;
    // Only the very ID: a prefix or another letter case could address someone else.
    m_Lobby.GetChatTarget().SelectExact(m_szTargetID);
    // The focus moves to the chat line so that the whisper can be typed at once.
    if (CUIEdit* edit = m_Lobby.GetChatEdit()) edit->Edit().Control().focus();
}

void CUserPopupMenu::ClearBusy() {
    ReportUser(m_Lobby, m_szTargetID);
}
