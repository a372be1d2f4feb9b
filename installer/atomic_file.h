#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>

// A file written under a temporary name beside its real one and renamed into place only when
// it is complete, so that a failed or cancelled write never leaves a partial file under the
// real name, and a symbolic link standing at the real name is replaced, never written through.
class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    bool Create(const std::filesystem::path& path);
    bool Write(const void* data, size_t size);
    // Ends the writing; the temporary file stays so that its mode and times can be set.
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
