/*
 * Exercises plat::Surface and the drawing functions on small images whose pixels can be worked out
 * by hand. Targets are first filled with a known value, so a pixel that was wrongly drawn, or
 * wrongly left alone, stands out. The conversion test needs no surface and works on plain numbers.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// create the test goes on with an unusable surface.
plat::Surface Filled(int w, int h, std::uint32_t pixel, int bpp = 32) {
    plat::Surface s;
    EXPECT_TRUE(s.create(w, h, bpp));
    plat::fillRect(s, s.bounds(), pixel);
    return s;
}

TEST(Surface, CreateRefusesSizesAndDepthsItCannotHold) {
    plat::Surface s;
    EXPECT_FALSE(s.create(0, 10));
    EXPECT_FALSE(s.create(10, -1));
    EXPECT_FALSE(s.create(100000, 10));
    EXPECT_FALSE(s.create(10, 10, 8));
    EXPECT_FALSE(s.valid());
    ASSERT_TRUE(s.create(3, 2, 24));
    // Three pixels of 3 bytes make 9, which rounds up to 12.
    EXPECT_EQ(s.pitch(), 12);  // rows padded to four bytes
}

TEST(Blits, RectanglesNotWhollyInsideFailAndDrawNothing) {
    const plat::Surface src = Filled(8, 8, 0xFFFFFF);
    struct Case {
        // The first three cases put the target out of bounds: 13 + 4 is 17, past the 16 wide
        // surface. The last three spoil the source: a negative left, a right of 9 on 8 columns,
        // and an empty rectangle.
        int x, y;
        plat::Rect source;
    } cases[] = {{-1, 0, {0, 0, 4, 4}}, {13, 0, {0, 0, 4, 4}}, {0, 13, {0, 0, 4, 4}},
                 {0, 0, {-1, 0, 4, 4}}, {0, 0, {0, 0, 9, 4}},  {0, 0, {4, 0, 4, 4}}};
    for (const auto& c : cases) {
        plat::Surface dst = Filled(16, 16, 0);
        EXPECT_FALSE(plat::blitFast(dst, c.x, c.y, src, c.source, false)) << c.x;
        EXPECT_FALSE(plat::blitStretch(dst, {c.x, c.y, c.x + 8, c.y + 8}, src, c.source, false));
        // The bottom of 17 lies one row below the target, so the fill must fail even in the cases
        // where x and y are good.
        EXPECT_FALSE(plat::fillRect(dst, {c.x, c.y, c.x + 4 + c.source.left, 17}, 1));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) ASSERT_EQ(dst.pixel(x, y), 0u);
        }
    }
}

TEST(Blits, SourceKeySkipsKeyPixelsByColourBits) {
    // The first pixel carries 0xAA in its top byte and the key does not, yet it must count as the
    // key. The unkeyed copy further down keeps that byte.
    plat::Surface src = Filled(2, 1, 0xAA0000FF);
    src.setPixel(1, 0, 0x00123456);
    src.setColorKey(0x000000FF);
    plat::Surface dst = Filled(2, 1, 0x777777);
    ASSERT_TRUE(plat::blitFast(dst, 0, 0, src, src.bounds(), true));
    EXPECT_EQ(dst.pixel(0, 0), 0x777777u);
    EXPECT_EQ(dst.pixel(1, 0), 0x123456u);
    ASSERT_TRUE(plat::blitFast(dst, 0, 0, src, src.bounds(), false));
    EXPECT_EQ(dst.pixel(0, 0), 0xAA0000FFu);
}

TEST(Blits, StretchIsNearestNeighbour) {
    plat::Surface src = Filled(2, 2, 0);
    src.setPixel(1, 0, 0xFF);
    src.setPixel(0, 1, 0xFF00);
    plat::Surface dst = Filled(4, 4, 0x1);
    // Each target coordinate is halved and rounded down: (3, 1) reads source (1, 0) and (1, 3)
    // reads (0, 1). The fill of 1 shows that the 0 at (3, 3) was really copied.
    ASSERT_TRUE(plat::blitStretch(dst, {0, 0, 4, 4}, src, src.bounds(), false));
    EXPECT_EQ(dst.pixel(3, 1), 0xFFu);
    EXPECT_EQ(dst.pixel(1, 3), 0xFF00u);
    EXPECT_EQ(dst.pixel(3, 3), 0u);
}

TEST(PixelConversion, RoundTripsAtEveryDepth) {
    // At 16 bits, red 31 << 11 is 0xF800 and green 32 << 5 is 0x400. At 15 bits, 31 << 10 is
    // 0x7C00 and 16 << 5 is 0x200.
    EXPECT_EQ(plat::rgbToPixel(0xFF8000, 16), 0xFC00u);
    EXPECT_EQ(plat::rgbToPixel(0xFF8000, 15), 0x7E00u);
    EXPECT_EQ(plat::rgbToPixel(0xFF8000, 24), 0xFF8000u);
    for (int bpp : {15, 16, 24, 32}) {
        // White must come back as full 255 in each channel, so widening a 5-bit 31 by a shift
        // alone, which gives 248, would fail.
        EXPECT_EQ(plat::pixelToRgb(plat::rgbToPixel(0xFFFFFF, bpp), bpp), 0xFFFFFFu) << bpp;
        EXPECT_EQ(plat::pixelToRgb(plat::rgbToPixel(0, bpp), bpp), 0u) << bpp;
    }
}

}  // namespace
