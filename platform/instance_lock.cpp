/*
 * Holds the lock as an open descriptor with flock on it. The file itself is never deleted and its
 * presence means nothing, so one left behind blocks nobody.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace plat {

InstanceLock::~InstanceLock() {
    release();
}

std::filesystem::path InstanceLock::lockFile(std::string_view name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return std::filesystem::path(runtime) / (std::string(name) + ".lock");
    }
    // The temp folder is shared by every user: the user id keeps the locks apart.
    return std::filesystem::temp_directory_path() /
           (std::string(name) + "-" + std::to_string(::getuid()) + ".lock");
}

InstanceLock::Result InstanceLock::acquire(std::string_view name) {
    // A second open of the same file would conflict with this object's own lock, so that one goes
    // first.
    release();
    std::string path = lockFile(name).string();
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor and holding
    // the lock on.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Result::Unavailable;
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        // Saved because close may change errno.
        int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::AlreadyRunning : Result::Unavailable;
    }
    m_fd = fd;
    return Result::Acquired;
}

void InstanceLock::release() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

}  // namespace plat
