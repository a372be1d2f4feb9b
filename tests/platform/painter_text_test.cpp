/*
 * Draws short texts with a fixed-width raster font onto a small surface and reads pixels back to
 * check placement, clipping, colours and measured sizes. The fixture ties font, surface and
 * painter together; a test sets flags, draws, then compares single pixels or a coarse map of inked
 * character cells. With 8 x 16 cells on a 64 x 48 target, an expected picture is three strings of
 * eight marks. The map takes a non-zero pixel as ink, so it suits text drawn with a transparent
 * background.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/painter.h"

namespace {

constexpr plat::ColorRef kRed = plat::makeColorRef(255, 0, 0);
constexpr plat::ColorRef kGrey = plat::makeColorRef(0x40, 0x40, 0x40);
// "ab" and four Hangul characters: ten cells.
constexpr const char* kMixed = "ab\xC7\xD1\xB1\xDB\xC7\xD1\xB1\xDB";

// Which 8 x 16 cells of the 64 x 48 target are inked: one row of cells a line.
std::vector<std::string> Cells(const plat::Surface& s) {
    std::vector<std::string> rows;
    for (int row = 0; row < 3; ++row) {
        std::string out;
        // The sample lies 2 pixels into the cell on both axes: cell 3 of row 1 is read at (26,
        // 18).
        for (int i = 0; i < 8; ++i) out += s.pixel(i * 8 + 2, row * 16 + 2) ? '#' : '.';
        rows.push_back(out);
    }
    return rows;
}

struct TextFixture : ::testing::Test {
    // EXPECT is used because the ASSERT macros return from the function and so cannot stand in a
    // constructor.
    TextFixture() {
        EXPECT_TRUE(target.create(64, 48));
        painter.setFont(&font);
        painter.setTextColor(kRed);
        painter.setBackgroundTransparent(true);
    }
    plat::FixedWidthRasterFont font{8, 16};
    plat::Surface target;
    plat::Painter painter{target, {}, {0, 0, 64, 48}};
};

TEST_F(TextFixture, FollowsTheFormats) {
    using namespace plat;
    // Two cells centred in 64 pixels start at (64 - 16) / 2 = 24, which is cell 3. With
    // DT_SINGLELINE a newline takes up one blank cell instead of breaking the line.
    const struct {
        const char* text;
        Rect box;
        std::uint32_t format;
        std::vector<std::string> cells;
        // The result of drawText, counted from the top of the box: a 16-pixel line centred in 48
        // starts at 16 and ends at 32.
        int height;
    } cases[] = {
        {"ab", {0, 0, 64, 48}, DT_LEFT, {"##......", "........", "........"}, 16},
        {"ab", {0, 0, 64, 48}, DT_CENTER, {"...##...", "........", "........"}, 16},
        {"ab", {0, 0, 64, 48}, DT_RIGHT, {"......##", "........", "........"}, 16},
        {"ab",
         {0, 0, 64, 48},
         DT_SINGLELINE | DT_VCENTER | DT_CENTER,
         {"........", "...##...", "........"},
         32},
        {"ab",
         {0, 0, 64, 48},
         DT_SINGLELINE | DT_BOTTOM | DT_RIGHT,
         {"........", "........", "......##"},
         48},
        {"ab\ncd", {0, 0, 64, 48}, DT_LEFT, {"##......", "##......", "........"}, 32},
        {"ab\ncd", {0, 0, 64, 48}, DT_SINGLELINE, {"##.##...", "........", "........"}, 16},
        {"a&b", {0, 0, 64, 48}, DT_LEFT, {"##......", "........", "........"}, 16},
        {"a&b", {0, 0, 64, 48}, DT_NOPREFIX, {"###.....", "........", "........"}, 16},
        {"abcdefgh", {0, 0, 32, 16}, DT_LEFT, {"####....", "........", "........"}, 16},
        {"abcdefgh", {0, 0, 32, 16}, DT_NOCLIP, {"########", "........", "........"}, 16},
        // "ab" and one Hangul character, then "...": the next character would not fit whole.
        {kMixed,
         {0, 0, 64, 48},
         DT_SINGLELINE | DT_END_ELLIPSIS,
         {"#######.", "........", "........"},
         16},
        {kMixed, {0, 0, 64, 48}, DT_SINGLELINE, {"########", "........", "........"}, 16},
        {"", {0, 0, 64, 48}, DT_LEFT, {"........", "........", "........"}, 0},
    };
    for (const auto& c : cases) {
        // Creating the surface again blanks it, so ink of the previous case is not counted in this
        // one.
        ASSERT_TRUE(target.create(64, 48));
        Rect box = c.box;
        EXPECT_EQ(painter.drawText(c.text, box, c.format), c.height) << c.text << " " << c.format;
        EXPECT_EQ(Cells(target), c.cells) << c.text << " " << c.format;
    }
}

TEST_F(TextFixture, CalcRectMeasuresWithoutDrawing) {
    plat::Rect box{8, 4, 8, 4};
    EXPECT_EQ(painter.drawText("abc\nde", box, plat::DT_CALCRECT), 32);
    EXPECT_EQ(box.right, 8 + 24);
    EXPECT_EQ(box.bottom, 4 + 32);
    EXPECT_EQ(Cells(target)[0], "........");

    // Four cells fit in 32 pixels and "aa bb" needs five, so each word gets its own line: 3 x 16 =
    // 48. The right edge shrinks to the widest line, 16.
    plat::Rect wrapped{0, 0, 32, 0};
    EXPECT_EQ(painter.drawText("aa bb cc", wrapped, plat::DT_CALCRECT | plat::DT_WORDBREAK), 48);
    EXPECT_EQ(wrapped.right, 16);
}

TEST_F(TextFixture, DrawsAtTheOriginInsideTheClipAndInTheTextColour) {
    // The origin shifts the text but not the clip: "abcd" starts at x 8 and is cut at x 24,
    // leaving cells 1 and 2 of row 1.
    plat::Painter moved(target, {8, 16}, {0, 0, 24, 48});
    moved.setFont(&font);
    moved.setTextColor(kRed);
    moved.setBackgroundTransparent(true);
    plat::Rect box{0, 0, 64, 32};
    moved.drawText("abcd", box, plat::DT_LEFT);
    EXPECT_EQ(Cells(target)[1], ".##.....");
    EXPECT_EQ(target.pixel(10, 18), 0xFF0000u);
}

TEST_F(TextFixture, OpaqueTextFillsItsCellsFirst) {
    painter.setBackgroundTransparent(false);
    painter.setBackgroundColor(kGrey);
    plat::Rect box{0, 0, 64, 48};
    painter.drawText("ab", box, plat::DT_LEFT);
    EXPECT_EQ(target.pixel(7, 3), 0x404040u) << "the gap between two cells";
    EXPECT_EQ(target.pixel(2, 2), 0xFF0000u);
    EXPECT_EQ(target.pixel(17, 3), 0u) << "beyond the text";

    // The grey must be wiped first, or the gap would still show it from the opaque drawing.
    ASSERT_TRUE(target.create(64, 48));
    painter.setBackgroundTransparent(true);
    painter.drawText("ab", box, plat::DT_LEFT);
    EXPECT_EQ(target.pixel(7, 3), 0u);
}

TEST_F(TextFixture, MeasuresOneLineAndDoesNothingWithoutAFont) {
    EXPECT_EQ(painter.textExtent("ab\xC7\xD1"), (plat::Point{32, 16}));
    painter.setFont(nullptr);
    plat::Rect box{0, 0, 64, 48};
    EXPECT_EQ(painter.drawText("ab", box, plat::DT_LEFT), 0);
    EXPECT_EQ(Cells(target)[0], "........");
    EXPECT_EQ(painter.textExtent("ab"), (plat::Point{0, 0}));
}

}  // namespace
