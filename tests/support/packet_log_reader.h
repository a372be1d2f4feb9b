#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The development server's packet log as the tests read it while the server runs: one
// record per line "in|out ID PACKET-ID BODY-HEX [BODY-LENGTH]".
struct LoggedPacket {
    bool fromClient = false;  // "in": the server received it
    std::string account;
    std::uint32_t id = 0;
    std::string hex;  // the body in lower-case hex, empty for none
};

std::vector<LoggedPacket> ReadPacketLog(const std::filesystem::path& path);

// The bodies (hex) that `account` sent with the packet id, in order.
std::vector<std::string> SentBodies(const std::filesystem::path& log, const std::string& account,
                                    std::uint32_t id);
// The bodies (hex) the server sent `account` with the packet id, in order.
std::vector<std::string> ReceivedBodies(const std::filesystem::path& log,
                                        const std::string& account, std::uint32_t id);

// The hex of a little-endian int32, as the log writes it.
std::string Int32Hex(std::int32_t value);
// The little-endian int32 at a byte offset of a hex body; 0 when the body is shorter.
std::int32_t Int32At(const std::string& hex, int offset);
// The little-endian int64 at a byte offset of a hex body; 0 when the body is shorter.
std::int64_t Int64At(const std::string& hex, int offset);

// The account's packets in both directions, one line each ("in 6010002 <hex>"), for a
// failing test's message.
std::string PacketLogSummary(const std::filesystem::path& log, const std::string& account);
