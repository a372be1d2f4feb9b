/*
 * Wraps stream sockets and turns their readiness into window messages. selectAsync puts a socket
 * in a shared list; a message source then polls the list and posts read and close notices, and an
 * idle source hands out read notices that deferReadNotice has held back. After a read notice the
 * socket stays quiet until receive arms it again, so a handler has to call receive to hear of more
 * data. System call results in send and receive pass through finish, which records the error for
 * the caller.
 */
#include "platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace plat {
namespace {

// A held-back FD_READ: waiting for the queue to be found empty, then due on the next ask.
enum class ReadDeferral { None, Waiting, Due };

// One socket registered for notices. Touched on the UI thread only.
struct Registration {
    int fd;
    WParam id;
    WindowHandle window;
    std::uint32_t message;
    std::uint32_t events;
    // True while a read notice may be posted. Posting clears it and receive sets it, so one burst
    // of data does not flood the queue.
    bool readArmed;
    // An ended stream stays readable and would be reported on every poll; this limits it to one
    // close notice per registration.
    bool closePosted;
    ReadDeferral readDeferral;
};

struct Notifier {
    std::vector<Registration> registrations;
    MessageSourceId source = 0;
    IdleSourceId idleSource = 0;
};

Notifier& notifier() {
    static Notifier n;
    return n;
}

Registration* findRegistration(int fd) {
    for (Registration& r : notifier().registrations) {
        if (r.fd == fd) return &r;
    }
    return nullptr;
}

Message notice(const Registration& r, std::uint32_t event, int error) {
    // The event goes in the low 16 bits and the error in the high 16: event 1 with error 104 gives
    // 0x00680001.
    LParam lParam = static_cast<LParam>(event | (static_cast<std::uint32_t>(error & 0xFFFF) << 16));
    return Message{r.window, r.message, r.id, lParam};
}

void postNotice(const Registration& r, std::uint32_t event, int error) {
    Message m = notice(r, event, error);
    postMessage(m.window, m.message, m.wParam, m.lParam);
}

// Asked only while the queue is empty: the first ask lets the loop have its turn, the next
// one hands out the held-back notice.
bool makeDeferredReadNotice(Message& out, bool remove) {
    for (Registration& r : notifier().registrations) {
        if (r.readDeferral == ReadDeferral::Waiting) {
            r.readDeferral = ReadDeferral::Due;
        } else if (r.readDeferral == ReadDeferral::Due) {
            // The socket is not looked at here, so the receive that answers this notice may find
            // nothing and report WouldBlock.
            out = notice(r, FD_READ, 0);
            // When the caller only peeks, the state stays Due and the same notice is offered
            // again.
            if (remove) {
                r.readDeferral = ReadDeferral::None;
                r.readArmed = false;
            }
            return true;
        }
    }
    return false;
}

// Looks at each registered socket without taking bytes and posts what the rules allow.
void pollRegistrations() {
    auto& regs = notifier().registrations;
    if (regs.empty()) return;
    std::vector<pollfd> fds;
    fds.reserve(regs.size());
    for (const Registration& r : regs) fds.push_back(pollfd{r.fd, POLLIN, 0});
    int ready;
    do {
        ready = ::poll(fds.data(), fds.size(), 0);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return;
    // fds[i] and regs[i] belong together only while the list is unchanged, so nothing in this loop
    // may add or remove registrations.
    for (std::size_t i = 0; i < fds.size(); ++i) {
        if (fds[i].revents == 0) continue;
        Registration& r = regs[i];
        char byte;
        std::ptrdiff_t n;
        do {
            // poll alone does not tell data from an ended stream or an error. Peeking one byte
            // does, and leaves it for receive.
            n = ::recv(r.fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n > 0) {
            if ((r.events & FD_READ) != 0 && r.readArmed && r.readDeferral == ReadDeferral::None) {
                r.readArmed = false;
                postNotice(r, FD_READ, 0);
            }
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            // Reached only when the peek finds no bytes, so data still buffered at a disconnect is
            // read before the close is announced.
            if ((r.events & FD_CLOSE) != 0 && !r.closePosted) {
                r.closePosted = true;
                postNotice(r, FD_CLOSE, n == 0 ? 0 : errno);
            }
        }
    }
}

void unregister(int fd) {
    auto& n = notifier();
    std::erase_if(n.registrations, [fd](const Registration& r) { return r.fd == fd; });
    // The sources exist only while something is registered; selectAsync adds both again when
    // needed.
    if (n.registrations.empty() && n.source != 0) {
        removeMessageSource(n.source);
        removeIdleMessageSource(n.idleSource);
        n.source = 0;
        n.idleSource = 0;
    }
}

// A signal restarts the poll with only the time that is left: a limit of 1000 interrupted after
// 300 goes on with 700.
bool waitFor(int fd, short events, int timeoutMs) {
    std::uint32_t start = tickCount();
    for (;;) {
        std::uint32_t spent = elapsed(start, tickCount());
        int left = spent >= static_cast<std::uint32_t>(timeoutMs)
                       ? 0
                       : timeoutMs - static_cast<int>(spent);
        pollfd p{fd, events, 0};
        int r = ::poll(&p, 1, left);
        // An error or hang-up also counts as ready, so the caller's next call on the socket finds
        // out the cause.
        if (r > 0) return (p.revents & (events | POLLERR | POLLHUP)) != 0;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

}  // namespace

Socket::Socket(int fd) : m_fd(fd) {
    static std::atomic<WParam> nextId{1};
    // Descriptor numbers are reused by the system, these ids count upwards. A notice still queued
    // for a closed socket therefore does not match a newer one that got the same descriptor.
    if (m_fd >= 0) m_id = nextId++;
}

Socket::~Socket() {
    close();
}

// Registrations are found by descriptor, so they survive the move and need no update.
Socket::Socket(Socket&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_id(std::exchange(other.m_id, 0)),
      m_lastError(other.m_lastError),
      m_lastErrno(other.m_lastErrno) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_id = std::exchange(other.m_id, 0);
        m_lastError = other.m_lastError;
        m_lastErrno = other.m_lastErrno;
    }
    return *this;
}

Socket Socket::createTcp() {
    return Socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP));
}

bool Socket::createPair(Socket& first, Socket& second) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return false;
    first = Socket(fds[0]);
    second = Socket(fds[1]);
    return true;
}

// Reads errno, so no other system call may come between the failing one and this. Zero counts as
// success, which is how receive reports the end of the stream.
std::ptrdiff_t Socket::finish(std::ptrdiff_t result) {
    if (result >= 0) {
        m_lastError = SocketError::None;
        m_lastErrno = 0;
        return result;
    }
    m_lastErrno = errno;
    m_lastError =
        (errno == EAGAIN || errno == EWOULDBLOCK) ? SocketError::WouldBlock : SocketError::Other;
    return -1;
}

bool Socket::connect(std::string_view dottedAddress, std::uint16_t port, int timeoutMs) {
    if (!valid()) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, std::string(dottedAddress).c_str(), &address.sin_addr) != 1) {
        m_lastError = SocketError::Other;
        m_lastErrno = EINVAL;
        return false;
    }
    // Connect without blocking so that an unreachable host costs at most the time limit.
    int flags = ::fcntl(m_fd, F_GETFL);
    ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
    int r = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    bool connected = r == 0;
    // A connect interrupted by a signal carries on in the background, so it is waited for like one
    // in progress.
    if (!connected && (errno == EINPROGRESS || errno == EINTR)) {
        // Becoming writable only means the attempt has ended; SO_ERROR tells whether it succeeded,
        // and errno carries that result to the shared code below.
        if (waitFor(m_fd, POLLOUT, timeoutMs)) {
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length);
            connected = error == 0;
            errno = error;
        } else {
            errno = ETIMEDOUT;
        }
    }
    m_lastErrno = connected ? 0 : errno;
    m_lastError = connected ? SocketError::None : SocketError::Other;
    ::fcntl(m_fd, F_SETFL, flags);
    return connected;
}

std::ptrdiff_t Socket::send(const void* data, std::size_t size) {
    if (!valid()) {
        errno = EBADF;
        return finish(-1);
    }
    std::ptrdiff_t n;
    do {
        // With MSG_NOSIGNAL a vanished peer gives an EPIPE error instead of a SIGPIPE that would
        // end the process. Fewer bytes than asked may be taken, and the caller has to send the
        // rest.
        n = ::send(m_fd, data, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return finish(n);
}

std::ptrdiff_t Socket::receive(void* data, std::size_t size) {
    if (!valid()) {
        errno = EBADF;
        return finish(-1);
    }
    // Armed whatever the read returns, so bytes left behind by a small buffer bring another notice
    // at the next poll.
    if (Registration* r = findRegistration(m_fd)) r->readArmed = true;
    std::ptrdiff_t n;
    do {
        n = ::recv(m_fd, data, size, 0);
    } while (n < 0 && errno == EINTR);
    return finish(n);
}

bool Socket::waitWritable(int timeoutMs) {
    return valid() && waitFor(m_fd, POLLOUT, timeoutMs);
}

bool Socket::setKeepAlive(bool on) {
    int value = on ? 1 : 0;
    return valid() && ::setsockopt(m_fd, SOL_SOCKET, SO_KEEPALIVE, &value, sizeof value) == 0;
}

bool Socket::setReceiveBufferSize(int bytes) {
    return valid() && ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 0;
}

bool Socket::setNonBlocking(bool on) {
    if (!valid()) return false;
    int flags = ::fcntl(m_fd, F_GETFL);
    if (flags < 0) return false;
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return ::fcntl(m_fd, F_SETFL, flags) == 0;
}

bool Socket::selectAsync(WindowHandle window, std::uint32_t message, std::uint32_t events) {
    if (!valid()) return false;
    // Either zero cancels the notices, but the socket stays non-blocking.
    if (events == 0 || message == 0) {
        unregister(m_fd);
        return true;
    }
    if (!setNonBlocking(true)) return false;
    Notifier& n = notifier();
    Registration* r = findRegistration(m_fd);
    if (r == nullptr) {
        n.registrations.push_back(
            Registration{m_fd, m_id, window, message, events, true, false, ReadDeferral::None});
    } else {
        // Registering again starts afresh: data already waiting is announced again and a held-back
        // notice is dropped.
        r->window = window;
        r->message = message;
        r->events = events;
        r->readArmed = true;
        r->closePosted = false;
        r->readDeferral = ReadDeferral::None;
    }
    if (n.source == 0) {
        n.source = addMessageSource(pollRegistrations);
        n.idleSource = addIdleMessageSource(makeDeferredReadNotice);
    }
    return true;
}

void Socket::deferReadNotice() {
    // While this is set, pollRegistrations posts no read notice for the socket, so the held-back
    // one is not doubled.
    if (Registration* r = findRegistration(m_fd)) r->readDeferral = ReadDeferral::Waiting;
}

bool Socket::close() {
    if (!valid()) return false;
    // Unregistering comes first, because once closed the number may be given to another socket,
    // which the old entry would then watch.
    unregister(m_fd);
    ::close(m_fd);
    m_fd = -1;
    m_id = 0;
    return true;
}

}  // namespace plat
