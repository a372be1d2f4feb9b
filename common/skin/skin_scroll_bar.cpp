/*
 * Translates presses, drags and timer ticks into scrolling of the attached list, then reads the
 * list back to place the thumb. The list's scroll position is the authority: thumb top and height
 * are derived from it and recomputed after each scroll command. A press only records what was hit
 * and takes the capture; timers repeat arrow steps while it is held, and the release does the
 * final step or page and clears the flags.
 */
#include "skin/skin_scroll_bar.h"

#include <algorithm>
#include <cstdint>

#include "platform/report_list.h"
#include "platform/timer.h"

namespace {

constexpr const char* kArrowBitmapFiles[6] = {
    ".\\c_image\\TX_image\\sc_upbtn_nor.BMP",  ".\\c_image\\TX_image\\sc_upbtn_down.BMP",
    ".\\c_image\\TX_image\\sc_upbtn_on.BMP",   ".\\c_image\\TX_image\\sc_upbtn_nor.BMP",
    ".\\c_image\\TX_image\\sc_upbtn_down.BMP", ".\\c_image\\TX_image\\sc_upbtn_on.BMP",
};

// One sink shared by all bars.
void (*s_traceSink)(const char* text) = nullptr;

}  // namespace

CSkinScrollBar::CSkinScrollBar() {
    for (int i = 0; i < 6; ++i) m_ArrowBitmaps[i] = plat::Bitmap::loadFile(kArrowBitmapFiles[i]);
    // Quick clicks on an arrow are as many presses.
    setDoubleClicks(false);
}

void CSkinScrollBar::SetTraceSink(void (*sink)(const char* text)) {
    s_traceSink = sink;
}

// With no list, no full page or no page size, the thumb fills the track. Example: height 250 gives
// a track of 200; 25 rows at 10 per page make 2 pages, so the thumb is 100, less a tenth for the
// partial page, 90. Each row then moves it 9 pixels: position 5 puts the top at 70, while position
// 15 gives 160, which ClampThumb pulls back to 135.
void CSkinScrollBar::UpdateThumb() {
    const int h = rect().height();
    m_nThumbTop = kArrowHeight;
    m_nThumbHeight = h - 2 * kArrowHeight;
    if (m_pList == nullptr) return;
    const int perPage = m_pList->countPerPage();
    if (perPage <= 0) return;
    const int count = m_pList->itemCount();
    const int pages = count / perPage;
    if (pages == 0) return;
    m_nThumbHeight /= pages;
    if (count % perPage != 0) m_nThumbHeight -= m_nThumbHeight / perPage;
    m_nThumbTop = kArrowHeight + m_pList->scrollPos(plat::SB_VERT) * (m_nThumbHeight / perPage);
    ClampThumb();
}

void CSkinScrollBar::ClampThumb() {
    const int bottom = rect().height() - kArrowHeight;
    if (m_nThumbTop + m_nThumbHeight > bottom) m_nThumbTop = bottom - m_nThumbHeight;
    // Tested last, so a thumb taller than the track starts at the track's top instead of running
    // over the up arrow.
    if (m_nThumbTop < kArrowHeight) m_nThumbTop = kArrowHeight;
}

void CSkinScrollBar::Scroll(int code) {
    if (m_pList != nullptr) {
        plat::sendMessage(m_pList->handle(), plat::WM_VSCROLL, static_cast<plat::WParam>(code));
    }
    UpdateThumb();
}

void CSkinScrollBar::LineUp() {
    Scroll(plat::SB_LINEUP);
}

void CSkinScrollBar::LineDown() {
    Scroll(plat::SB_LINEDOWN);
}

void CSkinScrollBar::PageUp() {
    Scroll(plat::SB_PAGEUP);
}

void CSkinScrollBar::PageDown() {
    Scroll(plat::SB_PAGEDOWN);
}

void CSkinScrollBar::ClearHover() {
    m_bUpHover = m_bDownHover = m_bThumbHover = false;
}

bool CSkinScrollBar::InUpArrow(plat::Point p) const {
    return plat::Rect{0, 0, kArrowWidth, kArrowHeight}.contains(p);
}

bool CSkinScrollBar::InDownArrow(plat::Point p) const {
    const int h = rect().height();
    return plat::Rect{0, h - kArrowHeight, kArrowWidth, h}.contains(p);
}

bool CSkinScrollBar::InThumb(plat::Point p) const {
    return plat::Rect{0, m_nThumbTop, kArrowWidth, m_nThumbTop + m_nThumbHeight}.contains(p);
}

bool CSkinScrollBar::InTrack(plat::Point p) const {
    return clientRect().contains(p) && p.y >= kArrowHeight && p.y < rect().height() - kArrowHeight;
}

// The capture brings moves and the release here even when the pointer leaves the bar. Nothing
// scrolls yet: a quick click on an arrow gets its single step from onLButtonUp.
void CSkinScrollBar::onLButtonDown(plat::WParam, plat::Point point) {
    if (s_traceSink != nullptr) s_traceSink("SC OnLButtonDown()");
    setCapture();
    m_bTrackPressed = false;
    if (InThumb(point)) {
        m_bDragging = true;
    } else if (InDownArrow(point)) {
        m_bDownPressed = true;
        plat::setTimer(handle(), kFirstDelayTimer, kFirstDelayMs);
    } else if (InUpArrow(point)) {
        m_bUpPressed = true;
        plat::setTimer(handle(), kFirstDelayTimer, kFirstDelayMs);
    } else {
        m_bTrackPressed = InTrack(point);
    }
}

void CSkinScrollBar::OnTimer(plat::WParam id) {
    if (id == kFirstDelayTimer) {
        // Timers fire until killed, so this makes the first delay a one-shot before the faster
        // repeat starts.
        plat::killTimer(handle(), kFirstDelayTimer);
        if (m_bUpPressed || m_bDownPressed) plat::setTimer(handle(), kRepeatTimer, kRepeatMs);
    } else if (id == kRepeatTimer) {
        if (m_bDownPressed) LineDown();
        if (m_bUpPressed) LineUp();
    }
}

void CSkinScrollBar::onMouseMove(plat::WParam, plat::Point point) {
    if (m_bDragging) {
        // The thumb is centred on the pointer. The top may lie outside the track here:
        // ScrollToThumb limits its own offset, and ClampThumb corrects the field afterwards.
        m_nThumbTop = point.y - m_nThumbHeight / 2;
        ScrollToThumb();
        ClampThumb();
        return;
    }
    m_bUpHover = InUpArrow(point);
    m_bDownHover = InDownArrow(point);
    m_bThumbHover = InThumb(point);
}

void CSkinScrollBar::ScrollToThumb() {
    // The thumb's place in the room it can move in gives the same share of the scroll limit.
    // Nothing moves when every row fits or when the thumb fills its track.
    if (m_pList == nullptr || m_pList->itemCount() == 0) return;
    const int limit = m_pList->scrollLimit(plat::SB_VERT);
    const int room = rect().height() - 2 * kArrowHeight - m_nThumbHeight;
    // Also protects the division below and keeps the clamp's bounds in order.
    if (limit <= 0 || room <= 0) return;
    // Held in 64 bits so the product below cannot overflow. With room 110, limit 15 and the thumb
    // top at 80, the offset is 55 and the target row 7, rounded down from 7.5.
    const std::int64_t offset = std::clamp(m_nThumbTop - kArrowHeight, 0, room);
    const auto target = static_cast<int>(offset * limit / room);
    plat::Rect first;
    if (!m_pList->itemRect(0, first)) return;
    // Positions count rows but the list scrolls by pixels, so the first row's height stands for
    // every row: from row 5 to row 7 at 20 pixels is 40.
    const std::int64_t dy =
        std::int64_t{first.height()} * (target - m_pList->scrollPos(plat::SB_VERT));
    m_pList->scroll(0, static_cast<int>(std::clamp<std::int64_t>(dy, INT32_MIN, INT32_MAX)));
}

void CSkinScrollBar::onLButtonUp(plat::WParam, plat::Point point) {
    // Puts the thumb back where the list really is, so the tests below compare the click with the
    // true position, and a finished drag snaps to a whole row.
    UpdateThumb();
    plat::killTimer(handle(), kRepeatTimer);
    plat::killTimer(handle(), kFirstDelayTimer);
    if (plat::Window::capture() == this) releaseCapture();
    if (m_bUpPressed && InUpArrow(point)) {
        LineUp();
    } else if (m_bDownPressed && InDownArrow(point)) {
        LineDown();
    } else if (m_bTrackPressed && !m_bDragging && InTrack(point) && !InThumb(point)) {
        // Only a click in the track pages: not a press that slid off an arrow, nor a
        // release outside the bar.
        if (m_nThumbTop < point.y) {
            PageDown();
        } else {
            PageUp();
        }
    }
    m_bDragging = m_bUpPressed = m_bDownPressed = m_bTrackPressed = false;
}

plat::LResult CSkinScrollBar::windowProc(std::uint32_t message, plat::WParam wParam,
                                         plat::LParam lParam) {
    if (message == plat::WM_TIMER) {
        OnTimer(wParam);
        return 0;
    }
    return plat::Control::windowProc(message, wParam, lParam);
}
