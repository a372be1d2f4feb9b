// The test driver's screen commands, round trip in one process: the main window is named, the
// test points, clicks, types and dumps its frame, and the window gets the messages the
// desktop's input would have given it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "dialog_driver.h"
#include "frame_text.h"
#include "platform/edit_control.h"
#include "platform/encoding.h"
#include "platform/input.h"
#include "platform/presenter.h"
#include "platform/test_driver.h"
#include "platform/ui_window.h"
#include "platform/virtual_keys.h"

namespace {

constexpr int kWaitMs = 5000;

struct Received {
    plat::WindowHandle window;
    std::uint32_t message;
    plat::WParam wParam;
    plat::Point point;
};

class ScreenDriver : public testing::Test {
protected:
    void SetUp() override {
        plat::resetMessageQueue();
        plat::resetInputState();
        ASSERT_TRUE(driver.Listening());
        setenv("CORVANTILE_TEST_DRIVER", driver.Path().c_str(), 1);
        ASSERT_TRUE(top.createTopLevel(1024, 768));
        ASSERT_TRUE(child.createChild(top, plat::Rect{100, 100, 300, 200}));
        child.show(true);
        top.show(true);
    }
    void TearDown() override {
        plat::testDriverSetScreen(0);
        unsetenv("CORVANTILE_TEST_DRIVER");
        plat::resetInputState();
        plat::resetMessageQueue();
    }

    // Runs the commands from another thread while this one runs the message loop, as the
    // program would; gives the answers and keeps the input messages that arrived, dispatching
    // the others.
    std::vector<std::string> Run(const std::vector<std::string>& commands) {
        std::vector<std::string> answers;
        std::atomic<bool> done{false};
        std::thread test([&] {
            if (driver.WaitFor("screen ", kWaitMs)) {
                for (const std::string& c : commands) {
                    answers.push_back(driver.Command(c, kWaitMs).value_or("(no answer)"));
                }
            }
            done = true;
        });
        plat::testDriverSetScreen(top.handle());
        while (!done) {
            plat::Message m;
            while (plat::peekMessage(m, true)) Keep(m);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        test.join();
        plat::Message m;
        while (plat::peekMessage(m, true)) Keep(m);
        return answers;
    }
    void Keep(const plat::Message& m) {
        const bool input = (m.message >= plat::WM_KEYDOWN && m.message <= plat::WM_CHAR) ||
                           (m.message >= plat::WM_MOUSEMOVE && m.message <= plat::WM_MOUSEWHEEL);
        if (input) {
            received.push_back({m.window, m.message, m.wParam, plat::pointFromLParam(m.lParam)});
        } else {
            // Typed text reaches its box through the queue too.
            plat::dispatchMessage(m);
        }
    }
    std::vector<std::uint32_t> Messages() const {
        std::vector<std::uint32_t> out;
        for (const Received& r : received) out.push_back(r.message);
        return out;
    }

    DialogDriver driver;
    plat::Window top;
    plat::Window child;
    std::vector<Received> received;
};

using Msgs = std::vector<std::uint32_t>;

TEST_F(ScreenDriver, PointerCommandsArriveAsTheDesktopsInputWould) {
    const auto answers = Run({"screen click 150 120", "screen rclick 20 30",
                              "screen dblclick 150 120", "screen move 5 6"});
    EXPECT_EQ(answers, std::vector<std::string>(4, "ok"));
    const Msgs expected = {plat::WM_LBUTTONDOWN,   plat::WM_LBUTTONUP,   plat::WM_RBUTTONDOWN,
                           plat::WM_RBUTTONUP,     plat::WM_LBUTTONDOWN, plat::WM_LBUTTONUP,
                           plat::WM_LBUTTONDBLCLK, plat::WM_LBUTTONUP,   plat::WM_MOUSEMOVE};
    // A move to its point leads each command; the presses and the last move are compared.
    std::vector<Received> presses;
    int moves = 0;
    for (std::size_t i = 0; i < received.size(); ++i) {
        if (received[i].message == plat::WM_MOUSEMOVE) ++moves;
        if (received[i].message == plat::WM_MOUSEMOVE && i + 1 < received.size()) continue;
        presses.push_back(received[i]);
    }
    EXPECT_EQ(moves, 4);
    Msgs got;
    for (const Received& r : presses) got.push_back(r.message);
    EXPECT_EQ(got, expected);
    // The child under the point gets its own client coordinates; the top window the rest.
    ASSERT_EQ(presses.size(), expected.size());
    EXPECT_EQ(presses[0].window, child.handle());
    EXPECT_EQ(presses[0].point, (plat::Point{50, 20}));
    EXPECT_EQ(presses[2].window, top.handle());
    EXPECT_EQ(presses[2].point, (plat::Point{20, 30}));
    EXPECT_EQ(presses[8].point, (plat::Point{5, 6}));
}

TEST_F(ScreenDriver, KeysAndTextGoToTheFocus) {
    child.setFocus();
    const auto answers = Run({"screen key 13", "screen text ab"});
    EXPECT_EQ(answers, std::vector<std::string>(2, "ok"));
    EXPECT_EQ(Messages(), (Msgs{plat::WM_KEYDOWN, plat::WM_CHAR, plat::WM_KEYUP, plat::WM_CHAR,
                                plat::WM_CHAR}));
    for (const Received& r : received) EXPECT_EQ(r.window, child.handle());
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0].wParam, static_cast<plat::WParam>(plat::VK_RETURN));
    EXPECT_EQ(received[3].wParam, static_cast<plat::WParam>('a'));
    EXPECT_EQ(received[4].wParam, static_cast<plat::WParam>('b'));
}

// Typed text reaches the focused box as desktop typing does, not only as character messages
// the box does not read.
TEST_F(ScreenDriver, TextGoesIntoTheFocusedEditBox) {
    plat::EditControl edit;
    edit.focus();
    EXPECT_EQ(Run({"screen text hello 한글"}), std::vector<std::string>{"ok"});
    EXPECT_EQ(edit.text(), plat::utf8ToCp949("hello 한글"));
    plat::EditControl::clearFocus();
}

// Commands that wait behind a click not handled yet are whole lines, however many there are:
// only a line without its end counts as too long.
TEST_F(ScreenDriver, CommandsHeldBehindAClickAreAllRunOnceItIsHandled) {
    constexpr int kMoves = 300;  // 16 bytes each: more than the longest line in all
    std::string moves;
    for (int i = 0; i < kMoves; ++i) moves += "screen move 5 6\n";
    moves.pop_back();
    std::vector<std::string> answers;
    std::atomic<bool> done{false};
    std::thread test([&] {
        if (driver.WaitFor("screen ", kWaitMs)) {
            auto answer = driver.Command(moves, kWaitMs);
            for (int i = 1; answer && i <= kMoves; ++i) {
                answers.push_back(*answer);
                if (i < kMoves) answer = driver.ReadLine(kWaitMs);
            }
        }
        done = true;
    });
    plat::postMessage(top.handle(), plat::WM_LBUTTONDOWN);
    plat::testDriverSetScreen(top.handle());
    // The click stays queued while the commands arrive.
    plat::Message m;
    for (int i = 0; i < 50; ++i) {
        plat::peekMessage(m, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    while (!done) {
        while (plat::peekMessage(m, true)) Keep(m);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    test.join();
    EXPECT_EQ(answers, std::vector<std::string>(kMoves, "ok"));
}

TEST_F(ScreenDriver, BadCommandsAreRefusedAndChangeNothing) {
    const auto answers =
        Run({"screen click 1024 10", "screen click 10", "screen click 1 2 3", "screen wave 1 2",
             "screen key 0", "screen key 255", "screen text", "screen dump /tmp/x.bmp"});
    EXPECT_EQ(answers, (std::vector<std::string>{
                           "error point outside the picture", "error bad point", "error bad point",
                           "error unknown screen command", "error bad key", "error bad key",
                           "error no text", "error no frame shown"}));
    EXPECT_TRUE(received.empty());
}

TEST_F(ScreenDriver, DumpWritesThePresentedFrameLosslessly) {
    auto presenter = plat::createHeadlessPresenter();
    presenter->setWindow(top.handle());
    plat::Surface frame;
    ASSERT_TRUE(frame.create(1024, 768, 32));
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            frame.setPixel(
                x, y,
                plat::rgbToPixel(static_cast<std::uint32_t>(x * 977 + y * 131) & 0xFFFFFFu, 32));
        }
    }
    const plat::Rect all{0, 0, 1024, 768};
    ASSERT_TRUE(presenter->present(frame, {&all, 1}));
    const std::string bmp = driver.Path() + ".bmp";
    EXPECT_EQ(Run({"screen dump " + bmp}), std::vector<std::string>{"ok"});
    const auto dump = ReadFrameDump(bmp);
    ASSERT_TRUE(dump.has_value());
    ASSERT_EQ(dump->width, 1024);
    ASSERT_EQ(dump->height, 768);
    for (int y = 0; y < 768; y += 7) {
        for (int x = 0; x < 1024; x += 5) {
            ASSERT_EQ(dump->pixels[static_cast<std::size_t>(y) * 1024 + x] & 0xFFFFFFu,
                      plat::pixelToRgb(frame.pixel(x, y), 32))
                << x << "," << y;
        }
    }
}

TEST(ScreenDriverWithoutScreen, CommandsAreRefused) {
    DialogDriver driver;
    setenv("CORVANTILE_TEST_DRIVER", driver.Path().c_str(), 1);
    std::optional<std::string> answer;
    std::atomic<bool> done{false};
    std::thread test([&] {
        driver.WaitFor("box", kWaitMs);
        answer = driver.Command("screen click 1 1", kWaitMs);
        done = true;
    });
    // Any report connects the driver; a box is the simplest one.
    plat::testDriverReportBox("hello");
    while (!done) {
        plat::Message m;
        while (plat::peekMessage(m, true)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    test.join();
    unsetenv("CORVANTILE_TEST_DRIVER");
    EXPECT_EQ(answer, "error no screen");
}

}  // namespace
