/*
 * Starts child processes with posix_spawnp, either left to run on their own or run to the end with
 * their output collected. Both ways go through startProcess, which builds the argument vector and
 * has SpawnSetup prepare descriptors, signals and folder. Afterwards the child must be waited for:
 * spawnProgram gives the pid to a detached thread, while runProgramForOutput waits itself once it
 * has read the pipe to its end.
 */
#include "platform/spawn.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/trace.h"

extern char** environ;

namespace plat {
namespace {

// The thread's body. The pid travels inside the pointer value, so no memory has to outlive the
// caller. An interrupted waitpid is repeated, since giving up would leave the child unreaped.
void* reap(void* child) {
    const auto pid = static_cast<pid_t>(reinterpret_cast<std::intptr_t>(child));
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return nullptr;
}

void reapWhenDone(pid_t pid) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int error = pthread_create(&thread, &attr, reap,
                                     reinterpret_cast<void*>(static_cast<std::intptr_t>(pid)));
    pthread_attr_destroy(&attr);
    // The child is already running at this point, so a failure is traced and not reported to the
    // caller.
    if (error != 0) trace("spawn: no thread to reap process %d: %s", pid, std::strerror(error));
}

// What the child starts with: the given folder, default signals, no inherited descriptors
// (sockets, the instance lock) beyond the standard three.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attr);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&m_attr);
        posix_spawn_file_actions_destroy(&m_actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Must come before prepare, which closes every other descriptor.
    int captureOutput(int fd) { return posix_spawn_file_actions_adddup2(&m_actions, fd, 1); }

    int prepare(const std::filesystem::path& workingFolder) {
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        // A blocked or ignored signal would stay so in the new program; the empty mask unblocks
        // them and the full set puts them back to their defaults.
        if (int e = posix_spawnattr_setsigmask(&m_attr, &none)) return e;
        if (int e = posix_spawnattr_setsigdefault(&m_attr, &all)) return e;
        // Without these flags the mask and the default set above would have no effect.
        if (int e =
                posix_spawnattr_setflags(&m_attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF))
            return e;
        // File actions run in the order they were added, so captureOutput's copy already sits on
        // descriptor 1 when everything from 3 up is closed.
        if (int e = posix_spawn_file_actions_addclosefrom_np(&m_actions, 3)) return e;
        if (!workingFolder.empty()) {
            // The child changes folder before the program is looked up, so a relative program path
            // with a slash counts from workingFolder.
            return posix_spawn_file_actions_addchdir_np(&m_actions, workingFolder.c_str());
        }
        return 0;
    }

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attributes() const { return &m_attr; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attr;
};

// Starts the program with its argument vector; with an output descriptor, that becomes its
// standard output. False (traced) when it cannot start.
bool startProcess(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingFolder, int outputFd, pid_t& pid) {
    if (program.empty()) return false;
    // The pointers borrow from program and arguments, which live until the spawn call is over. Two
    // arguments make four entries: the program, both arguments and the closing null.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    // These functions return an error number instead of setting errno; the first failure stays in
    // error and skips the later steps.
    int error = outputFd >= 0 ? setup.captureOutput(outputFd) : 0;
    if (error == 0) error = setup.prepare(workingFolder);
    // posix_spawnp takes a name with a slash as a path, and looks a bare name up on PATH.
    if (error == 0) {
        error = posix_spawnp(&pid, program.c_str(), setup.actions(), setup.attributes(),
                             argv.data(), environ);
    }
    if (error != 0) {
        trace("spawn: cannot start %s: %s", program.c_str(), std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace

bool spawnProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingFolder) {
    pid_t pid = -1;
    if (!startProcess(program, arguments, workingFolder, -1, pid)) return false;
    reapWhenDone(pid);
    return true;
}

std::optional<std::string> runProgramForOutput(const std::string& program,
                                               const std::vector<std::string>& arguments,
                                               std::size_t maxBytes) {
    int output[2];
    // O_CLOEXEC keeps the pipe out of children that other threads start meanwhile; the copy made
    // on descriptor 1 does not carry the flag and stays open.
    if (::pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
    pid_t pid = -1;
    const bool started = startProcess(program, arguments, {}, output[1], pid);
    ::close(output[1]);
    // The parent's write end is closed by now; with it open, the read loop would never see the end
    // of the output.
    std::string text;
    if (started) {
        char block[4096];
        // With maxBytes 5000 and full reads, the first keeps 4096 bytes, the second 904 and later
        // ones none.
        for (;;) {
            const ssize_t count = ::read(output[0], block, sizeof block);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            // What is beyond the bound is read and dropped, so the program is not stopped.
            text.append(block, std::min(static_cast<std::size_t>(count),
                                        maxBytes - std::min(maxBytes, text.size())));
        }
    }
    ::close(output[0]);
    if (!started) return std::nullopt;
    int status = 0;
    // Waiting comes after reading, because a child blocked on a full pipe would never end.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    // A child ended by a signal fails here as well, and the text read so far is dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

}  // namespace plat
