/*
 * Collects descriptors with the readiness wanted for each, polls them together and keeps the
 * answers for lookup by index. wait builds the pollfd array in the order of m_entries and copies
 * the results back the same way, so an index from add holds until clear.
 */
#include "platform/socket_poll.h"

#include <poll.h>

#include <cerrno>

namespace plat {

std::size_t SocketPoll::addHandle(int fd, unsigned events) {
    short wanted = 0;
    if ((events & kReadable) != 0) wanted |= POLLIN;
    if ((events & kWritable) != 0) wanted |= POLLOUT;
    m_entries.push_back(Entry{fd, wanted, 0});
    return m_entries.size() - 1;
}

std::size_t SocketPoll::add(const Socket& socket, unsigned events) {
    return addHandle(socket.m_fd, events);
}

std::size_t SocketPoll::add(const SocketListener& listener) {
    return addHandle(listener.m_fd, kReadable);
}

void SocketPoll::clear() {
    m_entries.clear();
}

int SocketPoll::wait(int timeoutMs) {
    std::vector<pollfd> fds;
    fds.reserve(m_entries.size());
    // A closed socket (handle -1) is skipped by poll and never reported ready.
    for (const Entry& e : m_entries) fds.push_back(pollfd{e.fd, e.events, 0});
    int ready = ::poll(fds.data(), fds.size(), timeoutMs);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // A timeout or an error zeroes the flags, so no answer is left over from an earlier wait.
        m_entries[i].revents = ready > 0 ? fds[i].revents : 0;
    }
    if (ready < 0) return errno == EINTR ? 0 : -1;
    return ready;
}

// poll sets the hang-up and error flags unasked, so an entry added as kWritable alone can be
// readable too.
bool SocketPoll::readable(std::size_t index) const {
    return index < m_entries.size() &&
           (m_entries[index].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool SocketPoll::writable(std::size_t index) const {
    return index < m_entries.size() && (m_entries[index].revents & (POLLOUT | POLLERR)) != 0;
}

}  // namespace plat
