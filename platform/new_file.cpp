/*
 * Creates a file in two steps, so that its name never shows half-written contents: the bytes are
 * written and closed under a temporary name, then takeName moves them to the wanted one. A failure
 * on the way removes the temporary file.
 */
#include "platform/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace plat {
namespace {

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before it wrote anything, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives the hidden file its name without replacing one that exists. Folders whose file
// system cannot rename that way still take a hard link.
NewFileResult takeName(const std::string& temp, const std::string& path) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return NewFileResult::Written;
    }
    if (errno == EINVAL || errno == ENOSYS) {
        if (::link(temp.c_str(), path.c_str()) == 0) {
            ::unlink(temp.c_str());
            return NewFileResult::Written;
        }
    }
    // Read before unlink, which may overwrite errno. After a refused rename and a failed link this
    // is the link's error, so EEXIST from either call gives Exists.
    const NewFileResult result = errno == EEXIST ? NewFileResult::Exists : NewFileResult::Failed;
    ::unlink(temp.c_str());
    return result;
}

}  // namespace

NewFileResult writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Same folder, because neither a rename nor a hard link can cross file systems. mkstemp
    // replaces the X's inside the string, so temp then holds the real name.
    std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return NewFileResult::Failed;
    ::fchmod(fd, 0644);
    const bool written = writeAll(fd, bytes);
    // Closing comes first in the test so that the descriptor is released even after a failed
    // write; close can also report a write error that came late.
    if (::close(fd) != 0 || !written) {
        ::unlink(temp.c_str());
        return NewFileResult::Failed;
    }
    return takeName(temp, path);
}

}  // namespace plat
