#include "platform/test_driver_screen.h"

#include <SDL.h>

#include <charconv>

#include "platform/bmp_file.h"
#include "platform/edit_input.h"
#include "platform/input.h"
#include "platform/presenter.h"
#include "platform/sdl_window_access.h"
#include "platform/test_driver.h"
#include "platform/ui_window.h"

namespace plat {
namespace {

WindowHandle& screenWindow() {
    static WindowHandle handle = 0;
    return handle;
}

bool parseNumber(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string_view takeWord(std::string_view& line) {
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    return word;
}

// A point of the picture where the desktop would report it: in the window's output pixels,
// so that a window shown full screen and scaled gets it as a real pointer would.
Point toOutput(const Window& top, Point picture) {
    const Rect output = pictureRectInOutput(top);
    const Rect client = top.clientRect();
    if (client.width() <= 0 || client.height() <= 0) return picture;
    // The centre of the picture pixel, so that scaling back lands on the same pixel.
    return Point{output.left + (2 * picture.x + 1) * output.width() / (2 * client.width()),
                 output.top + (2 * picture.y + 1) * output.height() / (2 * client.height())};
}

void inject(InputEvent::Kind kind, WindowHandle window, Point output, int button = 0) {
    InputEvent e;
    e.kind = kind;
    e.window = window;
    e.point = output;
    e.button = button;
    injectInput(e);
}

// A press on a window the desktop has not given the keyboard makes it the active one first,
// as a click on it would.
void activate(Window& top) {
    Window* active = Window::active();
    if (active == &top) return;
    if (active != nullptr) inject(InputEvent::Kind::FocusLost, active->handle(), Point{});
    inject(InputEvent::Kind::FocusGained, top.handle(), Point{});
}

// move, click, rclick, dblclick, down, up at a picture point.
std::string pointerCommand(std::string_view action, std::string_view arguments, Window& top) {
    const bool press = action == "click" || action == "rclick" || action == "dblclick";
    if (!press && action != "move" && action != "down" && action != "up") {
        return "error unknown screen command";
    }
    int x = 0;
    int y = 0;
    if (!parseNumber(takeWord(arguments), x) || !parseNumber(takeWord(arguments), y) ||
        !arguments.empty()) {
        return "error bad point";
    }
    if (!top.clientRect().contains(Point{x, y})) return "error point outside the picture";
    using K = InputEvent::Kind;
    const Point at = toOutput(top, Point{x, y});
    const WindowHandle w = top.handle();
    inject(K::MouseMove, w, at);
    if (action == "move") return "ok";
    if (action != "up") activate(top);
    if (action == "down" || action == "up") {
        inject(action == "down" ? K::ButtonDown : K::ButtonUp, w, at);
        return "ok";
    }
    const int button = action == "rclick" ? 1 : 0;
    // A double click is two clicks in one place at once: the input turns the second press
    // into the double-click message.
    const int presses = action == "dblclick" ? 2 : 1;
    for (int i = 0; i < presses; ++i) {
        inject(K::ButtonDown, w, at, button);
        inject(K::ButtonUp, w, at, button);
    }
    return "ok";
}

std::string keyCommand(std::string_view arguments, Window& top) {
    int vk = 0;
    if (!parseNumber(arguments, vk) || vk <= 0 || vk > 0xFE) return "error bad key";
    for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
        InputEvent e;
        e.kind = kind;
        e.window = top.handle();
        e.vk = vk;
        injectInput(e);
    }
    return "ok";
}

std::string textCommand(std::string_view utf8, Window& top) {
    if (utf8.empty()) return "error no text";
    // As SDL's typed text: it waits behind the input injected before it, so that a click
    // that focuses a box has done so when the text arrives; the window's characters follow.
    SDL_Window* sdl = sdlWindow(top);
    queueTextInput(true, utf8, sdl != nullptr ? SDL_GetWindowID(sdl) : 0);
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.window = top.handle();
    e.text = std::string(utf8);
    injectInput(e);
    return "ok";
}

std::string dumpCommand(std::string_view path, Window& top) {
    const Presenter* presenter = Presenter::ofWindow(top.handle());
    if (presenter == nullptr || !presenter->shownFrame().valid()) return "error no frame shown";
    if (path.empty()) return "error no path";
    return writeBmpFile(presenter->shownFrame(), std::string(path)) ? "ok" : "error cannot write";
}

}  // namespace

void testDriverSetScreen(WindowHandle window) {
    screenWindow() = window;
    // The driver hears of the program here at the latest, so it can send commands.
    if (testDriverEnabled()) testDriverReport("screen " + std::to_string(window));
}

WindowHandle testDriverScreen() {
    return screenWindow();
}

std::string executeScreenCommand(std::string_view arguments) {
    Window* top = Window::fromHandle(screenWindow());
    if (top == nullptr || !top->isTopLevel()) return "error no screen";
    const std::string_view action = takeWord(arguments);
    if (action == "key") return keyCommand(arguments, *top);
    if (action == "text") return textCommand(arguments, *top);
    if (action == "dump") return dumpCommand(arguments, *top);
    return pointerCommand(action, arguments, *top);
}

std::string executeWindowPointerCommand(Window& top, std::string_view arguments) {
    if (!top.isTopLevel()) return "error not a window of its own";
    const std::string_view action = takeWord(arguments);
    return pointerCommand(action, arguments, top);
}

}  // namespace plat
