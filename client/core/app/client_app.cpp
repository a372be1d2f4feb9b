/*
 * Runs the client from start to exit: InitInstance makes the window and core, Run alternates
 * between messages and frames, and ExitInstance tears down in a fixed order. The core is published
 * through gClientCore between InitInstance and ExitInstance, and the window is owned here while
 * the core holds only a plain pointer to it. SetGraphicMode moves between window mode and full
 * screen, keeping the stored setting, the screen buttons, the window's place and the key filter in
 * step with m_bFullScreen.
 */
#include "core/app/client_app.h"

#include <cstring>
#include <filesystem>

#include "core/app/client_core.h"
#include "core/app/key_hook.h"
#include "core/app/main_wnd.h"
#include "core/net/message_hook.h"
#include "core/app/reg_key_holder.h"
#include "platform/dialog.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/trace.h"

CClientApp gClientApp;

namespace {

constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 768;

void UpdateScreenModeButtons() {
    if (gClientCore == nullptr) return;
    if (CLobbyLink* lobby = gClientCore->GetLobby()) lobby->UpdateScreenModeButton();
    if (CTableLink* table = gClientCore->GetTable()) table->ResetWindowModeButton();
}

}  // namespace

CClientApp::CClientApp() = default;

CClientApp::~CClientApp() = default;

// The desktop size is read once, here, before a switch to full screen can change it;
// SetGraphicMode later centres the window by these stored numbers.
void CClientApp::SetDisplayService(plat::DisplayService& display) {
    m_pDisplay = &display;
    plat::DesktopMode mode = display.desktopMode();
    m_nDesktopWidth = mode.width;
    m_nDesktopHeight = mode.height;
    m_nDesktopBitsPerPixel = mode.bitsPerPixel;
}

bool CClientApp::InitInstance() {
    if (m_InstanceLock.acquire("Corvantile") == plat::InstanceLock::Result::AlreadyRunning) {
        plat::showMessageBox("The Corvantile is already running!!");
        return false;
    }
    // Every relative path of the client is taken from the program folder.
    std::filesystem::path folder = plat::programFolder();
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    std::string text = folder.string();
    if (text.empty() || text.back() != '/') text += '/';
    // The copy stops one byte short of the buffer, whose zero initialisation supplies the
    // terminator for a path that fills it.
    std::strncpy(m_szProgramFolder, text.c_str(), sizeof m_szProgramFolder - 1);

    m_MainWnd = std::make_unique<CMainWnd>();
    if (!m_MainWnd->CreateMainWindow()) {
        plat::trace("the main window cannot be created");
        return false;
    }
    m_pMainWnd = m_MainWnd.get();
    if (m_pDisplay == nullptr) SetDisplayService(plat::DisplayService::system());

    m_pCore = new CClientCore();
    gClientCore = m_pCore;
    // The window must be set before InitStep1 and ConnectFirst, which both pass its handle on.
    m_pCore->SetMainWnd(m_pMainWnd);
    m_pCore->SetPopUps(m_pPopUps);
    // A failed start still returns true: the quit flag makes Run skip its loop and go straight to
    // ExitInstance, which releases the half-started core.
    if (!m_pCore->InitStep1() || !m_pCore->ConnectFirst()) m_bQuit = 1;
    return true;
}

int CClientApp::Run() {
    m_nLastFrameTime = InitialLastFrameTime(plat::tickCount());
    while (m_bQuit != 1) {
        plat::Message message;
        // Waiting messages go first; a frame is considered only on a pass that finds the queue
        // empty.
        if (plat::peekMessage(message, false)) {
            if (!plat::getMessage(message)) {
                ExitInstance();
                return static_cast<int>(message.wParam);
            }
            // A modeless pop-up takes its own keys; they never reach the screens.
            if (plat::preTranslateDialogMessage(message)) continue;
            plat::dispatchMessage(message);
            ClientMessageHook(message);
            continue;
        }
        plat::sleepMs(1);
        std::uint32_t now = plat::tickCount();
        if (IsFrameDue(m_nLastFrameTime, now)) {
            // Taking the current time, not the due time, means a late frame is not made up by a
            // burst. With an interval of 1000 / 35 = 28 ms, the next frame starts after 29 ms at
            // the earliest.
            m_nLastFrameTime = now;
            if (m_pCore != nullptr && m_pCore->OnFrame() != 0 && m_pMainWnd != nullptr) {
                plat::postMessage(m_pMainWnd->handle(), plat::WM_CLOSE);
            }
        }
    }
    ExitInstance();
    return 0;
}

int CClientApp::ExitInstance() {
    // Without a core, after a failed window creation or an earlier exit, only the window is left
    // to drop.
    if (m_pCore == nullptr) {
        m_pMainWnd = nullptr;
        m_MainWnd.reset();
        return 0;
    }
    // The window goes first; the object stays until the core no longer names it.
    if (m_pMainWnd != nullptr) m_pMainWnd->destroy();
    m_pCore->Shutdown();
    // This needs m_pMainWnd, so it comes before the pointer is cleared.
    RestoreDisplayMode();
    delete m_pCore;
    m_pCore = nullptr;
    gClientCore = nullptr;
    // Windows are gone before the program's static objects are.
    m_pMainWnd = nullptr;
    m_MainWnd.reset();
    RemoveKeyHook();
    return 0;
}

void CClientApp::Minimize(int minimize) {
    m_bMinimized = minimize;
    if (minimize != 1) return;
    // Full screen is left before minimizing, which also stores window mode as the setting.
    if (m_bFullScreen == 1) SetGraphicMode(0);
    if (m_pMainWnd != nullptr) {
        plat::postMessage(m_pMainWnd->handle(), plat::WM_SYSCOMMAND, plat::SC_MINIMIZE);
    }
}

void CClientApp::SetGraphicMode(int fullScreen) {
    if (m_pMainWnd == nullptr || m_pDisplay == nullptr) return;
    // A desktop of exactly 1024x768 already fits the picture, so both directions then skip the
    // display switch and change only the window and the settings.
    bool desktopIsPicture = m_nDesktopWidth == kPictureWidth && m_nDesktopHeight == kPictureHeight;
    CRegKeyHolder key;
    if (m_bFullScreen == 0 && fullScreen != 0) {
        // The flag and the stored mode change only once the switch has happened.
        if (!desktopIsPicture) {
            if (!m_pDisplay->setFullScreen(*m_pMainWnd, true)) {
                plat::trace("full screen refused: staying in window mode");
                return;
            }
            m_bModeChanged = 1;
            m_bDesktopModeKnown = 0;
        }
        if (key.Open()) key.SetDword("GraphicMode", 1);
        m_bFullScreen = 1;
        UpdateScreenModeButtons();
        InstallKeyHook();
        m_pMainWnd->setTopmost(true);
        m_pMainWnd->move(0, 0);
    } else if (m_bFullScreen == 1 && fullScreen == 0) {
        if (key.Open()) key.SetDword("GraphicMode", 0);
        m_bFullScreen = 0;
        if (!desktopIsPicture) RestoreDisplayMode();
        // At -1 the client is shutting down or has reported a fault, so the buttons and the window
        // are left alone; the key filter is still removed.
        if (gScreenState != -1) {
            UpdateScreenModeButtons();
            m_pMainWnd->setTopmost(false);
            if (m_nDesktopWidth > kPictureWidth || m_nDesktopHeight > kPictureHeight) {
                // On a 1920x1080 desktop the window goes to (448, 156).
                m_pMainWnd->move((m_nDesktopWidth - kPictureWidth) / 2,
                                 (m_nDesktopHeight - kPictureHeight) / 2);
            } else {
                m_pMainWnd->move(-4, -4);
            }
        }
        RemoveKeyHook();
    }
}

void CClientApp::RestoreDisplayMode() {
    // m_bModeChanged is set only after a successful switch, so a client that never changed the
    // display leaves it untouched.
    if (m_bModeChanged != 1 || m_pMainWnd == nullptr || m_pDisplay == nullptr) return;
    if (m_pDisplay->setFullScreen(*m_pMainWnd, false)) {
        m_bDesktopModeKnown = 0;
    }
}

void CClientApp::InstallKeyHook() {
    plat::setKeyFilter(LowLevelKeyboardProc);
    gKeyboardHook = true;
}

void CClientApp::RemoveKeyHook() {
    plat::setKeyFilter(nullptr);
    gKeyboardHook = false;
}
