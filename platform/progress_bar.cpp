/*
 * A bar that keeps a position clamped to its range and paints the matching share of its width.
 * Window messages are unpacked into the same setters that direct callers use, and each setter asks
 * for a repaint that later runs through filledWidth.
 */
#include "platform/progress_bar.h"

#include <algorithm>

namespace plat {

void ProgressBar::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    // Clamps the old position into the new range: 80 becomes 50 when 0..100 shrinks to 0..50. The
    // repaint after it is still needed, because the filled share changes even when the position
    // does not.
    setPos(m_position);
    invalidate();
}

int ProgressBar::setPos(int position) {
    const int previous = m_position;
    // An empty or inverted range holds only its minimum.
    m_position = std::clamp(position, m_minimum, std::max(m_minimum, m_maximum));
    if (m_position != previous) invalidate();
    return previous;
}

ColorRef ProgressBar::setBarColor(ColorRef color) {
    const ColorRef previous = m_barColor;
    m_barColor = color;
    invalidate();
    return previous;
}

ColorRef ProgressBar::setBackgroundColor(ColorRef color) {
    const ColorRef previous = m_backgroundColor;
    m_backgroundColor = color;
    invalidate();
    return previous;
}

int ProgressBar::filledWidth(int width) const {
    if (m_maximum <= m_minimum || width <= 0) return 0;
    // 64-bit arithmetic keeps the differences and the product from overflowing. The division
    // rounds down: position 1 in 0..3 on a bar 100 wide fills 33 pixels.
    const long long done = static_cast<long long>(m_position) - m_minimum;
    const long long span = static_cast<long long>(m_maximum) - m_minimum;
    return static_cast<int>(done * width / span);
}

void ProgressBar::onPaint(Painter& painter) {
    const Rect all = clientRect();
    const int filled = filledWidth(all.width());
    painter.fillRect(Rect{filled, 0, all.right, all.bottom}, m_backgroundColor);
    if (filled > 0) painter.fillRect(Rect{0, 0, filled, all.bottom}, m_barColor);
}

LResult ProgressBar::windowProc(std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
        case PBM_SETRANGE: {
            // Packed before setRange overwrites the fields; 0..100 gives 100 << 16, or 6553600.
            const LResult previous = (m_minimum & 0xFFFF) | ((m_maximum & 0xFFFF) << 16);
            setRange(static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
            return previous;
        }
        case PBM_SETPOS:
            return setPos(static_cast<int>(wParam));
        case PBM_SETBARCOLOR:
            return static_cast<LResult>(setBarColor(static_cast<ColorRef>(lParam)));
        default:
            return Control::windowProc(message, wParam, lParam);
    }
}

}  // namespace plat
