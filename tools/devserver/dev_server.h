#pragma once
#include <cstdint>
#include <string>

#include "devserver/event_loop.h"
#include "devserver/handler_table.h"
#include "devserver/options.h"
#include "devserver/server_context.h"

struct BoundPorts {
    std::uint16_t address = 0;
    std::uint16_t game = 0;
    std::uint16_t http = 0;
};

// The development server: its accounts, the handler table of each packet port, the three
// listening ports and the event loop that serves them.
class DevServer {
public:
    explicit DevServer(ServerOptions options);

    // Reads the accounts and listens on the three ports; false, with a log line, when one of
    // them fails.
    bool Open();
    const BoundPorts& Ports() const { return m_ports; }
    // Serves until RequestStop(); false when the loop failed.
    bool Run();
    // May be called from another thread or a signal handler.
    void RequestStop() { m_loop.RequestStop(); }

private:
    // The channels and rooms, and the packet log.
    bool OpenLobby();
    bool Listen(const char* name, std::uint16_t port, std::uint16_t& bound, ConnectionFactory make);
    bool WritePortFile() const;

    ServerOptions m_options;
    ServerContext m_context;
    HandlerTable m_addressHandlers{"address"};
    HandlerTable m_gameHandlers{"game"};
    EventLoop m_loop;
    BoundPorts m_ports;
};
