#pragma once
#include <cstdint>
#include <map>

#include "devserver/packet_intake.h"

class Session;

// What the server does with one packet id: the body bytes its handler reads, and the handler.
struct PacketHandler {
    const char* name;
    int minimumBody;
    void (*handle)(Session& session, const ReceivedPacket& packet);
};

// The packets one port takes, by id. Each port's table is filled once at start-up.
class HandlerTable {
public:
    explicit HandlerTable(const char* portName) : m_portName(portName) {}

    void Add(std::uint32_t id, PacketHandler handler) { m_handlers[id] = handler; }
    // Null for an id the port does not take.
    const PacketHandler* Find(std::uint32_t id) const {
        auto found = m_handlers.find(id);
        return found == m_handlers.end() ? nullptr : &found->second;
    }
    const char* PortName() const { return m_portName; }

private:
    const char* m_portName;
    std::map<std::uint32_t, PacketHandler> m_handlers;
};
