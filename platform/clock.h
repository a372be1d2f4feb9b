#pragma once
#include <cstdint>
#include <functional>

namespace plat {

// Milliseconds since the process started, wrapping after about 49.7 days like the clock the
// system's code was written against.
std::uint32_t tickCount();

// Milliseconds from `since` to `now`, correct across the clock's wrap.
inline std::uint32_t elapsed(std::uint32_t since, std::uint32_t now) {
    return now - since;
}

// Sleeps the calling thread (real time, whatever the clock override says).
void sleepMs(std::uint32_t ms);

// Replaces the clock while it lives: tests step time by hand.
class ScopedClockOverride {
public:
    explicit ScopedClockOverride(std::function<std::uint32_t()> clock);
    ~ScopedClockOverride();
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;

private:
    std::function<std::uint32_t()> m_previous;
};

}  // namespace plat
