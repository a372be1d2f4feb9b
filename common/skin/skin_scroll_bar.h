#pragma once
#include "platform/dialog_controls.h"
#include "platform/painter.h"

namespace plat {
class ReportList;
}

// The vertical bar of a skinned list: a child of the list's parent at the list's right edge
// that paints nothing (the pop-up's picture shows the bar) and turns the mouse into scrolling
// of the list: arrows with auto-repeat, page clicks in the track, dragging of the thumb.
// Client geometry for a height h: up arrow (0, 0)-(22, 25), down arrow (0, h - 25)-(22, h),
// the track between them, the thumb inside the track.
class CSkinScrollBar : public plat::Control {
public:
    static constexpr plat::WParam kRepeatTimer = 1;
    static constexpr plat::WParam kFirstDelayTimer = 2;
    static constexpr std::uint32_t kFirstDelayMs = 250;
    static constexpr std::uint32_t kRepeatMs = 50;
    static constexpr int kArrowHeight = 25;
    static constexpr int kArrowWidth = 22;

    CSkinScrollBar();

    void SetList(plat::ReportList* list) { m_pList = list; }
    // Thumb size and place from the list's rows and scroll position.
    void UpdateThumb();
    // Keeps the thumb inside the track.
    void ClampThumb();
    void LineUp();
    void LineDown();
    void PageUp();
    void PageDown();

    int GetThumbTop() const { return m_nThumbTop; }
    int GetThumbHeight() const { return m_nThumbHeight; }
    bool IsUpHover() const { return m_bUpHover; }
    bool IsDownHover() const { return m_bDownHover; }
    bool IsThumbHover() const { return m_bThumbHover; }
    void ClearHover();

    // Where the bar's press trace line goes (the client's trace); none by default.
    static void SetTraceSink(void (*sink)(const char* text));

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    void onLButtonDown(plat::WParam flags, plat::Point point) override;
    void onLButtonUp(plat::WParam flags, plat::Point point) override;
    void onMouseMove(plat::WParam flags, plat::Point point) override;

private:
    void OnTimer(plat::WParam id);
    void Scroll(int code);
    void ScrollToThumb();
    bool InUpArrow(plat::Point p) const;
    bool InDownArrow(plat::Point p) const;
    bool InThumb(plat::Point p) const;
    bool InTrack(plat::Point p) const;

    // Loaded for the arrows' looks; the bar draws none of them.
    plat::Bitmap m_ArrowBitmaps[6];
    plat::ReportList* m_pList = nullptr;
    bool m_bUpPressed = false;
    bool m_bDownPressed = false;
    bool m_bDragging = false;
    bool m_bTrackPressed = false;
    bool m_bUpHover = false;
    bool m_bDownHover = false;
    bool m_bThumbHover = false;
    int m_nThumbTop = kArrowHeight;
    int m_nThumbHeight = 0;
};
