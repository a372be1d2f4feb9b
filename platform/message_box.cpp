#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/encoding.h"
#include "platform/test_driver.h"

namespace plat {
namespace {

bool headless() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver()
                                                          : std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr &&
        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        return true;
    }
    return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

// One line for the test driver: line breaks and backslashes escaped.
std::string driverLine(std::string_view utf8) {
    std::string line = "box ";
    for (char c : utf8) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\\') {
            line += "\\\\";
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    return line;
}

MessageBoxHandler& handler() {
    static MessageBoxHandler h;
    return h;
}

}  // namespace

void setMessageBoxHandler(MessageBoxHandler h) {
    handler() = std::move(h);
}

void showMessageBox(std::string_view cp949Text, std::string_view cp949Caption) {
    testDriverReport(driverLine(cp949ToUtf8(cp949Text)));
    if (handler()) {
        handler()(cp949Text);
        return;
    }
    std::string text = cp949ToUtf8(cp949Text);
    std::string caption = cp949ToUtf8(cp949Caption);
    if (!headless() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(),
                                                text.c_str(), nullptr) == 0) {
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace plat
