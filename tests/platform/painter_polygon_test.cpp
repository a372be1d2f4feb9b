/*
 * Draws polygons on small surfaces and compares the result as rows of letters, or as pixel values
 * where colours mix. A painter receives a target, an origin that shifts the points, and a clip
 * rectangle; polygon then fills with the brush and draws the outline over it. The cases settle
 * which edge pixels belong to the fill, what very large coordinates do, and how wide and masking
 * pens behave.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/painter.h"

namespace {

// A ColorRef keeps red in its lowest byte and a pixel keeps blue there, so this pen colour appears
// as 0x0000FF on the surface.
constexpr plat::ColorRef kPenColor = plat::makeColorRef(0, 0, 255);    // shown as 'o'
constexpr plat::ColorRef kBrushColor = plat::makeColorRef(255, 0, 0);  // shown as '#'

std::vector<std::string> Rows(const plat::Surface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x) {
            const std::uint32_t v = s.pixel(x, y);
            // Zero is an untouched pixel; a question mark exposes a colour that no case expects.
            row += v == 0 ? '.' : v == 0x0000FF ? 'o' : v == 0xFF0000 ? '#' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(PainterPolygon, FillsEvenOddAndOutlinesClosedPolygons) {
    const plat::Pen pen{kPenColor, 1, false};
    // The last field of a pen or brush set to true means that it draws nothing; its colour is then
    // ignored.
    const plat::Pen noPen{0, 1, true};
    const plat::Brush brush{kBrushColor, false};
    const plat::Brush noBrush{0, true};
    // The fill leaves out the right and bottom edges: it covers columns 1 to 4 and rows 1 to 3.
    // The outline includes them and reaches column 5 and row 4.
    const std::vector<plat::Point> square{{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    struct Case {
        const char* what;
        // Two points enclose no area but still give a line, and a single point gives nothing.
        // Corners at 100 million either way still fill the clip, while corners at the limits of
        // int draw nothing.
        std::vector<plat::Point> points;
        plat::Pen pen;
        plat::Brush brush;
        // Right and bottom are exclusive: a clip of {0, 0, 3, 3} keeps columns and rows 0 to 2.
        plat::Rect clip;
        std::vector<std::string> rows;
    } cases[] = {
        {"fill only",
         square,
         noPen,
         brush,
         {0, 0, 7, 6},
         {".......", ".####..", ".####..", ".####..", ".......", "......."}},
        {"outline only",
         square,
         pen,
         noBrush,
         {0, 0, 7, 6},
         {".......", ".ooooo.", ".o...o.", ".o...o.", ".ooooo.", "......."}},
        {"outline over the fill",
         square,
         pen,
         brush,
         {0, 0, 7, 6},
         {".......", ".ooooo.", ".o###o.", ".o###o.", ".ooooo.", "......."}},
        {"clipped",
         square,
         pen,
         brush,
         {0, 0, 3, 3},
         {".......", ".oo....", ".o#....", ".......", ".......", "......."}},
        {"wound twice: even-odd leaves it empty",
         {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}, {5, 1}, {5, 4}, {1, 4}},
         noPen,
         brush,
         {0, 0, 7, 6},
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"two points: a line",
         {{0, 5}, {6, 5}},
         pen,
         brush,
         {0, 0, 7, 6},
         {".......", ".......", ".......", ".......", ".......", "ooooooo"}},
        {"one point",
         {{2, 2}},
         pen,
         brush,
         {0, 0, 7, 6},
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"far beyond the target",
         {{-100000000, -100000000},
          {100000000, -100000000},
          {100000000, 100000000},
          {-100000000, 100000000}},
         pen,
         brush,
         {0, 0, 7, 2},
         {"#######", "#######", ".......", ".......", ".......", "......."}},
        {"beyond any window",
         {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}},
         pen,
         brush,
         {0, 0, 7, 6},
         {".......", ".......", ".......", ".......", ".......", "......."}},
    };
    for (const auto& c : cases) {
        plat::Surface target;
        ASSERT_TRUE(target.create(7, 6));
        plat::Painter painter(target, {}, c.clip);
        painter.polygon(c.points, c.pen, c.brush);
        EXPECT_EQ(Rows(target), c.rows) << c.what;
    }
}

TEST(PainterPolygon, MaskPenAndsPenAndBrushIntoTheTarget) {
    plat::Surface target;
    ASSERT_TRUE(target.create(8, 8));
    plat::fillRect(target, target.bounds(), 0xF0F0F0);
    // The origin moves the square by one, so its corners lie at (2, 2) and (6, 5) on the target.
    plat::Painter painter(target, {1, 1}, target.bounds());
    const std::vector<plat::Point> square{{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    const plat::ColorRef pen = plat::makeColorRef(0x3C, 0xFF, 0x0F);
    const plat::ColorRef brush = plat::makeColorRef(0xFF, 0x0F, 0x55);
    painter.polygon(square, {pen, 1, false}, {brush, false}, plat::RasterOp::MaskPen);
    // Channel by channel with the brush: F0 & FF = F0, F0 & 0F = 00, F0 & 55 = 50.
    EXPECT_EQ(target.pixel(4, 4), 0xF00050u) << "inside: brush only";
    // Column 6 is the right edge, which the fill leaves out: F0 & 3C = 30, F0 & FF = F0, F0 & 0F =
    // 00.
    EXPECT_EQ(target.pixel(6, 3), 0x30F000u) << "right edge: pen only";
    // Filled first and outlined after, so both masks apply: F0 & FF & 3C = 30, and the other two
    // channels end at 0.
    EXPECT_EQ(target.pixel(2, 2), 0x300000u) << "top-left corner: both";
    EXPECT_EQ(target.pixel(7, 7), 0xF0F0F0u) << "outside";
}

TEST(PainterPolygon, AWidePenDrawsSquaresAlongTheOutline) {
    plat::Surface target;
    ASSERT_TRUE(target.create(8, 8));
    plat::Painter painter(target, {}, target.bounds());
    const std::vector<plat::Point> line{{1, 4}, {7, 4}};
    painter.polygon(line, {kPenColor, 3, false}, {0, true});
    // The segment there and the one back: squares 3 wide around x 1 to 7.
    const std::vector<std::string> rows = Rows(target);
    // Width 3 reaches one pixel to each side of row 4, so rows 3 to 5 are painted and rows 2 and 6
    // stay empty. The square around x 7 would reach column 8, which the clip cuts off.
    EXPECT_EQ(rows[2], "........");
    EXPECT_EQ(rows[3], "oooooooo");
    EXPECT_EQ(rows[5], "oooooooo");
    EXPECT_EQ(rows[6], "........");
}

}  // namespace
