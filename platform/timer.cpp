/*
 * Keeps the window timers in one list and makes a WM_TIMER message of the first due one when the
 * idle source is asked. The first successful setTimer registers that source, which then stays.
 */
#include "platform/timer.h"

#include <vector>

#include "platform/clock.h"
#include "platform/window.h"

namespace plat {
namespace {

struct Timer {
    WindowHandle window;
    WParam id;
    std::uint32_t period;
    TimerProc proc;
    std::uint32_t due;
};

struct Timers {
    std::vector<Timer> list;
    IdleSourceId source = 0;
};

Timers& timers() {
    static Timers t;
    return t;
}

bool isDue(const Timer& t, std::uint32_t now) {
    // The signed difference survives a wrap of the tick count: due at 0xFFFFFFF0 and now 0x10 give
    // 32, so the timer is due. This holds for periods below 2^31 ms.
    return static_cast<std::int32_t>(now - t.due) >= 0;
}

bool makeTimerMessage(Message& out, bool remove) {
    auto& list = timers().list;
    std::erase_if(list,
                  [](const Timer& t) { return MessageTarget::fromHandle(t.window) == nullptr; });
    std::uint32_t now = tickCount();
    for (Timer& t : list) {
        if (!isDue(t, now)) continue;
        out = Message{t.window, WM_TIMER, t.id, reinterpret_cast<LParam>(t.proc)};
        // Only taking the message starts the next period; a mere look leaves the timer due.
        // Counting from now means that missed periods are not made up.
        if (remove) t.due = now + t.period;
        return true;
    }
    return false;
}

}  // namespace

bool setTimer(WindowHandle window, WParam id, std::uint32_t periodMs, TimerProc proc) {
    if (MessageTarget::fromHandle(window) == nullptr) return false;
    Timers& t = timers();
    std::uint32_t due = tickCount() + periodMs;
    bool found = false;
    for (Timer& timer : t.list) {
        if (timer.window == window && timer.id == id) {
            timer = Timer{window, id, periodMs, proc, due};
            found = true;
        }
    }
    if (!found) t.list.push_back(Timer{window, id, periodMs, proc, due});
    if (t.source == 0) t.source = addIdleMessageSource(makeTimerMessage);
    return true;
}

bool killTimer(WindowHandle window, WParam id) {
    auto& list = timers().list;
    return std::erase_if(list, [&](const Timer& t) { return t.window == window && t.id == id; }) >
           0;
}

}  // namespace plat
