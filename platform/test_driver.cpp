/*
 * Holds one client connection to the test's socket, sends report lines over it and answers the
 * commands that arrive. A report opens the connection when there is none, and the first success
 * registers pollCommands as a message source, which has nothing to do while the descriptor is -1.
 * pollCommands gathers bytes, cuts them into lines and sends back what execute returns for each.
 * The functions share a single Driver object, and a failed read or write leaves it disconnected
 * until a later report connects again.
 */
#include "platform/test_driver.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/bmp_file.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/encoding.h"
#include "platform/input.h"
#include "platform/message_queue.h"
#include "platform/test_driver_screen.h"
#include "platform/trace.h"
#include "platform/virtual_keys.h"

namespace plat {
namespace {

constexpr std::size_t kMaxLine = 4096;
constexpr int kWriteTimeoutMs = 2000;

struct Driver {
    int fd = -1;
    // The path the connection was made to; a different value in the environment makes
    // connectIfAsked connect anew.
    std::string path;
    // Bytes received but not yet executed; they may end in part of a line.
    std::string input;
    MessageSourceId source = 0;
    std::optional<int> answer;  // of the next message box
};

Driver& driver() {
    static Driver d;
    return d;
}

// Unexecuted input goes too, so that a new connection does not begin with the tail of the old one.
// The message source and a chosen answer stay.
void disconnect() {
    Driver& d = driver();
    if (d.fd >= 0) ::close(d.fd);
    d.fd = -1;
    d.input.clear();
}

// False when the line could not be written (the connection is then closed).
bool send(std::string_view line) {
    Driver& d = driver();
    std::string out(line);
    out.push_back('\n');
    std::size_t sent = 0;
    // A stream socket may take only part of the line; the next turn goes on from where it stopped.
    while (d.fd >= 0 && sent < out.size()) {
        // Without MSG_NOSIGNAL a listener that has gone would raise SIGPIPE and end the program.
        const ssize_t n = ::send(d.fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        pollfd p{d.fd, POLLOUT, 0};
        // A timeout makes poll return 0, which counts as a failed write like any other error.
        if (n < 0 && (errno == EAGAIN || errno == EINTR) && ::poll(&p, 1, kWriteTimeoutMs) > 0) {
            continue;
        }
        trace("test driver: write failed, disconnected");
        disconnect();
        return false;
    }
    return d.fd >= 0;
}

// The whole text must be a number: "12" and "0x1F" (31) pass, while "12a", "+5" and an empty word
// fail.
bool parseInt(std::string_view text, int& out) {
    int base = 10;
    if (text.starts_with("0x")) {
        text.remove_prefix(2);
        base = 16;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The next word of the line, and the line after it and one blank.
std::string_view nextWord(std::string_view& line) {
    // "3 17 Hello world" gives "3" and leaves "17 Hello world". Two blanks in a row give an empty
    // word, which parseInt refuses.
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    return word;
}

// "ok" means that the click is queued, not that the control has handled it. The point is relative
// to the control: one of 75 by 23 is clicked at 37, 11.
std::string clickControl(Dialog& dialog, std::string_view arguments) {
    int id = 0;
    if (!parseInt(nextWord(arguments), id)) return "error bad control id";
    Window* control = dialog.control(id);
    if (control == nullptr) return "error no control " + std::to_string(id);
    if (!control->isVisible() || !control->isEnabled()) return "error control not enabled";
    // Posted, so that what the click starts (another modal loop) runs in the loop itself.
    const LParam centre =
        makePointLParam(Point{control->rect().width() / 2, control->rect().height() / 2});
    postMessage(control->handle(), WM_MOUSEMOVE, 0, centre);
    postMessage(control->handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    postMessage(control->handle(), WM_LBUTTONUP, 0, centre);
    return "ok";
}

// Takes effect before the answer is sent, unlike a click. All that follows the id is the text,
// blanks included.
std::string setText(Dialog& dialog, std::string_view arguments) {
    int id = 0;
    if (!parseInt(nextWord(arguments), id)) return "error bad control id";
    EditControl* edit = dialog.edit(id);
    if (edit == nullptr) return "error no edit control " + std::to_string(id);
    edit->setText(utf8ToCp949(arguments));
    return "ok";
}

std::string pressKey(Dialog& dialog, std::string_view arguments) {
    int vk = 0;
    if (!parseInt(nextWord(arguments), vk) || vk <= 0 || vk > 0xFE) return "error bad key";
    Window* focus = Window::focus();
    // A focus outside this dialog, or none, sends the key to the dialog itself.
    Window* target = Dialog::of(focus) == &dialog ? focus : &dialog;
    postMessage(target->handle(), WM_KEYDOWN, static_cast<WParam>(vk), 1);
    // The repeat count is 1 in both messages; a release also sets bits 30 and 31 (was down, is
    // going up), as Windows does.
    postMessage(target->handle(), WM_KEYUP, static_cast<WParam>(vk),
                static_cast<LParam>(0xC0000001u));
    return "ok";
}

std::string chooseAnswer(std::string_view arguments) {
    int answer = 0;
    if (!parseInt(nextWord(arguments), answer) ||
        (answer != IDOK && answer != IDCANCEL && answer != IDYES && answer != IDNO)) {
        return "error bad answer";
    }
    // Kept until takeTestDriverAnswer fetches it; a second answer before then replaces the first.
    driver().answer = answer;
    return "ok";
}

std::string execute(std::string_view line) {
    const std::string_view command = nextWord(line);
    // These two carry no template id, so they are handled before one is parsed. For the others the
    // id is checked first: an unknown command with a bad id reports the id.
    if (command == "answer") return chooseAnswer(line);
    if (command == "screen") return executeScreenCommand(line);
    int templateId = 0;
    if (!parseInt(nextWord(line), templateId)) return "error bad template id";
    Dialog* dialog = Dialog::findOpen(templateId);
    if (dialog == nullptr) return "error no open dialog " + std::to_string(templateId);
    if (command == "click") return clickControl(*dialog, line);
    if (command == "text") return setText(*dialog, line);
    if (command == "key") return pressKey(*dialog, line);
    if (command == "mouse") return executeWindowPointerCommand(*dialog, line);
    if (command == "dump") {
        return writeBmpFile(dialog->picture(), std::string(line)) ? "ok" : "error cannot write";
    }
    return "error unknown command";
}

void pollCommands() {
    Driver& d = driver();
    char buffer[1024];
    while (d.fd >= 0) {
        // MSG_DONTWAIT keeps the message loop running when nothing has arrived.
        const ssize_t n = ::recv(d.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            d.input.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        // A read of 0 means that the listener closed its end. Commands received but not yet run
        // are dropped with the connection.
        disconnect();
        return;
    }
    // A command may end a loop or start one: take the lines out before running any. Like the
    // desktop's input, a command waits while a click it follows is not handled yet.
    for (std::size_t end; d.fd >= 0 && !isButtonMessageWaiting() &&
                          (end = d.input.find('\n')) != std::string::npos;) {
        std::string line = d.input.substr(0, end);
        d.input.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        send(execute(line));
    }
    // Only the unfinished last line is too long: whole commands may wait behind a click.
    const std::size_t lastEnd = d.input.rfind('\n');
    // With "key 3 13", a line break and "abc" waiting, the break is at 8 and the unfinished part
    // starts at 9, so 3 bytes are counted.
    const std::size_t unfinished = lastEnd == std::string::npos ? 0 : lastEnd + 1;
    if (d.input.size() - unfinished > kMaxLine) {
        d.input.erase(unfinished);
        send("error line too long");
    }
}

// One line for the test driver: line breaks and backslashes escaped.
std::string driverLine(std::string_view utf8) {
    std::string line = "box ";
    for (char c : utf8) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\\') {
            // Doubled, so that a backslash followed by n in the text differs from an escaped line
            // break. As carriage returns are dropped, a CR LF pair gives one break.
            line += "\\\\";
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    return line;
}

void connectIfAsked() {
    Driver& d = driver();
    const char* path = std::getenv("CORVANTILE_TEST_DRIVER");
    // An open connection is kept while the variable names the same path or is no longer set.
    if (d.fd >= 0 && (path == nullptr || d.path == path)) return;
    disconnect();
    if (path == nullptr || *path == '\0') return;
    sockaddr_un address{};
    // The path and its final zero must fit the fixed array that strcpy fills below.
    if (std::strlen(path) >= sizeof address.sun_path) return;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        trace("test driver: cannot connect to %s", path);
        ::close(fd);
        return;
    }
    d.fd = fd;
    d.path = path;
    // One registration serves all later connections, since pollCommands reads the current
    // descriptor from the Driver.
    if (d.source == 0) d.source = addMessageSource(pollCommands);
}

}  // namespace

bool testDriverEnabled() {
    const char* path = std::getenv("CORVANTILE_TEST_DRIVER");
    return path != nullptr && *path != '\0';
}

void testDriverReport(std::string_view utf8Line) {
    connectIfAsked();
    if (driver().fd < 0 || send(utf8Line)) return;
    // The listener may have gone and come back since the last line: once more, anew.
    connectIfAsked();
    if (driver().fd >= 0) send(utf8Line);
}

void testDriverReportBox(std::string_view cp949Text) {
    testDriverReport(driverLine(cp949ToUtf8(cp949Text)));
}

std::optional<int> takeTestDriverAnswer() {
    // Taking the answer empties the slot, so it serves one box only.
    return std::exchange(driver().answer, std::nullopt);
}

}  // namespace plat
