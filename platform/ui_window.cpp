#include "platform/ui_window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/encoding.h"
#include "platform/sdl_window_access.h"
#include "platform/trace.h"

namespace plat {
namespace {

struct WindowState {
    std::vector<Window*> windows;
    Window* focus = nullptr;
    Window* capture = nullptr;
    Window* active = nullptr;
    IdleSourceId paintSource = 0;
};

WindowState& state() {
    static WindowState s;
    return s;
}

bool makePaintMessage(Message& out, bool remove) {
    for (Window* w : state().windows) {
        if (w->needsPaint() && w->isVisible()) {
            out = Message{w->handle(), WM_PAINT, 0, 0};
            if (remove) w->validate();
            return true;
        }
    }
    return false;
}

// Puts an SDL window at a desktop rect.
void place(SDL_Window* sdl, const Rect& rect) {
    SDL_SetWindowPosition(sdl, rect.left, rect.top);
    SDL_SetWindowSize(sdl, rect.width(), rect.height());
}

void track(Window* w) {
    WindowState& s = state();
    s.windows.push_back(w);
    if (s.paintSource == 0) s.paintSource = addIdleMessageSource(makePaintMessage);
}

}  // namespace

Window::~Window() {
    destroy();
}

bool Window::createTopLevel(int width, int height, std::string_view cp949Title) {
    if (m_exists || !startSdlVideo()) return false;
    std::string title = cp949ToUtf8(cp949Title);
    // The renderer made later wants an OpenGL window; a window made without the flag would be
    // made anew under its first renderer, after it may have been shown. Without OpenGL (the
    // headless driver) a plain window does.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    SDL_Window* sdl = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height,
                                       flags | SDL_WINDOW_OPENGL);
    if (sdl == nullptr) {
        sdl = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
    }
    if (sdl == nullptr) {
        trace("window: %s", SDL_GetError());
        return false;
    }
    SDL_SetWindowData(sdl, "plat", this);
    int x = 0, y = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    m_native = sdl;
    m_rect = Rect{x, y, x + width, y + height};
    m_exists = true;
    m_visible = false;
    track(this);
    return true;
}

bool Window::createChild(Window& parent, const Rect& rectInParent) {
    if (m_exists || !parent.m_exists) return false;
    m_parent = &parent;
    parent.m_children.push_back(this);
    m_rect = rectInParent;
    m_exists = true;
    m_visible = false;
    track(this);
    return true;
}

void Window::detach() {
    WindowState& s = state();
    if (s.focus == this) s.focus = nullptr;
    if (s.capture == this) s.capture = nullptr;
    if (s.active == this) s.active = nullptr;
    std::erase(s.windows, this);
    if (m_parent != nullptr) std::erase(m_parent->m_children, this);
    m_parent = nullptr;
}

void Window::destroy() {
    if (!m_exists) return;
    sendMessage(handle(), WM_DESTROY);
    // A child may unlink itself while it is destroyed: take a copy.
    std::vector<Window*> children = m_children;
    for (Window* child : children) child->destroy();
    if (SDL_Window* sdl = m_native) SDL_DestroyWindow(sdl);
    m_native = nullptr;
    detach();
    m_children.clear();
    m_exists = false;
    m_fullScreen = false;
    m_topmost = false;
}

Window& Window::topLevel() {
    Window* w = this;
    while (w->m_parent != nullptr) w = w->m_parent;
    return *w;
}

void Window::move(int x, int y) {
    setRect(Rect{x, y, x + m_rect.width(), y + m_rect.height()});
}

void Window::setRect(const Rect& rect) {
    m_rect = rect;
    // A full-screen window keeps covering the display; it takes the rect when it leaves.
    if (m_native != nullptr && !m_fullScreen) place(m_native, rect);
}

Point Window::clientToScreen(Point p) const {
    for (const Window* w = this; w != nullptr; w = w->m_parent) {
        p.x += w->m_rect.left;
        p.y += w->m_rect.top;
    }
    return p;
}

Point Window::screenToClient(Point p) const {
    Point origin = clientToScreen(Point{0, 0});
    return Point{p.x - origin.x, p.y - origin.y};
}

void Window::show(bool visible) {
    if (!m_exists) return;
    m_visible = visible;
    if (SDL_Window* sdl = m_native) {
        if (visible) {
            SDL_ShowWindow(sdl);
        } else {
            SDL_HideWindow(sdl);
        }
    }
    if (visible) invalidate();
}

bool Window::isVisible() const {
    for (const Window* w = this; w != nullptr; w = w->m_parent) {
        if (!w->m_exists || !w->m_visible) return false;
    }
    return true;
}

void Window::enable(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (Window::capture() == this && !enabled) releaseCapture();
    if (m_exists) sendMessage(handle(), WM_ENABLE, enabled ? 1 : 0);
}

void Window::bringToTop() {
    if (m_parent == nullptr) return;
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    siblings.push_back(this);
}

bool Window::setTopmost(bool topmost) {
    SDL_Window* sdl = m_native;
    if (sdl == nullptr) return false;
    SDL_SetWindowAlwaysOnTop(sdl, topmost ? SDL_TRUE : SDL_FALSE);
    m_topmost = topmost;
    return true;
}

bool Window::setFullScreen(bool on) {
    SDL_Window* sdl = m_native;
    if (sdl == nullptr) return false;
    if (on) {
        // Without a window manager nobody acts on SDL's full-screen request: the X window
        // would keep its place and size while SDL takes it for the desktop's, so the picture
        // would be drawn for an output that is not there. Cover the display first; a window
        // manager then only adds its full-screen state.
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl), &display) != 0) {
            trace("window: no display bounds for full screen: %s", SDL_GetError());
            return false;
        }
        place(sdl, Rect{display.x, display.y, display.x + display.w, display.y + display.h});
    }
    if (SDL_SetWindowFullscreen(sdl, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        trace("window: full screen %s refused: %s", on ? "on" : "off", SDL_GetError());
        if (on) place(sdl, m_rect);
        return false;
    }
    m_fullScreen = on;
    // SDL brings back the size it had before, which is the display's: the window's own rect
    // is the one to return to.
    if (!on) place(sdl, m_rect);
    invalidate();
    return true;
}

void Window::minimize() {
    if (SDL_Window* sdl = m_native) SDL_MinimizeWindow(sdl);
}

void Window::flash() {
    if (SDL_Window* sdl = m_native) SDL_FlashWindow(sdl, SDL_FLASH_BRIEFLY);
}

void Window::invalidate() {
    if (m_exists) m_invalid = true;
}

void Window::setFocus() {
    WindowState& s = state();
    if (!m_exists || s.focus == this) return;
    Window* old = s.focus;
    s.focus = this;
    if (old != nullptr) sendMessage(old->handle(), WM_KILLFOCUS, handle());
    sendMessage(handle(), WM_SETFOCUS, old != nullptr ? old->handle() : 0);
}

Window* Window::focus() {
    return state().focus;
}

void Window::setCapture() {
    if (!m_exists) return;
    WindowState& s = state();
    Window* old = s.capture;
    s.capture = this;
    if (old != nullptr && old != this) sendMessage(old->handle(), WM_CAPTURECHANGED, 0, handle());
}

void Window::releaseCapture() {
    WindowState& s = state();
    Window* old = s.capture;
    s.capture = nullptr;
    if (old != nullptr) sendMessage(old->handle(), WM_CAPTURECHANGED);
}

Window* Window::capture() {
    return state().capture;
}

Window* Window::active() {
    return state().active;
}

Window& Window::windowAt(Point clientPoint) {
    // The last child is on top: search from the end.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        Window* child = *it;
        if (!child->m_visible || !child->m_enabled || !child->m_rect.contains(clientPoint)) {
            continue;
        }
        return child->windowAt(
            Point{clientPoint.x - child->m_rect.left, clientPoint.y - child->m_rect.top});
    }
    return *this;
}

Window* Window::fromHandle(WindowHandle handle) {
    for (Window* w : state().windows) {
        if (w->handle() == handle) return w;
    }
    return nullptr;
}

SDL_Window* sdlWindow(const Window& topLevel) {
    return topLevel.m_native;
}

Window* windowFromSdlId(std::uint32_t id) {
    SDL_Window* sdl = SDL_GetWindowFromID(id);
    if (sdl == nullptr) return nullptr;
    return static_cast<Window*>(SDL_GetWindowData(sdl, "plat"));
}

void setActiveWindow(Window* w) {
    state().active = w;
}

}  // namespace plat
