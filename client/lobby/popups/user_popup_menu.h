#pragma once
#include "core/app/main_wnd.h"
#include "platform/popup_menu.h"

class CWaitingRoom;

// The user context menu of the lobby's user rows, seats and own picture and of the table's
// seats: "View Info" asks for the user's record, "Whisper" makes the user the whisper target
// of the lobby's chat line, "Report" opens the report for the user. While it is open its
// loop keeps reading packets and running frames (TIMER_MODAL_PUMP); its commands reach the
// main window as WM_COMMAND and come back here through CMainWndMenu.
class CUserPopupMenu : public CMainWndMenu {
public:
    static constexpr int IDR_USER_POPUP_MENU = 162;
    // The target ID with its NUL.
    static constexpr int kTargetField = 35;
    // Full frames the display draws once the menu has gone from over them.
    static constexpr int kRedrawAfterMenu = 3;

    explicit CUserPopupMenu(CWaitingRoom& lobby);
    ~CUserPopupMenu() override;

    // Builds the menu's items; false fails the start-up step.
    bool Load() override;
    // Longer IDs are kept cut to the field; the number is kept but not used by the commands.
    void SetTarget(const char* id, int userNo);
    // Shows the menu at the desktop point (x, y) and returns once it has closed; the command
    // goes to `owner`, the main window when null. The first argument is not used.
    void Track(int unused, int x, int y, plat::Window* owner);
    // Track at the mouse pointer, for the main window.
    void TrackAtCursor();

    // 32771 "View Info" and 32803: PID_C2S_REQUEST_OTHER_USER_INFO for the target.
    void RequestUserInfo() override;
    void RequestUserInfo2() override;
    // 32773 "Whisper": in the lobby's room list or selected room only.
    void Whisper() override;
    // 32778 "Report": the report pop-up for the target.
    void ClearBusy() override;

    const char* GetTargetId() const { return m_szTargetID; }
    int GetTargetUserNo() const { return m_nTargetUserNo; }
    const plat::PopupMenu& GetMenu() const { return m_Menu; }

private:
    CWaitingRoom& m_Lobby;
    plat::PopupMenu m_Menu{IDR_USER_POPUP_MENU};
    char m_szTargetID[kTargetField] = {};
    int m_nTargetUserNo = 0;
};

// The one menu, while it exists.
extern CUserPopupMenu* gUserPopupMenu;
