/*
 * Blends a rectangle of one pixel buffer onto another in software, at 15, 16, 24 or 32 bits per
 * pixel. Each public blend hands byDepth a lambda that is compiled once per depth; it calls
 * forEachPixel, which checks the rectangles, skips key pixels and applies the blend's own formula
 * to the rest. ReadPixelFormat works out the depth number that the blends expect from a surface's
 * channel masks. Nothing is kept between calls.
 */
#include "core/display/pixel_blend.h"

#include <cstring>

#include "platform/pixel_loop.h"

bool ReadPixelFormat(int bitCount, bool rgb, std::uint32_t redMask, std::uint32_t greenMask,
                     std::uint32_t blueMask, DDPixelFormat& format) {
    // Cleared first, so a refused format leaves zeros and nothing of an earlier reading.
    format = DDPixelFormat{};
    // Palette modes have no channel masks to read, so they are accepted whatever the rgb flag
    // says.
    if (bitCount <= 8) {
        format.bitsPerPixel = bitCount;
        return true;
    }
    if (!rgb) return false;
    // Moves a mask down to bit 0 and counts the steps: 0xF800 becomes 31 with shift 11. A zero
    // mask gives 0 and 0, since the loop stops on it at once.
    const auto down = [](std::uint32_t mask, std::uint8_t& shifted, std::uint8_t& shift) {
        int n = 0;
        while (n < 32 && mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++n;
        }
        shifted = static_cast<std::uint8_t>(mask);
        shift = static_cast<std::uint8_t>(n);
    };
    down(blueMask, format.blueMask, format.blueShift);
    down(greenMask, format.greenMask, format.greenShift);
    down(redMask, format.redMask, format.redShift);
    switch (bitCount) {
        case 16:
            // A 16-bit surface may hold 5-5-5 or 5-6-5 pixels, and the shifted masks tell which:
            // 31 + 31 + 31 = 93 means 15, while 31 + 63 + 31 = 125 means 16.
            format.bitsPerPixel =
                format.blueMask + format.greenMask + format.redMask == 93 ? 15 : 16;
            break;
        case 24:
        case 32:
            format.bitsPerPixel = bitCount;
            break;
        default:
            // An unlisted depth still returns true; the 0 makes byDepth draw nothing.
            format.bitsPerPixel = 0;
            break;
    }
    return true;
}

namespace {

// Channel layout of a depth: bits and position of red, green and blue.
template <int Bpp>
struct Layout;
template <>
struct Layout<15> {
    static constexpr int bytes = 2, rBits = 5, gBits = 5, bBits = 5, rPos = 10, gPos = 5;
};
template <>
struct Layout<16> {
    static constexpr int bytes = 2, rBits = 5, gBits = 6, bBits = 5, rPos = 11, gPos = 5;
};
template <>
struct Layout<24> {
    static constexpr int bytes = 3, rBits = 8, gBits = 8, bBits = 8, rPos = 16, gPos = 8;
};
template <>
struct Layout<32> {
    static constexpr int bytes = 4, rBits = 8, gBits = 8, bBits = 8, rPos = 16, gPos = 8;
};

// Puts a pixel together from its bytes, lowest first. Going by bytes or memcpy lets the pointer
// have any alignment, which 3-byte pixels need.
template <int Bpp>
std::uint32_t load(const std::uint8_t* p) {
    if constexpr (Layout<Bpp>::bytes == 2) {
        return static_cast<std::uint32_t>(p[0] | p[1] << 8);
    } else if constexpr (Layout<Bpp>::bytes == 3) {
        return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
    } else {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
}

// Writes the colour bits of a pixel; the fourth byte of a 32-bit pixel is left alone.
template <int Bpp>
void storeColor(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    if constexpr (Layout<Bpp>::bytes >= 3) p[2] = static_cast<std::uint8_t>(v >> 16);
}

// At 15 bits the unused top bit takes part in the comparison too: a source pixel 0xFC1F does not
// match the key 0x7C1F.
template <int Bpp>
constexpr std::uint32_t keyMask() {
    return Layout<Bpp>::bytes == 2 ? 0xFFFFu : 0xFFFFFFu;
}

// c + (s - c) * a / 256 rounded down is (c * (256 - a) + s * a) / 256, with no negative
// part: channels 8 bits apart can then be blended in one multiplication.
int blendChannel(int c, int s, int a) {
    // For example c = 200, s = 100, a = 64 gives (200 * 192 + 100 * 64) >> 8 = 44800 >> 8 = 175.
    // The weights add up to 256, so the result never leaves the channel's range.
    return (c * (256 - a) + s * a) >> 8;
}

template <int Bpp>
std::uint32_t blendPixel(std::uint32_t d, std::uint32_t s, int a) {
    using L = Layout<Bpp>;
    if constexpr (L::bytes >= 3) {
        const auto ua = static_cast<std::uint32_t>(a), ub = 256 - ua;
        // Red and blue share one product. Blue's sum is at most 255 * 256 = 0xFF00, so it cannot
        // carry into red, and the whole is at most 0xFF00FF00, which fits 32 bits. This holds only
        // for a from 0 to 256. The mask below removes red's fraction bits, which the shift leaves
        // between the channels.
        const std::uint32_t rb = ((d & 0xFF00FF) * ub + (s & 0xFF00FF) * ua) >> 8;
        const std::uint32_t g = ((d & 0xFF00) * ub + (s & 0xFF00) * ua) >> 8;
        return (rb & 0xFF00FF) | (g & 0xFF00);
    }
    constexpr std::uint32_t rM = (1u << L::rBits) - 1, gM = (1u << L::gBits) - 1,
                            bM = (1u << L::bBits) - 1;
    const int r = blendChannel(static_cast<int>((d >> L::rPos) & rM),
                               static_cast<int>((s >> L::rPos) & rM), a);
    const int g = blendChannel(static_cast<int>((d >> L::gPos) & gM),
                               static_cast<int>((s >> L::gPos) & gM), a);
    const int b = blendChannel(static_cast<int>(d & bM), static_cast<int>(s & bM), a);
    return static_cast<std::uint32_t>(r) << L::rPos | static_cast<std::uint32_t>(g) << L::gPos |
           static_cast<std::uint32_t>(b);
}

// Right and bottom are exclusive, so they may equal the width and height. An empty or reversed
// rectangle fails as well.
bool inside(const PixelBuffer& buffer, int left, int top, int right, int bottom) {
    return buffer.bits != nullptr && left >= 0 && top >= 0 && right > left && bottom > top &&
           right <= buffer.width && bottom <= buffer.height;
}

// Runs op(destination, source, source x, source y) -> new destination over every source pixel
// that is not the key, once both rectangles are known to lie inside their buffers.
template <int Bpp, typename Op>
void forEachPixel(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int left, int top,
                  int right, int bottom, std::uint32_t key, Op&& op) {
    const int w = right - left, h = bottom - top;
    // Nothing is clipped here: one pixel outside either buffer drops the whole call, so callers
    // clip beforehand.
    if (!inside(src, left, top, right, bottom) || !inside(dst, x, y, x + w, y + h)) return;
    constexpr int bytes = Layout<Bpp>::bytes;
    // The key is cut to the bits that are compared; a caller's key with a filled top byte still
    // matches.
    const std::uint32_t k = key & keyMask<Bpp>();
    if constexpr (bytes == 4) {
        // Whole words without branches: the compiler can blend several pixels at once.
        for (int row = 0; row < h; ++row) {
            const std::uint8_t* s =
                src.bits + static_cast<std::ptrdiff_t>(top + row) * src.pitch + left * 4;
            std::uint8_t* d = dst.bits + static_cast<std::ptrdiff_t>(y + row) * dst.pitch + x * 4;
            for (int col = 0; col < w; ++col) {
                std::uint32_t sv, dv;
                std::memcpy(&sv, s + col * 4, 4);
                std::memcpy(&dv, d + col * 4, 4);
                // The destination's top byte is carried over. op runs for key pixels too and its
                // result is then dropped, so at this depth it must have no side effects.
                const std::uint32_t out =
                    (dv & 0xFF000000) | (op(dv, sv, left + col, top + row) & 0xFFFFFF);
                const std::uint32_t v = (sv & 0xFFFFFF) == k ? dv : out;
                std::memcpy(d + col * 4, &v, 4);
            }
        }
        return;
    }
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* s =
            src.bits + static_cast<std::ptrdiff_t>(top + row) * src.pitch + left * bytes;
        std::uint8_t* d = dst.bits + static_cast<std::ptrdiff_t>(y + row) * dst.pitch + x * bytes;
        // The pointers advance in the loop header, so a skipped key pixel still moves both on.
        for (int col = 0; col < w; ++col, s += bytes, d += bytes) {
            const std::uint32_t sv = load<Bpp>(s);
            if ((sv & keyMask<Bpp>()) == k) continue;
            storeColor<Bpp>(d, op(load<Bpp>(d), sv, left + col, top + row));
        }
    }
}

// Turns the depth known at run time into a template argument, so the pixel loops contain no depth
// test. It has to be named explicitly in the call because no parameter lets it be deduced.
template <typename Fn>
void byDepth(int bitsPerPixel, Fn&& fn) {
    switch (bitsPerPixel) {
        case 15:
            fn.template operator()<15>();
            break;
        case 16:
            fn.template operator()<16>();
            break;
        case 24:
            fn.template operator()<24>();
            break;
        case 32:
            fn.template operator()<32>();
            break;
        default:
            break;
    }
}

// After a shift right by one, each channel's lowest bit lands in the top bit of the channel below.
// The mask clears those top bits: 0x7BEF is 01111 011111 01111.
template <int Bpp>
constexpr std::uint32_t halfMask() {
    if constexpr (Bpp == 15) return 0x3DEF;
    if constexpr (Bpp == 16) return 0x7BEF;
    return 0x7F7F7F;
}

}  // namespace

PLAT_PIXEL_LOOP
void BlendHalf(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int left, int top,
               int right, int bottom, std::uint32_t key, int bitsPerPixel) {
    byDepth(bitsPerPixel, [&]<int Bpp>() {
        forEachPixel<Bpp>(src, dst, x, y, left, top, right, bottom, key,
                          [](std::uint32_t d, std::uint32_t s, int, int) {
                              // Two halves cannot carry into the next channel, but both lose their
                              // lowest bit: 255 over 255 gives 127 + 127 = 254.
                              return ((d >> 1) & halfMask<Bpp>()) + ((s >> 1) & halfMask<Bpp>());
                          });
    });
}

PLAT_PIXEL_LOOP
void BlendAlpha(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int left, int top,
                int right, int bottom, int alpha, std::uint32_t key, int bitsPerPixel) {
    // The cast makes negative values large: -1 becomes 65535 and then 256, which copies the source
    // exactly, while 65536 becomes 0 and keeps the destination.
    int a = static_cast<std::uint16_t>(alpha);
    if (a > 256) a = 256;
    byDepth(bitsPerPixel, [&]<int Bpp>() {
        forEachPixel<Bpp>(
            src, dst, x, y, left, top, right, bottom, key,
            [a](std::uint32_t d, std::uint32_t s, int, int) { return blendPixel<Bpp>(d, s, a); });
    });
}

PLAT_PIXEL_LOOP
void BlendAlphaMap(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int left, int top,
                   int right, int bottom, const std::uint8_t* alphaPlane, std::uint32_t key,
                   int bitsPerPixel) {
    if (alphaPlane == nullptr) return;
    byDepth(bitsPerPixel, [&]<int Bpp>() {
        forEachPixel<Bpp>(
            src, dst, x, y, left, top, right, bottom, key,
            [&](std::uint32_t d, std::uint32_t s, int px, int py) {
                // px and py are source coordinates, so a partial rectangle still finds its own
                // alphas. In a source 32 wide and 64 high, row 0 starts at 63 * 32 = 2016. The
                // plane has no row padding and must hold width * height bytes.
                const int a =
                    alphaPlane[static_cast<std::size_t>(src.height - 1 - py) * src.width + px];
                if (a == 0) return d;
                // The formula divides by 256, so 255 would fall short of a full copy: 255 over 0
                // would give 65025 >> 8 = 254.
                if (a == 255) return s;
                return blendPixel<Bpp>(d, s, a);
            });
    });
}
