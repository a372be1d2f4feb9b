#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "devserver/connection.h"
#include "platform/socket.h"
#include "platform/socket_listener.h"

// Makes the connection object of a newly accepted connection.
using ConnectionFactory = std::function<std::unique_ptr<Connection>(int number)>;

// The server's one thread: waits on every listening port and connection, hands received
// bytes to the connections, sends what they queue and closes the ones that have ended.
class EventLoop {
public:
    EventLoop();

    void AddPort(const char* name, plat::SocketListener listener, ConnectionFactory make);
    // Runs before every wait; returns the milliseconds the wait may last, -1 for no limit.
    void SetTicker(std::function<int()> tick) { m_tick = std::move(tick); }
    // Runs until RequestStop(); ends every connection on the way out. False when waiting on
    // the sockets failed.
    bool Run();
    // May be called from another thread or a signal handler.
    void RequestStop();

    // Beyond this many connections, new ones wait in the system's queue.
    static constexpr std::size_t kMaxConnections = 500;

private:
    struct Port {
        const char* name;
        plat::SocketListener listener;
        ConnectionFactory make;
    };
    struct Link {
        plat::Socket socket;
        std::unique_ptr<Connection> connection;
        // The peer has closed or the socket failed.
        bool gone = false;
        bool ended = false;
    };

    void Receive(Link& link);
    void Flush(Link& link);
    void AcceptFrom(Port& port);
    void End(Link& link);

    std::vector<Port> m_ports;
    std::vector<Link> m_links;
    plat::Socket m_wakeReader;
    plat::Socket m_wakeWriter;
    std::function<int()> m_tick;
    std::atomic<bool> m_stop{false};
    int m_nextNumber = 1;
    bool m_fullLogged = false;
};
