/*
 * Drives the message queue's timers with a clock that the tests move by hand, so no test sleeps or
 * depends on real time. Setting fakeNow makes a timer due, and pumping the queue then delivers its
 * tick either to the target's windowProc or to a timer procedure. Each records the timer id, and
 * the tests compare those records. The modal loop tests pump through ModalLoop::run instead of
 * DispatchAll.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/modal_loop.h"
#include "platform/window.h"

namespace {

struct TimerTarget : plat::MessageTarget {
    std::vector<plat::WParam> ticks;
    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam, plat::LParam) override {
        if (message == plat::WM_TIMER) ticks.push_back(wParam);
        return 0;
    }
};

std::uint32_t fakeNow = 1000;
// Global because RecordTick is a plain function and has no object to record into.
std::vector<plat::WParam> procTicks;

void RecordTick(plat::WindowHandle, std::uint32_t, plat::WParam id, std::uint32_t) {
    procTicks.push_back(id);
}

class Timers : public testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process, so it is emptied before and after each test to
        // keep messages from leaking into the next.
        plat::resetMessageQueue();
        fakeNow = 1000;
        procTicks.clear();
    }
    void TearDown() override { plat::resetMessageQueue(); }
    // Comes to an end because the clock stands still here: a timer that has fired is not due again
    // until fakeNow moves.
    void DispatchAll() {
        plat::Message m;
        while (plat::peekMessage(m, true)) plat::dispatchMessage(m);
    }
    plat::ScopedClockOverride clock{[] { return fakeNow; }};
};

TEST_F(Timers, FireOncePerPeriodAndOnlyWhileTheQueueIsEmpty) {
    TimerTarget target;
    ASSERT_TRUE(plat::setTimer(target.handle(), 7, 100));
    // Set at 1000 with a period of 100, the timer is due at 1100, so one millisecond earlier
    // nothing may arrive.
    fakeNow = 1099;
    DispatchAll();
    EXPECT_TRUE(target.ticks.empty());
    fakeNow = 1100;
    // The timer is already due, yet the posted message must come out first.
    plat::postMessage(target.handle(), plat::WM_USER);
    plat::Message m;
    ASSERT_TRUE(plat::peekMessage(m, true));
    EXPECT_EQ(m.message, plat::WM_USER);
    DispatchAll();
    EXPECT_EQ(target.ticks, std::vector<plat::WParam>{7});
    // Late by far: still one tick, the next a period after it was taken.
    fakeNow = 5000;
    DispatchAll();
    // The late tick was taken at 5000, so the next is due at 5100. The total of 2 is the ticks at
    // 1100 and 5000.
    fakeNow = 5099;
    DispatchAll();
    EXPECT_EQ(target.ticks.size(), 2u);
    EXPECT_TRUE(plat::killTimer(target.handle(), 7));
    fakeNow = 9000;
    DispatchAll();
    EXPECT_EQ(target.ticks.size(), 2u);
}

TEST_F(Timers, AProcedureTakesTheTickAndTimersFireInsideModalLoops) {
    TimerTarget target;
    ASSERT_TRUE(plat::setTimer(target.handle(), 98, 30, RecordTick));
    struct Loop : plat::ModalLoop {
        int seen = 0;
        bool preTranslate(const plat::Message& m) override {
            // Each message moves the clock on by one period, which makes the next tick due.
            // Returning false lets the message be dispatched, even the third one that ends the
            // loop, hence three recorded ticks.
            if (m.message == plat::WM_TIMER && ++seen == 3) endModal(5);
            fakeNow += 30;
            return false;
        }
    } loop;
    fakeNow = 1030;
    EXPECT_EQ(loop.run(), 5);
    EXPECT_EQ(procTicks, (std::vector<plat::WParam>{98, 98, 98}));
    EXPECT_TRUE(target.ticks.empty());
}

TEST_F(Timers, TimersOfAWindowThatIsGoneDie) {
    auto target = std::make_unique<TimerTarget>();
    plat::WindowHandle gone = target->handle();
    ASSERT_TRUE(plat::setTimer(gone, 1, 10));
    // The timer was due at 1010, but its window is destroyed before the queue is looked at, so no
    // tick may come out.
    target.reset();
    fakeNow = 2000;
    plat::Message m;
    EXPECT_FALSE(plat::peekMessage(m, true));
    EXPECT_FALSE(plat::setTimer(gone, 1, 10));
}

TEST_F(Timers, AQuitEndsAModalLoopAndStaysForTheOuterLoop) {
    struct Loop : plat::ModalLoop {
    } loop;
    plat::postQuitMessage(3);
    // The modal loop must not swallow the quit: getMessage still finds it afterwards, returns
    // false and hands over the exit code 3.
    EXPECT_EQ(loop.run(), plat::ModalLoop::kQuit);
    plat::Message m;
    EXPECT_FALSE(plat::getMessage(m));
    EXPECT_EQ(m.wParam, 3u);
}

}  // namespace
