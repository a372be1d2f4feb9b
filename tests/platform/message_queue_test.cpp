/*
 * Checks the message queue: its order, the place of the quit message, handles of dead targets,
 * posts from several threads, and sources polled for new messages. Messages are posted to a handle
 * and then either read directly or passed to dispatchMessage, which calls the target. The queue is
 * global, so the fixture empties it before and after each test.
 */
#include "platform/message_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/window.h"

namespace {

struct RecordingTarget : plat::MessageTarget {
    std::vector<std::uint32_t> received;
    plat::LResult windowProc(std::uint32_t message, plat::WParam, plat::LParam) override {
        received.push_back(message);
        return 1;
    }
};

class MessageQueue : public testing::Test {
protected:
    void SetUp() override { plat::resetMessageQueue(); }
    void TearDown() override { plat::resetMessageQueue(); }
};

TEST_F(MessageQueue, PeekLeavesTheMessageAndQuitComesLast) {
    RecordingTarget target;
    plat::postMessage(target.handle(), plat::WM_USER + 1);
    plat::postQuitMessage(3);
    // Posted after the quit request, yet delivered before it.
    plat::postMessage(target.handle(), plat::WM_USER + 2);

    plat::Message m;
    ASSERT_TRUE(plat::peekMessage(m, false));
    EXPECT_EQ(m.message, plat::WM_USER + 1);
    std::vector<std::uint32_t> order;
    while (plat::getMessage(m)) order.push_back(m.message);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{plat::WM_USER + 1, plat::WM_USER + 2}));
    // getMessage returned false on the quit message and left the exit code in m. That also used
    // the message up, so the next peek finds nothing.
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_FALSE(plat::peekMessage(m, true));
}

TEST_F(MessageQueue, MessagesToATargetThatIsGoneAreDropped) {
    plat::WindowHandle gone;
    {
        RecordingTarget target;
        gone = target.handle();
    }
    // Made after the first target died, so a handle used twice would show up as a second message
    // here.
    RecordingTarget live;
    plat::postMessage(gone, plat::WM_USER);
    plat::postMessage(live.handle(), plat::WM_USER);
    plat::Message m;
    while (plat::peekMessage(m, true)) plat::dispatchMessage(m);
    EXPECT_EQ(live.received, std::vector<std::uint32_t>{plat::WM_USER});
}

TEST_F(MessageQueue, PostsFromWorkerThreadsAllArriveInEachThreadsOrder) {
    RecordingTarget target;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) plat::postMessage(target.handle(), plat::WM_USER, t, i);
        });
    }
    // Holds the next number expected from each thread. Threads may mix freely, but the posts of
    // one must stay in order.
    std::vector<int> next(kThreads, 0);
    plat::Message m;
    for (int got = 0; got < kThreads * kEach;) {
        // The workers may still be posting, so getMessage has to wait on an empty queue rather
        // than return false.
        if (!plat::getMessage(m)) FAIL();
        EXPECT_EQ(m.lParam, next[m.wParam]++);
        ++got;
    }
    for (auto& w : workers) w.join();
}

TEST_F(MessageQueue, SourcesArePolledInsidePeek) {
    RecordingTarget target;
    int polls = 0;
    auto id = plat::addMessageSource([&] {
        // Posts on the first poll only, so the peek can succeed only if it polls before it looks.
        if (polls++ == 0) plat::postMessage(target.handle(), plat::WM_TIMER, 7);
    });
    plat::Message m;
    ASSERT_TRUE(plat::peekMessage(m, true));
    EXPECT_EQ(m.message, plat::WM_TIMER);
    plat::removeMessageSource(id);
    EXPECT_FALSE(plat::peekMessage(m, true));
    // Still one: the peek after removal no longer called the source.
    EXPECT_EQ(polls, 1);
}

}  // namespace
