/*
 * Shows that a lock name has one holder at a time, even among objects of one process, and is free
 * again after release.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

TEST(InstanceLock, ASecondLockFailsAndTheFirstStaysUntilReleased) {
    plat::InstanceLock first, second;
    // The process id keeps test runs side by side from sharing a lock.
    const std::string name = "corvantile-lock-test-" + std::to_string(::getpid());
    ASSERT_EQ(first.acquire(name), plat::InstanceLock::Result::Acquired);
    EXPECT_EQ(second.acquire(name), plat::InstanceLock::Result::AlreadyRunning);
    EXPECT_EQ(second.acquire(name), plat::InstanceLock::Result::AlreadyRunning);
    first.release();
    EXPECT_EQ(second.acquire(name), plat::InstanceLock::Result::Acquired);
    std::filesystem::remove(plat::InstanceLock::lockFile(name));
}

}  // namespace
