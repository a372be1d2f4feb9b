/*
 * Keeps the UI thread's messages flowing while it waits, by draining the queue between short waits
 * on the event.
 */
#include "installer/message_pump.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/event.h"
#include "platform/message_queue.h"

namespace {

// How long one wait lasts before the queue is looked at again.
constexpr std::uint32_t kSliceMs = 10;

}  // namespace

void PumpMessages() {
    plat::Message message{};
    while (plat::peekMessage(message, true)) plat::dispatchMessage(message);
}

int WaitWithMessages(plat::Event& event, std::uint32_t milliseconds) {
    const std::uint32_t start = plat::tickCount();
    for (;;) {
        PumpMessages();
        const std::uint32_t spent = plat::elapsed(start, plat::tickCount());
        // An event set during the last drain still counts as success. Returning here also keeps
        // the subtraction below from wrapping.
        if (spent >= milliseconds) return event.wait(0) ? 1 : 0;
        if (event.wait(std::min(kSliceMs, milliseconds - spent))) return 1;
    }
}
