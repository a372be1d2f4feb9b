/*
 * Sends window messages to the main window and watches what reaches a fake screen whose root
 * window logs each mouse event by name. Along the way it checks mouse capture, dragging of the
 * window by its top strip, focus and menu commands. The last tests call the drag outline's
 * geometry functions directly, without a window. The core pointer, the screen state, the message
 * queue and the input state are shared by the process, so the fixture sets them up and resets them
 * around each test.
 */
#include "core/app/main_wnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "core/app/drag_frame.h"
#include "core/widgets/ui_window.h"
#include "display_fixture.h"
#include "platform/edit_control.h"
#include "platform/input.h"
#include "platform/message_queue.h"
#include "platform/virtual_keys.h"
#include "temp_folder.h"

namespace {

using Log = std::vector<std::string>;

class LoggingRoot : public CUIWindow {
public:
    explicit LoggingRoot(Log& log) : CUIWindow(1), m_log(log) { SetRect(0, 0, 1024, 768); }
    int OnMouseMove(int x, int y) override { return Note("move", x, y); }
    int OnLButtonDown(int x, int y) override { return Note("down", x, y); }
    int OnLButtonUp(int x, int y) override { return Note("up", x, y); }
    int OnRButtonDown(int x, int y) override { return Note("rdown", x, y); }
    int OnRButtonUp(int x, int y) override { return Note("rup", x, y); }
    int OnLButtonDblClk(int x, int y) override { return Note("dbl", x, y); }
    int OnMouseDrag(int x, int y) override { return Note("drag", x, y); }
    int OnMouseWheel(int delta) override { return Note("wheel", delta, 0); }

private:
    // The coordinates are dropped, so that a test compares just the kind and order of the events.
    int Note(const char* what, int, int) {
        m_log.push_back(what);
        return 0;
    }
    Log& m_log;
};

class FakeScreen : public CMainWndScreen {
public:
    explicit FakeScreen(CUIWindow* root) : m_root(root) {}
    CUIWindow* GetRoot() override { return m_root; }
    // The button area lies inside the draggable strip, so a press there shows that buttons take
    // precedence over dragging.
    bool IsOnTopButton(int x, int y) override { return x >= 700 && x < 760 && y < 27; }
    int GetChildWindowRects(plat::Rect* rects, int max) override {
        int n = 0;
        for (const plat::Rect& r : childRects) {
            // Never writes more than max rectangles, since the caller owns the array.
            if (n < max) rects[n++] = r;
        }
        return n;
    }
    void OnMainWindowFocus() override { ++focusCount; }
    void OnMainWindowMove(int x, int y) override { moves.push_back({x, y}); }
    std::vector<plat::Rect> childRects;
    int focusCount = 0;
    std::vector<plat::Point> moves;

private:
    CUIWindow* m_root;
};

// Reports a fixed desktop and accepts any switch, so full screen can be tested without touching a
// real display.
class FakeDisplay : public plat::DisplayService {
public:
    plat::DesktopMode desktopMode() override { return {1920, 1080, 32, 60}; }
    bool setFullScreen(plat::Window&, bool) override { return true; }
};

class MainWndTest : public ::testing::Test {
protected:
    // The log, root and screen are declared in this order because each is built from the one
    // before. The screen is registered for state 3, the state a test starts in.
    MainWndTest() : root(log), screen(&root) {
        plat::resetMessageQueue();
        plat::resetInputState();
        gClientCore = &core;
        gScreenState = 3;
        wnd.SetScreen(3, &screen);
    }
    ~MainWndTest() override {
        // The body of the destructor runs before the members are destroyed, so the global never
        // points at a dead core.
        gClientCore = nullptr;
        gScreenState = 0;
        plat::resetMessageQueue();
    }
    void Send(std::uint32_t message, int x, int y, plat::WParam flags = 0) {
        // Goes straight to the window procedure and not through the queue, so the effect can be
        // checked as soon as the call returns.
        wnd.windowProc(message, flags, plat::makePointLParam({x, y}));
    }
    // Dispatches until the queue is empty, including messages that are posted by the handlers
    // along the way.
    void Pump() {
        plat::Message m;
        while (plat::peekMessage(m, true)) plat::dispatchMessage(m);
    }

    Log log;
    LoggingRoot root;
    FakeScreen screen;
    CClientCore core;
    CMainWnd wnd;
};

TEST_F(MainWndTest, DragStartTable) {
    ASSERT_TRUE(wnd.CreateMainWindow());
    struct Case {
        const char* name;
        int x;
        int y;
        int state;
        bool busy;
        bool drags;
        bool forwarded;
    };
    // The strip ends before x 800 and before y 27, so (799, 26) is the last point that drags. A
    // press that starts no drag is still forwarded, as at (800, 26), unless the client is busy or
    // the state has no screen.
    const Case cases[] = {
        {"last point of the strip", 799, 26, 3, false, true, true},
        {"left of the window buttons only", 800, 26, 3, false, false, true},
        {"below the strip", 10, 27, 3, false, false, true},
        {"on a top button", 720, 10, 3, false, false, true},
        {"at the table", 10, 10, 2, false, true, true},
        {"before the lobby", 10, 10, 0, false, false, false},
        {"busy", 10, 10, 3, true, false, false},
    };
    // The same screen now serves state 2 as well as 3. State 0 keeps none, which is why its press
    // goes nowhere.
    wnd.SetScreen(2, &screen);
    for (const Case& c : cases) {
        log.clear();
        gScreenState = c.state;
        SetBusy(c.busy);
        Send(plat::WM_LBUTTONDOWN, c.x, c.y, plat::MK_LBUTTON);
        EXPECT_EQ(wnd.IsDragging(), c.drags) << c.name;
        EXPECT_EQ(plat::Window::capture() == &wnd, c.drags) << c.name;
        EXPECT_EQ(log == Log{"down"}, c.forwarded) << c.name;
        SetBusy(false);
        // The release ends the drag and frees the capture, so that the next case does not inherit
        // them.
        Send(plat::WM_LBUTTONUP, c.x, c.y);
        EXPECT_FALSE(wnd.IsDragging());
    }
}

TEST_F(MainWndTest, DragMovesTheOutlineThenTheWindow) {
    ASSERT_TRUE(wnd.CreateMainWindow());
    wnd.move(100, 50);
    Send(plat::WM_LBUTTONDOWN, 10, 10, plat::MK_LBUTTON);
    // Removes the "down" of the press, so that what is logged afterwards comes from the move.
    log.clear();
    Send(plat::WM_MOUSEMOVE, 40, 30, plat::MK_LBUTTON);
    EXPECT_TRUE(log.empty());  // nothing reaches the screen while the window is dragged
    // The mouse went from (10, 10) to (40, 30), an offset of (30, 20). Added to the window at
    // (100, 50) this gives the corner (130, 70), and 1024 by 768 more gives (1154, 838).
    EXPECT_EQ(wnd.GetOutline(), (plat::Rect{130, 70, 1154, 838}));
    // The window itself stays where it was until the button is released.
    EXPECT_EQ(wnd.rect().left, 100);
    Send(plat::WM_LBUTTONUP, 40, 30);
    EXPECT_EQ(log, Log{"up"});
    EXPECT_EQ(wnd.rect().left, 130);
    EXPECT_EQ(wnd.rect().top, 70);
    EXPECT_EQ(plat::Window::capture(), nullptr);
}

TEST_F(MainWndTest, DragOutlineIsDrawnIntoTheFrameAroundTheChildWindows) {
    HeadlessDisplay display;
    ASSERT_TRUE(wnd.CreateMainWindow());
    wnd.move(100, 50);
    // Child rectangles are relative to the window, like the strips they interrupt, and not to the
    // desktop.
    screen.childRects = {{200, 0, 300, 768}};  // an edit box across the outline's top edge
    Send(plat::WM_LBUTTONDOWN, 10, 10, plat::MK_LBUTTON);
    Send(plat::WM_MOUSEMOVE, 40, 30, plat::MK_LBUTTON);
    wnd.DrawDragFrame();
    std::vector<plat::Rect> fills;
    for (const DrawCommand& c : display.screen.GetCommands()) {
        EXPECT_EQ(c.color, kDragFrameColor);
        fills.push_back(c.dest);
    }
    // The horizontal strip around the edit box, then the vertical strip, which misses it.
    EXPECT_EQ(fills,
              (std::vector<plat::Rect>{{30, 20, 200, 22}, {300, 20, 1024, 22}, {30, 20, 32, 768}}));
    Send(plat::WM_LBUTTONUP, 40, 30);
}

TEST_F(MainWndTest, FullScreenPressCapturesWithoutDragAndEveryReleaseFreesTheMouse) {
    ASSERT_TRUE(wnd.CreateMainWindow());
    TempFolder config;
    // Configuration found through this variable now lands in the temporary folder and not in the
    // user's own. It has to be set before the graphic mode is changed.
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    FakeDisplay display;
    gClientApp.SetDisplayService(display);
    gClientApp.SetMainWnd(&wnd);
    gClientApp.SetGraphicMode(1);
    ASSERT_EQ(gClientApp.IsFullScreen(), 1);
    // The point lies in the strip and would start a drag in windowed mode. In full screen there is
    // nothing to move, but the mouse is still captured until the release.
    Send(plat::WM_LBUTTONDOWN, 10, 10, plat::MK_LBUTTON);
    EXPECT_FALSE(wnd.IsDragging());
    EXPECT_EQ(plat::Window::capture(), &wnd);
    Send(plat::WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(plat::Window::capture(), nullptr);
    // gClientApp outlives the test, so the mode is put back and its pointer to this window is
    // removed.
    gClientApp.SetGraphicMode(0);
    gClientApp.SetMainWnd(nullptr);
}

TEST_F(MainWndTest, BusyStopsEveryMouseEvent) {
    SetBusy(true);
    const std::uint32_t messages[] = {
        plat::WM_MOUSEMOVE, plat::WM_LBUTTONDOWN,   plat::WM_LBUTTONUP, plat::WM_RBUTTONDOWN,
        plat::WM_RBUTTONUP, plat::WM_LBUTTONDBLCLK, plat::WM_MOUSEWHEEL};
    // The point (300, 300) is below the strip, so no press here starts a window drag that would
    // swallow the moves after it.
    for (std::uint32_t m : messages) Send(m, 300, 300);
    Send(plat::WM_MOUSEMOVE, 300, 300, plat::MK_LBUTTON);
    EXPECT_TRUE(log.empty());
    SetBusy(false);
    for (std::uint32_t m : messages) Send(m, 300, 300);
    EXPECT_EQ(log, (Log{"move", "down", "up", "rdown", "rup", "dbl", "wheel"}));
    log.clear();
    Send(plat::WM_MOUSEMOVE, 300, 300, plat::MK_LBUTTON);  // held, no window drag
    // A move with the left button held is reported twice, first as a drag and then as a plain
    // move.
    EXPECT_EQ(log, (Log{"drag", "move"}));
}

TEST_F(MainWndTest, DoubleClickReachesTheRootInWindowsOrder) {
    // This test goes through the input layer and the queue, because turning a second press into a
    // double click happens before the window procedure is reached.
    ASSERT_TRUE(wnd.CreateMainWindow());
    wnd.show(true);
    plat::InputEvent e;
    e.window = wnd.handle();
    e.point = {400, 300};
    for (int i = 0; i < 2; ++i) {
        e.kind = plat::InputEvent::Kind::ButtonDown;
        plat::injectInput(e);
        e.kind = plat::InputEvent::Kind::ButtonUp;
        plat::injectInput(e);
    }
    Pump();
    Log clicks;
    for (const std::string& s : log) {
        // Moves that come with the injected input are left out, since just the order of the clicks
        // matters. The second press arrives as "dbl" in place of a second "down".
        if (s != "move") clicks.push_back(s);
    }
    EXPECT_EQ(clicks, (Log{"down", "up", "dbl", "up"}));
}

TEST_F(MainWndTest, FocusComesBackFromAnEditBox) {
    ASSERT_TRUE(wnd.CreateMainWindow());
    // FocusMainWindow finds the window through the core, so the core has to know it first.
    core.SetMainWnd(&wnd);
    wnd.setFocus();
    // Read after setFocus, so that a notice from that call is not counted as the focus coming
    // back.
    const int before = screen.focusCount;
    plat::EditControl box;
    box.focus();
    FocusMainWindow();
    EXPECT_FALSE(box.hasFocus());
    EXPECT_EQ(screen.focusCount, before + 1);  // the screen may hand it on to its chat edit
    // The window is declared after the core and so is destroyed first. The core must not keep a
    // pointer to it.
    core.SetMainWnd(nullptr);
}

TEST_F(MainWndTest, CloseIsIgnoredAndMenuCommandsArrive) {
    ASSERT_TRUE(wnd.CreateMainWindow());
    plat::postMessage(wnd.handle(), plat::WM_CLOSE);
    Pump();
    EXPECT_TRUE(wnd.exists());

    struct Menu : CMainWndMenu {
        void RequestUserInfo() override { calls.push_back(1); }
        void Whisper() override { calls.push_back(2); }
        void ClearBusy() override { calls.push_back(3); }
        void RequestUserInfo2() override { calls.push_back(4); }
        std::vector<int> calls;
    } menu;
    wnd.SetMenu(&menu);
    // The report command ends up in ClearBusy, which logs 3. The last id, 1, belongs to no menu
    // entry and must add nothing to the calls.
    for (int id : {ID_MENU_VIEW_INFO, ID_MENU_WHISPER, ID_MENU_REPORT, ID_MENU_VIEW_INFO2, 1}) {
        wnd.windowProc(plat::WM_COMMAND, static_cast<plat::WParam>(id), 0);
    }
    EXPECT_EQ(menu.calls, (std::vector<int>{1, 2, 3, 4}));
}

TEST(DragFrameTest, StripsForAnOutlineMovedEveryWay) {
    const plat::Rect w{100, 100, 1124, 868};
    struct Case {
        int dx;
        int dy;
        bool drawn;
        plat::Rect horizontal;
        plat::Rect vertical;
    };
    // Each strip follows an edge that is still inside the window. Moved by (-30, -20), the outline
    // spans -30 to 994 and -20 to 748, so its top and left edges are out of view and the bottom
    // one, 746 to 748, and the right one, 992 to 994, are drawn instead. At 2000 to the right
    // nothing overlaps and there are no strips.
    const Case cases[] = {
        {30, 20, true, {30, 20, 1024, 22}, {30, 20, 32, 768}},
        {-30, -20, true, {0, 746, 994, 748}, {992, 0, 994, 748}},
        {-30, 20, true, {0, 20, 994, 22}, {992, 20, 994, 768}},
        {30, -20, true, {30, 746, 1024, 748}, {30, 0, 32, 748}},
        {0, 0, true, {0, 0, 1024, 2}, {0, 0, 2, 768}},
        {2000, 0, false, {}, {}},
    };
    for (const Case& c : cases) {
        const plat::Rect o{w.left + c.dx, w.top + c.dy, w.right + c.dx, w.bottom + c.dy};
        const auto strips = DragFrameStrips(w, o);
        ASSERT_EQ(strips.has_value(), c.drawn) << c.dx << "," << c.dy;
        // An empty result has no strips to compare, and reading them would be undefined.
        if (!strips) continue;
        EXPECT_EQ(strips->horizontal, c.horizontal) << c.dx << "," << c.dy;
        EXPECT_EQ(strips->vertical, c.vertical) << c.dx << "," << c.dy;
    }
}

TEST(DragFrameTest, FillRectAroundLeavesTheChildWindowsAlone) {
    const plat::Rect strip{0, 100, 1024, 102};
    const plat::Rect edit{200, 90, 400, 110};
    // Covers just the lower of the strip's two pixel rows, yet the strip is interrupted at its
    // full height.
    const plat::Rect combo{600, 101, 700, 120};
    const plat::Rect atStart{0, 0, 50, 200};
    const plat::Rect elsewhere{0, 300, 50, 400};
    using Rects = std::vector<plat::Rect>;
    struct Case {
        Rects children;
        Rects gaps;
    };
    // A child that touches the strip splits it, and one that does not leaves it whole. A child
    // over the very start gives no empty piece in front: the rest simply begins at its right edge,
    // 50.
    const Case cases[] = {
        {{}, {strip}},
        {{elsewhere}, {strip}},
        {{edit}, {{0, 100, 200, 102}, {400, 100, 1024, 102}}},
        {{atStart}, {{50, 100, 1024, 102}}},
        {{edit, elsewhere, combo},
         {{0, 100, 200, 102}, {400, 100, 600, 102}, {700, 100, 1024, 102}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripGaps(strip, c.children.data(), static_cast<int>(c.children.size()), false),
                  c.gaps);
    }
    const plat::Rect vertical{100, 0, 102, 768};
    const plat::Rect box{90, 300, 120, 400};
    // The last argument makes the cut run along y. The box spans 300 to 400, so the pieces end at
    // 300 and start again at 400, both at full width.
    EXPECT_EQ(StripGaps(vertical, &box, 1, true),
              (Rects{{100, 0, 102, 300}, {100, 400, 102, 768}}));
}

// The limits are x from 0 up to but not including 800, and y below 27. A negative x, which a
// captured mouse can report, is outside.
TEST(DragFrameTest, TopStrip) {
    EXPECT_TRUE(IsInDragStrip(0, 0));
    EXPECT_TRUE(IsInDragStrip(799, 26));
    EXPECT_FALSE(IsInDragStrip(800, 26));
    EXPECT_FALSE(IsInDragStrip(10, 27));
    EXPECT_FALSE(IsInDragStrip(-1, 5));
}

}  // namespace
