/*
 * Keeps one state number per button and turns mouse, enable and load events into changes of it;
 * each real change asks for a repaint, and the paint picks the picture from the state. Loading
 * pictures moves the button out of kNone, in which it paints nothing. Mouse handlers change the
 * state first and then pass the event to the base push button, which does the clicking. The mouse
 * capture doubles as the memory of whether the pointer was already over the button.
 */
#include "skin/skin_button.h"

#include <utility>

#include "platform/cursor.h"
#include "platform/message_queue.h"

bool CSkinButton::Create(plat::Window& parent, int controlId, const plat::Rect& rect) {
    return create(parent, controlId, rect, true);
}

void CSkinButton::LoadBitmaps(const char* normal, const char* over, const char* down,
                              const char* disabled) {
    LoadBitmapResources(plat::Bitmap::loadFile(normal != nullptr ? normal : ""),
                        plat::Bitmap::loadFile(over != nullptr ? over : ""),
                        plat::Bitmap::loadFile(down != nullptr ? down : ""),
                        disabled != nullptr ? plat::Bitmap::loadFile(disabled) : plat::Bitmap{});
}

// Sets the state directly rather than through SetState, which would skip the repaint when the
// button is already in kNormal and new pictures replace old ones. It also overwrites kDisabled, so
// load the pictures before disabling the button.
void CSkinButton::LoadBitmapResources(plat::Bitmap normal, plat::Bitmap over, plat::Bitmap down,
                                      plat::Bitmap disabled) {
    m_bmpNormal = std::move(normal);
    m_bmpOver = std::move(over);
    m_bmpDown = std::move(down);
    m_bmpDisabled = std::move(disabled);
    m_nWidth = m_bmpNormal.width();
    m_nHeight = m_bmpNormal.height();
    m_nState = kNormal;
    invalidate();
}

// State and size are left alone, so a later paint still uses the old width and height, with an
// empty picture.
void CSkinButton::FreeBitmaps() {
    m_bmpNormal = plat::Bitmap{};
    m_bmpOver = plat::Bitmap{};
    m_bmpDown = plat::Bitmap{};
    m_bmpDisabled = plat::Bitmap{};
}

void CSkinButton::SetState(int state) {
    if (state == m_nState) return;
    m_nState = state;
    invalidate();
}

const plat::Bitmap& CSkinButton::StateBitmap() const {
    switch (m_nState) {
        case kOver:
            return m_bmpOver;
        case kDown:
            return m_bmpDown;
        case kDisabled:
            // Without a picture of its own a disabled button keeps its normal face.
            return m_bmpDisabled.valid() ? m_bmpDisabled : m_bmpNormal;
        default:
            return m_bmpNormal;
    }
}

void CSkinButton::onPaint(plat::Painter& painter) {
    if (m_nState == kNone) return;
    painter.bitBlt(0, 0, m_nWidth, m_nHeight, StateBitmap());
}

void CSkinButton::onMouseMove(plat::WParam flags, plat::Point point) {
    if (m_nState == kDisabled) return;
    // Not holding the capture means the pointer has just arrived. With the capture held, moves
    // outside the client area are delivered too, which is what the branches below rely on.
    if (plat::Window::capture() != this) {
        // The capture tells when the mouse leaves again.
        setCapture();
        if (m_nState == kNormal) SetState(kOver);
    } else if (clientRect().contains(point)) {
        // Back inside with the left button still down.
        if (m_nState == kNormal) SetState(kDown);
    } else if (m_nState == kDown) {
        // Pressed and dragged out: the capture stays for the release.
        SetState(kNormal);
    } else {
        releaseCapture();
        if (m_nState == kOver) SetState(kNormal);
    }
    plat::PushButton::onMouseMove(flags, point);
}

void CSkinButton::onLButtonDown(plat::WParam flags, plat::Point point) {
    if (m_nState != kDown && m_nState != kDisabled) {
        SetState(kDown);
        setFocus();
    }
    plat::PushButton::onLButtonDown(flags, point);
}

void CSkinButton::onLButtonUp(plat::WParam flags, plat::Point point) {
    if (m_nState == kDown) SetState(kNormal);
    plat::PushButton::onLButtonUp(flags, point);
}

// The base handles the change first; the state set here then drops any hover or press that was
// showing.
void CSkinButton::onEnable(bool enabled) {
    plat::PushButton::onEnable(enabled);
    SetState(enabled ? kNormal : kDisabled);
}

plat::LResult CSkinButton::windowProc(std::uint32_t message, plat::WParam wParam,
                                      plat::LParam lParam) {
    switch (message) {
        case plat::WM_MOUSEMOVE:
            if (m_bSetsCursor) plat::setSystemCursor(plat::SystemCursor::Hand);
            onMouseMove(wParam, plat::pointFromLParam(lParam));
            return 0;
        case plat::WM_CHAR:
            // Tab moves the dialog's focus: the dialog sees it.
            if (wParam == '\t' && parent() != nullptr) {
                plat::sendMessage(parent()->handle(), plat::WM_CHAR, wParam, lParam);
            }
            // Characters end here and never reach the base class, whether or not the tab was
            // passed on.
            return 0;
        default:
            return plat::PushButton::windowProc(message, wParam, lParam);
    }
}
