/*
 * Buffers a connection's bytes and cuts them into packets: Feed appends, and the caller repeats
 * Next until it returns something other than Packet. A bad length stops both for good, since the
 * start of the next packet can no longer be found.
 */
#include "devserver/packet_intake.h"

#include "core/net/packet.h"

void PacketIntake::Feed(const unsigned char* data, std::size_t size) {
    if (m_broken) return;
    // Drop the bytes already taken before the buffer grows.
    if (m_start > 0) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_start));
        m_start = 0;
    }
    m_bytes.insert(m_bytes.end(), data, data + size);
}

PacketIntake::Result PacketIntake::Next(ReceivedPacket& packet) {
    if (m_broken) return Result::Broken;
    std::size_t waiting = m_bytes.size() - m_start;
    // Four bytes are enough to judge the length, so a bad one is caught before the rest of the
    // header is in.
    if (waiting < 4) return Result::NeedMore;
    const unsigned char* front = m_bytes.data() + m_start;
    std::uint32_t total = ReadPacketU32(front);
    if (total < static_cast<std::uint32_t>(kPacketHeaderSize) ||
        total > static_cast<std::uint32_t>(kMaxPacketSize)) {
        m_broken = true;
        m_brokenLength = total;
        m_bytes.clear();
        m_start = 0;
        return Result::Broken;
    }
    if (waiting < total) return Result::NeedMore;
    packet.id = ReadPacketU32(front + 4);
    packet.body.assign(front + kPacketHeaderSize, front + total);
    // Only the offset moves here; the taken bytes are erased once, at the next Feed.
    m_start += total;
    return Result::Packet;
}
