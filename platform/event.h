#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace plat {

// A signal between threads. A manual-reset event stays set for every waiter until reset; an
// auto-reset event is taken by the one wait that sees it.
class Event {
public:
    explicit Event(bool manualReset) : m_manualReset(manualReset) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void set();
    void reset();
    // True when the event was set within the time (0 polls).
    bool wait(std::uint32_t milliseconds);
    bool isSet() const;

private:
    bool takeLocked();

    const bool m_manualReset;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

}  // namespace plat
