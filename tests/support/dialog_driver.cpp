/*
 * The test's end of a line-based conversation over a Unix socket: it listens, the program
 * connects, and the program then sends reports and answers commands. Received bytes gather in
 * m_input until a newline completes a line. Reports that arrive while Command waits for its answer
 * are kept in m_held, which ReadLine empties first, so WaitFor still sees them in order.
 */
#include "dialog_driver.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// Stops at 0 because poll takes a negative timeout as waiting forever.
int RemainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool IsAnswer(const std::string& line) {
    return line == "ok" || line.starts_with("error");
}

}  // namespace

DialogDriver::DialogDriver() : m_path((m_folder.path() / "driver.sock").string()) {
    sockaddr_un address{};
    // Equal length is refused too: strcpy also writes the terminating zero.
    if (m_path.size() >= sizeof address.sun_path) return;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, m_path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 1) != 0) {
        ::close(fd);
        return;
    }
    m_listener = fd;
}

DialogDriver::~DialogDriver() {
    for (const int fd : m_setAside) ::close(fd);
    if (m_connection >= 0) ::close(m_connection);
    if (m_listener >= 0) ::close(m_listener);
}

bool DialogDriver::Accept(int timeoutMs) {
    if (m_connection >= 0) return true;
    if (m_listener < 0) return false;
    pollfd p{m_listener, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    m_connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    return m_connection >= 0;
}

std::optional<std::string> DialogDriver::ReadLine(int timeoutMs) {
    if (!m_held.empty()) {
        std::string line = std::move(m_held.front());
        m_held.pop_front();
        return line;
    }
    // One deadline covers the connecting and all the reads, so a program sending small pieces
    // cannot stretch the wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!Accept(timeoutMs)) return std::nullopt;
    for (;;) {
        // Looked at before polling, because one recv can bring several lines: after "ok\nopen
        // 102\n" the second is already here and the socket may stay silent.
        if (const std::size_t end = m_input.find('\n'); end != std::string::npos) {
            std::string line = m_input.substr(0, end);
            m_input.erase(0, end + 1);
            return line;
        }
        pollfd p{m_connection, POLLIN, 0};
        if (::poll(&p, 1, RemainingMs(deadline)) <= 0) return std::nullopt;
        char buffer[1024];
        const ssize_t n = ::recv(m_connection, buffer, sizeof buffer, 0);
        // Zero means the program has closed its end.
        if (n <= 0) return std::nullopt;
        m_input.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> DialogDriver::WaitFor(const std::string& prefix, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (auto line = ReadLine(RemainingMs(deadline))) {
        // Lines that do not match are dropped, so waits have to follow the order of the reports.
        if (line->starts_with(prefix)) return line;
    }
    return std::nullopt;
}

std::optional<std::string> DialogDriver::Command(const std::string& line, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!Accept(timeoutMs)) return std::nullopt;
    const std::string out = line + "\n";
    // MSG_NOSIGNAL turns a closed connection into a failed send; otherwise SIGPIPE could end the
    // test process.
    if (::send(m_connection, out.data(), out.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(out.size())) {
        return std::nullopt;
    }
    // Reports already held stay first; those read now follow them.
    std::deque<std::string> held = std::move(m_held);
    // A moved-from deque need not be empty, and ReadLine would hand out leftovers before reading
    // the socket.
    m_held.clear();
    std::optional<std::string> answer;
    while (auto next = ReadLine(RemainingMs(deadline))) {
        if (IsAnswer(*next)) {
            answer = std::move(next);
            break;
        }
        held.push_back(std::move(*next));
    }
    // Reached on a timeout as well, so the reports survive a missing answer.
    m_held = std::move(held);
    return answer;
}

bool DialogDriver::DriveNextProgram(int timeoutMs) {
    // Kept open until the destructor, so the earlier program does not see its connection close.
    if (m_connection >= 0) m_setAside.push_back(m_connection);
    m_connection = -1;
    // Half a line or a held report from the earlier program must not be taken for the next one's.
    m_input.clear();
    m_held.clear();
    return Accept(timeoutMs);
}
