/*
 * Draws shapes, text and copied pictures into a top-down array of 32-bit pixels. Shapes and labels
 * end in set(), which drops whatever falls outside the canvas, so callers may draw past the edges.
 * Copying between canvases clips the rectangle first instead and then moves whole rows. Colours
 * are stored as given, with no blending, so a later call replaces what an earlier one drew. Labels
 * share a cache of fonts that lives as long as the program.
 */
#include "assets/writers/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "platform/ttf_font.h"

namespace {

// Opening a face looks it up through fontconfig, which costs more than drawing a label: the
// generator draws hundreds, so each size is opened once.
const plat::RasterFont* SansFont(int height, bool bold) {
    static std::map<std::pair<int, bool>, std::unique_ptr<plat::RasterFont>> fonts;
    auto [it, added] = fonts.try_emplace({height, bold});
    // The entry is added before the font is opened, so a failed opening stays cached as null and
    // is not tried again for that size. The map owns the fonts; callers only borrow the pointer.
    if (added) it->second = plat::openTtfFont(plat::TtfFace::Sans, height, bold);
    return it->second.get();
}

}  // namespace

// Negative sizes become 0 and give an empty canvas. The pixel count uses the clamped members,
// which works because m_width and m_height are declared before m_pixels.
AssetCanvas::AssetCanvas(int width, int height, std::uint32_t argb)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, argb) {}

std::uint32_t AssetCanvas::at(int x, int y) const {
    // Outside the canvas the answer is 0, whose alpha of zero sets it apart from opaque colours.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void AssetCanvas::set(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = argb;
}

void AssetCanvas::fill(std::uint32_t argb) {
    std::fill(m_pixels.begin(), m_pixels.end(), argb);
}

void AssetCanvas::fillRect(const plat::Rect& rect, std::uint32_t argb) {
    // Clipping first keeps the loops short even for a rectangle far larger than the canvas.
    const plat::Rect r = plat::intersect(rect, {0, 0, m_width, m_height});
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) set(x, y, argb);
    }
}

void AssetCanvas::frameRect(const plat::Rect& r, std::uint32_t argb, int thickness) {
    // The four bands overlap in the corners, which does no harm as they share one colour.
    fillRect({r.left, r.top, r.right, r.top + thickness}, argb);
    fillRect({r.left, r.bottom - thickness, r.right, r.bottom}, argb);
    fillRect({r.left, r.top, r.left + thickness, r.bottom}, argb);
    fillRect({r.right - thickness, r.top, r.right, r.bottom}, argb);
}

void AssetCanvas::fillEllipse(const plat::Rect& box, std::uint32_t argb) {
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double rx = box.width() / 2.0, ry = box.height() / 2.0;
    // An empty box would otherwise lead to a division by zero below.
    if (rx <= 0 || ry <= 0) return;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // The test uses the pixel's centre, hence the 0.5. With the box {8, 10, 17, 20}, pixel
            // (8, 15) gives dx = -4 / 4.5 and dy = 0.5 / 5, a sum of about 0.80, so it is drawn.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) set(x, y, argb);
        }
    }
}

void AssetCanvas::line(int x0, int y0, int x1, int y1, std::uint32_t argb) {
    // Bresenham's algorithm for all directions, with dy kept negative and both end points drawn.
    // From (0, 0) to (3, 1), err starts at 2 and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, argb);
        if (x0 == x1 && y0 == y1) break;
        // Taken once, because the first step changes err and the second test needs the old value.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void AssetCanvas::gradient(const plat::Rect& rect, std::uint32_t top, std::uint32_t bottom) {
    // One less than the height, so the last row gets exactly the bottom colour; at least 1, so a
    // single row does not divide by zero.
    const int h = std::max(rect.height() - 1, 1);
    for (int y = rect.top; y < rect.bottom; ++y) {
        const int t = y - rect.top;
        std::uint32_t c = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = static_cast<int>((top >> shift) & 0xFF);
            const int b = static_cast<int>((bottom >> shift) & 0xFF);
            // Signed arithmetic lets a channel fall as well as rise: from 224 to 128 over 14 rows,
            // row 6 gets 224 - 576 / 13 = 180.
            c |= static_cast<std::uint32_t>(a + (b - a) * t / h) << shift;
        }
        fillRect({rect.left, y, rect.right, y + 1}, c);
    }
}

bool AssetCanvas::label(std::string_view cp949, int x, int y, std::uint32_t argb, int height,
                        bool bold) {
    const plat::RasterFont* font = SansFont(height, bold);
    if (font == nullptr) return false;
    plat::Surface ink;
    const int w = font->textWidth(cp949);
    // Text of zero width counts as success with nothing drawn; a surface that cannot be created is
    // a failure.
    if (w <= 0 || !ink.create(w, font->lineHeight(), 32)) return w == 0;
    font->drawLine(ink, 0, 0, cp949, 1, ink.bounds());
    for (int iy = 0; iy < ink.height(); ++iy) {
        for (int ix = 0; ix < ink.width(); ++ix) {
            // Only inked pixels are copied, so the picture behind the letters is kept.
            if (ink.pixel(ix, iy) != 0) set(x + ix, y + iy, argb);
        }
    }
    return true;
}

bool AssetCanvas::centredLabel(std::string_view cp949, const plat::Rect& box, std::uint32_t argb,
                               int height, bool bold) {
    const plat::RasterFont* font = SansFont(height, bold);
    if (font == nullptr) return false;
    // Text wider than the box gives a negative offset and sticks out on both sides, since clipping
    // happens at the canvas, not at the box.
    const int x = box.left + (box.width() - font->textWidth(cp949)) / 2;
    const int y = box.top + (box.height() - font->lineHeight()) / 2;
    return label(cp949, x, y, argb, height, bold);
}

void AssetCanvas::paste(const AssetCanvas& picture, int x, int y) {
    const plat::Rect inside = plat::intersect({x, y, x + picture.width(), y + picture.height()},
                                              {0, 0, m_width, m_height});
    for (int row = inside.top; row < inside.bottom; ++row) {
        // Skips the part of the picture cut off at the left or top: with x = -5, copying starts at
        // the picture's column 5.
        const auto from = picture.m_pixels.begin() +
                          static_cast<std::ptrdiff_t>(row - y) * picture.m_width +
                          (inside.left - x);
        std::copy(from, from + inside.width(),
                  m_pixels.begin() + static_cast<std::ptrdiff_t>(row) * m_width + inside.left);
    }
}

AssetCanvas AssetCanvas::crop(const plat::Rect& rect) const {
    // What lies outside the canvas stays transparent.
    AssetCanvas out(rect.width(), rect.height());
    // Only the overlap is copied. Cropping {256, 0, 512, 256} from a canvas 300 wide fills 44
    // columns.
    const plat::Rect inside = plat::intersect(rect, {0, 0, m_width, m_height});
    for (int y = inside.top; y < inside.bottom; ++y) {
        const auto from = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width + inside.left;
        std::copy(from, from + inside.width(),
                  out.m_pixels.begin() + static_cast<std::ptrdiff_t>(y - rect.top) * out.m_width +
                      (inside.left - rect.left));
    }
    return out;
}
