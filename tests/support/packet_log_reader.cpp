/*
 * Reads the packet log into records and picks bodies out of them. Each query reads the whole file
 * again, so repeating one shows packets logged since. SentBodies and ReceivedBodies are one filter
 * with the direction swapped, and the remaining functions convert between integers and the hex
 * text of a body.
 */
#include "packet_log_reader.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> Bodies(const std::filesystem::path& log, const std::string& account,
                                std::uint32_t id, bool fromClient) {
    std::vector<std::string> bodies;
    for (const LoggedPacket& p : ReadPacketLog(log)) {
        if (p.fromClient == fromClient && p.account == account && p.id == id) {
            bodies.push_back(p.hex);
        }
    }
    return bodies;
}

// `offset` and `bytes` count bytes, each two hex digits long. "01020000" read as 4 bytes at offset
// 0 gives 0x0201, which is 513.
std::uint64_t LittleEndianAt(const std::string& hex, int offset, int bytes) {
    const std::size_t first = 2 * static_cast<std::size_t>(offset);
    if (offset < 0 || first + 2 * static_cast<std::size_t>(bytes) > hex.size()) return 0;
    std::uint64_t value = 0;
    // The highest byte is stored last, so going backwards lets each step shift the value up and
    // add the next lower byte.
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | std::stoul(hex.substr(first + 2 * i, 2), nullptr, 16);
    }
    return value;
}

}  // namespace

std::vector<LoggedPacket> ReadPacketLog(const std::filesystem::path& path) {
    std::vector<LoggedPacket> packets;
    std::ifstream in(path);
    // getline sets eof only when it meets the end of the file before a line break, so a finished
    // last line is still taken.
    for (std::string line; std::getline(in, line);) {
        // The server may be writing the last line.
        if (in.eof()) break;
        std::istringstream words(line);
        std::string direction, account, id, hex;
        // A line with fewer than four words is skipped, and a body length after the hex is
        // ignored.
        if (!(words >> direction >> account >> id >> hex)) continue;
        LoggedPacket p;
        p.fromClient = direction == "in";
        p.account = account;
        p.id = static_cast<std::uint32_t>(std::stoul(id));
        // An empty body is logged as "-", which keeps the line at four words.
        p.hex = hex == "-" ? std::string() : hex;
        packets.push_back(p);
    }
    return packets;
}

std::vector<std::string> SentBodies(const std::filesystem::path& log, const std::string& account,
                                    std::uint32_t id) {
    return Bodies(log, account, id, true);
}

std::vector<std::string> ReceivedBodies(const std::filesystem::path& log,
                                        const std::string& account, std::uint32_t id) {
    return Bodies(log, account, id, false);
}

// 258 is 0x0102 and gives "02010000"; -1 gives "ffffffff".
std::string Int32Hex(std::int32_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto u = static_cast<std::uint32_t>(value);
    std::string hex;
    for (int i = 0; i < 4; ++i) {
        const unsigned byte = (u >> (8 * i)) & 0xFF;
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// Going through the unsigned type keeps the bits, so "feffffff" gives -2.
std::int32_t Int32At(const std::string& hex, int offset) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndianAt(hex, offset, 4)));
}

std::int64_t Int64At(const std::string& hex, int offset) {
    return static_cast<std::int64_t>(LittleEndianAt(hex, offset, 8));
}

std::string PacketLogSummary(const std::filesystem::path& log, const std::string& account) {
    std::string text;
    for (const LoggedPacket& p : ReadPacketLog(log)) {
        if (p.account != account) continue;
        text += p.fromClient ? "in " : "out ";
        // 96 hex digits show the first 48 bytes of a body.
        text += std::to_string(p.id) + " " + p.hex.substr(0, 96) + "\n";
    }
    return text;
}
