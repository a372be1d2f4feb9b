/*
 * Runs the pixel-format reader and the three blend routines on small memory buffers and checks the
 * resulting values. A Buffer holds tightly packed pixels of one depth; its view lends that memory
 * to a blend as source or destination, and get reads the outcome back. A blend call names the
 * destination position, the source rectangle, a colour key and the depth, so the same picture can
 * be run through each depth with only the numbers changed.
 */
#include "core/display/pixel_blend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// An expected value lists the three channel masks moved down to bit zero, then the shifts of blue,
// green and red, then the depth. A 16-bit surface with five green bits is recorded as depth 15,
// and a 12-bit layout is accepted with depth 0. Without RGB masks, 8 bits is accepted but 32 is
// refused, and the format must then still equal a default one.
TEST(ReadPixelFormat, RecordsMasksShiftsAndDepth) {
    struct Case {
        int bits;
        bool rgb;
        std::uint32_t r, g, b;
        bool ok;
        DDPixelFormat expected;
    } cases[] = {
        {16, true, 0xF800, 0x07E0, 0x001F, true, {0x1F, 0x3F, 0x1F, 0, 5, 11, 16}},
        {16, true, 0x7C00, 0x03E0, 0x001F, true, {0x1F, 0x1F, 0x1F, 0, 5, 10, 15}},
        {32, true, 0xFF0000, 0xFF00, 0xFF, true, {0xFF, 0xFF, 0xFF, 0, 8, 16, 32}},
        {24, true, 0xFF0000, 0xFF00, 0xFF, true, {0xFF, 0xFF, 0xFF, 0, 8, 16, 24}},
        {8, false, 0, 0, 0, true, {0, 0, 0, 0, 0, 0, 8}},
        {12, true, 0xF00, 0xF0, 0xF, true, {0xF, 0xF, 0xF, 0, 4, 8, 0}},
        {32, false, 0, 0, 0, false, {}},
    };
    for (const auto& c : cases) {
        DDPixelFormat f;
        EXPECT_EQ(ReadPixelFormat(c.bits, c.rgb, c.r, c.g, c.b, f), c.ok) << c.bits;
        EXPECT_EQ(f, c.expected) << c.bits;
    }
}

// A w x h buffer of one depth, filled with one pixel value.
struct Buffer {
    int bytes;
    int width, height;
    std::vector<std::uint8_t> data;
    // Depth 15 needs the special case, because 15 / 8 would give one byte a pixel instead of two.
    // The size of data is computed from the member bytes, so bytes has to stay declared before
    // data.
    Buffer(int bpp, int w, int h, std::uint32_t value)
        : bytes(bpp <= 16 ? 2 : bpp / 8), width(w), height(h), data(w * h * bytes) {
        for (int i = 0; i < w * h; ++i) set(i % w, i / w, value);
    }
    // The view borrows the vector's memory and must not outlive the Buffer. Its last value is the
    // row length in bytes, with no padding.
    PixelBuffer view() { return {data.data(), width, height, width * bytes}; }
    std::uint32_t get(int x, int y) const {
        std::uint32_t v = 0;
        // Only the pixel's own bytes are copied, low byte first, so v starts at zero to keep the
        // upper bytes clear at 2 and 3 bytes a pixel.
        std::memcpy(&v, &data[(y * width + x) * bytes], bytes);
        return v;
    }
    void set(int x, int y, std::uint32_t v) {
        std::memcpy(&data[(y * width + x) * bytes], &v, bytes);
    }
};

constexpr std::uint32_t kNoKey = 0x00123456;  // matches no pixel used below

TEST(BlendHalf, WhiteOverBlackAtEveryDepth) {
    // Each channel is halved by itself: at 15 bits 31 becomes 15 three times, which packs to
    // 0x3DEF. Shifting the whole pixel would give 0x3FFF, with bits leaking from one channel into
    // the next.
    struct Case {
        int bpp;
        std::uint32_t white, expected;
    } cases[] = {{15, 0x7FFF, 0x3DEF},
                 {16, 0xFFFF, 0x7BEF},
                 {24, 0xFFFFFF, 0x7F7F7F},
                 {32, 0x00FFFFFF, 0x007F7F7F}};
    for (const auto& c : cases) {
        Buffer src(c.bpp, 2, 1, c.white), dst(c.bpp, 2, 1, 0);
        BlendHalf(src.view(), dst.view(), 0, 0, 0, 0, 2, 1, kNoKey, c.bpp);
        EXPECT_EQ(dst.get(0, 0), c.expected) << c.bpp;
        EXPECT_EQ(dst.get(1, 0), c.expected) << c.bpp;
    }
}

// Alpha 0 keeps the destination and 256 takes the source; values outside that range, here 300 and
// -1, also count as the full source. At 128 both channels meet at 150, which is 0x96.
TEST(BlendAlpha, ChannelsMoveTowardsTheSourceRoundingDown) {
    // Destination channels 200 (red) and 100 (blue), source 100 and 200.
    struct Case {
        int alpha;
        std::uint32_t expected;
    } cases[] = {
        {0, 0xC80064},   {128, 0x960096}, {256, 0x6400C8},
        {300, 0x6400C8}, {-1, 0x6400C8},  {1, 0xC70064},  // 200 - 100/256 rounds to 199
    };
    for (const auto& c : cases) {
        Buffer src(32, 1, 1, 0x6400C8), dst(32, 1, 1, 0xAAC80064);
        BlendAlpha(src.view(), dst.view(), 0, 0, 0, 0, 1, 1, c.alpha, kNoKey, 32);
        EXPECT_EQ(dst.get(0, 0), 0xAA000000 | c.expected) << c.alpha;  // top byte kept
    }
}

TEST(BlendAlpha, SixteenBitChannels) {
    // 5-6-5 white over black at 128: 31 -> 15, 63 -> 31.
    Buffer src(16, 3, 1, 0xFFFF), dst(16, 3, 1, 0);
    // The row is three pixels wide and the last one is read, so a pixel left over after a pair is
    // covered too.
    BlendAlpha(src.view(), dst.view(), 0, 0, 0, 0, 3, 1, 128, kNoKey, 16);
    EXPECT_EQ(dst.get(2, 0), (15u << 11) | (31u << 5) | 15u);
    Buffer src15(15, 1, 1, 0x7FFF), dst15(15, 1, 1, 0);
    BlendAlpha(src15.view(), dst15.view(), 0, 0, 0, 0, 1, 1, 128, kNoKey, 15);
    EXPECT_EQ(dst15.get(0, 0), (15u << 10) | (15u << 5) | 15u);
    Buffer src24(24, 1, 1, 0xFFFFFF), dst24(24, 1, 1, 0);
    BlendAlpha(src24.view(), dst24.view(), 0, 0, 0, 0, 1, 1, 128, kNoKey, 24);
    EXPECT_EQ(dst24.get(0, 0), 0x7F7F7Fu);
}

TEST(Blends, SkipTheKeyPixelAtEveryDepth) {
    struct Case {
        int bpp;
        std::uint32_t key, dst;
    } cases[] = {{15, 0x001F, 0x1234},
                 {16, 0x001F, 0x1234},
                 {24, 0x0000FF, 0x123456},
                 {32, 0xAB0000FF, 0x00123456}};  // 32 bits compare the colour bytes only
    for (const auto& c : cases) {
        // A pair whose left pixel blends and whose right one is the key.
        Buffer src(c.bpp, 2, 1, c.key), dst(c.bpp, 2, 1, c.dst);
        src.set(0, 0, 0);
        // Alpha 256 copies the black left pixel, while the right one must stay. At 32 bits the
        // source holds 0xAB0000FF and the key passed is 0x0000FF, so a comparison of all four
        // bytes would miss the match.
        BlendAlpha(src.view(), dst.view(), 0, 0, 0, 0, 2, 1, 256, c.key & 0xFFFFFF, c.bpp);
        EXPECT_EQ(dst.get(0, 0), 0u) << c.bpp;
        EXPECT_EQ(dst.get(1, 0), c.dst) << c.bpp;
        BlendHalf(src.view(), dst.view(), 0, 0, 0, 0, 2, 1, c.key & 0xFFFFFF, c.bpp);
        EXPECT_EQ(dst.get(1, 0), c.dst) << c.bpp;
    }
}

TEST(BlendAlphaMap, TakesRowsBottomUpAndBlendsByEachAlpha) {
    for (int bpp : {15, 16, 24, 32}) {
        const std::uint32_t white = bpp == 15 ? 0x7FFF : bpp == 16 ? 0xFFFF : 0xFFFFFF;
        Buffer src(bpp, 3, 2, white), dst(bpp, 3, 2, 0);
        // Plane rows bottom-up: the first plane row belongs to source row 1.
        const std::uint8_t plane[6] = {0, 255, 128, 255, 0, 0};
        // The plane byte for a pixel is (height - 1 - y) * width + x, so pixel (0, 0) uses byte 3
        // and pixel (1, 1) byte 1. A plane value of 255 must give the source exactly, not one step
        // less.
        BlendAlphaMap(src.view(), dst.view(), 0, 0, 0, 0, 3, 2, plane, kNoKey, bpp);
        EXPECT_EQ(dst.get(0, 0), white) << bpp;  // plane byte 3
        EXPECT_EQ(dst.get(1, 0), 0u) << bpp;     // plane byte 4
        EXPECT_EQ(dst.get(0, 1), 0u) << bpp;     // plane byte 0
        EXPECT_EQ(dst.get(1, 1), white) << bpp;  // plane byte 1
        EXPECT_NE(dst.get(2, 1), 0u) << bpp;     // 128: half way
        EXPECT_NE(dst.get(2, 1), white) << bpp;
    }
}

TEST(Blends, RectanglesOutsideEitherBufferDrawNothing) {
    // A rectangle that does not fit is dropped whole, not clipped. In a 4 x 4 buffer, x 3 with
    // width 2 would end at 5; the last case has its left edge beyond its right one.
    struct Case {
        int x, y, left, top, right, bottom;
    } cases[] = {
        {-1, 0, 0, 0, 2, 2}, {3, 0, 0, 0, 2, 2}, {0, 3, 0, 0, 2, 2},
        {0, 0, -1, 0, 2, 2}, {0, 0, 0, 0, 5, 2}, {0, 0, 2, 0, 1, 2},
    };
    for (const auto& c : cases) {
        Buffer src(32, 4, 4, 0xFFFFFF), dst(32, 4, 4, 0);
        BlendHalf(src.view(), dst.view(), c.x, c.y, c.left, c.top, c.right, c.bottom, kNoKey, 32);
        BlendAlpha(src.view(), dst.view(), c.x, c.y, c.left, c.top, c.right, c.bottom, 200, kNoKey,
                   32);
        const std::vector<std::uint8_t> plane(16, 255);
        BlendAlphaMap(src.view(), dst.view(), c.x, c.y, c.left, c.top, c.right, c.bottom,
                      plane.data(), kNoKey, 32);
        // All three blends share one destination, so a single byte written by one of them shows in
        // these 4 * 4 * 4 = 64 bytes.
        EXPECT_EQ(dst.data, std::vector<std::uint8_t>(64, 0)) << c.x << "," << c.left;
    }
}

TEST(Blends, UnknownDepthDrawsNothing) {
    Buffer src(32, 1, 1, 0xFFFFFF), dst(32, 1, 1, 0);
    BlendHalf(src.view(), dst.view(), 0, 0, 0, 0, 1, 1, kNoKey, 8);
    BlendAlpha(src.view(), dst.view(), 0, 0, 0, 0, 1, 1, 256, kNoKey, 8);
    EXPECT_EQ(dst.get(0, 0), 0u);
}

}  // namespace
