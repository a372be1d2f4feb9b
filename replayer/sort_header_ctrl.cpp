/*
 * Paints the list's header over its full width and then item by item, taking the column widths,
 * font and horizontal scroll position from the owning list. Nothing is cached except the bitmaps,
 * so a paint follows the list's current state.
 */
#include "replayer/sort_header_ctrl.h"

#include "platform/draw_text.h"
#include "platform/report_list.h"
#include "replayer/viewer_images.h"

namespace {

constexpr plat::ColorRef kHeaderBack = 0x76554C;
constexpr plat::ColorRef kHeaderText = 0xFFFFFF;

// A bitmap's first column, repeated over [from, to).
void Columns(plat::Painter& painter, const plat::Bitmap& bitmap, int from, int to) {
    // The source position is left out, so each one-pixel copy takes the bitmap's leftmost column.
    for (int x = from; x < to; ++x) painter.bitBlt(x, 0, 1, bitmap.height(), bitmap);
}

}  // namespace

void CSortHeaderCtrl::LoadBitmaps(const std::filesystem::path& workFolder) {
    m_bmpRightEdge = LoadViewerImage(workFolder, "154.bmp");
    m_bmpLeftEdge = LoadViewerImage(workFolder, "155.bmp");
    m_bmpFill = LoadViewerImage(workFolder, "156.bmp");
    invalidate();
}

void CSortHeaderCtrl::onPaint(plat::Painter& painter) {
    const plat::Rect all = clientRect();
    painter.fillRect(all, kHeaderBack);
    Columns(painter, m_bmpFill, 0, all.right);
    const plat::ReportList* owner = list();
    // Without a list there are no columns to draw, and the plain background remains.
    if (owner == nullptr) return;
    painter.setFont(owner->font());
    painter.setTextColor(kHeaderText);
    painter.setBackgroundTransparent(true);
    // Scrolled by 50, columns of 160 and 45 pixels span -50 to 110 and 110 to 155.
    int left = -owner->scrollPos(plat::SB_HORZ);
    for (int c = 0; c < owner->columnCount(); ++c) {
        const plat::ListColumn& column = *owner->column(c);
        const int right = left + column.width;
        // A column of no width, such as the one holding the path, draws neither edges nor text.
        if (column.width > 0) {
            if (c == 0) {
                painter.bitBlt(left, 0, 2, m_bmpLeftEdge.height(), m_bmpLeftEdge);
            } else {
                // The separator: the last item's right edge shade, then a light pixel.
                painter.bitBlt(left - 1, 0, 2, m_bmpRightEdge.height(), m_bmpRightEdge);
                // For an item starting at 110, the shade covers 109 and 110 and the light pixel is
                // 111, so the fill starts at 112. Pixel 109 belongs to the previous item, which is
                // why items must be painted from left to right.
                Columns(painter, m_bmpLeftEdge, left + 1, left + 2);
            }
            Columns(painter, m_bmpFill, left + 2, right - 2);
            painter.bitBlt(right - 2, 0, 2, m_bmpRightEdge.height(), m_bmpRightEdge);
            // The text comes last, inside the edges, so that the fill does not cover it.
            plat::Rect box{left + 2, all.top + 2, right - 2, all.bottom - 2};
            painter.drawText(column.name, box,
                             plat::DT_CENTER | plat::DT_SINGLELINE | plat::DT_VCENTER |
                                 plat::DT_NOPREFIX | plat::DT_END_ELLIPSIS);
        }
        left = right;
    }
}
