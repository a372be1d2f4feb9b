#include "replayer/list_thumb.h"

#include <gtest/gtest.h>

namespace {

// The bars of the viewer's list: 383 pixels high, 682 wide.
constexpr int kHeight = 383;
constexpr int kWidth = 682;

TEST(ListThumbTest, RestsAtTheStartWithNothingToScroll) {
    EXPECT_EQ(VerticalThumbTop(kHeight, 0, 0), 32);
    EXPECT_EQ(HorizontalThumbLeft(kWidth, 0, 0), 16);
    EXPECT_EQ(VerticalDragPixels(kHeight, 0, 0, 200), 0);
    EXPECT_EQ(HorizontalDragPixels(kWidth, 0, 0, 200), 0);
}

TEST(ListThumbTest, FollowsThePositionWithinTheTrack) {
    const struct {
        int n, pos, top, left;
    } cases[] = {
        {10, 0, 32, 16},
        {10, 5, 190, 348},                    // (383 - 66) / 10 * 5 + 32; (682 - 16) / 10 * 5 + 15
        {10, 10, kHeight - 98, kWidth - 82},  // clamped at the end of the track
        {10, 50, kHeight - 98, kWidth - 82},  // beyond the range
        {10, -3, 32, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VerticalThumbTop(kHeight, c.n, c.pos), c.top) << c.pos;
        EXPECT_EQ(HorizontalThumbLeft(kWidth, c.n, c.pos), c.left) << c.pos;
    }
}

TEST(ListThumbTest, ADragScrollsByWholeRowsTowardTheMouse) {
    // 285 pixels of travel for 10 rows: the mouse at 33 + 32 + 142 is half way.
    EXPECT_EQ(VerticalDragPixels(kHeight, 10, 0, 33 + 32 + 142), 4 * kListRowPixels);
    EXPECT_EQ(VerticalDragPixels(kHeight, 10, 4, 33 + 32 + 142), 0);
    EXPECT_EQ(VerticalDragPixels(kHeight, 10, 4, 33 + 32), -4 * kListRowPixels);
    EXPECT_EQ(HorizontalDragPixels(kWidth, 666, 0, 33 + 100), 100);
}

TEST(ListThumbTest, SmallBarsKeepTheThumbAtTheStart) {
    EXPECT_EQ(VerticalThumbTop(50, 10, 5), 32);
    EXPECT_EQ(HorizontalThumbLeft(40, 10, 5), 16);
}

}  // namespace
