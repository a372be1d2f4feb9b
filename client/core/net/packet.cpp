/*
 * Turns a packet id and a body into the bytes of an outgoing packet, or takes the bytes of a
 * received one apart, as the object's kind decides. Build makes its buffer anew on each accepted
 * call, while Parse reuses one body buffer and keeps the part behind the current body at zero.
 */
#include "core/net/packet.h"

#include <algorithm>
#include <climits>

CPacket::CPacket(int kind) : m_nKind(kind) {
    // One spare zero byte behind the largest body keeps every text of it terminated.
    if (m_nKind == kReceive) m_Body.assign(kMaxPacketSize - kPacketHeaderSize + 1, 0);
}

int CPacket::Build(std::uint32_t packetId, const void* body, int bodyLength) {
    if (m_nKind != kSend) return 0;
    // The upper bound keeps the sum with the 16 header bytes below from overflowing an int.
    if (bodyLength < 0 || bodyLength > INT_MAX - kPacketHeaderSize) return 0;
    m_nPacketId = packetId;
    m_nLength = bodyLength + kPacketHeaderSize;
    m_SendBuffer.assign(static_cast<std::size_t>(m_nLength), 0);
    WritePacketU32(m_SendBuffer.data(), static_cast<std::uint32_t>(m_nLength));
    WritePacketU32(m_SendBuffer.data() + 4, packetId);
    if (body != nullptr && bodyLength > 0) {
        std::memcpy(m_SendBuffer.data() + kPacketHeaderSize, body,
                    static_cast<std::size_t>(bodyLength));
    }
    return 1;
}

int CPacket::Parse(int totalLength, const unsigned char* bytes) {
    if (m_nKind != kReceive) return 0;
    if (totalLength < kPacketHeaderSize || totalLength > kMaxPacketSize) return 0;
    // The stored length is the total minus 8, so a further 8 comes off for the previous body;
    // before the first Parse that gives -8, hence the max. After a 56-byte packet oldBody is 40;
    // if 26 bytes follow, newBody is 10 and bytes 10 to 39 are cleared.
    int oldBody = std::max(0, m_nLength - 8);
    int newBody = totalLength - kPacketHeaderSize;
    m_nLength = totalLength - 8;
    m_nPacketId = ReadPacketU32(bytes + 4);
    m_nHeaderWord2 = ReadPacketU32(bytes + 8);
    m_nHeaderWord3 = ReadPacketU32(bytes + 12);
    std::memcpy(m_Body.data(), bytes + kPacketHeaderSize, static_cast<std::size_t>(newBody));
    if (oldBody > newBody) {
        std::fill(m_Body.begin() + newBody, m_Body.begin() + oldBody, '\0');
    }
    return 1;
}
