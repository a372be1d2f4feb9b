/*
 * Turns the window messages of a dialog's controls into virtual handlers, and builds a push button
 * and a radio button on them. Mouse messages feed the button's press state, and the button holds
 * the capture from press to release. A release over the button leads to onClick, which sends
 * WM_COMMAND to the parent and returns once it is handled. Painting needs a current paint pass,
 * whose surface it draws on directly.
 */
#include "platform/dialog_controls.h"

#include <algorithm>

#include "platform/dialog_paint.h"
#include "platform/virtual_keys.h"

namespace plat {
namespace {

// The radio mark, 12 x 12: '#' the ring, '.' the inside, 'o' the dot of a checked button.
constexpr const char* kRadioMark[12] = {
    "    ####    ", "  ##....##  ", " #........# ", " #...oo...# ", "#...oooo...#", "#..oooooo..#",
    "#..oooooo..#", "#...oooo...#", " #...oo...# ", " #........# ", "  ##....##  ", "    ####    ",
};
constexpr std::uint32_t kRingRgb = 0x404040;
constexpr std::uint32_t kInsideRgb = 0xFFFFFF;
constexpr std::uint32_t kDotRgb = 0x000000;

}  // namespace

bool Control::create(Window& parent, int controlId, const Rect& rectInParent, bool visible) {
    if (!createChild(parent, rectInParent)) return false;
    setControlId(controlId);
    show(visible);
    return true;
}

void Control::notifyParent(std::uint16_t code) {
    if (Window* p = parent()) {
        sendMessage(p->handle(), WM_COMMAND, makeCommandWParam(controlId(), code),
                    static_cast<LParam>(handle()));
    }
}

void Control::onPaint(Painter&) {}

void Control::onMouseMove(WParam, Point) {}

void Control::onLButtonDown(WParam, Point) {}

void Control::onLButtonUp(WParam, Point) {}

void Control::onEnable(bool) {
    invalidate();
}

// Messages not listed here end with 0 and do not reach Window::windowProc. The point is decoded
// for each message but has meaning only in the mouse cases.
LResult Control::windowProc(std::uint32_t message, WParam wParam, LParam lParam) {
    const Point point = pointFromLParam(lParam);
    switch (message) {
        case WM_PAINT:
            if (const PaintPass* pass = currentPaintPass()) {
                Painter painter(pass->surface, pass->origin, pass->clip);
                onPaint(painter);
            } else {
                forwardPaintToParent(*this);
            }
            return 0;
        case WM_MOUSEMOVE:
            setSystemCursor(m_hoverCursor);
            onMouseMove(wParam, point);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            onLButtonDown(wParam, point);
            return 0;
        case WM_LBUTTONUP:
            onLButtonUp(wParam, point);
            return 0;
        case WM_ENABLE:
            onEnable(wParam != 0);
            return 0;
        case WM_CAPTURECHANGED:
            onCaptureChanged();
            return 0;
        default:
            return 0;
    }
}

PushButton::PushButton() {
    // Every press is a press: quick clicks are not turned into double-clicks.
    setDoubleClicks(false);
    setHoverCursor(SystemCursor::Hand);
}

// The capture keeps moves coming from outside the button, so dragging off and back flips m_over;
// only a change of it asks for a repaint.
void PushButton::onMouseMove(WParam, Point point) {
    if (!m_pressed) return;
    const bool over = clientRect().contains(point);
    if (over != m_over) {
        m_over = over;
        invalidate();
    }
}

void PushButton::onLButtonDown(WParam, Point point) {
    if (!isEnabled()) return;
    m_pressed = true;
    m_over = clientRect().contains(point);
    setCapture();
    invalidate();
}

void PushButton::onLButtonUp(WParam, Point point) {
    if (!m_pressed) return;
    // Cleared before the capture is released, so a WM_CAPTURECHANGED arising from that finds no
    // press left to cancel.
    m_pressed = false;
    const bool over = clientRect().contains(point);
    m_over = false;
    if (Window::capture() == this) releaseCapture();
    invalidate();
    // Last, because the parent's handler runs inside this call and must find the button already
    // released.
    if (over) onClick();
}

void PushButton::onCaptureChanged() {
    // The press lasts only while this button holds the capture; once that is lost, a later
    // button-up returns early and sends no click.
    if (Window::capture() == this) return;
    m_pressed = false;
}

void PushButton::onClick() {
    notifyParent(BN_CLICKED);
}

void RadioButton::setChecked(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    invalidate();
}

void RadioButton::onClick() {
    // Checked before the notification, so the parent's handler reads the new state; a click on a
    // checked button still notifies.
    setChecked(true);
    PushButton::onClick();
}

void RadioButton::onPaint(Painter& painter) {
    // The mark sits at the left, centred in height; the rest shows the parent's background.
    const int top = (rect().height() - 12) / 2;
    // In a control 20 pixels high the mark starts 4 rows down; at a height of 8, top is -2.
    const Point at{painter.origin().x, painter.origin().y + top};
    Surface& target = painter.target();
    // Limits setPixel to points inside both the painter's clip and the surface, so a mark that
    // sticks out is cut off.
    const Rect clip = intersect(painter.clip(), target.bounds());
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            char c = kRadioMark[y][x];
            if (c == 'o' && !m_checked) c = '.';
            if (c == ' ') continue;
            const Point p{at.x + x, at.y + y};
            if (!clip.contains(p)) continue;
            target.setPixel(p.x, p.y, c == '#' ? kRingRgb : c == 'o' ? kDotRgb : kInsideRgb);
        }
    }
}

}  // namespace plat
