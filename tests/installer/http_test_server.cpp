/*
 * Runs the Python patch server as a child process: the constructor creates the served folders,
 * starts the script and blocks until it has read the port from the child's output. Requests are
 * not passed back directly but read from a log file that the server writes. Stopping ends the
 * child and waits for it, and the destructor does the same if a test has not.
 */
#include "http_test_server.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

extern char** environ;

HttpTestServer::HttpTestServer(const std::filesystem::path& folder)
    : m_root(folder / "www"), m_log(folder / "requests.log") {
    std::filesystem::create_directories(m_root / "Holdem" / "Patch");
    const std::string script = CORVANTILE_SOURCE_DIR "/tests/installer/patch_http_server.py";
    const std::string root = m_root.string();
    const std::string log = m_log.string();
    int output[2];
    if (pipe(output) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe; its copy of the read end is
    // closed, as only the parent reads.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const char* argv[] = {"python3", script.c_str(), "--root", root.c_str(),
                          "--log",   log.c_str(),    nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, "python3", &actions, nullptr, const_cast<char**>(argv), environ) == 0) {
        m_pid = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // As long as the parent holds this end, a child that dies without printing gives no end of
    // file, and the read below would wait for ever.
    close(output[1]);
    // The first line is the port.
    if (std::FILE* stream = fdopen(output[0], "r")) {
        if (std::fscanf(stream, "%d", &m_port) != 1) m_port = 0;
        std::fclose(stream);
    } else {
        close(output[0]);
    }
    EXPECT_GT(m_port, 0) << "the test server did not start";
}

HttpTestServer::~HttpTestServer() {
    stop();
}

std::filesystem::path HttpTestServer::patchFile(const std::string& name) const {
    const std::filesystem::path path = m_root / "Holdem" / "Patch" / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void HttpTestServer::stop() {
    // Makes a second call harmless, as when a test stops the server and the destructor follows. It
    // also keeps -1 from kill, which would signal every process it may.
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    // Waiting reaps the child and makes sure it is gone, so a connection tried after this call
    // finds no server.
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

// The name must match in case too. The first match wins, and a missing header gives an empty
// string.
std::string HttpTestServer::Request::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return {};
}

// Reads the whole log anew on each call. An "R " line opens a request and the "H " lines after it
// add its headers: "H Host: a:80" is split at the first colon followed by a space, into "Host" and
// "a:80". With no log file yet, the result is empty.
std::vector<HttpTestServer::Request> HttpTestServer::requests() const {
    std::vector<Request> requests;
    std::ifstream log(m_log);
    std::string line;
    while (std::getline(log, line)) {
        if (line.rfind("R ", 0) == 0) {
            requests.push_back({line.substr(2), {}});
        } else if (line.rfind("H ", 0) == 0 && !requests.empty()) {
            const size_t colon = line.find(": ");
            if (colon != std::string::npos) {
                requests.back().headers.emplace_back(line.substr(2, colon - 2),
                                                     line.substr(colon + 2));
            }
        }
    }
    return requests;
}
