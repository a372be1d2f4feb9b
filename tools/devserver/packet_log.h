#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The packet log the program tests read: one line per packet and direction,
//   in|out ID PACKET-ID BODY-HEX BODY-LENGTH
// with the session's ID ("-" before the login) and "-" for an empty body. A password never
// reaches the log.
class PacketLog {
public:
    PacketLog() = default;
    ~PacketLog();
    PacketLog(const PacketLog&) = delete;
    PacketLog& operator=(const PacketLog&) = delete;

    // False when the file cannot be written.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_file != nullptr; }

    void Received(const std::string& account, std::uint32_t id, const void* body, std::size_t size);
    void Sent(const std::string& account, std::uint32_t id, const void* body, std::size_t size);

    static std::string Line(const char* direction, const std::string& account, std::uint32_t id,
                            const void* body, std::size_t size);

private:
    void Write(const std::string& line);

    std::FILE* m_file = nullptr;
};
