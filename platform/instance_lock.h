#pragma once
#include <filesystem>
#include <string_view>

namespace plat {

// Keeps a second copy of a program from running: an exclusive lock on a file in
// $XDG_RUNTIME_DIR (or the temp folder), held until the object goes or the process ends.
class InstanceLock {
public:
    enum class Result {
        Acquired,
        AlreadyRunning,
        Unavailable,  // the lock file cannot be made; the caller may run anyway
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result acquire(std::string_view name);
    void release();

    static std::filesystem::path lockFile(std::string_view name);

private:
    int m_fd = -1;
};

}  // namespace plat
