#include "devserver/lobby/report_log.h"

bool ReportLog::Open(const std::string& path) {
    m_file.open(path, std::ios::binary | std::ios::app);
    return m_file.is_open();
}

bool ReportLog::Append(const char* body, std::size_t size) {
    if (!m_file.is_open()) return false;
    m_file.write(body, static_cast<std::streamsize>(size));
    // Flushed at once: the operators (and the tests) read it while the server runs.
    return static_cast<bool>(m_file.flush());
}
