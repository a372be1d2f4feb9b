#pragma once
#include <cstdint>
#include <memory>

#include "platform/display_service.h"
#include "platform/instance_lock.h"

class CClientCore;
class CPopUpLink;
class CMainWnd;

// Frames run when more than this many milliseconds have passed since the last one.
inline constexpr int gFramesPerSecond = 35;
inline constexpr int kFrameIntervalMs = 1000 / gFramesPerSecond;

// Whether the loop starts a frame: the clock's difference read as signed, so it holds across
// the clock's wrap.
inline bool IsFrameDue(std::uint32_t lastFrameTime, std::uint32_t now) {
    return static_cast<std::int32_t>(now - lastFrameTime) > kFrameIntervalMs;
}

// The last frame time the loop starts with: its first idle pass runs a frame whatever the
// clock reads.
inline std::uint32_t InitialLastFrameTime(std::uint32_t now) {
    return now - static_cast<std::uint32_t>(kFrameIntervalMs + 1);
}

// The game client's application object: single instance, the main window, the core, the
// message loop and the switch between window mode and full screen.
class CClientApp {
public:
    CClientApp();
    ~CClientApp();
    CClientApp(const CClientApp&) = delete;
    CClientApp& operator=(const CClientApp&) = delete;

    bool InitInstance();
    int Run();
    int ExitInstance();
    void Minimize(int minimize);
    void SetGraphicMode(int fullScreen);
    void InstallKeyHook();
    void RemoveKeyHook();
    void RestoreDisplayMode();

    // The desktop service and main window the mode switch works on; tests give fakes.
    void SetDisplayService(plat::DisplayService& display);
    void SetMainWnd(CMainWnd* mainWnd) { m_pMainWnd = mainWnd; }

    // The pop-ups the core runs, handed to it as it is made, before its first connection.
    void SetPopUps(CPopUpLink* popUps) { m_pPopUps = popUps; }

    CClientCore* GetCore() const { return m_pCore; }
    CMainWnd* GetMainWnd() const { return m_pMainWnd; }
    int IsActive() const { return m_bActive; }
    void SetActive(int active) { m_bActive = active; }
    int IsMinimized() const { return m_bMinimized; }
    int IsFullScreen() const { return m_bFullScreen; }
    void SetQuitFlag() { m_bQuit = 1; }
    bool IsModeChanged() const { return m_bModeChanged != 0; }
    bool IsDesktopModeKnown() const { return m_bDesktopModeKnown != 0; }
    void SetDesktopModeKnown(bool known) { m_bDesktopModeKnown = known ? 1 : 0; }
    const char* GetProgramFolder() const { return m_szProgramFolder; }

private:
    CClientCore* m_pCore = nullptr;
    CPopUpLink* m_pPopUps = nullptr;
    int m_bActive = 1;
    int m_bQuit = 0;
    int m_bMinimized = 0;
    int m_bFullScreen = 0;
    std::uint32_t m_nLastFrameTime = 0;
    int m_nDesktopWidth = 0;
    int m_nDesktopHeight = 0;
    int m_nDesktopBitsPerPixel = 0;
    std::uint8_t m_bModeChanged = 0;
    std::uint8_t m_bDesktopModeKnown = 1;
    char m_szProgramFolder[4096] = {};

    CMainWnd* m_pMainWnd = nullptr;
    std::unique_ptr<CMainWnd> m_MainWnd;
    plat::DisplayService* m_pDisplay = nullptr;
    plat::InstanceLock m_InstanceLock;
};

extern CClientApp gClientApp;
