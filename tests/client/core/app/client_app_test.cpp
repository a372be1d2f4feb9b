/*
 * Checks the client's frame timing, its switching between window and full-screen mode, and the
 * keys its keyboard hook holds back. The mode tests run against a fake display that records each
 * switch, a real main window and a settings file in a temporary folder. They compare four things
 * that must change together: the flag, the stored mode, the hook and the window's place. Some of
 * that state is global, so the fixture and the tests put it back at the end.
 */
#include "core/app/client_app.h"

#include <gtest/gtest.h>

#include "core/app/client_core.h"
#include "core/app/key_hook.h"
#include "core/app/main_wnd.h"
#include "core/app/reg_key_holder.h"
#include "fake_display_service.h"
#include "platform/input.h"
#include "platform/virtual_keys.h"
#include "screen_fakes.h"
#include "temp_folder.h"

namespace {

TEST(FramePredicate, StartsAFrameOnlyAfterMoreThan28Ms) {
    struct Case {
        std::uint32_t last;
        std::uint32_t now;
        bool due;
    };
    // The limit is exclusive: 28 ms is too early and 29 is due. The clock may wrap, as from
    // 0xFFFFFFF0 to 0x0000000D, which is 16 + 13 = 29 ms. A clock that steps back from 2000 to
    // 1000 must not start a frame, although the plain unsigned difference would be huge.
    for (Case c : {Case{1000, 1028, false}, Case{1000, 1029, true}, Case{1000, 1000, false},
                   Case{0xFFFFFFF0u, 0x0000000Cu, false}, Case{0xFFFFFFF0u, 0x0000000Du, true},
                   Case{0x7FFFFFF0u, 0x8000000Du, true}, Case{2000, 1000, false}}) {
        EXPECT_EQ(IsFrameDue(c.last, c.now), c.due) << c.last << " -> " << c.now;
    }
}

TEST(FramePredicate, TheFirstIdlePassRunsAFrameWhateverTheClock) {
    // The starting time must lie more than 28 ms behind the clock even at 0 and 28, where the
    // subtraction wraps below zero.
    for (std::uint32_t now : {0u, 28u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        EXPECT_TRUE(IsFrameDue(InitialLastFrameTime(now), now)) << now;
    }
}

class GraphicMode : public testing::Test {
protected:
    void SetUp() override {
        CRegKeyHolder::SetClientKey(&settings);
        ASSERT_TRUE(mainWnd.CreateMainWindow());
        gScreenState = 3;
    }
    void TearDown() override {
        app.RemoveKeyHook();
        // The settings object dies with the fixture, so the global pointer to it is cleared first.
        CRegKeyHolder::SetClientKey(nullptr);
        gScreenState = 0;
    }
    void Use(FakeDisplayService& display) {
        app.SetDisplayService(display);
        app.SetMainWnd(&mainWnd);
    }
    // The default of 99 is neither mode, so it shows that nothing has been stored.
    std::uint32_t StoredMode() { return settings.getDword("GraphicMode", 99); }

    // The folder is declared before the settings because their path is built from it, and it is
    // destroyed after them.
    TempFolder folder;
    plat::Settings settings{folder.path() / "settings.ini"};
    CMainWnd mainWnd;
    CClientApp app;
};

TEST_F(GraphicMode, EntersAndLeavesFullScreenOverDesktopSizes) {
    struct Case {
        int width;
        int height;
        bool switches;
        plat::Point windowed;
    };
    // A desktop of 1024x768 needs no switch. Back in window mode, a desktop wider than 1024
    // centres the window: (1280 - 1024) / 2 = 128 across, and (700 - 768) / 2 = -34 down, which
    // may be negative. At a width of 1024 or less the corner is expected at -4, -4.
    for (Case c : {Case{1024, 768, false, {-4, -4}}, Case{1280, 1024, true, {128, 128}},
                   Case{800, 600, true, {-4, -4}}, Case{1280, 700, true, {128, -34}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        FakeDisplayService display(c.width, c.height);
        // A new application object for each size starts in window mode, while the main window is
        // shared by all rounds.
        CClientApp fresh;
        fresh.SetDisplayService(display);
        fresh.SetMainWnd(&mainWnd);
        fresh.SetGraphicMode(1);
        EXPECT_EQ(fresh.IsFullScreen(), 1);
        EXPECT_EQ(StoredMode(), 1u);
        // The fake logs true for entering full screen and false for leaving it.
        EXPECT_EQ(display.switches, c.switches ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_TRUE(gKeyboardHook);
        EXPECT_TRUE(mainWnd.isTopmost());
        EXPECT_EQ(mainWnd.rect().left, 0);
        EXPECT_EQ(mainWnd.rect().top, 0);

        fresh.SetGraphicMode(0);
        EXPECT_EQ(fresh.IsFullScreen(), 0);
        EXPECT_EQ(StoredMode(), 0u);
        EXPECT_EQ(display.switches,
                  c.switches ? (std::vector<bool>{true, false}) : std::vector<bool>{});
        EXPECT_FALSE(gKeyboardHook);
        EXPECT_FALSE(mainWnd.isTopmost());
        EXPECT_EQ((plat::Point{mainWnd.rect().left, mainWnd.rect().top}), c.windowed);
        EXPECT_EQ(mainWnd.rect().width(), 1024);
    }
}

TEST_F(GraphicMode, ARefusedSwitchLeavesTheFlagAndTheStoredModeAsTheyWere) {
    // The last argument makes the fake refuse the switch.
    FakeDisplayService display(1920, 1080, false);
    Use(display);
    // A known value is stored first, so that a wrongly written 1 would show.
    settings.setDword("GraphicMode", 0);
    app.SetGraphicMode(1);
    EXPECT_EQ(app.IsFullScreen(), 0);
    EXPECT_EQ(StoredMode(), 0u);
    EXPECT_FALSE(gKeyboardHook);
    EXPECT_FALSE(mainWnd.isTopmost());
}

TEST_F(GraphicMode, TheModeAlreadySetChangesNothing) {
    FakeDisplayService display(1920, 1080);
    Use(display);
    app.SetGraphicMode(0);
    EXPECT_TRUE(display.switches.empty());
    // Asking for the current mode must not even write the setting.
    EXPECT_EQ(StoredMode(), 99u);
    app.SetGraphicMode(1);
    app.SetGraphicMode(1);
    // The second request finds full screen already set, so only one switch is logged.
    EXPECT_EQ(display.switches, std::vector<bool>{true});
}

TEST_F(GraphicMode, BothScreensUpdateTheirModeButtonsUnlessTheClientIsQuitting) {
    FakeDisplayService display(1920, 1080);
    Use(display);
    CClientCore core;
    RecordingLobby lobby;
    RecordingTable table;
    core.SetLobby(&lobby);
    core.SetTable(&table);
    gClientCore = &core;
    app.SetGraphicMode(1);
    app.SetGraphicMode(0);
    EXPECT_EQ(lobby.modeButtonUpdates, 2);
    EXPECT_EQ(table.modeButtonUpdates, 2);
    app.SetGraphicMode(1);
    gScreenState = -1;
    app.SetGraphicMode(0);
    // The fourth change happens in the quitting state, so the count stays at 3. The window is not
    // moved either: otherwise its left edge would be at (1920 - 1024) / 2 = 448.
    EXPECT_EQ(lobby.modeButtonUpdates, 3);
    EXPECT_EQ(mainWnd.rect().left, 0);
    // The core is local to this test, so the global pointer must not outlive it.
    gClientCore = nullptr;
}

TEST_F(GraphicMode, MinimisingInFullScreenReturnsToWindowModeFirst) {
    FakeDisplayService display(1920, 1080);
    Use(display);
    app.SetGraphicMode(1);
    app.Minimize(1);
    EXPECT_EQ(app.IsFullScreen(), 0);
    EXPECT_EQ(app.IsMinimized(), 1);
    // The logged false shows that the display was switched back as part of minimising.
    EXPECT_EQ(display.switches, (std::vector<bool>{true, false}));
    plat::resetMessageQueue();
}

TEST_F(GraphicMode, TheHookSwallowsTaskSwitchKeysAndAltTabLeavesFullScreen) {
    FakeDisplayService display(1920, 1080);
    Use(display);
    // The hook works on the application object the client runs.
    gClientApp.SetDisplayService(display);
    gClientApp.SetMainWnd(&mainWnd);
    gClientApp.SetGraphicMode(1);
    // A swallowed Windows key leaves the mode alone, whereas Alt+Tab is let through and ends full
    // screen.
    EXPECT_TRUE(LowLevelKeyboardProc(plat::WM_KEYDOWN, plat::VK_LWIN, false));
    EXPECT_EQ(gClientApp.IsFullScreen(), 1);
    EXPECT_FALSE(LowLevelKeyboardProc(plat::WM_SYSKEYDOWN, plat::VK_TAB, true));
    EXPECT_EQ(gClientApp.IsFullScreen(), 0);
    // The global application object outlives the fixture's window, so it has to let go of it.
    gClientApp.SetMainWnd(nullptr);
}

TEST(KeyHook, Table) {
    using plat::WM_KEYDOWN, plat::WM_KEYUP, plat::WM_SYSKEYDOWN, plat::WM_SYSKEYUP;
    struct Case {
        std::uint32_t message;
        int key;
        bool leftCtrl;
        bool alt;
        KeyHookAction action;
    };
    const KeyHookAction pass = KeyHookAction::Pass, swallow = KeyHookAction::Swallow,
                        leave = KeyHookAction::LeaveFullScreen;
    // Ctrl+Esc and the Windows keys are swallowed on press and release alike. The Alt combinations
    // leave full screen on the press only, and the same Tab message without Alt passes. Alt+F4
    // also passes, so the hook does not block closing the window.
    for (Case c : {
             Case{WM_KEYDOWN, plat::VK_ESCAPE, true, false, swallow},
             Case{WM_KEYUP, plat::VK_ESCAPE, true, false, swallow},
             Case{WM_KEYDOWN, plat::VK_ESCAPE, false, false, pass},
             Case{WM_KEYDOWN, plat::VK_LWIN, false, false, swallow},
             Case{WM_KEYUP, plat::VK_RWIN, false, false, swallow},
             Case{WM_SYSKEYDOWN, plat::VK_TAB, false, true, leave},
             Case{WM_SYSKEYDOWN, plat::VK_LSHIFT, false, true, leave},
             Case{WM_SYSKEYDOWN, plat::VK_RSHIFT, false, true, leave},
             Case{WM_SYSKEYDOWN, plat::VK_ESCAPE, false, true, leave},
             Case{WM_SYSKEYDOWN, plat::VK_TAB, false, false, pass},
             Case{WM_SYSKEYUP, plat::VK_TAB, false, true, pass},
             Case{WM_SYSKEYDOWN, plat::VK_F4, false, true, pass},
             Case{WM_KEYDOWN, 'A', true, false, pass},
         }) {
        EXPECT_EQ(ClassifyHookedKey(c.message, c.key, c.leftCtrl, c.alt), c.action)
            << std::hex << c.message << " key " << c.key;
    }
}

}  // namespace
