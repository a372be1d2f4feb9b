#pragma once
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

// A file written under a temporary name beside its real one and renamed into place only when
// it is complete, so that a failed or cancelled write never leaves a partial file under the
// real name, and a symbolic link standing at the real name is replaced, never written through.
// The temporary name is a fresh hidden name created exclusively: no file or folder that
// already exists is ever removed or written to make room for it.
class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    // mode: the permission bits asked for; the process umask is taken off them.
    bool Create(const std::filesystem::path& path, mode_t mode = 0666);
    bool Write(const void* data, size_t size);
    // Ends the writing; the temporary file stays so that its times can be set.
    bool Close();
    // Closes when still open and renames the temporary file to the real name.
    bool Commit();
    void Discard();

    std::int64_t Size() const { return m_nSize; }
    const std::filesystem::path& TempPath() const { return m_TempPath; }

private:
    std::FILE* m_pFile = nullptr;
    std::filesystem::path m_Path;
    std::filesystem::path m_TempPath;
    std::int64_t m_nSize = 0;
    bool m_bPending = false;
};
