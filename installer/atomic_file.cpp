/*
 * Output collects in a ".part" file until Commit renames it over the real name. m_bPending is true
 * while that temporary file is this object's to rename or remove, and it outlasts the open handle,
 * so Discard still cleans up after Close.
 */
#include "installer/atomic_file.h"

#include <system_error>

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Create(const std::filesystem::path& path) {
    Discard();
    m_Path = path;
    m_TempPath = path;
    m_TempPath += ".part";
    m_nSize = 0;
    // A stale temporary file from an earlier run is removed (a link itself, never its target);
    // the exclusive open then refuses anything that appears in between.
    std::error_code error;
    std::filesystem::remove(m_TempPath, error);
    m_pFile = std::fopen(m_TempPath.c_str(), "wbx");
    m_bPending = m_pFile != nullptr;
    return m_bPending;
}

bool AtomicFile::Write(const void* data, size_t size) {
    if (m_pFile == nullptr) return false;
    // Success means the stream took the bytes; buffered ones can still fail to reach the disk,
    // which shows at the flush in Close.
    if (size != 0 && std::fwrite(data, 1, size, m_pFile) != size) return false;
    m_nSize += static_cast<std::int64_t>(size);
    return true;
}

bool AtomicFile::Close() {
    if (m_pFile == nullptr) return m_bPending;
    const bool flushed = std::fflush(m_pFile) == 0 && std::ferror(m_pFile) == 0;
    const bool closed = std::fclose(m_pFile) == 0;
    m_pFile = nullptr;
    return flushed && closed;
}

bool AtomicFile::Commit() {
    if (!m_bPending || !Close()) return false;
    std::error_code error;
    std::filesystem::rename(m_TempPath, m_Path, error);
    if (error) return false;
    // From here Discard, and so the destructor, has nothing left to remove.
    m_bPending = false;
    return true;
}

void AtomicFile::Discard() {
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    if (m_bPending) {
        std::error_code error;
        std::filesystem::remove(m_TempPath, error);
        m_bPending = false;
    }
}
