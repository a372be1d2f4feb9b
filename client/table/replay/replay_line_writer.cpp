/*
 * Appends indented lines to a hand's temp file and remembers any failure until Reset starts the
 * next hand.
 */
#include "table/replay/replay_line_writer.h"

#include <cstdio>
#include <string>
#include <system_error>

void CReplayLineWriter::Reset() {
    std::error_code error;
    // Only a file goes: a folder standing at the name is no temp file of ours.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(m_Path, error)))
        std::filesystem::remove(m_Path, error);
    m_bLostLine = false;
}

bool CReplayLineWriter::Write(int depth, std::string_view text) {
    const std::size_t tabs = depth > 0 ? static_cast<std::size_t>(depth) : 0;
    // CR LF is not counted: at depth 3, 508 bytes of text fit and 509 are lost.
    if (tabs + text.size() > kMaxLineBytes) {
        m_bLostLine = true;
        return false;
    }
    std::string line(tabs, '\t');
    line.append(text);
    line.append("\r\n");
    // Binary mode, so that no platform translates the CR LF.
    std::FILE* file = std::fopen(m_Path.c_str(), "ab");
    if (file == nullptr) {
        m_bLostLine = true;
        return false;
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // Buffered bytes may reach the file only here, so a failed close also loses the line.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) m_bLostLine = true;
    return written && closed;
}
