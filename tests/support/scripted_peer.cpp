/*
 * Plays the server side of a TCP conversation from a script. One thread runs Serve, which polls
 * the listening socket and the live connections, and ReadFrom cuts the incoming bytes into
 * packets, records them and sends the scripted replies. Test threads read the records or wait on
 * m_changed for them to grow. m_mutex guards the connections, packets, script and stop flag, and
 * is released before sending or running a callback. A connection's index is its place in
 * m_connections, where entries are never removed.
 */
#include "scripted_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

// The lowest byte comes first: 0x12345678 becomes 78 56 34 12.
Bytes LittleEndian32(std::uint32_t value) {
    return Bytes{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

Bytes FramePacket(std::uint32_t id, const Bytes& body) {
    // The length counts the 16-byte header as well, so a body of 3 bytes gives 19.
    Bytes out = LittleEndian32(static_cast<std::uint32_t>(16 + body.size()));
    Bytes idBytes = LittleEndian32(id);
    out.insert(out.end(), idBytes.begin(), idBytes.end());
    // Fills bytes 8 to 15, the two unused header words, with zeros.
    out.resize(16, 0);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

namespace {

std::uint32_t ReadLittleEndian32(const std::uint8_t* b) {
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// Repeats after short writes until everything is out. A failed send ends it silently, so callers
// don't learn that the client has gone.
void SendAll(int fd, const Bytes& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // test process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

ScriptedPeer::ScriptedPeer() {
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads the choice back below.
    address.sin_port = 0;
    if (m_listenFd < 0 ||
        ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 8) != 0 || ::pipe(m_wakeFds) != 0) {
        throw std::runtime_error("scripted peer cannot listen");
    }
    socklen_t length = sizeof address;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Started last, because Serve needs the listening socket and the wake pipe.
    m_thread = std::thread([this] { Serve(); });
}

ScriptedPeer::~ScriptedPeer() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    // A byte in the pipe ends a poll that is already waiting, so the stop takes effect without
    // running out its timeout.
    char wake = 0;
    (void)!::write(m_wakeFds[1], &wake, 1);
    // The threads are joined before the descriptors are closed, so none of them can touch a closed
    // or reused descriptor.
    m_thread.join();
    for (std::thread& flood : m_floods) flood.join();
    for (Connection& c : m_connections) {
        if (c.fd >= 0) ::close(c.fd);
    }
    ::close(m_listenFd);
    ::close(m_wakeFds[0]);
    ::close(m_wakeFds[1]);
}

void ScriptedPeer::OnPacket(std::uint32_t id, Reply reply) {
    std::lock_guard lock(m_mutex);
    m_replies[id] = std::move(reply);
}

void ScriptedPeer::OnConnect(std::function<Bytes(int)> greeting) {
    std::lock_guard lock(m_mutex);
    m_greeting = std::move(greeting);
}

void ScriptedPeer::Serve() {
    for (;;) {
        // Slots 0 and 1 are fixed; connections follow from slot 2, and indexes maps slot i to
        // connection indexes[i - 2].
        std::vector<pollfd> fds{{m_wakeFds[0], POLLIN, 0}, {m_listenFd, POLLIN, 0}};
        std::vector<int> indexes;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) return;
            for (int i = 0; i < static_cast<int>(m_connections.size()); ++i) {
                // A socket at end of file stays readable, so polling a hung-up connection would
                // make this loop spin.
                if (m_connections[i].fd >= 0 && !m_connections[i].hungUp) {
                    fds.push_back(pollfd{m_connections[i].fd, POLLIN, 0});
                    indexes.push_back(i);
                }
            }
        }
        // The 100 ms limit also brings the loop back to rebuild the list after another thread has
        // changed a connection.
        if (::poll(fds.data(), fds.size(), 100) < 0 && errno != EINTR) return;
        if (fds[0].revents != 0) return;
        if (fds[1].revents != 0) {
            int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                std::function<Bytes(int)> greeting;
                int index;
                {
                    std::lock_guard lock(m_mutex);
                    index = static_cast<int>(m_connections.size());
                    m_connections.push_back(Connection{fd, {}});
                    greeting = m_greeting;
                }
                // The greeting runs without the lock, so it may call methods such as Packets,
                // which take the same non-recursive mutex.
                if (greeting) SendAll(fd, greeting(index));
                m_changed.notify_all();
            }
        }
        for (std::size_t i = 2; i < fds.size(); ++i) {
            if (fds[i].revents != 0) ReadFrom(indexes[i - 2]);
        }
    }
}

void ScriptedPeer::ReadFrom(int index) {
    std::uint8_t buffer[4096];
    int fd;
    {
        std::lock_guard lock(m_mutex);
        fd = m_connections[index].fd;
    }
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) return;
    std::vector<std::pair<Reply, Packet>> toAnswer;
    {
        std::lock_guard lock(m_mutex);
        Connection& c = m_connections[index];
        // Zero means the client closed its side, negative a failed read; both mark the connection
        // as hung up.
        if (n <= 0) {
            c.hungUp = true;
        } else {
            c.received.insert(c.received.end(), buffer, buffer + n);
            // One read may hold several packets or part of one. With 40 bytes waiting and lengths
            // 19 and 24, the first packet is taken and the remaining 21 bytes wait for more. The
            // bytes stay in received, since RawBytes returns them; parsed only moves forward.
            while (c.received.size() - c.parsed >= 16) {
                const std::uint8_t* at = c.received.data() + c.parsed;
                std::uint32_t total = ReadLittleEndian32(at);
                // A length below the header size stops the parsing too, as advancing by 0 would
                // loop forever.
                if (total < 16 || c.received.size() - c.parsed < total) break;
                Packet p{index, ReadLittleEndian32(at + 4), Bytes(at + 16, at + total)};
                c.parsed += total;
                m_packets.push_back(p);
                if (auto it = m_replies.find(p.id); it != m_replies.end()) {
                    // The reply is copied, so a later OnPacket cannot change it while it runs
                    // outside the lock.
                    toAnswer.emplace_back(it->second, p);
                }
            }
        }
    }
    for (auto& [reply, packet] : toAnswer) SendAll(fd, reply(packet));
    m_changed.notify_all();
}

// The predicate is called with m_mutex held, so it must read the members directly and not through
// the locking accessors. The result is false if the condition still fails at the time limit.
template <class Pred>
bool ScriptedPeer::WaitUntil(int timeoutMs, Pred pred) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), pred);
}

bool ScriptedPeer::WaitForConnections(int count, int timeoutMs) {
    return WaitUntil(timeoutMs, [&] { return static_cast<int>(m_connections.size()) >= count; });
}

bool ScriptedPeer::WaitForPackets(std::size_t count, int timeoutMs) {
    return WaitUntil(timeoutMs, [&] { return m_packets.size() >= count; });
}

bool ScriptedPeer::WaitForHangUp(int connection, int timeoutMs) {
    return WaitUntil(timeoutMs, [&] {
        return connection < static_cast<int>(m_connections.size()) &&
               m_connections[connection].hungUp;
    });
}

std::vector<ScriptedPeer::Packet> ScriptedPeer::Packets() const {
    std::lock_guard lock(m_mutex);
    return m_packets;
}

// An index not yet accepted gives an empty result, the same as a connection that has sent nothing.
Bytes ScriptedPeer::RawBytes(int connection) const {
    std::lock_guard lock(m_mutex);
    if (connection >= static_cast<int>(m_connections.size())) return {};
    return m_connections[connection].received;
}

int ScriptedPeer::Connections() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_connections.size());
}

void ScriptedPeer::Send(int connection, const Bytes& bytes) {
    int fd = -1;
    {
        std::lock_guard lock(m_mutex);
        if (connection < static_cast<int>(m_connections.size())) fd = m_connections[connection].fd;
    }
    if (fd >= 0) SendAll(fd, bytes);
}

// Shuts the socket down but keeps the descriptor open for the destructor to close. The serving
// thread then reads end of file and marks the connection as hung up.
void ScriptedPeer::CloseConnection(int connection) {
    std::lock_guard lock(m_mutex);
    if (connection < static_cast<int>(m_connections.size())) {
        ::shutdown(m_connections[connection].fd, SHUT_RDWR);
    }
}

void ScriptedPeer::ResetConnection(int connection) {
    std::lock_guard lock(m_mutex);
    if (connection >= static_cast<int>(m_connections.size())) return;
    Connection& c = m_connections[connection];
    if (c.fd < 0) return;
    // Lingering for zero seconds makes close discard unsent data and send a reset.
    linger reset{1, 0};
    ::setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(c.fd);
    // The system may reuse the number, so -1 keeps Serve, Send and the destructor away from it.
    c.fd = -1;
    c.hungUp = true;
}

void ScriptedPeer::Flood(int connection, Bytes bytes) {
    m_floods.emplace_back(
        [this, connection, bytes = std::move(bytes)] { FloodLoop(connection, bytes); });
}

void ScriptedPeer::FloodLoop(int connection, const Bytes& bytes) {
    std::size_t at = 0;
    for (;;) {
        int fd = -1;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) return;
            if (connection < static_cast<int>(m_connections.size())) {
                fd = m_connections[connection].fd;
            }
        }
        if (fd < 0) return;
        // Waits in short steps so that the end of the peer is seen while the client reads
        // nothing.
        pollfd writable{fd, POLLOUT, 0};
        // A timeout goes back to the top, where m_stop is checked again.
        if (::poll(&writable, 1, 50) <= 0) continue;
        ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // Empty bytes end here as well, since sending nothing returns 0, before the modulo below
        // could divide by zero.
        if (n <= 0) return;
        // A short write resumes mid-pattern: with 10 bytes, 7 sent moves to 7, and the next 3 wrap
        // to 0.
        at = (at + static_cast<std::size_t>(n)) % bytes.size();
    }
}
