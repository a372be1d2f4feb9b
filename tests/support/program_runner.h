#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "temp_folder.h"

// Starts one of the programs headless (SDL's dummy video driver, no sound device) with a
// configuration and runtime folder of its own, and collects its standard error and exit
// code. The program is ended (SIGKILL) if it still runs when the object goes.
class ProgramRunner {
public:
    // `program` is a file name in the build's program folder.
    explicit ProgramRunner(std::string program);
    ~ProgramRunner();
    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    // $XDG_CONFIG_HOME and $XDG_RUNTIME_DIR of the program; several runners may share them.
    const std::filesystem::path& ConfigHome() const { return m_configHome; }
    const std::filesystem::path& RuntimeDir() const { return m_runtimeDir; }
    void ShareFoldersWith(const ProgramRunner& other);
    // Writes `Name=value` lines into the settings file the programs share.
    void WriteSettings(const std::map<std::string, std::string>& values) const;

    // The folder the program starts in (the test's own by default).
    void SetWorkingFolder(const std::filesystem::path& folder) { m_workingFolder = folder; }
    // A variable added to (or replacing one of) the program's environment.
    void SetEnvironment(const std::string& name, const std::string& value) {
        m_environment[name] = value;
    }

    bool Start(const std::vector<std::string>& arguments = {});
    bool Running();
    // Sends SIGTERM.
    void Terminate();
    // Sends SIGKILL: the program ends at once, without its own shut-down.
    void Kill();
    // Waits for the end; false when it still runs after the time limit.
    bool WaitForExit(int timeoutMs);
    // The exit code, or 128 + the signal that ended it.
    int ExitCode() const { return m_exitCode; }
    // Standard error so far (all of it once the program has ended).
    std::string Stderr() const;
    // Waits until standard error holds `text`.
    bool WaitForStderr(const std::string& text, int timeoutMs);

private:
    void Reap(int status);
    bool m_onDesktop = false;

    std::string m_program;
    TempFolder m_folder;
    std::filesystem::path m_configHome;
    std::filesystem::path m_runtimeDir;
    std::filesystem::path m_workingFolder;
    std::map<std::string, std::string> m_environment;
    pid_t m_pid = -1;
    int m_exitCode = -1;
    int m_stderrFd = -1;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::string m_stderr;
};
