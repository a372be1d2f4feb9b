// The pop-up menu: picks by mouse and keys, grayed items, the ways it closes without a pick,
// and the timers that keep firing while it is open.
#include "platform/popup_menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialog_fixture.h"
#include "platform/timer.h"

namespace {

using dialog_test::DialogTest;
using dialog_test::Steps;
using K = plat::InputEvent::Kind;

constexpr int kMenuId = 162;
constexpr int kViewInfo = 32771;
constexpr int kWhisper = 32773;
constexpr int kReport = 32778;
// Fills the host's picture, so a pixel of this colour is one the menu does not cover.
constexpr std::uint32_t kFrameRgb = 0x0000FF;
constexpr std::uint32_t kBorderRgb = 0x808080;

// Stands in for the menu's owner and records what reaches its window procedure: WM_COMMAND
// parameters in order of arrival, and a count of WM_TIMER messages.
class Host : public plat::Window {
public:
    std::vector<plat::WParam> commands;
    int timers = 0;
    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam, plat::LParam) override {
        if (message == plat::WM_COMMAND) commands.push_back(wParam);
        if (message == plat::WM_TIMER) ++timers;
        return 0;
    }
};

// The menu at (20, 10) of a 200 x 150 host: cells 8 x 16 make rows of 22 pixels below a
// border of 1, a separator 7: "View Info" 1-22, separator 23-29, "Whisper" 30-51, "Report"
// 52-73.
class Menu : public DialogTest {
protected:
    // The rows are appended in the order that the pixel positions above depend on; another item or
    // a longer text shifts the points and sizes used below.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(shownHost.show(host, kFrameRgb));
        menu.setFont(&font);
        menu.appendItem(kViewInfo, "View Info");
        menu.appendSeparator();
        menu.appendItem(kWhisper, "Whisper");
        menu.appendItem(kReport, "Report");
    }
    // track() takes a desktop point, so the host's own coordinates are converted first. The call
    // does not return until the menu closes, which is why the input steps are queued before it.
    int track() {
        const plat::Point at = host.clientToScreen(plat::Point{20, 10});
        return menu.track(at.x, at.y, &host);
    }
    std::uint32_t shown(int x, int y) const { return shownHost.shown(x, y); }

    Host host;
    dialog_test::ShownHost shownHost;
    plat::FixedWidthRasterFont font{8, 16};
    plat::PopupMenu menu{kMenuId};
    Steps steps;
};

// A key press (key set), or a mouse event at a point of the host.
struct Event {
    // Zero marks a mouse event; otherwise the fields below are ignored.
    int key = 0;
    K kind = K::ButtonUp;
    plat::Point point;
    int button = 0;
};
Event key(int vk) {
    return Event{vk};
}
Event at(K kind, plat::Point p, int button = 0) {
    return Event{0, kind, p, button};
}

struct TrackCase {
    const char* name;
    // Ids disabled before the menu opens.
    std::vector<int> grayed;
    std::vector<Event> events;
    // The id that track() must return, or 0 when the menu closes without a pick.
    int picked;
};

class MenuTrack : public Menu, public testing::WithParamInterface<TrackCase> {};

// Plays a case's events while the menu is open, then checks the returned id, that the menu and the
// mouse capture are released, and that the owner got exactly one command for a pick and none
// otherwise.
TEST_P(MenuTrack, PicksOnlyEnabledItemsAndPostsThePickToTheOwner) {
    for (int id : GetParam().grayed) ASSERT_TRUE(menu.enableItem(id, false));
    std::vector<std::function<void()>> chain;
    for (const Event& e : GetParam().events) {
        chain.push_back([this, e] {
            if (e.key != 0) return dialog_test::pressKey(e.key);
            plat::InputEvent input;
            input.kind = e.kind;
            // The menu is drawn inside the host's picture, so its mouse input goes through the
            // host's window, with points in the host's coordinates.
            input.window = host.handle();
            input.point = e.point;
            input.button = e.button;
            plat::injectInput(input);
        });
    }
    steps.chain(std::move(chain));
    EXPECT_EQ(track(), GetParam().picked);
    EXPECT_FALSE(menu.isTracking());
    EXPECT_EQ(plat::Window::capture(), nullptr);
    // The pick also reaches the owner as a posted WM_COMMAND, so the queue has to run before the
    // commands are compared.
    dialog_test::pump();
    std::vector<plat::WParam> posted;
    if (GetParam().picked != 0) posted.push_back(plat::makeCommandWParam(GetParam().picked, 0));
    EXPECT_EQ(host.commands, posted);
}

// Host coordinates; subtracting the menu's corner (20, 10) gives the row. Here y 20 is menu y 10,
// in rows 1-22; 36 is 26, on the separator; 50 is 40, in "Whisper".
const plat::Point kOnViewInfo{50, 20};
const plat::Point kOnSeparator{50, 36};
const plat::Point kOnWhisper{50, 50};
const plat::Point kOutside{180, 140};

// Where an event must leave the menu open, a second one follows to prove it: a pick of another
// item, or Escape. In the keyboard cases nothing is highlighted at first, so the first Down lands
// on the first item and the first Up on the last.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuTrack,
    testing::Values(
        TrackCase{"ReleasedOnAnItem", {}, {at(K::ButtonUp, kOnWhisper)}, kWhisper},
        TrackCase{"PressedAndReleasedOnAnItem",
                  {},
                  {at(K::ButtonDown, kOnViewInfo), at(K::ButtonUp, kOnViewInfo)},
                  kViewInfo},
        TrackCase{"GrayedItemIsNotPicked",
                  {kWhisper, kReport},
                  {at(K::ButtonUp, kOnWhisper), at(K::ButtonUp, kOnViewInfo)},
                  kViewInfo},
        TrackCase{
            "SeparatorIsNotPicked", {}, {at(K::ButtonUp, kOnSeparator), key(plat::VK_ESCAPE)}, 0},
        TrackCase{"Escape", {}, {key(plat::VK_ESCAPE)}, 0},
        TrackCase{"PressOutside", {}, {at(K::ButtonDown, kOutside)}, 0},
        TrackCase{"RightPressOutside", {}, {at(K::ButtonDown, kOutside, 1)}, 0},
        TrackCase{"RightReleaseOnAnItemIsNoPick",
                  {},
                  {at(K::ButtonUp, kOnWhisper, 1), key(plat::VK_ESCAPE)},
                  0},
        TrackCase{"DownStepsOverTheSeparator",
                  {},
                  {key(plat::VK_DOWN), key(plat::VK_DOWN), key(plat::VK_RETURN)},
                  kWhisper},
        TrackCase{"UpGoesRoundToTheLast", {}, {key(plat::VK_UP), key(plat::VK_RETURN)}, kReport},
        TrackCase{
            "EnterOnAGrayedItemKeepsItOpen",
            {kWhisper},
            {key(plat::VK_DOWN), key(plat::VK_DOWN), key(plat::VK_RETURN), key(plat::VK_ESCAPE)},
            0}),
    [](const testing::TestParamInfo<TrackCase>& info) { return info.param.name; });

TEST_F(Menu, IsDrawnInTheOwnersPictureWithItsHighlightAndGoneAfterwards) {
    menu.enableItem(kReport, false);
    steps.chain({[&] { dialog_test::mouse(K::MouseMove, host.handle(), kOnWhisper); },
                 [&] {
                     plat::Dialog* open = plat::Dialog::findOpen(kMenuId);
                     ASSERT_NE(open, nullptr);
                     EXPECT_TRUE(open->isHosted());
                     // The longest text, "View Info", has 9 cells, so the width is 72 + 42 = 114.
                     // The height is 1 + 22 + 7 + 22 + 22 + 1 = 75.
                     EXPECT_EQ(open->rect(), (plat::Rect{20, 10, 20 + 9 * 8 + 42, 10 + 75}));
                     // Paints now, so that the pixels read next show the highlight left by the
                     // previous step.
                     open->update();
                     EXPECT_EQ(shown(20, 10), kBorderRgb);
                     EXPECT_EQ(shown(19, 10), kFrameRgb);
                     // Highlighted row, text cells, and the grayed text of "Report".
                     EXPECT_EQ(shown(25, 45), 0x3399FFu);
                     EXPECT_EQ(shown(42, 50), 0xFFFFFFu);
                     EXPECT_EQ(shown(42, 72), 0x6D6D6Du);
                     dialog_test::pressKey(plat::VK_ESCAPE);
                 }});
    EXPECT_EQ(track(), 0);
    // The host's own colour is back at the menu's corner once track() has returned.
    EXPECT_EQ(shown(20, 10), kFrameRgb);
}

TEST_F(Menu, StandingOutOfThePictureItIsMovedBackInside) {
    steps.run([&] {
        plat::Dialog* open = plat::Dialog::findOpen(kMenuId);
        ASSERT_NE(open, nullptr);
        // Opened at (190, 140), a menu of 114 x 75 would reach (304, 215); it is pushed back until
        // its right and bottom edges meet those of the 200 x 150 host.
        EXPECT_EQ(open->rect().right, 200);
        EXPECT_EQ(open->rect().bottom, 150);
        dialog_test::pressKey(plat::VK_ESCAPE);
    });
    const plat::Point at = host.clientToScreen(plat::Point{190, 140});
    EXPECT_EQ(menu.track(at.x, at.y, &host), 0);
}

TEST_F(Menu, WithAnOwnerNotShownItIsAWindowOfItsOwnAtTheDesktopPoint) {
    // A hidden owner has no picture to draw into, so the menu becomes a top-level window.
    host.show(false);
    steps.run([&] {
        plat::Dialog* open = plat::Dialog::findOpen(kMenuId);
        ASSERT_NE(open, nullptr);
        EXPECT_FALSE(open->isHosted());
        EXPECT_TRUE(open->isTopLevel());
        EXPECT_EQ(open->picture().pixel(0, 0) & 0xFFFFFF, kBorderRgb);
        // Here the menu has its own window, so the point is relative to its corner: y 10 falls in
        // the "View Info" row.
        dialog_test::mouse(K::ButtonUp, open->handle(), plat::Point{30, 10});
    });
    EXPECT_EQ(menu.track(0, 0, &host), kViewInfo);
}

// At file scope because the timer procedure is a plain function and can't carry a test object; the
// test resets it before use.
int procTicks = 0;

void countTick(plat::WindowHandle, std::uint32_t, plat::WParam, std::uint32_t) {
    // The third tick of the pump closes the menu, as a user would.
    if (++procTicks == 3) dialog_test::pressKey(plat::VK_ESCAPE);
}

// The Escape comes from the timer procedure alone, so track() returns only if timers are served
// while it waits.
TEST_F(Menu, TimersOfOtherWindowsKeepFiringWhileItIsOpen) {
    procTicks = 0;
    // As the client's pump: a timer with a procedure on the main window, and a plain one.
    ASSERT_TRUE(plat::setTimer(host.handle(), 7, 1, countTick));
    // Without a procedure, the tick arrives at the host as WM_TIMER and is counted there.
    ASSERT_TRUE(plat::setTimer(host.handle(), 8, 1));
    EXPECT_EQ(track(), 0);
    EXPECT_GE(procTicks, 3);
    EXPECT_GE(host.timers, 1);
    plat::killTimer(host.handle(), 7);
    plat::killTimer(host.handle(), 8);
}

TEST_F(Menu, AnEmptyMenuOrOneAlreadyOpenIsNotShown) {
    plat::PopupMenu empty;
    EXPECT_EQ(empty.track(0, 0, &host), 0);
    // Starts at a value track() does not return here, so the 0 checked at the end proves that the
    // inner call ran and came back at once.
    int nested = -1;
    steps.run([&] {
        nested = track();
        // The refused inner call leaves the outer menu open, so it still has to be closed.
        dialog_test::pressKey(plat::VK_ESCAPE);
    });
    EXPECT_EQ(track(), 0);
    EXPECT_EQ(nested, 0);
}

}  // namespace
