#include "platform/raster_font.h"

namespace plat {

void FixedWidthRasterFont::drawLine(Surface& target, int x, int y, std::string_view cp949,
                                    std::uint32_t pixel, const Rect& clip) const {
    const Rect area = intersect(clip, target.bounds());
    // One cell a byte, so a double-byte character is two cells, as it measures.
    for (std::size_t i = 0; i < cp949.size(); ++i) {
        if (cp949[i] == ' ') continue;
        const int left = x + static_cast<int>(i) * m_cellWidth;
        const Rect cell = intersect(area, {left, y, left + m_cellWidth - 1, y + m_lineHeight - 1});
        if (!isEmpty(cell)) fillRect(target, cell, pixel);
    }
}

}  // namespace plat
