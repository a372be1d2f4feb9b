#pragma once
#include <cstdint>

namespace plat {
class Event;
}

// Dispatches every message waiting in the UI thread's queue.
void PumpMessages();

// Waits for the event while the UI thread's messages keep being dispatched: 1 when the event
// is set, 0 when the time runs out.
int WaitWithMessages(plat::Event& event, std::uint32_t milliseconds);
