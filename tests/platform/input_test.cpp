/*
 * Injects made-up mouse, wheel, key, text and focus events and checks the Windows-style messages
 * that come out of the queue. Events are addressed to the top-level window, and the input code
 * picks the receiver: that window, its child, the capture or the focus. Queue, input state and key
 * filter outlive a test, so the fixture resets them on both sides of it, and time moves only when
 * a test advances it. Draining empties the queue, so a comparison covers what was posted since the
 * previous drain. The last tests check how a picture is fitted into an output.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/sdl_window_access.h"
#include "platform/ui_window.h"
#include "platform/virtual_keys.h"

namespace {

struct Received {
    plat::WindowHandle window;
    std::uint32_t message;
    plat::WParam wParam;
    plat::LParam lParam;
};

class Input : public testing::Test {
protected:
    using K = plat::InputEvent::Kind;
    // The queue and input state are cleared before the windows exist, and the closing Drain throws
    // away what creating and showing them posted, so a test starts with an empty queue.
    void SetUp() override {
        plat::resetMessageQueue();
        plat::resetInputState();
        ASSERT_TRUE(top.createTopLevel(1024, 768));
        ASSERT_TRUE(child.createChild(top, plat::Rect{100, 100, 300, 200}));
        child.show(true);
        top.show(true);
        Drain();
    }
    // Runs while both windows are still alive, since they are members and go only with the
    // fixture.
    void TearDown() override {
        plat::setKeyFilter(nullptr);
        plat::resetInputState();
        plat::resetMessageQueue();
    }
    // The point is in the client coordinates of top, even when the child is to receive the
    // message. Button 0 is the left one and 1 the right one.
    void Inject(K kind, plat::Point p = {}, int button = 0) {
        plat::InputEvent e;
        e.kind = kind;
        e.window = top.handle();
        e.point = p;
        e.button = button;
        plat::injectInput(e);
    }
    void Key(K kind, int vk) {
        plat::InputEvent e;
        e.kind = kind;
        e.window = top.handle();
        e.vk = vk;
        plat::injectInput(e);
    }
    // Takes messages off the queue without dispatching them, so no window procedure runs from
    // here. WM_PAINT is removed too but left out of the result, because repaints would upset the
    // exact lists.
    std::vector<Received> Drain() {
        std::vector<Received> out;
        plat::Message m;
        while (plat::peekMessage(m, true)) {
            if (m.message != plat::WM_PAINT)
                out.push_back({m.window, m.message, m.wParam, m.lParam});
        }
        return out;
    }
    std::vector<std::uint32_t> Messages() {
        std::vector<std::uint32_t> out;
        for (const Received& r : Drain()) out.push_back(r.message);
        return out;
    }

    std::uint32_t now = 5000;
    // The lambda reads now at each call, so adding to now is enough to let time pass for the input
    // code.
    plat::ScopedClockOverride clock{[this] { return now; }};
    plat::Window top;
    plat::Window child;
};

using Msgs = std::vector<std::uint32_t>;

// Presses at 5000, 5100 and 5200 give down, double, down: a double click uses up the first press,
// so the third has nothing to pair with.
TEST_F(Input, ADoubleClickComesInTheWindowsOrderAndAThirdPressIsPlain) {
    for (int i = 0; i < 3; ++i) {
        Inject(K::ButtonDown, {10, 10});
        Inject(K::ButtonUp, {10, 10});
        now += 100;
    }
    EXPECT_EQ(Messages(), (Msgs{plat::WM_LBUTTONDOWN, plat::WM_LBUTTONUP, plat::WM_LBUTTONDBLCLK,
                                plat::WM_LBUTTONUP, plat::WM_LBUTTONDOWN, plat::WM_LBUTTONUP}));
    // Too late, too far or another button: two plain presses.
    now += 1000;
    Inject(K::ButtonDown, {10, 10});
    // The presses come at 6300 and 6801, and 501 is just too long for a pair.
    now += 501;
    Inject(K::ButtonDown, {10, 10});
    now += 100;
    // Only 100 later, but 3 pixels to the side, which is already too far.
    Inject(K::ButtonDown, {13, 10});
    Inject(K::ButtonDown, {13, 10}, 1);
    EXPECT_EQ(Messages(), (Msgs{plat::WM_LBUTTONDOWN, plat::WM_LBUTTONDOWN, plat::WM_LBUTTONDOWN,
                                plat::WM_RBUTTONDOWN}));
}

// The overridden clock stands still here, so by arrival both presses come at once; pressTime alone
// can tell them apart.
TEST_F(Input, PressesTakenLateCountAsDoubleByTheDesktopsTimesOfThem) {
    struct Case {
        std::uint32_t first, second;  // the desktop's times of the two presses
        std::uint32_t secondDown;
    };
    const Case cases[] = {
        {10'000, 10'600, plat::WM_LBUTTONDOWN},  // made apart, taken together: two clicks
        {10'000, 10'300, plat::WM_LBUTTONDBLCLK},
        {10'000, 0, plat::WM_LBUTTONDOWN},  // one time unknown: not compared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        // Forgets the last press of the previous case, which could otherwise pair with the first
        // one of this case.
        plat::resetInputState();
        for (std::uint32_t pressTime : {c.first, c.second}) {
            plat::InputEvent e;
            e.kind = K::ButtonDown;
            e.window = top.handle();
            e.point = {10, 10};
            e.pressTime = pressTime;
            plat::injectInput(e);
            Inject(K::ButtonUp, {10, 10});
        }
        EXPECT_EQ(Messages(), (Msgs{plat::WM_LBUTTONDOWN, plat::WM_LBUTTONUP, c.secondDown,
                                    plat::WM_LBUTTONUP}));
    }
}

TEST_F(Input, MouseMessagesGoToTheWindowUnderThePointerOrTheCaptureInClientCoordinates) {
    Inject(K::MouseMove, {150, 120});
    // The child starts at (100, 100), so (150, 120) lies inside it and becomes (50, 20), while
    // (50, 60) misses it and stays as it is for top.
    Inject(K::MouseMove, {50, 60});
    // With the capture the child gets the press although the pointer is outside it, and its
    // coordinates go negative: 50 - 100 = -50 and 60 - 100 = -40.
    child.setCapture();
    Inject(K::ButtonDown, {50, 60});
    plat::Window::releaseCapture();
    auto got = Drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].window, child.handle());
    EXPECT_EQ(plat::pointFromLParam(got[0].lParam), (plat::Point{50, 20}));
    EXPECT_EQ(got[1].window, top.handle());
    EXPECT_EQ(plat::pointFromLParam(got[1].lParam), (plat::Point{50, 60}));
    EXPECT_EQ(got[2].window, child.handle());
    EXPECT_EQ(got[2].message, plat::WM_LBUTTONDOWN);
    EXPECT_EQ(plat::pointFromLParam(got[2].lParam), (plat::Point{-50, -40}));
    EXPECT_EQ(got[2].wParam, plat::MK_LBUTTON);
}

// The pointer's desktop point follows the mouse events, capture or not, and is forgotten with
// the input state.
TEST_F(Input, TheCursorPositionIsTheLastMouseEventsDesktopPoint) {
    Inject(K::MouseMove, {150, 120});
    EXPECT_EQ(plat::cursorPos(), top.clientToScreen(plat::Point{150, 120}));
    // The child's capture must not turn the stored point into child coordinates; it is still
    // measured from top.
    child.setCapture();
    Inject(K::ButtonDown, {40, 30}, 1);
    plat::Window::releaseCapture();
    EXPECT_EQ(plat::cursorPos(), top.clientToScreen(plat::Point{40, 30}));
    Key(K::KeyDown, plat::VK_RETURN);
    EXPECT_EQ(plat::cursorPos(), top.clientToScreen(plat::Point{40, 30})) << "keys leave it";
    plat::resetInputState();
    EXPECT_EQ(plat::cursorPos(), (plat::Point{}));
}

TEST_F(Input, TheWheelGoesToTheFocusInNotchesOf120) {
    child.setFocus();
    // Drops whatever the focus change posted, so that the wheel message is the only one left.
    Drain();
    plat::InputEvent e;
    e.kind = K::Wheel;
    e.window = top.handle();
    e.wheelNotches = -2;
    plat::injectInput(e);
    auto got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].window, child.handle());
    EXPECT_EQ(got[0].message, plat::WM_MOUSEWHEEL);
    // The turn sits in the high word of wParam and is signed: -2 notches times 120 is -240.
    // Without the 16-bit cast it would read as a large positive number.
    EXPECT_EQ(static_cast<std::int16_t>(got[0].wParam >> 16), -240);
}

TEST_F(Input, KeysCarryVirtualKeysAndAltMakesSystemKeys) {
    Inject(K::FocusGained);
    Drain();
    Key(K::KeyDown, 'A');
    Key(K::KeyUp, 'A');
    // The left Alt key is reported under the general code VK_MENU, both in the messages and in
    // isKeyDown.
    Key(K::KeyDown, plat::VK_LMENU);
    Key(K::KeyDown, plat::VK_F4);
    EXPECT_TRUE(plat::isKeyDown(plat::VK_MENU));
    Key(K::KeyUp, plat::VK_LMENU);
    // Return brings its own WM_CHAR after the key message; 'A' brings none, as characters of typed
    // text come through Text events.
    Key(K::KeyDown, plat::VK_RETURN);
    auto got = Drain();
    std::vector<std::pair<std::uint32_t, plat::WParam>> seen;
    for (const Received& r : got) seen.emplace_back(r.message, r.wParam);
    using P = std::pair<std::uint32_t, plat::WParam>;
    EXPECT_EQ(seen, (std::vector<P>{{plat::WM_KEYDOWN, 'A'},
                                    {plat::WM_KEYUP, 'A'},
                                    {plat::WM_SYSKEYDOWN, plat::VK_MENU},
                                    {plat::WM_SYSKEYDOWN, plat::VK_F4},
                                    {plat::WM_SYSKEYUP, plat::VK_MENU},
                                    {plat::WM_KEYDOWN, plat::VK_RETURN},
                                    {plat::WM_CHAR, '\r'}}));
    // Entry 3 is the F4 press, made while Alt was held.
    EXPECT_NE(got[3].lParam & plat::kKeyAltDownBit, 0);
    EXPECT_FALSE(plat::isKeyDown(plat::VK_MENU));
}

TEST_F(Input, TextBecomesCp949CharactersAndTheFilterCanSwallowKeys) {
    Inject(K::FocusGained);
    Drain();
    plat::InputEvent text;
    text.kind = K::Text;
    text.window = top.handle();
    // Text events carry UTF-8, in which this syllable takes three bytes. In CP949 it takes two,
    // 0xB0 and 0xA1, and each byte arrives as a WM_CHAR of its own.
    text.text = "a\xEA\xB0\x80";  // "a" and the Hangul syllable GA
    plat::injectInput(text);
    std::vector<plat::WParam> chars;
    for (const Received& r : Drain()) chars.push_back(r.wParam);
    EXPECT_EQ(chars, (std::vector<plat::WParam>{'a', 0xB0, 0xA1}));

    // A filter that returns true swallows the key, so only 'B' leaves a message.
    plat::setKeyFilter([](std::uint32_t, int vk, bool) { return vk == plat::VK_LWIN; });
    Key(K::KeyDown, plat::VK_LWIN);
    Key(K::KeyDown, 'B');
    EXPECT_EQ(Messages(), (Msgs{plat::WM_KEYDOWN}));
}

TEST_F(Input, ActivationAndFocusMessages) {
    Inject(K::FocusGained);
    EXPECT_EQ(Messages(), (Msgs{plat::WM_ACTIVATEAPP, plat::WM_ACTIVATE}));
    EXPECT_EQ(plat::Window::active(), &top);
    EXPECT_EQ(plat::Window::focus(), &top);
    Inject(K::FocusLost);
    // Losing the focus reverses the order: the window is told first, then the application.
    EXPECT_EQ(Messages(), (Msgs{plat::WM_ACTIVATE, plat::WM_ACTIVATEAPP}));
    EXPECT_EQ(plat::Window::active(), nullptr);
}

TEST(FitPicture, KeepsTheShapeAndCentres) {
    // The smaller scale wins: 1080 / 768 = 1.40625 against 1920 / 1024 = 1.875. The width becomes
    // 1440, and the spare 480 pixels are split into 240 on either side.
    EXPECT_EQ(plat::fitPicture(1920, 1080, 1024, 768), (plat::Rect{240, 0, 1680, 1080}));
    EXPECT_EQ(plat::fitPicture(1024, 768, 1024, 768), (plat::Rect{0, 0, 1024, 768}));
    // Here the width limits: 1280 / 1024 = 1.25 makes the height 960, which leaves 32 rows above
    // and below.
    EXPECT_EQ(plat::fitPicture(1280, 1024, 1024, 768), (plat::Rect{0, 32, 1280, 992}));
}

// Picture rectangles in output pixels, as the input method's candidate window is placed.
TEST(PictureToOutput, ScalesAndShiftsWithTheFittedPicture) {
    struct Case {
        // Edges are scaled first and shifted afterwards: 700 * 1.25 + 32 = 907.
        plat::Rect rect, pictureInOutput, wanted;
    };
    const Case cases[] = {
        // In its own size the picture is the window.
        {{100, 700, 300, 720}, {0, 0, 1024, 768}, {100, 700, 300, 720}},
        // 1280 x 1024 full screen: 1.25 times, 32 pixels down.
        {{100, 700, 300, 720}, {0, 32, 1280, 992}, {125, 907, 375, 932}},
        // 1920 x 1080: the whole picture is the centred band.
        {{0, 0, 1024, 768}, {240, 0, 1680, 1080}, {240, 0, 1680, 1080}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::pictureToOutput(c.rect, c.pictureInOutput, 1024, 768), c.wanted);
}

}  // namespace
