/*
 * Checks when a wait on an event succeeds, whether it uses up the signal, and that it wakes for
 * another thread.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(EventTest, AManualEventStaysSetUntilReset) {
    plat::Event event(true);
    EXPECT_FALSE(event.wait(0));
    event.set();
    EXPECT_TRUE(event.wait(0));
    EXPECT_TRUE(event.wait(0));
    EXPECT_TRUE(event.isSet());
    event.reset();
    EXPECT_FALSE(event.wait(1));
}

TEST(EventTest, AnAutoEventIsTakenByOneWait) {
    plat::Event event(false);
    event.set();
    EXPECT_TRUE(event.wait(0));
    EXPECT_FALSE(event.wait(0));
}

TEST(EventTest, AWaitEndsWhenAnotherThreadSetsIt) {
    plat::Event event(true);
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        event.set();
    });
    // The long limit only bounds a failure: the wait returns once the event is set, after about 5
    // ms.
    EXPECT_TRUE(event.wait(60000));
    setter.join();
}

}  // namespace
