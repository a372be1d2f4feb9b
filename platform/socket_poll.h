#pragma once
#include <cstddef>
#include <vector>

#include "platform/socket.h"
#include "platform/socket_listener.h"

namespace plat {

// Waits until one of many sockets is ready. Entries are added for one wait and are answered by
// the index add() returned.
class SocketPoll {
public:
    static constexpr unsigned kReadable = 1;
    static constexpr unsigned kWritable = 2;

    // `events`: kReadable, kWritable or both.
    std::size_t add(const Socket& socket, unsigned events);
    // Readable when a connection waits to be accepted.
    std::size_t add(const SocketListener& listener);
    void clear();
    std::size_t size() const { return m_entries.size(); }

    // Waits at most `timeoutMs` (-1: without limit). The number of ready entries; 0 after the
    // time limit or when a signal came; -1 on an error.
    int wait(int timeoutMs);

    // A closed or failed socket counts as readable, so that its next receive reports it.
    bool readable(std::size_t index) const;
    bool writable(std::size_t index) const;

private:
    struct Entry {
        int fd;
        short events;
        short revents;
    };
    std::size_t addHandle(int fd, unsigned events);

    std::vector<Entry> m_entries;
};

}  // namespace plat
