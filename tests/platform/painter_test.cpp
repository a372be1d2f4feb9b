/*
 * Draws from a 4 x 4 bitmap of distinct pixels onto a 6 x 4 target and compares the outcome as
 * letters, so a shifted or wrongly scaled copy can be read off directly. One table covers plain,
 * stretched and colour-keyed copies and fills, with each case run on a fresh black target through
 * its own origin and clip. Many cases reach past the bitmap, the target or the range of int, where
 * only the visible part may be drawn. The remaining tests cover unusable targets and bitmaps, and
 * colour conversion.
 */
#include "platform/painter.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kBlue = 0x0000FF, kRed = 0xFF0000;
// The same blue as kBlue in ColorRef order, the form in which transparentBlt takes its key.
constexpr plat::ColorRef kBlueKey = plat::makeColorRef(0, 0, 255);

// 4 x 4 pixels shown as letters, with one pure blue ('B') and one pure red ('R') pixel:
//   abcd
//   eBRh
//   ijkl
//   mnop
plat::Bitmap Source() {
    std::vector<std::uint32_t> pixels;
    // Pixel values are the letter codes themselves. Indexes 5 and 6, which would be 'f' and 'g',
    // become blue and red.
    for (std::uint32_t i = 0; i < 16; ++i) pixels.push_back('a' + i);
    pixels[5] = kBlue;
    pixels[6] = kRed;
    return plat::Bitmap::fromPixels(4, 4, pixels);
}

// A dot is a pixel that was not drawn, which works because no source pixel is zero.
char Show(std::uint32_t pixel) {
    if (pixel == 0) return '.';
    if (pixel == kBlue) return 'B';
    if (pixel == kRed) return 'R';
    return pixel >= 'a' && pixel <= 'p' ? static_cast<char>(pixel) : '?';
}

std::vector<std::string> Rows(const plat::Surface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x) row += Show(s.pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

TEST(Painter, BlitsAndFillsDrawTheirVisiblePart) {
    using Draw = std::function<void(plat::Painter&, const plat::Bitmap&)>;
    const plat::Rect all{0, 0, 6, 4};
    struct Case {
        const char* what;
        // Shifts the drawing coordinates only. The clip stays in target pixels, as the cases that
        // set both show.
        plat::Point origin;
        plat::Rect clip;
        // The two numbers after the bitmap in bitBlt are the source corner. Source pixels outside
        // the bitmap leave the target alone and do not move the rest: corner (-1, -1) drawn at (1,
        // 1) puts 'a' at (2, 2).
        Draw draw;
        std::vector<std::string> rows;
    } cases[] = {
        {"bitBlt whole",
         {},
         all,
         [](auto& p, auto& b) { p.bitBlt(0, 0, 4, 4, b); },
         {"abcd..", "eBRh..", "ijkl..", "mnop.."}},
        {"bitBlt past the target",
         {},
         all,
         [](auto& p, auto& b) { p.bitBlt(4, 2, 4, 4, b); },
         {"......", "......", "....ab", "....eB"}},
        {"bitBlt before the target",
         {},
         all,
         [](auto& p, auto& b) { p.bitBlt(-2, -1, 4, 4, b); },
         {"Rh....", "kl....", "op....", "......"}},
        {"bitBlt source past the bitmap",
         {},
         all,
         [](auto& p, auto& b) { p.bitBlt(0, 0, 4, 4, b, 2, 2); },
         {"kl....", "op....", "......", "......"}},
        {"bitBlt source before the bitmap",
         {},
         all,
         [](auto& p, auto& b) { p.bitBlt(1, 1, 3, 3, b, -1, -1); },
         {"......", "......", "..ab..", "..eB.."}},
        {"bitBlt clipped",
         {},
         {1, 1, 5, 3},
         [](auto& p, auto& b) { p.bitBlt(0, 0, 4, 4, b); },
         {"......", ".BRh..", ".jkl..", "......"}},
        {"bitBlt at the origin",
         {2, 1},
         all,
         [](auto& p, auto& b) { p.bitBlt(0, 0, 2, 2, b); },
         {"......", "..ab..", "..eB..", "......"}},
        {"bitBlt far out",
         {},
         all,
         [](auto& p, auto& b) {
             // The right edge, INT_MAX - 1 + 4, does not fit into an int, so a plain sum would
             // overflow.
             p.bitBlt(INT_MAX - 1, 0, 4, 4, b);
             // The destination ends at INT_MIN + INT_MAX = -1, just left of the target.
             p.bitBlt(INT_MIN, INT_MIN, INT_MAX, INT_MAX, b, INT_MIN, 0);
         },
         {"......", "......", "......", "......"}},
        {"stretchBlt up",
         {},
         all,
         [](auto& p, auto& b) {
             // Two source columns over six make each 3 wide, and two rows over four make each 2
             // high.
             p.stretchBlt({0, 0, 6, 4}, b, {0, 0, 2, 2});
         },
         {"aaabbb", "aaabbb", "eeeBBB", "eeeBBB"}},
        {"stretchBlt down",
         {},
         all,
         [](auto& p, auto& b) {
             // Shrinking picks pixels and does not blend them: target columns 0 and 1 take source
             // columns 0 and 2, and rows do the same.
             p.stretchBlt({0, 0, 2, 2}, b, {0, 0, 4, 4});
         },
         {"ac....", "ik....", "......", "......"}},
        {"stretchBlt source past the bitmap",
         {},
         all,
         [](auto& p, auto& b) {
             // The source is 3 wide, so the scale is 2. Its third column lies past the bitmap, and
             // the last two target columns stay empty instead of the others being widened.
             p.stretchBlt({0, 0, 6, 2}, b, {2, 2, 5, 4});
         },
         {"kkll..", "oopp..", "......", "......"}},
        {"stretchBlt clipped at the origin",
         {1, 0},
         {0, 0, 3, 4},
         [](auto& p, auto& b) {
             // The origin moves the picture to columns 1 to 4, and the clip keeps columns 1 and 2,
             // both from the first source column.
             p.stretchBlt({0, 0, 4, 4}, b, {0, 0, 2, 2});
         },
         {".aa...", ".aa...", ".ee...", ".ee..."}},
        {"stretchBlt far too large",
         {},
         all,
         [](auto& p, auto& b) {
             // The width, INT_MAX - INT_MIN, is too large for an int; the call must draw nothing.
             p.stretchBlt({INT_MIN, 0, INT_MAX, 4}, b, {0, 0, 4, 4});
         },
         {"......", "......", "......", "......"}},
        {"transparentBlt leaves the key out",
         {},
         all,
         [](auto& p, auto& b) {
             p.transparentBlt({0, 0, 4, 4}, b, {0, 0, 4, 4}, kBlueKey);
         },
         {"abcd..", "e.Rh..", "ijkl..", "mnop.."}},
        {"transparentBlt stretched",
         {},
         all,
         [](auto& p, auto& b) {
             // The key is compared with source pixels, so the one blue pixel leaves a 2 x 2 hole
             // once enlarged.
             p.transparentBlt({0, 0, 4, 4}, b, {0, 0, 2, 2}, kBlueKey);
         },
         {"aabb..", "aabb..", "ee....", "ee...."}},
        {"transparentBlt source past the bitmap, destination past the clip",
         {},
         {0, 0, 2, 4},
         [](auto& p, auto& b) {
             // One to one in size. Source column 1 with the blue pixel falls at x -1, columns 2
             // and 3 land at 0 and 1, and the clip ends there.
             p.transparentBlt({-1, 0, 3, 2}, b, {1, 1, 5, 3}, kBlueKey);
         },
         {"Rh....", "kl....", "......", "......"}},
        {"fillRect clipped",
         {},
         {1, 0, 6, 4},
         [](auto& p, auto&) {
             // Columns -2 to 2 and rows -2 to 1 are asked for; target and clip leave columns 1 and
             // 2 of rows 0 and 1.
             p.fillRect({-2, -2, 3, 2}, plat::makeColorRef(255, 0, 0));
         },
         {".RR...", ".RR...", "......", "......"}},
        {"fillRect of everything",
         {5, 5},
         {0, 1, 6, 3},
         [](auto& p, auto&) {
             // Adding the origin of 5 to INT_MAX would overflow, yet the whole clip has to be
             // filled.
             p.fillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, plat::makeColorRef(0, 0, 255));
         },
         {"......", "BBBBBB", "BBBBBB", "......"}},
    };
    const plat::Bitmap source = Source();
    ASSERT_TRUE(source.valid());
    for (const auto& c : cases) {
        plat::Surface target;
        ASSERT_TRUE(target.create(6, 4));
        plat::Painter painter(target, c.origin, c.clip);
        c.draw(painter, source);
        EXPECT_EQ(Rows(target), c.rows) << c.what;
    }
}

TEST(Painter, DrawsNothingOnATargetOfAnotherDepthOrFromAnEmptyBitmap) {
    plat::Surface target;
    // The painter does not draw on 16-bit surfaces, so both calls leave the pixel at zero.
    ASSERT_TRUE(target.create(4, 4, 16));
    plat::Painter painter(target, {}, target.bounds());
    painter.fillRect({0, 0, 4, 4}, 0xFFFFFF);
    painter.bitBlt(0, 0, 4, 4, Source());
    EXPECT_EQ(target.pixel(1, 1), 0u);

    plat::Surface wide;
    ASSERT_TRUE(wide.create(4, 4));
    plat::Painter other(wide, {}, wide.bounds());
    const plat::Bitmap empty;
    other.bitBlt(0, 0, 4, 4, empty);
    other.stretchBlt({0, 0, 4, 4}, empty, {0, 0, 2, 2});
    other.transparentBlt({0, 0, 4, 4}, empty, {0, 0, 2, 2}, 0);
    EXPECT_EQ(wide.pixel(1, 1), 0u);
}

TEST(Bitmap, FromPixelsKeepsTheColoursAndRefusesAWrongCount) {
    const std::uint32_t pixels[] = {0xFF123456, 0x00ABCDEF};
    // The top byte is dropped, whether it is FF or 00.
    const plat::Bitmap bitmap = plat::Bitmap::fromPixels(2, 1, pixels);
    ASSERT_TRUE(bitmap.valid());
    EXPECT_EQ(bitmap.surface().pixel(0, 0), 0x123456u);
    EXPECT_EQ(bitmap.surface().pixel(1, 0), 0xABCDEFu);
    EXPECT_FALSE(plat::Bitmap::fromPixels(2, 2, pixels).valid());
    // -1 times -2 is 2, which matches the number of pixels, so the signs have to be checked apart
    // from the count.
    EXPECT_FALSE(plat::Bitmap::fromPixels(-1, -2, pixels).valid());
    EXPECT_EQ(plat::Bitmap::fromPixels(0, 0, {}).width(), 0);
}

TEST(ColorRef, BecomesARgbPixel) {
    EXPECT_EQ(plat::colorRefToRgb(plat::makeColorRef(0x12, 0x34, 0x56)), 0x123456u);
    // Blue is the high byte of a ColorRef and the low byte of a pixel.
    EXPECT_EQ(plat::colorRefToRgb(0xFF0000), 0x0000FFu);
}

}  // namespace
