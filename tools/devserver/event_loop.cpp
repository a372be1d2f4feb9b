/*
 * Serves the listening ports and the open connections from one thread, round after round, until a
 * stop is asked for or the wait fails. A round runs the ticker, lists the sockets, waits, reads
 * and sends for the connections in order, drops the ended ones and then accepts new ones. The poll
 * list holds the wake socket, then m_links, then m_ports, and results are read back by position,
 * so a list must keep its order until its results have been read.
 */
#include "devserver/event_loop.h"

#include <utility>

#include "devserver/server_log.h"
#include "platform/socket_poll.h"

EventLoop::EventLoop() {
    // A byte on this pair wakes the wait when a stop is asked for.
    if (plat::Socket::createPair(m_wakeReader, m_wakeWriter)) {
        m_wakeReader.setNonBlocking(true);
        m_wakeWriter.setNonBlocking(true);
    }
}

// The name is kept as a pointer, so its text must outlive the loop.
void EventLoop::AddPort(const char* name, plat::SocketListener listener, ConnectionFactory make) {
    m_ports.push_back(Port{name, std::move(listener), std::move(make)});
}

// The flag is set before the byte goes out, so the woken loop finds it set. Nothing resets it, so
// a later Run() skips the loop.
void EventLoop::RequestStop() {
    m_stop = true;
    const char byte = 0;
    m_wakeWriter.send(&byte, 1);
}

bool EventLoop::Run() {
    plat::SocketPoll poll;
    bool failed = false;
    while (!m_stop) {
        // Before the sockets are listed: what the ticker sends goes out in this round.
        const int timeout = m_tick ? m_tick() : -1;
        poll.clear();
        const std::size_t wake = poll.add(m_wakeReader, plat::SocketPoll::kReadable);
        for (const Link& link : m_links) {
            // An ending connection is no longer read but is still added, so that link i stays at
            // poll position 1 + i.
            unsigned events = link.connection->Ending() ? 0 : plat::SocketPoll::kReadable;
            if (!link.connection->Outbox().empty()) events |= plat::SocketPoll::kWritable;
            poll.add(link.socket, events);
        }
        const std::size_t firstPort = poll.size();
        const bool full = m_links.size() >= kMaxConnections;
        if (full && !m_fullLogged) ServerLog("%zu connections: new ones wait", m_links.size());
        m_fullLogged = full;
        if (!full) {
            for (const Port& port : m_ports) poll.add(port.listener);
        }
        if (poll.wait(timeout) < 0) {
            ServerLog("waiting on the sockets failed; stopping");
            failed = true;
            break;
        }
        if (poll.readable(wake)) {
            char drain[64];
            // The reader does not block, so this stops once the pair is empty; a byte left behind
            // would wake the next wait at once.
            while (m_wakeReader.receive(drain, sizeof drain) > 0) {
            }
        }
        // Connections are served in the order they came, before new ones are taken, and each
        // ends before the next is served: a client that logs in after another closed finds
        // the ID free.
        for (std::size_t i = 0; i < m_links.size(); ++i) {
            Link& link = m_links[i];
            if (poll.readable(1 + i)) Receive(link);
            // Tried without asking whether the socket is writable, so an answer queued by Receive
            // can go out in the same round.
            if (!link.gone) Flush(link);
            if (link.gone || link.connection->ShouldClose()) End(link);
        }
        // Erased after the loop, since removing a link earlier would shift the later ones away
        // from their poll positions.
        std::erase_if(m_links, [](const Link& link) { return link.ended; });
        if (!full) {
            for (std::size_t p = 0; p < m_ports.size(); ++p) {
                if (poll.readable(firstPort + p)) AcceptFrom(m_ports[p]);
            }
        }
    }
    for (Link& link : m_links) End(link);
    m_links.clear();
    return !failed;
}

void EventLoop::Receive(Link& link) {
    unsigned char buffer[16384];
    std::ptrdiff_t n = link.socket.receive(buffer, sizeof buffer);
    if (n > 0) {
        link.connection->OnBytes(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
        link.gone = true;
    } else if (link.socket.lastError() != plat::SocketError::WouldBlock) {
        ServerLog("connection %d: receive failed (error %d)", link.connection->Number(),
                  link.socket.lastErrorNumber());
        link.gone = true;
    }
}

// The outbox is a reference, so the loop sees it shrink as TakeSent removes what went out. When
// the socket would block, the rest stays queued and the next round waits for the socket to become
// writable.
void EventLoop::Flush(Link& link) {
    const std::vector<unsigned char>& outbox = link.connection->Outbox();
    while (!outbox.empty()) {
        std::ptrdiff_t n = link.socket.send(outbox.data(), outbox.size());
        if (n > 0) {
            link.connection->TakeSent(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && link.socket.lastError() == plat::SocketError::WouldBlock) return;
        ServerLog("connection %d: send failed (error %d)", link.connection->Number(),
                  link.socket.lastErrorNumber());
        link.gone = true;
        return;
    }
}

// Takes connections until none is waiting or the limit is reached. Numbers come from one counter
// for all ports, so a number in the log names one connection.
void EventLoop::AcceptFrom(Port& port) {
    while (m_links.size() < kMaxConnections) {
        plat::Socket socket = port.listener.accept();
        if (!socket.valid()) return;
        const int number = m_nextNumber++;
        ServerLog("connection %d on the %s port", number, port.name);
        m_links.push_back(Link{std::move(socket), port.make(number)});
    }
}

void EventLoop::End(Link& link) {
    link.ended = true;
    link.connection->OnEnd();
    link.socket.close();
    ServerLog("connection %d closed", link.connection->Number());
}
