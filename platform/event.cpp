/*
 * Signals between threads with a flag guarded by a mutex and a condition variable.
 */
#include "platform/event.h"

#include <chrono>

namespace plat {

void Event::set() {
    {
        std::lock_guard lock(m_mutex);
        m_set = true;
    }
    m_changed.notify_all();
}

void Event::reset() {
    std::lock_guard lock(m_mutex);
    m_set = false;
}

bool Event::takeLocked() {
    if (!m_set) return false;
    if (!m_manualReset) m_set = false;
    return true;
}

bool Event::wait(std::uint32_t milliseconds) {
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_set; });
    // The lock is held again here, so of two waiters on an auto-reset event only one takes it.
    return takeLocked();
}

bool Event::isSet() const {
    std::lock_guard lock(m_mutex);
    return m_set;
}

}  // namespace plat
