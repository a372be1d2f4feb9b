/*
 * Keeps pictures in memory as rows of 15, 16, 24 or 32-bit pixels, and fills, copies and stretches
 * them. The drawing functions check first that rectangles lie wholly inside and, for copies, that
 * the formats match; otherwise they return false and draw nothing, without clipping. Pixels pass
 * through load and store as 32-bit values, while 32-bit fills and keyed copies work on whole words
 * through row32. Colour keys are compared only on the bits that colorBits gives.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/pixel_loop.h"

namespace plat {

namespace {

// The result 0 marks a depth that is not supported, which create refuses.
int bytesFor(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 15:
        case 16:
            return 2;
        case 24:
            return 3;
        case 32:
            return 4;
        default:
            return 0;
    }
}

// Two and three-byte pixels are put together low byte first: 0x34, 0x12 gives 0x1234. Reading four
// bytes for a 24-bit pixel could run past the end of the row.
std::uint32_t load(const std::uint8_t* p, int bytes) {
    switch (bytes) {
        case 2:
            return static_cast<std::uint32_t>(p[0] | p[1] << 8);
        case 3:
            return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
        default: {
            std::uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
    }
}

// The counterpart of load. Bits that do not fit are dropped, and a 24-bit pixel writes exactly
// three bytes, so its right neighbour stays as it is.
void store(std::uint8_t* p, int bytes, std::uint32_t v) {
    switch (bytes) {
        case 2:
            p[0] = static_cast<std::uint8_t>(v);
            p[1] = static_cast<std::uint8_t>(v >> 8);
            break;
        case 3:
            p[0] = static_cast<std::uint8_t>(v);
            p[1] = static_cast<std::uint8_t>(v >> 8);
            p[2] = static_cast<std::uint8_t>(v >> 16);
            break;
        default:
            std::memcpy(p, &v, 4);
            break;
    }
}

bool sameFormat(const Surface& a, const Surface& b) {
    // Depths 15 and 16 do not match although both take two bytes, because their channels lie in
    // different bits.
    return a.valid() && b.valid() && a.bitsPerPixel() == b.bitsPerPixel();
}

// Copies one row of n pixels, skipping key pixels when asked.
void copyRow(std::uint8_t* d, const std::uint8_t* s, int n, int bytes, bool keyed,
             std::uint32_t key, std::uint32_t mask) {
    if (!keyed) {
        std::memcpy(d, s, static_cast<std::size_t>(n) * bytes);
        return;
    }

    for (int i = 0; i < n; ++i) {
        const std::uint32_t v = load(s + i * bytes, bytes);
        // The caller has masked key already, so only v is masked here; the pixel itself is stored
        // whole.
        if ((v & mask) != key) store(d + i * bytes, bytes, v);
    }
}

// Without branches, so that the compiler can do several pixels at once.
void copyKeyed32(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t key) {
    // Each position is written, with its own old value where the source holds the key. The mask
    // leaves the top byte out of the comparison.
    for (int i = 0; i < n; ++i) d[i] = (s[i] & 0xFFFFFF) == key ? d[i] : s[i];
}

}  // namespace

bool Surface::create(int width, int height, int bitsPerPixel) {
    // The old picture and its colour key go first, so a refused size or depth leaves the surface
    // empty.
    destroy();
    const int bytes = bytesFor(bitsPerPixel);
    // 16384 is far beyond any picture the client makes; it keeps the size arithmetic small.
    if (bytes == 0 || width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    m_bytesPerPixel = bytes;
    // Rows are padded to a multiple of four bytes, so that they fill whole words: 5 pixels of 3
    // bytes take 15 bytes, the pitch is 16 and the row has 4 words.
    m_pitch = (width * bytes + 3) & ~3;
    m_pixels.assign(static_cast<std::size_t>(m_pitch / 4) * height, 0);
    return true;
}

void Surface::destroy() {
    m_pixels.clear();
    // clear alone would keep the memory reserved.
    m_pixels.shrink_to_fit();
    m_width = m_height = m_pitch = m_bitsPerPixel = m_bytesPerPixel = 0;
    m_hasColorKey = false;
    m_colorKey = 0;
}

std::uint32_t Surface::pixel(int x, int y) const {
    // A read outside gives 0, which a pixel inside can hold as well. After destroy the size is 0,
    // so each position counts as outside.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return load(row(y) + x * m_bytesPerPixel, m_bytesPerPixel);
}

void Surface::setPixel(int x, int y, std::uint32_t value) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    store(row(y) + x * m_bytesPerPixel, m_bytesPerPixel, value);
}

// The bits that take part in a key comparison. At 32 bits the top byte is left out.
std::uint32_t colorBits(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 15:
        case 16:
            return 0xFFFF;
        default:
            return 0xFFFFFF;
    }
}

// Drops the low bits of each channel. At 16 bits 0xFF8040 becomes 31, 32 and 8, which makes
// 0xFC08; green has six bits there and five at 15.
std::uint32_t rgbToPixel(std::uint32_t rgb, int bitsPerPixel) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    switch (bitsPerPixel) {
        case 15:
            return (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
        case 16:
            return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
        case 24:
        case 32:
            return rgb & 0xFFFFFF;
        default:
            return 0;
    }
}

// Repeats each channel's top bits in the freed low ones, so the full range is reached: 31 becomes
// 248 | 7 = 255, 16 becomes 128 | 4 = 132, and 0 stays 0.
std::uint32_t pixelToRgb(std::uint32_t pixel, int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 15: {
            const std::uint32_t r = (pixel >> 10) & 31, g = (pixel >> 5) & 31, b = pixel & 31;
            return (r << 3 | r >> 2) << 16 | (g << 3 | g >> 2) << 8 | (b << 3 | b >> 2);
        }
        case 16: {
            const std::uint32_t r = (pixel >> 11) & 31, g = (pixel >> 5) & 63, b = pixel & 31;
            return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
        }
        default:
            return pixel & 0xFFFFFF;
    }
}

bool fillRect(Surface& dst, const Rect& rect, std::uint32_t pixel) {
    if (!dst.valid() || isEmpty(rect) || !containsRect(dst.bounds(), rect)) return false;
    const int bytes = dst.bytesPerPixel();
    for (int y = rect.top; y < rect.bottom; ++y) {
        std::uint8_t* d = dst.row(y) + rect.left * bytes;
        if (bytes == 4) {
            // A 32-bit pixel is one word of the row, so the row is filled without going through
            // store.
            std::fill_n(dst.row32(y) + rect.left, rect.width(), pixel);
        } else {
            for (int x = 0; x < rect.width(); ++x) store(d + x * bytes, bytes, pixel);
        }
    }
    return true;
}

// The keyed copy runs under every frame's tiles and texts.
PLAT_PIXEL_LOOP bool blitFast(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect,
                              bool useSourceKey) {
    if (!sameFormat(dst, src) || isEmpty(srcRect) || !containsRect(src.bounds(), srcRect))
        return false;
    const Rect dstRect{x, y, x + srcRect.width(), y + srcRect.height()};
    if (!containsRect(dst.bounds(), dstRect)) return false;
    const int bytes = dst.bytesPerPixel();
    const std::uint32_t mask = colorBits(dst.bitsPerPixel());
    const bool keyed = useSourceKey && src.hasColorKey();
    const std::uint32_t key = src.colorKey() & mask;
    // The same surface may be both ends; rows are then copied in an order that stays safe.
    const bool backwards = &dst == &src && y > srcRect.top;
    for (int i = 0; i < srcRect.height(); ++i) {
        // When the picture moves down within itself, the last row goes first. Three rows moved
        // down by one are copied as 2, 1, 0; from the top, row 0 would overwrite row 1 before it
        // was read.
        const int r = backwards ? srcRect.height() - 1 - i : i;
        std::uint8_t* d = dst.row(y + r) + x * bytes;
        const std::uint8_t* s = src.row(srcRect.top + r) + srcRect.left * bytes;
        if (&dst == &src && !keyed) {
            // A sideways move within one row overlaps itself, which memmove allows and the memcpy
            // in copyRow does not.
            std::memmove(d, s, static_cast<std::size_t>(srcRect.width()) * bytes);
        } else {
            if (keyed && bytes == 4) {
                copyKeyed32(dst.row32(y + r) + x, src.row32(srcRect.top + r) + srcRect.left,
                            srcRect.width(), key);
            } else {
                copyRow(d, s, srcRect.width(), bytes, keyed, key, mask);
            }
        }
    }
    return true;
}

bool blitStretch(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect,
                 bool useSourceKey) {
    // One surface cannot be both ends here, since pixels already written could be read again as
    // source.
    if (!sameFormat(dst, src) || isEmpty(srcRect) || isEmpty(dstRect) ||
        !containsRect(src.bounds(), srcRect) || !containsRect(dst.bounds(), dstRect) ||
        &dst == &src) {
        return false;
    }
    if (dstRect.width() == srcRect.width() && dstRect.height() == srcRect.height()) {
        // Equal sizes need no scaling, so whole rows can be copied.
        return blitFast(dst, dstRect.left, dstRect.top, src, srcRect, useSourceKey);
    }
    const int bytes = dst.bytesPerPixel();
    const std::uint32_t mask = colorBits(dst.bitsPerPixel());
    const bool keyed = useSourceKey && src.hasColorKey();
    const std::uint32_t key = src.colorKey() & mask;
    const int dw = dstRect.width(), dh = dstRect.height();
    for (int y = 0; y < dh; ++y) {
        // Rounds down to the nearest source row: 2 rows stretched to 4 are read as 0, 0, 1, 1. As
        // y stays below dh, the result stays inside srcRect; columns work the same way.
        const int sy =
            srcRect.top + static_cast<int>(static_cast<long long>(y) * srcRect.height() / dh);
        const std::uint8_t* s = src.row(sy);
        std::uint8_t* d = dst.row(dstRect.top + y) + dstRect.left * bytes;
        for (int x = 0; x < dw; ++x) {
            const int sx =
                srcRect.left + static_cast<int>(static_cast<long long>(x) * srcRect.width() / dw);
            const std::uint32_t v = load(s + sx * bytes, bytes);
            if (!keyed || (v & mask) != key) store(d + x * bytes, bytes, v);
        }
    }
    return true;
}

}  // namespace plat
