// The message box on a real X server: owned by the shown main window it is drawn inside the
// main window's picture, and a click on its OK button closes it, in window mode and in full
// screen, where the picture is scaled and centred on the display. Skips when Xvfb or the X
// tools are not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>

#include "../client/core/fixtures/screen_fakes.h"
#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "dialog_fixture.h"
#include "lobby/popups/message_box_popup.h"
#include "platform/message_queue.h"
#include "x_server.h"

namespace plat {
// Places read as such in a failure.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << " at (" << r.left << ", " << r.top << ")";
}
}  // namespace plat

namespace {

using namespace std::chrono_literals;
using desktop_test::Field;
using desktop_test::Poll;
using desktop_test::RunTool;

constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 768;
constexpr int kBoxWidth = 350;
constexpr int kBoxHeight = 180;
// A point of the box's paper, away from its text, and the middle of its OK button.
constexpr plat::Point kPaperPoint{40, 110};
constexpr plat::Point kOkPoint{156, 150};
// Where the main window is put in window mode, and the display in full screen.
constexpr plat::Rect kWindowPlace{100, 80, 100 + kPictureWidth, 80 + kPictureHeight};
constexpr plat::Rect kDisplay{0, 0, desktop_test::kScreenWidth, desktop_test::kScreenHeight};

// The client as far as the message box needs it: the core and its shown main window, on the
// lobby.
struct ShownClient {
    CMainWnd wnd;
    CClientCore core;
    RecordingLobby lobby;

    bool Start() {
        if (!wnd.CreateMainWindow()) return false;
        core.SetMainWnd(&wnd);
        gClientCore = &core;
        if (!core.InitStep1()) return false;
        core.SetLobby(&lobby);
        gScreenState = 3;
        wnd.move(kWindowPlace.left, kWindowPlace.top);
        wnd.show(true);
        return true;
    }
    ~ShownClient() {
        core.SetLobby(nullptr);
        gScreenState = 0;
        gClientCore = nullptr;
    }
};

// What a run of the box showed: whether it was hosted by the main window, the colour at its
// paper point, and whether the click on OK closed it.
struct BoxRun {
    bool hosted = false;
    std::string paper;
    bool clickClosed = false;
};

class MessageBoxDesktopTest : public desktop_test::XServerTest {
protected:
    // Where a point of the box (centred on the main window's picture) is on the screen, the
    // picture scaled to fit the window and centred in it.
    static plat::Point OnScreen(const std::string& info, plat::Point inBox) {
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
    static plat::Rect Placed(const std::string& info) {
        const int x = Field(info, "Absolute upper-left X");
        const int y = Field(info, "Absolute upper-left Y");
        return plat::Rect{x, y, x + Field(info, "Width"), y + Field(info, "Height")};
    }
    static std::string Hex(std::uint32_t rgb) {
        char text[8];
        std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
        return text;
    }
    template <typename Task>
    static bool Ready(std::future<Task>& task) {
        return task.wait_for(0ms) == std::future_status::ready;
    }
    // Runs the client's loop (messages, then a frame every 28 ms) until the task is done.
    template <typename Task>
    static Task PumpUntil(std::future<Task>& task) {
        while (!Ready(task)) {
            plat::Message m;
            while (plat::peekMessage(m, true)) plat::dispatchMessage(m);
            gClientCore->OnFrame();
            std::this_thread::sleep_for(28ms);
        }
        return task.get();
    }
    // The X window's report once it is at the wanted place, or the last one after 5 s.
    std::string PumpUntilPlaced(const std::string& id, const plat::Rect& wanted) {
        auto placed = std::async(std::launch::async, [&] {
            return Poll(
                [&] {
                    return RunTool({xwininfo, "-id", id});
                },
                [&](const std::string& info) { return Placed(info) == wanted; });
        });
        return PumpUntil(placed);
    }
    // Shows the message box over the main window whose X window is id, once its picture is
    // on the screen looks at its paper, and clicks its OK button with the real pointer.
    BoxRun ShowBoxAndClickOk(CMainWnd& wnd, const std::string& id) {
        const plat::Bitmap back =
            plat::Bitmap::loadFile(".\\c_image\\Ui_image\\UI_MessageBox_Back.bmp");
        EXPECT_TRUE(back.valid());
        const std::string paper =
            back.valid() ? Hex(back.surface().pixel(kPaperPoint.x, kPaperPoint.y)) : "";
        BoxRun run;
        dialog_test::Steps steps;
        std::atomic<plat::WindowHandle> box{0};
        steps.run([&] {
            plat::Dialog* open = plat::Dialog::findOpen(CMessageBoxPopUp::IDD_MESSAGEBOX_POPUP);
            run.hosted = open != nullptr && open->isHosted() && open->host() == &wnd;
            box = open != nullptr ? open->handle() : 0;
        });
        std::atomic<bool> closed{false};
        auto look = std::async(std::launch::async, [&] {
            const std::string info = RunTool({xwininfo, "-id", id});
            const plat::Point at = OnScreen(info, kPaperPoint);
            const std::string shown = Poll([&] { return PixelAt(at.x, at.y); },
                                           [&](const std::string& c) { return c == paper; });
            const plat::Point ok = OnScreen(info, kOkPoint);
            RunTool({xdotool, "mousemove", "--sync", std::to_string(ok.x), std::to_string(ok.y)});
            RunTool({xdotool, "click", "1"});
            // A click that went astray must not leave the test waiting for ever.
            const bool clickClosed = Poll([&] { return closed.load(); }, [](bool c) { return c; });
            if (!clickClosed && box != 0) {
                plat::postMessage(box, plat::WM_COMMAND,
                                  plat::makeCommandWParam(plat::IDCANCEL, plat::BN_CLICKED));
            }
            return std::make_pair(shown, clickClosed);
        });
        // The modal loop runs here until the click on OK ends it.
        ShowMessageBoxPopUp(CMessageBoxPopUp::MODE_MESSAGE, "Hello from the server");
        closed = true;
        std::tie(run.paper, run.clickClosed) = look.get();
        EXPECT_EQ(run.paper, paper);
        return run;
    }
};

TEST_F(MessageBoxDesktopTest, IsDrawnInsideTheShownMainWindowAndClosedByItsOkButton) {
    ShownClient client;
    ASSERT_TRUE(client.Start());
    const std::string id = WindowNamed("Corvantile");
    ASSERT_FALSE(id.empty()) << "the main window did not appear";
    ASSERT_EQ(Placed(PumpUntilPlaced(id, kWindowPlace)), kWindowPlace);

    const BoxRun run = ShowBoxAndClickOk(client.wnd, id);
    EXPECT_TRUE(run.hosted);
    EXPECT_TRUE(run.clickClosed);
}

TEST_F(MessageBoxDesktopTest, InFullScreenIsDrawnInTheScaledCentredPictureAndClosedThere) {
    ShownClient client;
    ASSERT_TRUE(client.Start());
    const std::string id = WindowNamed("Corvantile");
    ASSERT_FALSE(id.empty()) << "the main window did not appear";
    ASSERT_EQ(Placed(PumpUntilPlaced(id, kWindowPlace)), kWindowPlace);

    // No window manager runs: the window itself must come to cover the display.
    ASSERT_TRUE(client.wnd.setFullScreen(true));
    ASSERT_EQ(Placed(PumpUntilPlaced(id, kDisplay)), kDisplay);
    const BoxRun run = ShowBoxAndClickOk(client.wnd, id);
    EXPECT_TRUE(run.hosted);
    EXPECT_TRUE(run.clickClosed);

    // Back in window mode the window has its own size at its place again.
    ASSERT_TRUE(client.wnd.setFullScreen(false));
    EXPECT_EQ(Placed(PumpUntilPlaced(id, kWindowPlace)), kWindowPlace);
}

}  // namespace
