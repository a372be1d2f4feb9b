/*
 * Runs a program as a child process and lets a test watch its standard error and exit code. Start
 * builds the environment and arguments, forks, and leaves a reader thread copying the child's
 * stderr pipe into m_stderr, which m_mutex guards. Running polls the child and hands its status to
 * Reap, and WaitForExit repeats that poll, then joins the reader. Folders and settings must be in
 * place before Start.
 */
#include "program_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>

extern char** environ;

ProgramRunner::ProgramRunner(std::string program) : m_program(std::move(program)) {
    m_configHome = m_folder.path() / "config";
    m_runtimeDir = m_folder.path() / "runtime";
    std::filesystem::create_directories(m_configHome);
    std::filesystem::create_directories(m_runtimeDir);
    // The XDG specification requires the runtime folder to be accessible to its owner alone.
    std::filesystem::permissions(m_runtimeDir, std::filesystem::perms::owner_all);
}

ProgramRunner::~ProgramRunner() {
    if (m_pid > 0 && Running()) {
        ::kill(m_pid, SIGKILL);
        WaitForExit(5000);
    }
    // The reader still uses m_stderrFd, so it must finish before the descriptor is closed.
    if (m_reader.joinable()) m_reader.join();
    if (m_stderrFd >= 0) ::close(m_stderrFd);
}

// The folders stay owned by the other runner's TempFolder, so that runner has to outlive this
// one's use of them.
void ProgramRunner::ShareFoldersWith(const ProgramRunner& other) {
    m_configHome = other.m_configHome;
    m_runtimeDir = other.m_runtimeDir;
}

void ProgramRunner::WriteSettings(const std::map<std::string, std::string>& values) const {
    std::filesystem::create_directories(m_configHome / "corvantile");
    std::ofstream out(m_configHome / "corvantile" / "settings.ini", std::ios::trunc);
    out << "[Corvantile]\n";
    for (const auto& [name, value] : values) out << name << '=' << value << '\n';
}

bool ProgramRunner::Start(const std::vector<std::string>& arguments) {
    std::string path = std::string(CORVANTILE_PROGRAM_DIR) + "/" + m_program;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        for (const char* name : {"XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "SDL_VIDEODRIVER=",
                                 "SDL_AUDIODRIVER=", "ALSOFT_DRIVERS="}) {
            // Inherited values are removed first, because getenv finds the first of two entries
            // with the same name.
            if (entry.rfind(name, 0) == 0) entry.clear();
        }
        if (!entry.empty()) env.push_back(entry);
    }
    env.push_back("XDG_CONFIG_HOME=" + m_configHome.string());
    env.push_back("XDG_RUNTIME_DIR=" + m_runtimeDir.string());
    env.push_back(m_onDesktop ? "SDL_VIDEODRIVER=x11" : "SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("ALSOFT_DRIVERS=null");
    std::vector<char*> envp;
    // The pointers are taken once env is complete, since a later push_back could move the strings.
    // Doing this before fork leaves the child with async-signal-safe calls only.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{path};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // A failed execve shows up as exit code 127, while Start still returns true.
    m_pid = ::fork();
    if (m_pid < 0) return false;
    if (m_pid == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The parent has closed its write end by now; otherwise the reader would never see end of
    // file.
    m_stderrFd = pipeFds[0];
    m_reader = std::thread([this] {
        char buffer[1024];
        for (;;) {
            ssize_t n = ::read(m_stderrFd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            std::lock_guard lock(m_mutex);
            m_stderr.append(buffer, static_cast<std::size_t>(n));
        }
    });
    return true;
}

void ProgramRunner::Reap(int status) {
    // An exit with 3 gives 3, an end by SIGKILL (9) gives 137.
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Once reaped, the pid may be reused by the system, so it must not be signalled again.
    m_pid = -1;
}

bool ProgramRunner::Running() {
    if (m_pid <= 0) return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        Reap(status);
        return false;
    }
    return true;
}

void ProgramRunner::Terminate() {
    if (m_pid > 0) ::kill(m_pid, SIGTERM);
}

bool ProgramRunner::WaitForExit(int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Running()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Joining here makes Stderr complete when this returns true.
    if (m_reader.joinable()) m_reader.join();
    return true;
}

std::string ProgramRunner::Stderr() const {
    std::lock_guard lock(m_mutex);
    return m_stderr;
}

bool ProgramRunner::WaitForStderr(const std::string& text, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The search covers the whole text so far, so output from before the call counts too.
    while (Stderr().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
