/*
 * Keeps the text and look of a static control and draws them when it is painted. Each setter
 * stores its value and calls invalidate.
 */
#include "platform/static_text.h"

namespace plat {

void StaticText::setText(std::string_view cp949) {
    // The bytes are copied, so the caller's text need not outlive the call.
    m_text = cp949;
    invalidate();
}

void StaticText::setFont(const RasterFont* font) {
    m_font = font;
    invalidate();
}

void StaticText::setTextColor(ColorRef color) {
    m_textColor = color;
    invalidate();
}

void StaticText::setBackground(ColorRef color) {
    m_background = color;
    m_transparent = false;
    invalidate();
}

void StaticText::setTransparent() {
    m_transparent = true;
    invalidate();
}

void StaticText::setFormat(std::uint32_t format) {
    m_format = format;
    invalidate();
}

void StaticText::onPaint(Painter& painter) {
    Rect box = clientRect();
    if (!m_transparent) painter.fillRect(box, m_background);
    painter.setFont(m_font);
    painter.setTextColor(m_textColor);
    // Any background is already filled above, so the letters are drawn over it without one.
    painter.setBackgroundTransparent(true);
    painter.drawText(m_text, box, m_format);
}

}  // namespace plat
