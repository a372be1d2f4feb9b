#pragma once
#include <cstdint>

#include "platform/message_queue.h"

namespace plat {

// Window timers. A due timer makes one WM_TIMER (wParam the id) whenever the queue is empty,
// so timers also fire inside modal loops; the next one is due a period after it was taken.
// With a procedure, dispatching the message calls the procedure instead of the window.
// Setting an id again restarts it with the new period. Timers of a window that is gone die.
bool setTimer(WindowHandle window, WParam id, std::uint32_t periodMs, TimerProc proc = nullptr);
bool killTimer(WindowHandle window, WParam id);

}  // namespace plat
