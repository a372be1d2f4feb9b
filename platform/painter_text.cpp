#include <algorithm>
#include <climits>
#include <optional>

#include "platform/painter.h"

namespace plat {

namespace {

// Text boxes are kept inside this range on the target, so that their sizes stay in range.
constexpr std::int64_t kFar = std::int64_t{1} << 28;

int placed(int coordinate, int offset) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{coordinate} + offset, -kFar, kFar));
}

int extended(int start, int length) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{start} + length, INT_MAX));
}

// As DrawText answers: the height of the text, or with a single line centred or at the bottom,
// how far below the box's top the text ends.
int textHeight(const TextLayout& layout, const Rect& box, std::uint32_t format) {
    if (layout.lines.empty()) return 0;
    if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) {
        return layout.lines.back().y + layout.lineHeight - box.top;
    }
    return layout.height();
}

}  // namespace

int Painter::drawText(std::string_view cp949, Rect& box, std::uint32_t format) {
    if (m_font == nullptr) return 0;
    const Rect onTarget{placed(box.left, m_origin.x), placed(box.top, m_origin.y),
                        placed(box.right, m_origin.x), placed(box.bottom, m_origin.y)};
    const TextLayout layout = layoutText(*m_font, cp949, onTarget, format);
    if (format & DT_CALCRECT) {
        box.right = extended(box.left, layout.width());
        box.bottom = extended(box.top, layout.height());
        return layout.height();
    }
    const Rect clip = (format & DT_NOCLIP) ? area() : intersect(area(), onTarget);
    const std::optional<std::uint32_t> background =
        m_transparent ? std::nullopt : std::optional(colorRefToRgb(m_backgroundColor));
    drawLayout(m_target, *m_font, layout, colorRefToRgb(m_textColor), clip, background);
    return textHeight(layout, onTarget, format);
}

Point Painter::textExtent(std::string_view cp949) const {
    if (m_font == nullptr) return {};
    return {m_font->textWidth(cp949), m_font->lineHeight()};
}

}  // namespace plat
