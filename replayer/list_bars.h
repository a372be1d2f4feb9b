#pragma once
#include <filesystem>

#include "platform/dialog_controls.h"
#include "platform/painter.h"
#include "platform/report_list.h"

// The bitmap-drawn bars beside and below the viewer's list: arrows that repeat while held
// (first after 250 ms, then every 50 ms), a 66-pixel thumb that follows the list and can be
// dragged, and page clicks in the track.
class CListBar : public plat::Control {
public:
    static constexpr plat::WParam kRepeatTimer = 1;
    static constexpr plat::WParam kFirstDelayTimer = 2;
    static constexpr std::uint32_t kFirstDelayMs = 250;
    static constexpr std::uint32_t kRepeatMs = 50;

    explicit CListBar(bool vertical) : m_bVertical(vertical) {}

    // The bar's pictures lie in the viewer's image folder.
    bool Create(plat::ReportList& list, const plat::Rect& rect,
                const std::filesystem::path& workFolder);
    // Places the thumb by the list's scroll position; repaints when it moved.
    void UpdateThumb();
    int GetThumb() const { return m_nThumb; }
    void LineBack();
    void LineForward();
    void PageBack();
    void PageForward();

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    void onPaint(plat::Painter& painter) override;
    void onLButtonDown(plat::WParam flags, plat::Point point) override;
    void onLButtonUp(plat::WParam flags, plat::Point point) override;
    void onMouseMove(plat::WParam flags, plat::Point point) override;

private:
    int Length() const;
    int Along(plat::Point point) const { return m_bVertical ? point.y : point.x; }
    plat::Rect FirstArrow() const;
    plat::Rect SecondArrow() const;
    plat::Rect Thumb() const;
    void Scroll(int code);
    void OnTimer(plat::WParam id);

    bool m_bVertical;
    plat::ReportList* m_pList = nullptr;
    // Caps, arrows, track and thumb.
    plat::Bitmap m_bmpFirstCap, m_bmpFirstArrow, m_bmpTrack, m_bmpSecondArrow, m_bmpSecondCap,
        m_bmpThumb;
    int m_nThumb = 0;
    bool m_bFirstPressed = false;
    bool m_bSecondPressed = false;
    bool m_bDragging = false;
};
