#pragma once
#include "platform/report_list.h"
#include "skin/skin_header_ctrl.h"
#include "skin/skin_scroll_bar.h"

// The list control of the bitmap-skinned pop-ups: a report list whose header paints nothing
// and whose scrolling is done by a CSkinScrollBar beside it. Owner-drawn subclasses give the
// row height in MeasureItem.
class CSkinListCtrl : public plat::ReportList {
public:
    static constexpr int kScrollBarId = 0xFFFF;
    static constexpr int kScrollBarWidth = 17;

    CSkinListCtrl() = default;
    ~CSkinListCtrl() override;

    // Creates the bar beside the list (after the list exists), hidden unless showBar.
    void InitSkin(bool showBar);
    // The bar along the list's right edge, one pixel lower, as high as the list.
    void PlaceScrollBar();
    CSkinScrollBar& GetScrollBar() { return m_ScrollBar; }

    virtual void MeasureItem(plat::MeasureItemInfo* info) = 0;

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    // The skinned header takes the list's header's place.
    void onCreate() override;

private:
    CSkinHeaderCtrl m_HeaderCtrl;
    CSkinScrollBar m_ScrollBar;
};
