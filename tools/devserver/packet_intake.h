#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// One packet taken from a connection's byte stream.
struct ReceivedPacket {
    std::uint32_t id = 0;
    // The body: total length - 16 bytes.
    std::vector<char> body;
    int BodyLength() const { return static_cast<int>(body.size()); }
};

// Cuts a connection's byte stream into packets by the length at the front of every header.
class PacketIntake {
public:
    enum class Result {
        NeedMore,  // no whole packet waits yet
        Packet,    // one packet was taken
        Broken,    // a header's length is below 16 or above 36,864: the stream cannot be cut
    };

    void Feed(const unsigned char* data, std::size_t size);
    // Takes the next whole packet. Once broken, it stays broken.
    Result Next(ReceivedPacket& packet);
    // The length the broken header gave.
    std::uint32_t BrokenLength() const { return m_brokenLength; }

private:
    std::vector<unsigned char> m_bytes;
    std::size_t m_start = 0;
    bool m_broken = false;
    std::uint32_t m_brokenLength = 0;
};
