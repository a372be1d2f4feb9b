/*
 * Fills a temporary file and renames it over the wanted path: Create opens it, Write appends to
 * it, and Commit closes and renames it. m_bPending is true from the moment the temporary file
 * exists until it is renamed or removed, while m_pFile is set only while it is open. After a
 * failed Write or Commit the file is still pending until Discard, which the destructor and Create
 * also call, removes it.
 */
#include "atomic_file/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace {

constexpr int kNameAttempts = 100;

// ".<12 random hex digits>.tmp": hidden, and chosen afresh when the name is taken.
std::string RandomTempName() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = ".";
    std::uint64_t bits = random();
    for (int digit = 0; digit < 12; ++digit, bits >>= 4) name += kHex[bits & 0x0F];
    return name + ".tmp";
}

}  // namespace

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Create(const std::filesystem::path& path, mode_t mode) {
    Discard();
    m_Path = path;
    m_nSize = 0;
    // The kernel takes the umask off the mode; O_EXCL never opens what is already there.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // A rename cannot cross file systems, so the temporary file is made in the target's own
        // folder.
        m_TempPath = path.parent_path() / RandomTempName();
        const int fd =
            open(m_TempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            // Only a taken name is worth another try; a missing folder would fail the same way
            // each time.
            if (errno == EEXIST) continue;
            return false;
        }
        m_bPending = true;
        m_pFile = fdopen(fd, "wb");
        if (m_pFile == nullptr) {
            // No stream owns the descriptor yet, so it is closed by hand; Discard then removes the
            // file because m_bPending is already set.
            close(fd);
            Discard();
        }
        return m_pFile != nullptr;
    }
    return false;
}

bool AtomicFile::Write(const void* data, size_t size) {
    if (m_pFile == nullptr) return false;
    if (size != 0 && std::fwrite(data, 1, size, m_pFile) != size) return false;
    m_nSize += static_cast<std::int64_t>(size);
    return true;
}

bool AtomicFile::Close() {
    if (m_pFile == nullptr) return m_bPending;
    // Buffered bytes may reach the system only here, so a full disk can first show in this flush.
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
