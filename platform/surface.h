#pragma once
#include <cstdint>
#include <vector>

#include "platform/rect.h"

namespace plat {

// A picture in memory: the back buffer, textures, the text surface. Pixels are 5-5-5 (15),
// 5-6-5 (16), 8-8-8 (24) or X-8-8-8 (32 bits per pixel), blue in the lowest bits.
class Surface {
public:
    Surface() = default;

    // False, leaving the surface empty, for a size or depth it cannot hold.
    bool create(int width, int height, int bitsPerPixel = 32);
    void destroy();

    bool valid() const { return !m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int pitch() const { return m_pitch; }
    int bitsPerPixel() const { return m_bitsPerPixel; }
    int bytesPerPixel() const { return m_bytesPerPixel; }
    Rect bounds() const { return {0, 0, m_width, m_height}; }

    std::uint8_t* row(int y) { return bytes() + static_cast<std::size_t>(y) * m_pitch; }
    const std::uint8_t* row(int y) const { return bytes() + static_cast<std::size_t>(y) * m_pitch; }
    // A row of a 32-bit surface as pixels.
    std::uint32_t* row32(int y) {
        return m_pixels.data() + static_cast<std::size_t>(y) * (m_pitch / 4);
    }
    const std::uint32_t* row32(int y) const {
        return m_pixels.data() + static_cast<std::size_t>(y) * (m_pitch / 4);
    }
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t value);

    // The source colour key: pixels equal to it (in their colour bits) are not copied.
    void setColorKey(std::uint32_t pixel) {
        m_colorKey = pixel;
        m_hasColorKey = true;
    }
    void clearColorKey() { m_hasColorKey = false; }
    bool hasColorKey() const { return m_hasColorKey; }
    std::uint32_t colorKey() const { return m_colorKey; }

private:
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(m_pixels.data()); }
    const std::uint8_t* bytes() const {
        return reinterpret_cast<const std::uint8_t*>(m_pixels.data());
    }

    // Words, so that 32-bit pixels are read and written as what they are; rows are padded to
    // four bytes.
    std::vector<std::uint32_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
    int m_pitch = 0;
    int m_bitsPerPixel = 0;
    int m_bytesPerPixel = 0;
    std::uint32_t m_colorKey = 0;
    bool m_hasColorKey = false;
};

// The bits of a pixel that hold its colour: a key compares only these.
std::uint32_t colorBits(int bitsPerPixel);

// A 0x00RRGGBB colour as a pixel of the given depth, and back.
std::uint32_t rgbToPixel(std::uint32_t rgb, int bitsPerPixel);
std::uint32_t pixelToRgb(std::uint32_t pixel, int bitsPerPixel);

// Blits follow DirectDraw without a clipper: a rectangle that does not lie wholly inside its
// surface fails and draws nothing. Source and destination have the same depth.
bool fillRect(Surface& dst, const Rect& rect, std::uint32_t pixel);
bool blitFast(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect,
              bool useSourceKey);
// Nearest-neighbour stretch of srcRect onto dstRect.
bool blitStretch(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect,
                 bool useSourceKey);

}  // namespace plat
