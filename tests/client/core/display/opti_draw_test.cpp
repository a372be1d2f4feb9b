/*
 * Exercises COptiDraw from outside: which added items count as changed, how the list of dirty
 * rectangles fills up, and how a rectangle is cut against it. The items of one frame become the
 * reference for the next when EndFrame runs, and ClearDirtyRects empties the rectangles apart from
 * that, so a test that compares frames calls both in between.
 */
#include "core/display/opti_draw.h"

#include <gtest/gtest.h>

namespace {

TEST(OptiDraw, SameItemAgainIsNotDirtyAndAChangedOneIs) {
    COptiDraw d;
    EXPECT_TRUE(d.AddItem(1, {0, 0, 10, 10}, nullptr, 255));
    d.EndFrame();
    d.ClearDirtyRects();
    EXPECT_FALSE(d.AddItem(1, {0, 0, 10, 10}, nullptr, 255));
    EXPECT_TRUE(d.AddItem(1, {0, 0, 10, 10}, nullptr, 127));  // another alpha is another item
    d.EndFrame();
    EXPECT_EQ(d.GetDirtyRects().size(), 1u);
}

TEST(OptiDraw, DirtyOverflowBecomesOneWholeScreenRectangle) {
    COptiDraw d;
    for (int i = 0; i < COptiDraw::MAX_DIRTY + 5; ++i) d.AddDirtyRect({i, 0, i + 1, 1});
    ASSERT_EQ(d.GetDirtyRects().size(), 1u);
    EXPECT_EQ(d.GetDirtyRects()[0], (plat::Rect{0, 0, 1024, 768}));
    d.ClearDirtyRects();
    d.AddDirtyRect({1, 2, 3, 4});
    EXPECT_EQ(d.GetDirtyRects().size(), 1u);
    EXPECT_EQ(d.GetDirtyRects()[0], (plat::Rect{1, 2, 3, 4}));
}

TEST(OptiDraw, ItemOverflowKeepsTheFrameGoing) {
    COptiDraw d;
    for (int i = 0; i < COptiDraw::MAX_ITEMS + 10; ++i) d.AddItem(i, {0, 0, 1, 1}, nullptr, 0);
    d.EndFrame();
    d.ClearDirtyRects();
    // The first 999 items are kept; the later ones took turns in the one spare slot.
    for (int i = 0; i < COptiDraw::MAX_ITEMS - 1; ++i) {
        EXPECT_FALSE(d.AddItem(i, {0, 0, 1, 1}, nullptr, 0)) << i;
    }
    EXPECT_TRUE(d.AddItem(COptiDraw::MAX_ITEMS + 9, {0, 0, 1, 1}, nullptr, 0));
}

TEST(OptiDraw, ClipKeepsOnlyTheParts) {
    COptiDraw d;
    d.AddDirtyRect({0, 0, 10, 10});
    d.AddDirtyRect({20, 20, 30, 30});
    const auto parts = d.ClipToDirtyRects({5, 5, 25, 25});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], (plat::Rect{5, 5, 10, 10}));
    EXPECT_EQ(parts[1], (plat::Rect{20, 20, 25, 25}));
    // Right and bottom edges are exclusive, so this square only touches the corners of the two
    // dirty rectangles, at 10 and at 20, and shares no pixel with either.
    EXPECT_TRUE(d.ClipToDirtyRects({10, 10, 20, 20}).empty());
}

}  // namespace
