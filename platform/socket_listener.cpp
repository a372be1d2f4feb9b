/*
 * Owns one listening descriptor on the loopback address and turns waiting connections into Socket
 * objects. listenLoopback builds the descriptor in a local variable and stores it only after bind,
 * listen and getsockname have all succeeded, so the object is either listening or empty with port
 * 0. accept hands out connections until close, which the destructor and the move assignment also
 * call.
 */
#include "platform/socket_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace plat {

SocketListener::~SocketListener() {
    close();
}

SocketListener::SocketListener(SocketListener&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_port(std::exchange(other.m_port, 0)),
      m_lastErrno(other.m_lastErrno) {}

SocketListener& SocketListener::operator=(SocketListener&& other) noexcept {
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_port = std::exchange(other.m_port, 0);
        m_lastErrno = other.m_lastErrno;
    }
    return *this;
}

bool SocketListener::listenLoopback(std::uint16_t port, int backlog) {
    close();
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (fd < 0) {
        m_lastErrno = errno;
        return false;
    }
    // A server started again right after its last run must get its port back at once.
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // getsockname writes the bound address back, so a request for port 0 ends with the port the
    // system chose.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Saved before the descriptor is closed, since that call may change errno.
        m_lastErrno = errno;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_port = ntohs(address.sin_port);
    m_lastErrno = 0;
    return true;
}

Socket SocketListener::accept() {
    if (!valid()) {
        m_lastErrno = EBADF;
        return Socket();
    }
    int fd;
    do {
        fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    // When no connection waits, fd is -1 here and becomes the invalid socket returned below.
    m_lastErrno = fd < 0 ? errno : 0;
    return Socket(fd);
}

bool SocketListener::close() {
    if (!valid()) return false;
    ::close(m_fd);
    m_fd = -1;
    m_port = 0;
    return true;
}

}  // namespace plat
