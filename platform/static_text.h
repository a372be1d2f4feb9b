#pragma once
#include <string>
#include <string_view>

#include "platform/dialog_controls.h"

namespace plat {

// A static text of a dialog: CP949 text in a colour and font, on the parent's background
// (transparent) or on a colour of its own.
class StaticText : public Control {
public:
    void setText(std::string_view cp949);
    const std::string& text() const { return m_text; }
    // The font is not owned; without one nothing is drawn.
    void setFont(const RasterFont* font);
    void setTextColor(ColorRef color);
    void setBackground(ColorRef color);
    void setTransparent();
    // DT_ formats of draw_text.h.
    void setFormat(std::uint32_t format);

protected:
    void onPaint(Painter& painter) override;

private:
    std::string m_text;
    const RasterFont* m_font = nullptr;
    ColorRef m_textColor = 0;
    ColorRef m_background = 0;
    bool m_transparent = true;
    std::uint32_t m_format = 0;
};

}  // namespace plat
