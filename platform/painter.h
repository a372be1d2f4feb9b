#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/draw_text.h"
#include "platform/raster_font.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace plat {

// Colours of dialogs and their controls: COLORREF values 0x00BBGGRR.
using ColorRef = std::uint32_t;
constexpr ColorRef makeColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<ColorRef>(red) | (static_cast<ColorRef>(green) << 8) |
           (static_cast<ColorRef>(blue) << 16);
}

// A COLORREF as a pixel 0x00RRGGBB.
constexpr std::uint32_t colorRefToRgb(ColorRef color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// A picture of a dialog: 32-bit pixels 0x00RRGGBB. An empty bitmap (a file that could not be
// loaded) draws nothing and has size 0 x 0.
class Bitmap {
public:
    Bitmap() = default;
    // A BMP file named as the system's code names it (backslashes, any letter case, relative
    // to the program folder unless absolute); empty when it is missing or unreadable.
    static Bitmap loadFile(std::string_view systemPath);
    // Pixels 0x00RRGGBB, rows top-down: pictures compiled into a program.
    static Bitmap fromPixels(int width, int height, std::span<const std::uint32_t> pixels);

    bool valid() const { return m_surface.valid(); }
    int width() const { return m_surface.width(); }
    int height() const { return m_surface.height(); }
    const Surface& surface() const { return m_surface; }

private:
    Surface m_surface;
};

// A pen and a brush of polygon(); a null one draws nothing.
struct Pen {
    ColorRef color = 0;
    int width = 1;
    bool null = false;
};
struct Brush {
    ColorRef color = 0;
    bool null = false;
};
// How pen and brush pixels combine with the target: copied, or ANDed (R2_MASKPEN).
enum class RasterOp { CopyPen, MaskPen };

// Draws into a window's picture as a device context does: coordinates are the window's client
// coordinates, `origin` is where the client area's (0, 0) lies on the target, and nothing
// outside `clip` (target coordinates) or the target changes. The target is 32 bits per pixel.
class Painter {
public:
    Painter(Surface& target, Point origin, const Rect& clip);

    // Source rectangles are clipped to the source bitmap, destinations to the clip: the
    // visible part is drawn. Stretches are nearest neighbour and keep their scale when clipped
    // (target pixels whose source pixel lies outside the bitmap stay); mirrored (inverted)
    // rectangles and sides beyond 2^28 pixels draw nothing.
    void bitBlt(int x, int y, int width, int height, const Bitmap& source, int sourceX = 0,
                int sourceY = 0);
    void stretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceRect);
    // Source pixels of the key colour are left out, stretched or not.
    void transparentBlt(const Rect& destination, const Bitmap& source, const Rect& sourceRect,
                        ColorRef key);
    void fillRect(const Rect& rect, ColorRef color);
    // A closed polygon: the inside (even-odd, as ALTERNATE) with the brush, then the outline
    // with the pen (pens wider than 1, up to 64, as squares along the line). Fewer than two
    // points, or points beyond 2^28 from the target, draw nothing.
    void polygon(std::span<const Point> points, const Pen& pen, const Brush& brush,
                 RasterOp op = RasterOp::CopyPen);

    // Text state, as a device context holds it. The font is not owned; without one texts are
    // neither drawn nor measured.
    void setFont(const RasterFont* font) { m_font = font; }
    const RasterFont* font() const { return m_font; }
    void setTextColor(ColorRef color) { m_textColor = color; }
    // Opaque text fills its cell box with the background colour first.
    void setBackgroundColor(ColorRef color) { m_backgroundColor = color; }
    void setBackgroundTransparent(bool transparent) { m_transparent = transparent; }

    // DrawText: the DT_ formats of draw_text.h; opaque text fills each line's cells first.
    // Returns the height of the text drawn (for a single line centred or at the bottom, how
    // far below the box's top it ends); with DT_CALCRECT nothing is drawn and `box` keeps its
    // top-left corner and takes the size the text needs. An empty text draws nothing.
    int drawText(std::string_view cp949, Rect& box, std::uint32_t format);
    // Width and height of one line of text in the current font, '&' counted as it stands.
    Point textExtent(std::string_view cp949) const;

    Surface& target() { return m_target; }
    Point origin() const { return m_origin; }
    const Rect& clip() const { return m_clip; }

private:
    // Where drawing may change the target: the clip inside the target; empty for a target
    // that is not 32 bits per pixel.
    Rect area() const;

    Surface& m_target;
    Point m_origin;
    Rect m_clip;
    const RasterFont* m_font = nullptr;
    ColorRef m_textColor = 0;
    ColorRef m_backgroundColor = 0x00FFFFFF;
    bool m_transparent = false;
};

}  // namespace plat
