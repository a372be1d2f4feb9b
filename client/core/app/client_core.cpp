#include "core/app/client_core.h"

#include <cstring>
#include <string>

#include "core/app/client_app.h"
#include "core/app/main_wnd.h"
#include "core/app/reg_key_holder.h"
#include "core/net/message_hook.h"
#include "core/net/packet_ids.h"
#include "core/net/startup_records.h"
#include "platform/clock.h"
#include "platform/message_box.h"

CClientCore* gClientCore = nullptr;
CClientSocket* gClientSocket = nullptr;
int gScreenState = 0;
int gFrameFaultCount = 0;

namespace {

// Settings of the first game server, which names the server to use.
constexpr const char* kFirstServerAddressValue = "FirstServerAddress";
constexpr const char* kFirstServerPortValue = "FirstServerPort";
constexpr const char* kDefaultFirstServerAddress = "127.0.0.1";
constexpr std::uint32_t kDefaultFirstServerPort = 8500;

constexpr int kClientErrorBodySize = 512;

constexpr const char* kGraphicCardMessage =
    "##ERROR## 그래픽 카드 초기화 오류입니다.\n그래픽 드라이버와 DirectX 를 최신으로 업데이트 "
    "해주세요.";

}  // namespace

CClientCore::CClientCore() = default;

CClientCore::~CClientCore() {
    if (gClientSocket == &m_ClientSocket) gClientSocket = nullptr;
}

plat::WindowHandle CClientCore::GetMainWindowHandle() const {
    return m_pMainWnd != nullptr ? m_pMainWnd->handle() : 0;
}

void CClientCore::SetLastTrace(const char* text) {
    std::strncpy(m_szLastTrace, text, sizeof m_szLastTrace - 1);
    m_szLastTrace[sizeof m_szLastTrace - 1] = '\0';
}

bool CClientCore::InitStep1() {
    gClientSocket = &m_ClientSocket;
    if (m_ClientSocket.Startup() == 0) {
        SetTraceMessage("##ERROR## Socket 초기화 실패. : 게임종료");
        return false;
    }
    if (!m_DDrawScreen.CreateDirectDraw()) {
        SetTraceMessage("##ERROR## D3D 생성실패");
        plat::showMessageBox(kGraphicCardMessage);
        return false;
    }
    m_DDrawScreen.SetFullScreen(gClientApp.IsFullScreen() != 0);
    if (plat::failed(
            m_DDrawScreen.SetMode(GetMainWindowHandle(), 1, SCREEN_WIDTH, SCREEN_HEIGHT, 0))) {
        SetTraceMessage("##ERROR## SetMode 실패.");
        plat::showMessageBox(kGraphicCardMessage);
        return false;
    }
    m_DDrawScreen.CreateTextLayer();
    m_ImageManager.Create(&m_DDrawScreen, 144, 96, 2500, 500);
    gDDrawScreen = &m_DDrawScreen;
    gImageManager = &m_ImageManager;
    gSoundSystem = &m_SoundSystem;
    gScreenState = 0;
    return true;
}

bool CClientCore::ConnectFirst() {
    CRegKeyHolder key;
    std::string address = kDefaultFirstServerAddress;
    std::uint32_t port = kDefaultFirstServerPort;
    if (key.Open()) {
        address = key.GetString(kFirstServerAddressValue, kDefaultFirstServerAddress);
        port = key.GetDword(kFirstServerPortValue, kDefaultFirstServerPort);
    }
    if (m_ClientSocket.Connect(GetMainWindowHandle(), address.c_str(), static_cast<int>(port)) ==
        0) {
        return false;
    }
    const unsigned char body[kServerAddressRequestSize] = {};
    return m_ClientSocket.SendPacket(PID_C2S_REQUEST_SERVER_ADDRESS, body, sizeof body) != 0;
}

void CClientCore::Reconnect(const char* address, int port) {
    m_ClientSocket.Close();
    if (m_ClientSocket.Connect(GetMainWindowHandle(), address, port) == 0) {
        plat::postQuitMessage(0);
        return;
    }
    if (m_pPopUps == nullptr) return;
    // The login pop-up reads the packets of its answer itself; those that came after it are
    // announced to the main window again.
    if (!m_pPopUps->RunLoginPopUp()) {
        plat::postQuitMessage(0);
        return;
    }
    RestoreMainSocketWindow();
    if (!m_pPopUps->RunLoadingPopUp()) {
        plat::postQuitMessage(0);
        return;
    }
    // Without a lobby the client stays as it is: connected, its main window hidden.
    if (m_pLobby != nullptr) m_pLobby->OnEnterGame();
}

bool CClientCore::InitStep2() {
    if (m_pTable != nullptr) m_pTable->CreateTableControls();
    if (m_pLobby != nullptr && !m_pLobby->Create()) {
        SetTraceMessage("##ERROR## 대기실 초기화 실패 : 게임종료");
        return false;
    }
    // A machine without a sound device is no failure here: the client then runs silent.
    if (!m_SoundSystem.Init()) {
        SetTraceMessage("##ERROR## 사운드 초기화 실패 : 게임종료");
        return false;
    }
    if (m_pUserMenu != nullptr) {
        if (!m_pUserMenu->Load()) return false;
        if (m_pMainWnd != nullptr) m_pMainWnd->SetMenu(m_pUserMenu);
    }
    if (m_pTable != nullptr) m_pTable->LoadTableResources();
    if (m_pLobby != nullptr && !m_pLobby->LoadWaitingRoomImages()) {
        SetTraceMessage("##ERROR## 대기실 이미지 로드실패 : 게임종료");
        return false;
    }
    return true;
}

int CClientCore::OnFrame() {
    // A message box opened inside a frame runs frames while it repaints; the screens' work
    // must not run again inside the frame that opened it.
    if (m_bInFrame) return 0;
    m_bInFrame = true;
    m_nFrameTime = static_cast<int>(plat::tickCount());
    m_DDrawScreen.SetActive(gClientApp.IsActive() != 0);
    m_ImageManager.SetMinimized(gClientApp.IsMinimized() != 0);
    if (gScreenState == 2) {
        RunTableFrame();
    } else if (gScreenState == 3 && m_pLobby != nullptr) {
        m_pLobby->DrawWaitingRoom();
    }
    // The screen's outline of a window drag is drawn over the window by the frame itself.
    if (m_pMainWnd != nullptr && m_pMainWnd->IsDragging()) m_pMainWnd->DrawDragFrame();
    m_DDrawScreen.UpdateWindowRects();
    m_DDrawScreen.ExecuteCommands();
    m_DDrawScreen.Present();
    if (gScreenState == 3 && m_pLobby != nullptr) m_pLobby->OnTick();
    m_bInFrame = false;
    return 0;
}

void CClientCore::RunTableFrame() {
    if (m_pTable == nullptr) return;
    // The guard: a C++ exception thrown by the table's frame work abandons the rest of that
    // work for this frame and counts as a fault.
    try {
        m_pTable->OnFrame();
        return;
    } catch (...) {
        ++gFrameFaultCount;
    }
    if (gFrameFaultCount == kFrameFaultLimit) ReportClientFault();
}

void CClientCore::ReportClientFault() {
    m_ClientSocket.SendPacket(PID_C2S_REQUEST_EXIT, nullptr, 0);
    char body[kClientErrorBodySize] = {};
    std::memcpy(body, m_szLastTrace, sizeof m_szLastTrace);
    m_ClientSocket.SendPacket(PID_C2GAME_NOTIFY_CLIENT_ERROR, body, sizeof body);
    // Quitting before the box opens: frames it runs while it repaints do no table work.
    gScreenState = -1;
    ShowGameMessage(nullptr, "Shutdown Corvantile client for client program problem.");
    plat::postQuitMessage(0);
}

void CClientCore::Shutdown() {
    gScreenState = -1;
    if (m_pTable != nullptr) m_pTable->DestroyTableControls();
    if (m_pLobby != nullptr) m_pLobby->DestroyControls();
    if (m_pUserMenu != nullptr && m_pMainWnd != nullptr) m_pMainWnd->SetMenu(nullptr);
    m_ImageManager.Destroy();
    m_DDrawScreen.Release();
    m_ClientSocket.Cleanup();
}
