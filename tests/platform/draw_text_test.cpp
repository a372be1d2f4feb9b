/*
 * Checks text layout and drawing with a fixed font of 8 by 16 pixels a byte, so each position can
 * be worked out by hand. The first two tests draw into a surface and probe pixels; the others ask
 * layoutText() for its lines and compare text, place and size. Double-byte CP949 text takes part
 * in wrapping and in the ellipsis, where a character must stay whole.
 */
#include "platform/draw_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Which cells of an 8x16 grid are inked: one character a cell, '.' for none.
std::string Cells(const plat::Surface& s, int row, int count) {
    std::string out;
    // Probes one pixel near the top left of each cell, at (i * 8 + 2, row * 16 + 2); text must sit
    // exactly on the grid for the result to mean anything.
    for (int i = 0; i < count; ++i) out += s.pixel(i * 8 + 2, row * 16 + 2) ? '#' : '.';
    return out;
}

TEST(DrawText, AlignsWrapsAndHandlesPrefixes) {
    const plat::FixedWidthRasterFont font(8, 16);
    // The rows show the 64 pixel box as eight cells. Centred, "ab" leaves 64 - 16 = 48 pixels, 24
    // on each side, so it fills cells 3 and 4. The ten Hangul bytes need 80 pixels: four syllables
    // fill the first row and the fifth wraps without a space to break at.
    struct Case {
        const char* text;
        std::uint32_t format;
        std::string row0, row1;
    } cases[] = {
        {"ab", plat::DT_LEFT, "##......", "........"},
        {"ab", plat::DT_CENTER, "...##...", "........"},
        {"ab", plat::DT_RIGHT, "......##", "........"},
        {"a&&b", plat::DT_LEFT, "###.....", "........"},
        {"a&b", plat::DT_LEFT, "##......", "........"},
        {"a&b", plat::DT_NOPREFIX, "###.....", "........"},
        {"ab\ncd", plat::DT_LEFT, "##......", "##......"},
        {"ab\ncd", plat::DT_SINGLELINE, "##.##...", "........"},
        {"aaa bbb ccc", plat::DT_WORDBREAK, "###.###.", "###....."},
        {"abcdefghij", plat::DT_LEFT, "########", "........"},  // clipped at the box
        {"\xC7\xD1\xB1\xDB\xC7\xD1\xB1\xDB\xC7\xD1", plat::DT_WORDBREAK, "########", "##......"},
    };
    for (const auto& c : cases) {
        plat::Surface s;
        ASSERT_TRUE(s.create(64, 48));
        plat::drawText(s, font, c.text, {0, 0, 64, 48}, 0xFFFFFF, c.format);
        EXPECT_EQ(Cells(s, 0, 8), c.row0) << c.text;
        EXPECT_EQ(Cells(s, 1, 8), c.row1) << c.text;
    }
}

TEST(DrawText, CentresASingleLineVertically) {
    const plat::FixedWidthRasterFont font(8, 16);
    plat::Surface s;
    ASSERT_TRUE(s.create(64, 48));
    plat::drawText(s, font, "a", {0, 0, 64, 48}, 0xFFFFFF, plat::DT_SINGLELINE | plat::DT_VCENTER);
    // The line starts at (48 - 16) / 2 = 16, so y 15 is still blank and y 17 is inked.
    EXPECT_EQ(s.pixel(2, 15), 0u);
    EXPECT_NE(s.pixel(2, 17), 0u);
}

TEST(DrawText, EndEllipsisCutsBetweenCharacters) {
    const plat::FixedWidthRasterFont font(8, 16);
    const struct {
        const char* text;
        int width;
        const char* line;
    } cases[] = {
        {"abcdefghij", 64, "abcde..."},
        {"ab\xC7\xD1\xB1\xDB\xC7\xD1\xB1\xDB", 64, "ab\xC7\xD1..."},  // not "ab" + 1.5 Hangul
        {"abcd", 64, "abcd"},                                         // fits: left alone
        {"abcd", 16, "..."},  // nothing fits beside the dots
    };
    for (const auto& c : cases) {
        // The dots take 24 of the 64 pixels and leave 40, room for five bytes. "abcde" fits; with
        // Hangul, "ab" and one syllable make four bytes and a second syllable would need six. At
        // width 16 the dots stay even though they are wider than the box.
        const plat::TextLayout layout = plat::layoutText(
            font, c.text, {0, 0, c.width, 16}, plat::DT_SINGLELINE | plat::DT_END_ELLIPSIS);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(layout.lines[0].text, c.line);
        // The width is that of the shortened line with its dots, not of the original text.
        EXPECT_EQ(layout.lines[0].width, font.textWidth(c.line));
    }
}

TEST(DrawText, LaysOutLinesWithTheirPositions) {
    const plat::FixedWidthRasterFont font(8, 16);
    const plat::TextLayout layout =
        plat::layoutText(font, "ab\nc", {10, 20, 74, 100}, plat::DT_RIGHT);
    ASSERT_EQ(layout.lines.size(), 2u);
    // Positions are absolute: each line ends at the box's right edge, 74, and starts its own width
    // before it.
    EXPECT_EQ(layout.lines[0].x, 74 - 16);
    EXPECT_EQ(layout.lines[1].x, 74 - 8);
    // One line height below the top of the box, 20 + 16.
    EXPECT_EQ(layout.lines[1].y, 36);
    // The width of the widest line, not of the box; the height is two lines of 16.
    EXPECT_EQ(layout.width(), 16);
    EXPECT_EQ(layout.height(), 32);
    // Empty text gives no line at all, so callers must not count on lines[0].
    EXPECT_TRUE(plat::layoutText(font, "", {0, 0, 64, 16}, 0).lines.empty());
}

}  // namespace
