/*
 * Renders text with plat::openTtfFont fonts and inspects the pixels, since the exact glyph shapes
 * are not fixed by the tests. Lines are drawn in white on a new surface, which the checks count on
 * being all 0, so a nonzero pixel is ink. From that ink the tests check measured size, clipping
 * and whether repeated drawing gives the same result.
 */
#include "platform/ttf_font.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/encoding.h"

namespace {

TEST(TtfFont, LinesFitTheCellAndDrawingCoversWhatIsMeasured) {
    for (auto face : {plat::TtfFace::Sans, plat::TtfFace::Display}) {
        for (int height : {11, 14, 19}) {
            const auto font = plat::openTtfFont(face, height, false);
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->lineHeight(), height);
            // The font takes its text as CP949 bytes, so the literal is converted first; the
            // Korean letters bring two-byte characters into the test.
            const std::string text = plat::utf8ToCp949("Wg 한글 9");
            const int width = font->textWidth(text);
            plat::Surface s;
            ASSERT_TRUE(s.create(200, 40));
            font->drawLine(s, 10, 10, text, 0xFFFFFF, s.bounds());
            // The starting values are impossible on this surface. If nothing is drawn, maxX stays
            // at -1 and the check against three quarters of the width fails.
            int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 200; ++x) {
                    const std::uint32_t p = s.pixel(x, y);
                    ASSERT_TRUE(p == 0 || p == 0xFFFFFF);  // no anti-aliasing
                    if (p == 0) continue;
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
            }
            EXPECT_GE(minX, 10);
            // Measured columns run from 10 to 10 + width - 1; the extra 1 lets a glyph stick out
            // by a single pixel.
            EXPECT_LT(maxX, 10 + width + 1);
            // Ink must reach past three quarters of the measured width, which catches glyphs that
            // are measured but not drawn.
            EXPECT_GT(maxX, 10 + width * 3 / 4);
            EXPECT_GE(minY, 10);
            // With a height of 14 the ink must stay in rows 10 to 23, so that lines stacked by
            // lineHeight do not overlap.
            EXPECT_LT(maxY, 10 + height);
        }
    }
}

TEST(TtfFont, BoldIsWiderAndClipIsKept) {
    const auto normal = plat::openTtfFont(plat::TtfFace::Sans, 13, false);
    const auto bold = plat::openTtfFont(plat::TtfFace::Sans, 13, true);
    ASSERT_TRUE(normal && bold);
    EXPECT_GT(bold->textWidth("Corvantile"), normal->textWidth("Corvantile"));
    plat::Surface s;
    ASSERT_TRUE(s.create(100, 20));
    // The clip's right edge is exclusive: column 19 may hold ink, column 20 may not.
    normal->drawLine(s, 0, 0, "MMMMMMMM", 0xFFFFFF, {0, 0, 20, 20});
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 100; ++x) ASSERT_EQ(s.pixel(x, y), 0u);
    }
}

// A line drawn again (from what the font keeps of it), partly clipped or after the font has let
// go of what it kept, is the same ink, in the same place, with nothing around it.
TEST(TtfFont, ALineDrawnAgainIsTheSameInkWhateverTheFontKept) {
    const auto font = plat::openTtfFont(plat::TtfFace::Sans, 14, false);
    ASSERT_NE(font, nullptr);
    const std::string text = plat::utf8ToCp949("Pot 1,234 한글");
    // Each call draws on a surface of its own, so the results differ only through the position,
    // the clip and what the font has kept meanwhile.
    const auto draw = [&](int x, int y, const plat::Rect& clip) {
        plat::Surface s;
        EXPECT_TRUE(s.create(220, 40));
        font->drawLine(s, x, y, text, 0xFFFFFF, clip);
        return s;
    };
    const plat::Surface first = draw(10, 5, {0, 0, 220, 40});
    const plat::Surface again = draw(10, 5, {0, 0, 220, 40});
    const plat::Surface moved = draw(13, 9, {0, 0, 220, 40});
    // Covers columns 30 to 79 and rows 8 to 13, which cuts through the line drawn at (10, 5). It
    // is drawn after whole lines, so a kept line must still obey a new clip.
    const plat::Rect clip{30, 8, 80, 14};
    const plat::Surface clipped = draw(10, 5, clip);
    // More distinct lines than the font keeps.
    plat::Surface scratch;
    ASSERT_TRUE(scratch.create(220, 40));
    for (int i = 0; i < 2000; ++i) {
        font->drawLine(scratch, 0, 0, std::to_string(i), 0xFFFFFF, scratch.bounds());
    }
    const plat::Surface afterMany = draw(10, 5, {0, 0, 220, 40});
    // Counts the ink because blank surfaces would pass all the comparisons below.
    int ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 220; ++x) {
            const std::uint32_t p = first.pixel(x, y);
            ink += p != 0;
            ASSERT_EQ(again.pixel(x, y), p) << x << "," << y;
            ASSERT_EQ(afterMany.pixel(x, y), p) << x << "," << y;
            const bool inClip =
                x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            // Inside the clip the pixel must equal the unclipped drawing; outside it must be
            // untouched.
            ASSERT_EQ(clipped.pixel(x, y), inClip ? p : 0u) << x << "," << y;
            // The moved line is shifted by 3 right and 4 down, so (13, 9) matches (10, 5). The
            // guard keeps x - 3 and y - 4 from going negative.
            if (x >= 3 && y >= 4) {
                ASSERT_EQ(moved.pixel(x, y), first.pixel(x - 3, y - 4));
            }
        }
    }
    EXPECT_GT(ink, 50);
}

}  // namespace
