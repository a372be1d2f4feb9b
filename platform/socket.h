#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/message_queue.h"

namespace plat {

// Events of the asynchronous notices, with the values the system's code was written against.
inline constexpr std::uint32_t FD_READ = 0x01;
inline constexpr std::uint32_t FD_CLOSE = 0x20;

// A notice's lParam: the event in the low word, an error number (0: none) in the high word.
inline constexpr std::uint32_t socketNoticeEvent(LParam lParam) {
    return static_cast<std::uint32_t>(lParam) & 0xFFFFu;
}
inline constexpr std::uint32_t socketNoticeError(LParam lParam) {
    return (static_cast<std::uint32_t>(lParam) >> 16) & 0xFFFFu;
}

enum class SocketError {
    None,
    WouldBlock,  // nothing can be moved now; try again later
    Other,
};

// One TCP connection (or one end of a local stream pair in tests). Sending never raises
// SIGPIPE, interrupted calls are retried, and a non-blocking call that cannot move bytes
// reports WouldBlock.
class Socket {
public:
    Socket() = default;
    ~Socket();
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // An IPv4 stream socket; invalid when the system refuses one.
    static Socket createTcp();
    // Two connected ends of a local stream, for tests.
    static bool createPair(Socket& first, Socket& second);

    bool valid() const { return m_fd >= 0; }
    // The value notices carry in wParam: never the same for two sockets of a run, so a
    // notice posted for a socket since closed is not taken for a later one.
    WParam id() const { return m_id; }

    // Connects to a dotted IPv4 address, waiting at most `timeoutMs`. A text that is not a
    // dotted address fails like an unreachable host.
    bool connect(std::string_view dottedAddress, std::uint16_t port, int timeoutMs = 10000);

    // Bytes sent or received (> 0); 0 when the peer has closed (receive) or nothing was taken
    // (send); -1 on failure, see lastError().
    std::ptrdiff_t send(const void* data, std::size_t size);
    std::ptrdiff_t receive(void* data, std::size_t size);
    SocketError lastError() const { return m_lastError; }
    int lastErrorNumber() const { return m_lastErrno; }

    // Waits until the socket can take more bytes; false after `timeoutMs` or on an error.
    bool waitWritable(int timeoutMs);

    bool setKeepAlive(bool on);
    bool setReceiveBufferSize(int bytes);
    bool setNonBlocking(bool on);

    // Registers `window` for notices `message` with the events given (FD_READ, FD_CLOSE) and
    // makes the socket non-blocking. One FD_READ is posted when data waits, and the next only
    // after a receive call; registering again announces data already waiting, and a close
    // already announced; FD_CLOSE is posted once after the peer has closed and every byte is
    // read. Events 0 cancels.
    bool selectAsync(WindowHandle window, std::uint32_t message, std::uint32_t events);
    // The next FD_READ is held back until the queue has once been found empty, so that what
    // the loop does between messages (frames, quits, signals) comes before more reading.
    // Registering again announces at once.
    void deferReadNotice();

    // Cancels notices and closes; false when nothing was open.
    bool close();

private:
    // The server side makes sockets from accepted handles and waits on them.
    friend class SocketListener;
    friend class SocketPoll;

    explicit Socket(int fd);
    std::ptrdiff_t finish(std::ptrdiff_t result);

    int m_fd = -1;
    WParam m_id = 0;
    SocketError m_lastError = SocketError::None;
    int m_lastErrno = 0;
};

}  // namespace plat
