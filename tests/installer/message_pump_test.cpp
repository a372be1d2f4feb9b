/*
 * Checks that a wait on an event keeps handling window messages, and that texts posted with a
 * message can be taken once by its lParam. The tests post to a MessageRecorder or a short-lived
 * target and read the queue on their own thread. A text and its message have separate lives:
 * dropping the text leaves the message in the queue.
 */
#include "installer/message_pump.h"

#include <gtest/gtest.h>

#include <thread>

#include "installer/installer_messages.h"
#include "installer/posted_text.h"
#include "message_recorder.h"
#include "platform/clock.h"
#include "platform/event.h"

namespace {

TEST(WaitWithMessagesTest, TimesOutWhileMessagesKeepArriving) {
    MessageRecorder recorder;
    plat::Event never(true);
    std::atomic<bool> stop = false;
    // A message about every 2 ms would keep the wait from ending if each one restarted the 100 ms
    // timeout.
    std::thread poster([&] {
        while (!stop) {
            plat::postMessage(recorder.handle(), WM_NEXT_STEP, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const std::uint32_t start = plat::tickCount();
    EXPECT_EQ(WaitWithMessages(never, 100), 0);
    EXPECT_GE(plat::elapsed(start, plat::tickCount()), 100u);
    // Must come before the join, or the poster would loop forever.
    stop = true;
    poster.join();
    // Checked before Pump, so these records come from the wait itself.
    EXPECT_FALSE(recorder.records.empty());
    recorder.Pump();
}

TEST(WaitWithMessagesTest, ReturnsOneWhenTheEventIsSet) {
    plat::Event event(true);
    std::thread setter([&] { event.set(); });
    // The event may be set before or during the wait, and both must give 1. The minute is only an
    // upper limit.
    EXPECT_EQ(WaitWithMessages(event, 60000), 1);
    setter.join();
}

TEST(PostedTextTest, TheReceiverTakesItOnceAndDroppedTextsAreGone) {
    MessageRecorder recorder;
    PostTextMessage(recorder.handle(), WM_DOWNLOAD_STATUS, 0, "first");
    PostTextMessage(recorder.handle(), WM_DOWNLOAD_STATUS, 0, "second");
    plat::Message message{};
    ASSERT_TRUE(plat::peekMessage(message, true));
    EXPECT_EQ(TakePostedText(message.lParam), "first");
    EXPECT_EQ(TakePostedText(message.lParam), "");
    // The receiver goes away before the second arrives: its text is dropped with it.
    DropPostedTexts(recorder.handle());
    ASSERT_TRUE(plat::peekMessage(message, true));
    EXPECT_EQ(TakePostedText(message.lParam), "");
}

TEST(PostedTextTest, ATextForAWindowThatIsGoneIsDropped) {
    MessageRecorder receiver;
    plat::WindowHandle gone = 0;
    {
        // Gone without dropping its texts.
        plat::MessageTarget target;
        gone = target.handle();
    }
    PostTextMessage(gone, WM_UNZIP_ENTRY, 0, "lost");
    PostTextMessage(receiver.handle(), WM_UNZIP_ENTRY, 0, "kept");
    plat::Message lost{}, kept{};
    ASSERT_TRUE(plat::peekMessage(lost, true));
    ASSERT_TRUE(plat::peekMessage(kept, true));
    // Taken ahead of the lost text to show that dropping one leaves the other intact.
    EXPECT_EQ(TakePostedText(kept.lParam), "kept");
    EXPECT_EQ(TakePostedText(lost.lParam), "");
}

}  // namespace
