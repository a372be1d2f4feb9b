#pragma once
#include <cstdint>

#include "platform/socket.h"

namespace plat {

// A listening TCP socket on the loopback address, for local servers. It never blocks: accept
// hands out a connection only when one waits.
class SocketListener {
public:
    SocketListener() = default;
    ~SocketListener();
    SocketListener(SocketListener&& other) noexcept;
    SocketListener& operator=(SocketListener&& other) noexcept;
    SocketListener(const SocketListener&) = delete;
    SocketListener& operator=(const SocketListener&) = delete;

    // Listens on 127.0.0.1 at `port`; 0 lets the system choose a free port (see port()).
    bool listenLoopback(std::uint16_t port, int backlog = 64);

    bool valid() const { return m_fd >= 0; }
    // The port actually bound; 0 when not listening.
    std::uint16_t port() const { return m_port; }
    int lastErrorNumber() const { return m_lastErrno; }

    // The next waiting connection, non-blocking; an invalid socket when none waits or the
    // system refused it (lastErrorNumber() says why).
    Socket accept();

    bool close();

private:
    friend class SocketPoll;

    int m_fd = -1;
    std::uint16_t m_port = 0;
    int m_lastErrno = 0;
};

}  // namespace plat
