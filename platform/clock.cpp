/*
 * Gives a 32-bit millisecond count from a steady clock, or from a replacement function that
 * ScopedClockOverride installs and takes away again.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>
#include <utility>

namespace plat {
namespace {

const auto processStart = std::chrono::steady_clock::now();

// A local static is built on first use, so it is ready even for calls made while the program
// starts.
std::function<std::uint32_t()>& clockOverride() {
    static std::function<std::uint32_t()> clock;
    return clock;
}

}  // namespace

std::uint32_t tickCount() {
    if (clockOverride()) return clockOverride()();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - processStart);
    return static_cast<std::uint32_t>(ms.count());
}

void sleepMs(std::uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ScopedClockOverride::ScopedClockOverride(std::function<std::uint32_t()> clock)
    : m_previous(std::exchange(clockOverride(), std::move(clock))) {}

// Overrides nest: the previous clock comes back correctly when the latest override ends first.
ScopedClockOverride::~ScopedClockOverride() {
    clockOverride() = std::move(m_previous);
}

}  // namespace plat
