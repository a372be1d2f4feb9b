/*
 * Draws a scroll bar from bitmaps for either axis and turns mouse input into scrolling of the
 * attached list. The list holds the scroll position: arrow and track actions send it scroll
 * messages, then the thumb is placed again from its limit and position. A drag instead scrolls the
 * list by pixels and places the thumb from the mouse. A press sets a flag, timer ticks repeat a
 * held arrow, and the release does the single step or page and clears the flags. Create must
 * attach the list first, as scrolling does nothing without one.
 */
#include "replayer/list_bars.h"

#include <string>

#include "platform/timer.h"
#include "replayer/list_thumb.h"
#include "replayer/viewer_images.h"

namespace {

constexpr int kBarBreadth = 16;
constexpr plat::ColorRef kVerticalBack = 0x6B524A;
constexpr plat::ColorRef kHorizontalBack = 0x76554C;

plat::Bitmap Numbered(const std::filesystem::path& workFolder, int number) {
    return LoadViewerImage(workFolder, std::to_string(number) + ".bmp");
}

void Draw(plat::Painter& painter, int x, int y, const plat::Bitmap& bitmap) {
    painter.bitBlt(x, y, bitmap.width(), bitmap.height(), bitmap);
}

}  // namespace

bool CListBar::Create(plat::ReportList& list, const plat::Rect& rect,
                      const std::filesystem::path& workFolder) {
    m_pList = &list;
    // Only the vertical bar loads caps, and onPaint draws them for that bar alone.
    if (m_bVertical) {
        m_bmpFirstCap = Numbered(workFolder, 165);
        m_bmpFirstArrow = Numbered(workFolder, 166);
        m_bmpTrack = Numbered(workFolder, 163);
        m_bmpSecondArrow = Numbered(workFolder, 162);
        m_bmpSecondCap = Numbered(workFolder, 161);
        m_bmpThumb = Numbered(workFolder, 164);
    } else {
        m_bmpFirstArrow = Numbered(workFolder, 157);
        m_bmpTrack = Numbered(workFolder, 159);
        m_bmpSecondArrow = Numbered(workFolder, 158);
        m_bmpThumb = Numbered(workFolder, 160);
    }
    // The bar becomes a sibling of the list under the same parent, so a list without a parent
    // fails here.
    if (list.parent() == nullptr || !create(*list.parent(), 0xFFFF, rect)) return false;
    UpdateThumb();
    return true;
}

int CListBar::Length() const {
    return m_bVertical ? rect().height() : rect().width();
}

// The vertical arrow starts at 16 because the cap takes the pixels before it; the horizontal bar
// begins with its arrow.
plat::Rect CListBar::FirstArrow() const {
    return m_bVertical ? plat::Rect{0, 16, kBarBreadth, 32} : plat::Rect{0, 0, 16, 20};
}

plat::Rect CListBar::SecondArrow() const {
    const int length = Length();
    return m_bVertical ? plat::Rect{0, length - 32, kBarBreadth, length - 16}
                       : plat::Rect{length - 16, 0, length, 20};
}

plat::Rect CListBar::Thumb() const {
    return m_bVertical ? plat::Rect{0, m_nThumb, kBarBreadth, m_nThumb + kThumbLength}
                       : plat::Rect{m_nThumb, 0, m_nThumb + kThumbLength, 20};
}

void CListBar::UpdateThumb() {
    if (m_pList == nullptr) return;
    const int bar = m_bVertical ? plat::SB_VERT : plat::SB_HORZ;
    const int n = m_pList->scrollLimit(bar);
    const int pos = m_pList->scrollPos(bar);
    const int thumb =
        m_bVertical ? VerticalThumbTop(Length(), n, pos) : HorizontalThumbLeft(Length(), n, pos);
    // An unmoved thumb returns early, which spares a repaint on calls that change nothing.
    if (thumb == m_nThumb) return;
    m_nThumb = thumb;
    invalidate();
}

void CListBar::Scroll(int code) {
    if (m_pList == nullptr) return;
    plat::sendMessage(m_pList->handle(), m_bVertical ? plat::WM_VSCROLL : plat::WM_HSCROLL,
                      static_cast<plat::WParam>(code));
    // The position is read back after the message was sent, so the thumb follows what the list did
    // rather than what was asked of it.
    UpdateThumb();
}

void CListBar::LineBack() {
    Scroll(plat::SB_LINEUP);
}
void CListBar::LineForward() {
    Scroll(plat::SB_LINEDOWN);
}
void CListBar::PageBack() {
    Scroll(plat::SB_PAGEUP);
}
void CListBar::PageForward() {
    Scroll(plat::SB_PAGEDOWN);
}

void CListBar::onPaint(plat::Painter& painter) {
    const int length = Length();
    painter.fillRect(clientRect(), m_bVertical ? kVerticalBack : kHorizontalBack);
    const int trackStart = m_bVertical ? 32 : 16;
    const int trackEnd = m_bVertical ? length - 32 : length - 16;
    // The track picture is drawn once per pixel along the bar, and the caps, arrows and thumb must
    // come later to lie on top of it.
    for (int at = trackStart; at < trackEnd; ++at) {
        Draw(painter, m_bVertical ? 0 : at, m_bVertical ? at : 0, m_bmpTrack);
    }
    if (m_bVertical) {
        Draw(painter, 0, 0, m_bmpFirstCap);
        Draw(painter, 1, length - 16, m_bmpSecondCap);
    }
    const plat::Rect first = FirstArrow(), second = SecondArrow(), thumb = Thumb();
    Draw(painter, first.left, first.top, m_bmpFirstArrow);
    Draw(painter, second.left, second.top, m_bmpSecondArrow);
    Draw(painter, thumb.left, thumb.top, m_bmpThumb);
}

void CListBar::onLButtonDown(plat::WParam, plat::Point point) {
    // With the mouse captured, moves and the release still arrive when the pointer leaves the bar.
    setCapture();
    if (Thumb().contains(point)) {
        m_bDragging = true;
    } else if (SecondArrow().contains(point)) {
        m_bSecondPressed = true;
        // Nothing scrolls on the press itself; a short click gets its one step from the release.
        plat::setTimer(handle(), kFirstDelayTimer, kFirstDelayMs);
    } else if (FirstArrow().contains(point)) {
        m_bFirstPressed = true;
        plat::setTimer(handle(), kFirstDelayTimer, kFirstDelayMs);
    }
}

void CListBar::onMouseMove(plat::WParam, plat::Point point) {
    if (!m_bDragging || m_pList == nullptr) return;
    const int bar = m_bVertical ? plat::SB_VERT : plat::SB_HORZ;
    // Limit and position are read before the list scrolls, since the drag distance is counted from
    // the old position.
    const int n = m_pList->scrollLimit(bar);
    const int pos = m_pList->scrollPos(bar);
    if (m_bVertical) {
        m_pList->scroll(0, VerticalDragPixels(Length(), n, pos, point.y));
        // 33 is half the 66-pixel thumb, so its middle follows the pointer: at y 200 the top
        // becomes 167, as long as the track reaches that far.
        m_nThumb = ClampVerticalThumb(Length(), point.y - 33);
    } else {
        m_pList->scroll(HorizontalDragPixels(Length(), n, pos, point.x), 0);
        m_nThumb = ClampHorizontalThumb(Length(), point.x - 33);
    }
    invalidate();
}

void CListBar::onLButtonUp(plat::WParam, plat::Point point) {
    // A horizontal drag left the thumb where the mouse put it, so it goes back to the list's own
    // position before the tests below use it.
    if (!m_bVertical) UpdateThumb();
    plat::killTimer(handle(), kRepeatTimer);
    plat::killTimer(handle(), kFirstDelayTimer);
    if (plat::Window::capture() == this) plat::Window::releaseCapture();
    // The vertical bar's arrows count only when they were pressed; the horizontal bar's
    // always do.
    const bool firstCounts = !m_bVertical || m_bFirstPressed;
    const bool secondCounts = !m_bVertical || m_bSecondPressed;
    if (FirstArrow().contains(point) && firstCounts) {
        LineBack();
    } else if (SecondArrow().contains(point) && secondCounts) {
        LineForward();
    } else if (!Thumb().contains(point)) {
        // Pages toward the point, even after a drag.
        if (m_nThumb < Along(point)) {
            PageForward();
        } else {
            PageBack();
        }
    }
    // Cleared last, because the tests above still need the pressed flags.
    m_bFirstPressed = m_bSecondPressed = m_bDragging = false;
}

void CListBar::OnTimer(plat::WParam id) {
    if (id == kFirstDelayTimer) {
        // The delay counts once: it stops itself and hands over to the repeat timer, without
        // scrolling in this tick.
        plat::killTimer(handle(), kFirstDelayTimer);
        if (m_bFirstPressed || m_bSecondPressed) plat::setTimer(handle(), kRepeatTimer, kRepeatMs);
        return;
    }
    if (id != kRepeatTimer) return;
    if (m_bFirstPressed) LineBack();
    if (m_bSecondPressed) LineForward();
}

plat::LResult CListBar::windowProc(std::uint32_t message, plat::WParam wParam,
                                   plat::LParam lParam) {
    if (message == plat::WM_TIMER) {
        OnTimer(wParam);
        return 0;
    }
    return plat::Control::windowProc(message, wParam, lParam);
}
