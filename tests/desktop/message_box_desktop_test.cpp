// The message box on a real X server: owned by the shown main window it is drawn inside the
// main window's picture, and a click on its OK button closes it. Skips when Xvfb or the X tools are
// not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>

#include "../client/core/fixtures/screen_fakes.h"
#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "dialog_fixture.h"
#include "lobby/popups/message_box_popup.h"
#include "platform/message_queue.h"
#include "x_server.h"

namespace {

using namespace std::chrono_literals;
using desktop_test::Field;
using desktop_test::RunTool;

constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 768;
constexpr int kBoxWidth = 350;
constexpr int kBoxHeight = 180;
// A point of the box's paper, away from its text, and the middle of its OK button.
constexpr plat::Point kPaperPoint{40, 110};
constexpr plat::Point kOkPoint{156, 150};

class MessageBoxDesktopTest : public desktop_test::XServerTest {
protected:
    // Where a point of the box (centred on the main window's picture) is on the screen, the
    // picture scaled to fit the window and centred in it.
    plat::Point OnScreen(const std::string& info, plat::Point inBox) {
        const int width = Field(info, "Width");
        const int height = Field(info, "Height");
        const double scale = std::min(static_cast<double>(width) / kPictureWidth,
                                      static_cast<double>(height) / kPictureHeight);
        const double left =
            Field(info, "Absolute upper-left X") + (width - kPictureWidth * scale) / 2;
        const double top =
            Field(info, "Absolute upper-left Y") + (height - kPictureHeight * scale) / 2;
        const int x = (kPictureWidth - kBoxWidth) / 2 + inBox.x;
        const int y = (kPictureHeight - kBoxHeight) / 2 + inBox.y;
        return plat::Point{static_cast<int>(left + (x + 0.5) * scale),
                           static_cast<int>(top + (y + 0.5) * scale)};
    }
    static std::string Hex(std::uint32_t rgb) {
        char text[8];
        std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
        return text;
    }
    void PumpFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            plat::Message m;
            while (plat::peekMessage(m, true)) plat::dispatchMessage(m);
            gClientCore->OnFrame();
            std::this_thread::sleep_for(28ms);
        }
    }
};

TEST_F(MessageBoxDesktopTest, IsDrawnInsideTheShownMainWindowAndClosedByItsOkButton) {
    CMainWnd wnd;
    ASSERT_TRUE(wnd.CreateMainWindow());
    CClientCore core;
    core.SetMainWnd(&wnd);
    gClientCore = &core;
    ASSERT_TRUE(core.InitStep1());
    RecordingLobby lobby;
    core.SetLobby(&lobby);
    gScreenState = 3;
    wnd.move(100, 80);
    wnd.show(true);
    const std::string id = WindowNamed("Corvantile");
    ASSERT_FALSE(id.empty()) << "the main window did not appear";
    const plat::Bitmap back =
        plat::Bitmap::loadFile(".\\c_image\\Ui_image\\UI_MessageBox_Back.bmp");
    ASSERT_TRUE(back.valid());
    const std::string paper = Hex(back.surface().pixel(kPaperPoint.x, kPaperPoint.y));

    {
        PumpFor(700ms);
        dialog_test::Steps steps;
        bool hosted = false;
        std::atomic<plat::WindowHandle> box{0};
        steps.run([&] {
            plat::Dialog* open = plat::Dialog::findOpen(CMessageBoxPopUp::IDD_MESSAGEBOX_POPUP);
            hosted = open != nullptr && open->isHosted() && open->host() == &wnd;
            box = open != nullptr ? open->handle() : 0;
        });
        std::atomic<bool> closed{false};
        auto look = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(700ms);
            const std::string info = RunTool({xwininfo, "-id", id});
            const plat::Point at = OnScreen(info, kPaperPoint);
            const std::string shown = PixelAt(at.x, at.y);
            const plat::Point ok = OnScreen(info, kOkPoint);
            RunTool({xdotool, "mousemove", "--sync", std::to_string(ok.x), std::to_string(ok.y)});
            std::this_thread::sleep_for(200ms);
            RunTool({xdotool, "click", "1"});
            // A click that went astray must not leave the test waiting for ever.
            for (int i = 0; i < 50 && !closed; ++i) std::this_thread::sleep_for(100ms);
            const bool clickClosed = closed;
            if (!clickClosed && box != 0) {
                plat::postMessage(box, plat::WM_COMMAND,
                                  plat::makeCommandWParam(plat::IDCANCEL, plat::BN_CLICKED));
            }
            return std::make_pair(shown, clickClosed);
        });
        // The modal loop runs here until the click on OK ends it.
        ShowMessageBoxPopUp(CMessageBoxPopUp::MODE_MESSAGE, "Hello from the server");
        closed = true;
        const auto [shown, clickClosed] = look.get();
        EXPECT_TRUE(hosted);
        EXPECT_EQ(shown, paper);
        EXPECT_TRUE(clickClosed);
    }
    core.SetLobby(nullptr);
    gScreenState = 0;
    gClientCore = nullptr;
}

}  // namespace
