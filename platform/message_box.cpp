/*
 * Finds an answer for a message box from the first that can give one: the installed handler, the
 * desktop through SDL, the test driver, and last a fixed default. The text reaches the test
 * driver's report in every case, and standard error only when neither a handler nor the desktop
 * answered.
 */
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

MessageBoxHandler& handler() {
    static MessageBoxHandler h;
    return h;
}

int answerWithoutDisplay(MessageBoxButtons buttons) {
    return buttons == MessageBoxButtons::YesNo ? IDNO : IDOK;
}

// The desktop's box; false when it cannot be shown.
bool showOnDesktop(const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                   int& answer) {
    // The button ids are the dialog results themselves, so what SDL reports as pressed is returned
    // unchanged. Return and Escape both press OK.
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK,
         "OK"},
    };
    const SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
    };
    const bool question = buttons == MessageBoxButtons::YesNo;
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = caption.c_str();
    box.message = text.c_str();
    box.numbuttons = question ? 2 : 1;
    box.buttons = question ? yesNo : ok;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return false;
    // -1: the box was closed without a button.
    answer = pressed >= 0 ? pressed : answerWithoutDisplay(buttons);
    return true;
}

}  // namespace

bool hasDesktop() {
    // Before SDL's video is started there is no current driver to ask, so the environment variable
    // that selects one is read instead.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver()
                                                          : std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr &&
        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        return false;
    }
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

bool dialogsCanBeAnswered() {
    return hasDesktop() || testDriverEnabled();
}

void setMessageBoxHandler(MessageBoxHandler h) {
    handler() = std::move(h);
}

void setMessageBoxHandler(MessageTextRecorder recorder) {
    // Wrapping an empty recorder would give a handler that counts as set and throws when called.
    if (!recorder) {
        handler() = nullptr;
        return;
    }
    handler() = [recorder = std::move(recorder)](const MessageBoxRequest& request) {
        recorder(request.cp949Text);
        return answerWithoutDisplay(request.buttons);
    };
}

void setMessageBoxHandler(std::nullptr_t) {
    handler() = nullptr;
}

int showMessageBox(std::string_view cp949Text, std::string_view cp949Caption,
                   MessageBoxButtons buttons) {
    testDriverReportBox(cp949Text);
    // The request only views the caller's strings, so a handler that keeps the text must copy it.
    if (handler()) return handler()(MessageBoxRequest{cp949Text, cp949Caption, buttons});
    std::string text = cp949ToUtf8(cp949Text);
    std::string caption = cp949ToUtf8(cp949Caption);
    int answer = answerWithoutDisplay(buttons);
    if (hasDesktop() && showOnDesktop(text, caption, buttons, answer)) return answer;
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    // Taken only at this point, so an answer waiting in the test driver is not used up by a box
    // that was answered above.
    if (const std::optional<int> chosen = takeTestDriverAnswer()) return *chosen;
    return answerWithoutDisplay(buttons);
}

}  // namespace plat
