#pragma once
#include <cstdint>

#include "core/net/client_socket.h"
#include "core/display/ddraw_screen.h"
#include "core/display/image_manager.h"
#include "core/app/screen_links.h"
#include "core/sound/sound_system.h"
#include "platform/message_queue.h"

class CMainWnd;
class CMainWndMenu;

// The client's window timers, on the main window, handled by ClientTimerProc.
inline constexpr plat::WParam TIMER_FLASH = 97;
inline constexpr plat::WParam TIMER_LOGIN_TIMEOUT = 98;
inline constexpr plat::WParam TIMER_MODAL_PUMP = 100;

// How many faults the table's frame work may have over a run before the client reports and
// quits.
inline constexpr int kFrameFaultLimit = 10;

// The one object that owns what the client shows and hears and its game-server connection.
class CClientCore {
public:
    CClientCore();
    virtual ~CClientCore();
    CClientCore(const CClientCore&) = delete;
    CClientCore& operator=(const CClientCore&) = delete;

    bool InitStep1();
    bool ConnectFirst();
    // The second start-up step, run by the loading pop-up.
    bool InitStep2();
    void Reconnect(const char* address, int port);
    int OnFrame();
    void Shutdown();

    void SetMainWnd(CMainWnd* mainWnd) { m_pMainWnd = mainWnd; }
    CMainWnd* GetMainWnd() const { return m_pMainWnd; }
    plat::WindowHandle GetMainWindowHandle() const;
    CClientSocket& GetSocket() { return m_ClientSocket; }

    void SetLobby(CLobbyLink* lobby) { m_pLobby = lobby; }
    void SetTable(CTableLink* table) { m_pTable = table; }
    void SetLoginPopUp(CLoginLink* loginPopUp) { m_pLoginPopUp = loginPopUp; }
    void SetPopUps(CPopUpLink* popUps) { m_pPopUps = popUps; }
    CPopUpLink* GetPopUps() const { return m_pPopUps; }
    CLobbyLink* GetLobby() const { return m_pLobby; }
    CTableLink* GetTable() const { return m_pTable; }
    CLoginLink* GetLoginPopUp() const { return m_pLoginPopUp; }
    // The user pop-up menu: loaded by the second start-up step, then the main window's
    // commands go to it.
    void SetUserMenu(CMainWndMenu* menu) { m_pUserMenu = menu; }
    CMainWndMenu* GetUserMenu() const { return m_pUserMenu; }

    const char* GetLastTrace() const { return m_szLastTrace; }
    void SetLastTrace(const char* text);
    int GetFrameTime() const { return m_nFrameTime; }
    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool busy) { m_bBusy = busy; }
    int GetAccountNumber() const { return m_nAccountNumber; }
    void SetAccountNumber(int accountNumber) { m_nAccountNumber = accountNumber; }

private:
    void RunTableFrame();
    void ReportClientFault();

    CDDrawScreen m_DDrawScreen;  // owns the text layer
    CImageManager m_ImageManager;
    CClientSocket m_ClientSocket;
    CSoundSystem m_SoundSystem;
    char m_szLastTrace[512] = {};
    CLoginLink* m_pLoginPopUp = nullptr;
    CPopUpLink* m_pPopUps = nullptr;
    CMainWnd* m_pMainWnd = nullptr;
    int m_nFrameTime = 0;
    bool m_bBusy = false;
    int m_nAccountNumber = 0;
    CLobbyLink* m_pLobby = nullptr;
    CTableLink* m_pTable = nullptr;
    CMainWndMenu* m_pUserMenu = nullptr;
    bool m_bInFrame = false;
};

extern CClientCore* gClientCore;
extern CClientSocket* gClientSocket;
// -1 quitting, 0 before the lobby, 2 table, 3 lobby.
extern int gScreenState;
extern int gFrameFaultCount;

// Services used all over the client.
void SetTraceMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetBusy(bool busy);
bool IsBusy();
// The message box of the linked pop-ups (the plain one before they are linked); the parent
// has no effect.
int ShowGameMessage(const void* parent, const char* text);
int GetFrameTime();
void StartClientTimer(plat::WParam timerId);
void StopClientTimer(plat::WParam timerId);
void ClientTimerProc(plat::WindowHandle window, std::uint32_t message, plat::WParam timerId,
                     std::uint32_t time);
void QuitClient();
void FlashMainWindow();
