/*
 * Writes packets as text lines to a file: Received and Sent build a line with Line and hand it to
 * Write, which flushes it. While no file is open, both return without doing anything. A login
 * request first goes through a copy whose password bytes are zeroed.
 */
#include "devserver/packet_log.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/net/packet_ids.h"
#include "core/net/startup_records.h"

namespace {

// The account as one word of the line.
std::string AccountWord(const std::string& account) {
    if (account.empty()) return "-";
    std::string word = account;
    for (char& c : word) {
        auto byte = static_cast<unsigned char>(c);
        // A space would split the word into two fields of the line: "a b" becomes "a?b".
        if (byte <= 0x20 || byte == 0x7F) c = '?';
    }
    return word;
}

}  // namespace

PacketLog::~PacketLog() {
    if (m_file != nullptr) std::fclose(m_file);
}

bool PacketLog::Open(const std::string& path) {
    if (m_file != nullptr) std::fclose(m_file);
    // Mode "w" empties an existing file. After a failed open the pointer is null, which turns
    // logging off.
    m_file = std::fopen(path.c_str(), "w");
    return m_file != nullptr;
}

void PacketLog::Received(const std::string& account, std::uint32_t id, const void* body,
                         std::size_t size) {
    if (m_file == nullptr) return;
    const auto passwordAt = static_cast<std::size_t>(LoginPacketData::kPasswordOffset);
    // A login body that ends before the password field has nothing to mask.
    if (id != PID_C2S_REQUEST_LOGIN || size <= passwordAt) {
        Write(Line("in", account, id, body, size));
        return;
    }
    // Whatever part of the password field arrived, also in a short request.
    std::vector<unsigned char> masked(static_cast<const unsigned char*>(body),
                                      static_cast<const unsigned char*>(body) + size);
    // The end is cut to the body's size so that the memset stays inside the copy. The copy keeps
    // its full length, so the line still shows the size that arrived.
    const std::size_t passwordEnd =
        std::min(size, passwordAt + static_cast<std::size_t>(LoginPacketData::kPasswordField));
    std::memset(masked.data() + passwordAt, 0, passwordEnd - passwordAt);
    Write(Line("in", account, id, masked.data(), masked.size()));
}

void PacketLog::Sent(const std::string& account, std::uint32_t id, const void* body,
                     std::size_t size) {
    if (m_file != nullptr) Write(Line("out", account, id, body, size));
}

std::string PacketLog::Line(const char* direction, const std::string& account, std::uint32_t id,
                            const void* body, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string line = direction;
    line += ' ';
    line += AccountWord(account);
    line += ' ';
    line += std::to_string(id);
    line += ' ';
    // With size 0 the loop below never reads the body, so a null pointer is fine then.
    if (size == 0) line += '-';
    const auto* bytes = static_cast<const unsigned char*>(body);
    for (std::size_t i = 0; i < size; ++i) {
        line += kDigits[bytes[i] >> 4];
        line += kDigits[bytes[i] & 0x0F];
    }
    line += ' ';
    line += std::to_string(size);
    line += '\n';
    return line;
}

void PacketLog::Write(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), m_file);
    // The tests read the log while the server runs.
    std::fflush(m_file);
}
