/*
 * Copies received packets into fixed-size nodes and hands them out oldest first.
 */
#include "table/rule/packet_queue.h"

#include <cstring>

bool CPacketQueue::PushPacket(std::uint32_t id, int length, const char* body) {
    // The reported length counts 8 bytes beyond the body, so 20 means 12 body bytes and anything
    // below 8 means none.
    const int bodyBytes = length - 8 < 0 ? 0 : length - 8;
    if (bodyBytes > CPacketNode::kBodyRoom) return false;
    auto node = std::make_unique<CPacketNode>();
    node->id = id;
    node->length = length;
    if (bodyBytes > 0 && body != nullptr) std::memcpy(node->body.data(), body, bodyBytes);
    m_Nodes.push_back(std::move(node));
    return true;
}

// The pointer stays owned by the queue and dies with PopPacket or ClearPacketQueue.
const CPacketNode* CPacketQueue::PeekPacket() const {
    return m_Nodes.empty() ? nullptr : m_Nodes.front().get();
}

void CPacketQueue::PopPacket() {
    if (!m_Nodes.empty()) m_Nodes.pop_front();
}

void CPacketQueue::ClearPacketQueue() {
    m_Nodes.clear();
}
