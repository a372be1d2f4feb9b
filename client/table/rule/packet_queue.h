#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

// One received table packet waiting for its frame.
struct CPacketNode {
    static constexpr int kBodyRoom = 3072;
    std::uint32_t id = 0;
    // As the dispatcher reports it: body length + 8.
    int length = 0;
    std::array<char, kBodyRoom> body{};
};

// The received-packet FIFO: the dispatcher appends between frames, the frame tick takes one.
class CPacketQueue {
public:
    // False (nothing queued) for a body longer than the node's room.
    bool PushPacket(std::uint32_t id, int length, const char* body);
    const CPacketNode* PeekPacket() const;
    void PopPacket();
    void ClearPacketQueue();
    int GetSize() const { return static_cast<int>(m_Nodes.size()); }

private:
    std::deque<std::unique_ptr<CPacketNode>> m_Nodes;
};
