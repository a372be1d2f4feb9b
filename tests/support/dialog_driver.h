#pragma once
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "temp_folder.h"

// The test's side of the layer's test driver: listens on a UNIX socket whose path the
// program under test gets in CORVANTILE_TEST_DRIVER, reads the program's report lines
// ("open 129 modal Corvantile", "close 129 1", "box ...") and sends it commands ("click 129
// 1041"). Every wait has a time limit.
class DialogDriver {
public:
    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The value for CORVANTILE_TEST_DRIVER.
    const std::string& Path() const { return m_path; }
    bool Listening() const { return m_listener >= 0; }

    // The next line from the program, without its line break; nothing at the time limit or
    // once the program has gone.
    std::optional<std::string> ReadLine(int timeoutMs);
    // Reads lines until one starts with `prefix` ("open 129"); the lines before it are
    // skipped.
    std::optional<std::string> WaitFor(const std::string& prefix, int timeoutMs);
    // Sends a command line and waits for its answer ("ok" or "error ..."); reports that come
    // before it are kept for the next reads. Nothing at the time limit.
    std::optional<std::string> Command(const std::string& line, int timeoutMs);

    // A program started by the one driven (which passes its CORVANTILE_TEST_DRIVER on) is
    // driven from now on: the current program's connection is kept open but no longer read,
    // and the next program to connect is waited for. False when none came in time.
    bool DriveNextProgram(int timeoutMs);

private:
    bool Accept(int timeoutMs);

    TempFolder m_folder;
    std::string m_path;
    int m_listener = -1;
    int m_connection = -1;
    std::string m_input;
    std::deque<std::string> m_held;  // report lines read while waiting for an answer
    std::vector<int> m_setAside;     // connections of programs no longer driven
};
