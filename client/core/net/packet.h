#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

// Size of the header in front of every packet: total length, id and two words of 0.
inline constexpr int kPacketHeaderSize = 16;
// The largest packet the client takes; a longer one means the stream is broken.
inline constexpr int kMaxPacketSize = 36864;

inline std::uint32_t ReadPacketU32(const void* at) {
    const auto* b = static_cast<const unsigned char*>(at);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
inline std::int32_t ReadPacketI32(const void* at) {
    return static_cast<std::int32_t>(ReadPacketU32(at));
}
inline void WritePacketU32(void* at, std::uint32_t value) {
    auto* b = static_cast<unsigned char*>(at);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(value >> (8 * i));
}

// One packet buffer of the game-server connection: the send kind builds an outgoing packet,
// the receive kind splits an incoming one.
class CPacket {
public:
    static constexpr int kSend = 1;
    static constexpr int kReceive = 0;

    explicit CPacket(int kind);
    virtual ~CPacket() = default;

    // Send kind: header and body (zeros when `body` is null). A negative body length, or
    // one too large for a packet length, is refused.
    int Build(std::uint32_t packetId, const void* body, int bodyLength);
    // Receive kind: takes a whole packet of `totalLength` bytes (16 to 36,864), header first.
    int Parse(int totalLength, const unsigned char* bytes);

    int GetKind() const { return m_nKind; }
    // Send kind: the total length. Receive kind: the total length - 8, as the handlers
    // expect.
    int GetLength() const { return m_nLength; }
    std::uint32_t GetPacketId() const { return m_nPacketId; }
    std::uint32_t GetHeaderWord2() const { return m_nHeaderWord2; }
    std::uint32_t GetHeaderWord3() const { return m_nHeaderWord3; }
    int GetBodyLength() const { return m_nLength - 8; }
    // The received body. Valid until the next packet; the rest of the maximum packet size
    // behind it reads as zeros, so a handler reading a fixed field of a short body stays in
    // bounds and sees no stale bytes.
    const char* GetBody() const { return m_Body.data(); }
    const unsigned char* GetSendBuffer() const { return m_SendBuffer.data(); }

private:
    int m_nKind;
    int m_nLength = 0;
    std::uint32_t m_nPacketId = 0;
    std::uint32_t m_nHeaderWord2 = 0;
    std::uint32_t m_nHeaderWord3 = 0;
    std::vector<char> m_Body;
    std::vector<unsigned char> m_SendBuffer;
};
