#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/window.h"

struct SDL_Window;

namespace plat {

// Sent by enable() when the enabled state changes; wParam 1 enabled, 0 disabled.
inline constexpr std::uint32_t WM_ENABLE = 0x000A;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// lParam of mouse messages: x in the low word, y in the high word, both signed 16-bit.
inline LParam makePointLParam(Point p) {
    return static_cast<LParam>((static_cast<std::uint32_t>(p.x) & 0xFFFFu) |
                               ((static_cast<std::uint32_t>(p.y) & 0xFFFFu) << 16));
}
inline Point pointFromLParam(LParam lParam) {
    return Point{static_cast<std::int16_t>(lParam & 0xFFFF),
                 static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
}

// A window. A top-level window is a desktop window (an SDL window) without a caption; its
// content is a fixed-size picture, scaled to fit when the window is shown full screen. A child
// window is the layer's own object inside its parent, drawn into its top-level window.
// Positions of top-level windows are desktop coordinates; those of child windows are relative
// to the parent's client area.
class Window : public MessageTarget {
public:
    Window() = default;
    ~Window() override;

    // Created hidden. False when there is no display at all.
    bool createTopLevel(int width, int height, std::string_view cp949Title = "Corvantile");
    bool createChild(Window& parent, const Rect& rectInParent);
    // WM_DESTROY goes to the window, then to its children; afterwards it no longer exists.
    void destroy();
    bool exists() const { return m_exists; }

    bool isTopLevel() const { return m_exists && m_parent == nullptr; }
    Window* parent() const { return m_parent; }
    Window& topLevel();
    const std::vector<Window*>& children() const { return m_children; }

    Rect rect() const { return m_rect; }
    Rect clientRect() const { return Rect{0, 0, m_rect.width(), m_rect.height()}; }
    void move(int x, int y);
    void setRect(const Rect& rect);
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;

    void show(bool visible);
    // Visible itself and every parent visible.
    bool isVisible() const;
    // WM_ENABLE follows at once when the state changes.
    void enable(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Controls of a dialog are named by an id; 0 is none.
    void setControlId(int id) { m_controlId = id; }
    int controlId() const { return m_controlId; }
    // Whether Tab in a dialog stops at this window.
    void setTabStop(bool on) { m_tabStop = on; }
    bool isTabStop() const { return m_tabStop; }
    // Children are kept in z-order, the last one on top; this raises the window among its
    // siblings.
    void bringToTop();

    // Top-level windows only.
    bool setTopmost(bool topmost);
    bool isTopmost() const { return m_topmost; }
    // A borderless window over the whole desktop, the picture scaled to fit; the desktop's
    // display mode is not touched.
    bool setFullScreen(bool on);
    bool isFullScreen() const { return m_fullScreen; }
    void minimize();
    void flash();

    // A WM_PAINT follows once the queue is empty.
    void invalidate();
    bool needsPaint() const { return m_invalid; }
    void validate() { m_invalid = false; }

    // WM_KILLFOCUS to the old focus and WM_SETFOCUS to this window, sent at once.
    void setFocus();
    static Window* focus();
    // All mouse input goes to this window until released.
    void setCapture();
    static void releaseCapture();
    static Window* capture();
    // The top-level window that has the desktop's keyboard focus.
    static Window* active();

    // The deepest visible and enabled window at a client point; this window when no child
    // is there.
    Window& windowAt(Point clientPoint);
    // Whether a second press in the same place arrives as a double-click message.
    void setDoubleClicks(bool on) { m_doubleClicks = on; }
    bool doubleClicks() const { return m_doubleClicks; }

    static Window* fromHandle(WindowHandle handle);

private:
    friend SDL_Window* sdlWindow(const Window& topLevel);
    void detach();

    bool m_exists = false;
    Window* m_parent = nullptr;
    std::vector<Window*> m_children;
    Rect m_rect;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_topmost = false;
    bool m_fullScreen = false;
    bool m_invalid = false;
    bool m_doubleClicks = true;
    bool m_tabStop = false;
    int m_controlId = 0;
    SDL_Window* m_native = nullptr;  // top-level windows only
};

}  // namespace plat
