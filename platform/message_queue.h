#pragma once
#include <cstdint>
#include <functional>

namespace plat {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
// Names a message target while it lives; 0 is no target.
using WindowHandle = std::uint32_t;

struct Message {
    WindowHandle window = 0;
    std::uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

// Message numbers keep the values the system's code was written against.
inline constexpr std::uint32_t WM_NULL = 0x0000;
inline constexpr std::uint32_t WM_CREATE = 0x0001;
inline constexpr std::uint32_t WM_DESTROY = 0x0002;
inline constexpr std::uint32_t WM_MOVE = 0x0003;
inline constexpr std::uint32_t WM_SIZE = 0x0005;
inline constexpr std::uint32_t WM_ACTIVATE = 0x0006;
inline constexpr std::uint32_t WM_SETFOCUS = 0x0007;
inline constexpr std::uint32_t WM_KILLFOCUS = 0x0008;
inline constexpr std::uint32_t WM_PAINT = 0x000F;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_QUIT = 0x0012;
inline constexpr std::uint32_t WM_ACTIVATEAPP = 0x001C;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr std::uint32_t WM_INITDIALOG = 0x0110;
inline constexpr std::uint32_t WM_COMMAND = 0x0111;
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uint32_t WM_TIMER = 0x0113;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
inline constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
inline constexpr std::uint32_t WM_MBUTTONDBLCLK = 0x0209;
inline constexpr std::uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr std::uint32_t WM_CAPTURECHANGED = 0x0215;
inline constexpr std::uint32_t WM_USER = 0x0400;
inline constexpr std::uint32_t WM_APP = 0x8000;

// wParam of WM_SYSCOMMAND.
inline constexpr WParam SC_MINIMIZE = 0xF020;
inline constexpr WParam SC_RESTORE = 0xF120;

// Looks at the next message; with `remove` it is taken off the queue. Message sources are
// polled first, so input, due timers and socket notices appear here.
bool peekMessage(Message& out, bool remove);
// Waits for the next message and removes it; false once WM_QUIT is taken.
bool getMessage(Message& out);
// Hands the message to its target; a message for a target that is gone is dropped. A timer
// message that carries a timer procedure in lParam calls that procedure instead.
LResult dispatchMessage(const Message& message);
// Hands a message straight to its target's window procedure, without the queue.
LResult sendMessage(WindowHandle window, std::uint32_t message, WParam wParam = 0,
                    LParam lParam = 0);

// Called for WM_TIMER messages of timers set with a procedure: window, WM_TIMER, timer id,
// tick count.
using TimerProc = void (*)(WindowHandle window, std::uint32_t message, WParam id,
                           std::uint32_t time);
// Appends a message to the UI thread's queue. Safe from any thread.
void postMessage(WindowHandle window, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
// Whether a posted message not yet taken matches.
bool isMessageQueued(const std::function<bool(const Message&)>& matches);
// WM_QUIT (wParam the exit code) is taken once every message posted before it is gone.
void postQuitMessage(int exitCode);
// Clears the queue and any pending quit: for tests that run several loops in one process.
void resetMessageQueue();

// A source of messages (input, timers, sockets), polled inside peek and get on the UI thread;
// it posts what it finds.
using MessageSourceId = int;
MessageSourceId addMessageSource(std::function<void()> poll);
void removeMessageSource(MessageSourceId id);

// A source asked only while the queue is empty, for messages that are made on demand rather
// than posted (paint, timers): it fills `out` when it has one, and with `remove` takes it.
using IdleSourceId = int;
IdleSourceId addIdleMessageSource(std::function<bool(Message& out, bool remove)> make);
void removeIdleMessageSource(IdleSourceId id);

}  // namespace plat
