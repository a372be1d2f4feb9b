#pragma once
#include "table/rule/table_links.h"

// The rule's connection, clocks and trace in the running client: the core's socket, its frame
// time, the system clock and `SetTraceMessage`.
class CClientTableService : public CTableServiceLink {
public:
    int SendPacket(std::uint32_t packetId, const void* body, int bodyLength) override;
    std::uint32_t FrameTime() const override;
    std::uint32_t SystemTime() const override;
    void Trace(const char* text) override;
    const char* OwnUserId() const override;
};
