// The main window on a real X server (Xvfb), driven with xdotool: it appears caption-less at
// 1024x768, a drag on its top strip shows the grey outline over it and moves it, typed text
// arrives in an edit box, and the table shows the project's cursors. Skips when Xvfb or the X
// tools are not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "../client/core/fixtures/screen_fakes.h"
#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/display/ddraw_screen.h"
#include "core/net/message_hook.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_window.h"
#include "platform/cursor.h"
#include "platform/message_queue.h"
#include "platform/virtual_keys.h"
#include "x_keymap.h"
#include "x_server.h"

namespace {

using namespace std::chrono_literals;
using desktop_test::Field;
using desktop_test::RunTool;

class FakeScreen : public CMainWndScreen {
public:
    explicit FakeScreen(CUIWindow* root) : m_root(root) {}
    CUIWindow* GetRoot() override { return m_root; }
    bool IsOnTopButton(int, int) override { return false; }
    int GetChildWindowRects(plat::Rect*, int) override { return 0; }
    void OnMainWindowFocus() override {}
    void OnMainWindowMove(int, int) override {}

private:
    CUIWindow* m_root;
};

class MainWindowDesktopTest : public desktop_test::XServerTest {
protected:
    // Runs the main loop (messages, then a frame every 28 ms) until done() holds, at most 20 s.
    template <typename Done>
    void PumpUntil(Done done, CUIWindow& root, CMainWnd& wnd, CDDrawScreen& display) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        auto nextFrame = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            plat::Message m;
            while (plat::peekMessage(m, true)) {
                plat::dispatchMessage(m);
                ClientMessageHook(m);  // as the client's loop does
            }
            if (std::chrono::steady_clock::now() >= nextFrame) {
                root.Draw();
                if (wnd.IsDragging()) wnd.DrawDragFrame();
                display.ExecuteCommands();
                display.Present();
                nextFrame += 28ms;
            }
            std::this_thread::sleep_for(1ms);
        }
    }
    template <typename Task>
    static bool Ready(std::future<Task>& task) {
        return task.wait_for(0ms) == std::future_status::ready;
    }
    // Asks again until the answer is as wanted or 5 s have passed: the client may be slow to
    // catch up with the X events under a loaded machine.
    template <typename Ask, typename Wanted>
    static auto Poll(Ask ask, Wanted wanted) {
        auto answer = ask();
        for (int i = 0; i < 50 && !wanted(answer); ++i) {
            std::this_thread::sleep_for(100ms);
            answer = ask();
        }
        return answer;
    }

    static int x0Of(const std::string& info) { return Field(info, "Absolute upper-left X"); }
    static int y0Of(const std::string& info) { return Field(info, "Absolute upper-left Y"); }
};

TEST_F(MainWindowDesktopTest, CaptionLessWindowDragsByItsTopStripAndTakesTypedText) {
    CClientCore core;
    gClientCore = &core;
    gScreenState = 3;
    CUIWindow root(10);
    root.SetRect(0, 0, 1024, 768);
    root.SetVisible(true);
    FakeScreen screen(&root);
    RecordingLobby lobby;
    core.SetLobby(&lobby);
    CMainWnd wnd;
    core.SetMainWnd(&wnd);
    wnd.SetScreen(3, &screen);
    ASSERT_TRUE(wnd.CreateMainWindow());
    // The edit box is a child window of the main window, as the screens make theirs.
    CUIEdit edit(&root, 15041, 100, 700, 300, 20, 224, 1);
    edit.SetBkColor(0x00FFFFFF);
    edit.Show(true);
    CDDrawScreen display;
    ASSERT_TRUE(display.CreateDirectDraw());
    ASSERT_EQ(display.SetMode(wnd.handle(), 1, 1024, 768, 32), plat::S_OK);
    wnd.move(100, 80);
    wnd.show(true);

    const std::string id = [&] {
        std::string found;
        for (int i = 0; i < 50 && found.empty(); ++i) {
            found = RunTool({xdotool, "search", "--name", "^Corvantile$"});
            std::this_thread::sleep_for(100ms);
        }
        return found.substr(0, found.find('\n'));
    }();
    ASSERT_FALSE(id.empty()) << "the window did not appear";

    auto info = [&] { return RunTool({xwininfo, "-id", id}); };
    std::string before;
    auto settle = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(500ms);
        before = info();
        return true;
    });
    PumpUntil([&] { return Ready(settle); }, root, wnd, display);
    EXPECT_EQ(Field(before, "Width"), 1024);
    EXPECT_EQ(Field(before, "Height"), 768);
    // Caption-less: no border, and the picture itself starts at the window's corner (the edit
    // box the layer draws over the frame is where the frame puts it).
    EXPECT_EQ(Field(before, "Border width"), 0);
    EXPECT_EQ(PixelAt(x0Of(before) + 150, y0Of(before) + 705), "FFFFFF");
    EXPECT_EQ(PixelAt(x0Of(before) + 150, y0Of(before) + 695), "000000");
    const int x0 = Field(before, "Absolute upper-left X");
    const int y0 = Field(before, "Absolute upper-left Y");

    std::string outline;
    auto drag = std::async(std::launch::async, [&] {
        const std::string gx = std::to_string(x0 + 200), gy = std::to_string(y0 + 10);
        RunTool({xdotool, "mousemove", "--sync", gx, gy});
        std::this_thread::sleep_for(200ms);
        RunTool({xdotool, "mousedown", "1"});
        std::this_thread::sleep_for(200ms);
        for (int step = 1; step <= 5; ++step) {
            RunTool({xdotool, "mousemove", std::to_string(x0 + 200 + 20 * step),
                     std::to_string(y0 + 10 + 10 * step)});
            std::this_thread::sleep_for(100ms);
        }
        // While the button is held only the outline moves: its part over the window is grey.
        outline = Poll([&] { return PixelAt(x0 + 300, y0 + 50); },
                       [](const std::string& c) { return c == "A5A5A5"; });
        RunTool({xdotool, "mouseup", "1"});
        return Poll(info, [&](const std::string& i) { return x0Of(i) != x0; });
    });
    PumpUntil([&] { return Ready(drag); }, root, wnd, display);
    const std::string after = drag.get();
    EXPECT_EQ(outline, "A5A5A5");
    EXPECT_EQ(Field(after, "Absolute upper-left X"), x0 + 100);
    EXPECT_EQ(Field(after, "Absolute upper-left Y"), y0 + 50);

    const int x1 = Field(after, "Absolute upper-left X");
    const int y1 = Field(after, "Absolute upper-left Y");
    // The Hangul syllables get keys of their own: xdotool would remap one spare key for each
    // character the map lacks and put it back soon after, and a client that reads the map
    // late (a loaded machine) would take the key for nothing.
    ASSERT_TRUE(desktop_test::PutOnKeys(XServerTest::display, {0xD55C, 0xAE00}));
    auto type = std::async(std::launch::async, [&] {
        RunTool(
            {xdotool, "mousemove", "--sync", std::to_string(x1 + 150), std::to_string(y1 + 710)});
        std::this_thread::sleep_for(200ms);
        RunTool({xdotool, "click", "1"});
        std::this_thread::sleep_for(300ms);
        RunTool({xdotool, "type", "--delay", "60", "hello 42 한글"});
        return true;
    });
    char text[256] = {};
    PumpUntil(
        [&] {
            edit.GetText(text, sizeof text);
            return Ready(type) && std::strcmp(text, "hello 42 \xC7\xD1\xB1\xDB") == 0;
        },
        root, wnd, display);
    // Hangul arrives as CP949.
    EXPECT_STREQ(text, "hello 42 \xC7\xD1\xB1\xDB");
    // The keys still reach the screen's key handler while the edit box has the focus.
    EXPECT_NE(std::find(lobby.keys.begin(), lobby.keys.end(), 'H'), lobby.keys.end());

    // At the table the window shows the project's own cursors, the pressed one for a press.
    wnd.SetScreen(2, &screen);
    gScreenState = 2;
    wnd.windowProc(plat::WM_MOUSEMOVE, 0, plat::makePointLParam({500, 400}));
    const plat::Cursor* tableCursor = plat::Cursor::current();
    ASSERT_NE(tableCursor, nullptr);
    wnd.windowProc(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::makePointLParam({500, 400}));
    EXPECT_NE(plat::Cursor::current(), tableCursor);
    EXPECT_NE(plat::Cursor::current(), nullptr);
    wnd.windowProc(plat::WM_LBUTTONUP, 0, plat::makePointLParam({500, 400}));
    EXPECT_EQ(plat::Cursor::current(), tableCursor);
    gScreenState = 3;  // the lobby shows the arrow again
    wnd.windowProc(plat::WM_MOUSEMOVE, 0, plat::makePointLParam({500, 400}));
    EXPECT_EQ(plat::Cursor::current(), nullptr);

    gScreenState = 0;
    gClientCore = nullptr;
}

}  // namespace
