/*
 * Checks the scroll bar both by itself and through the list it belongs to. Mouse events reach it
 * directly or by way of the list, and it answers by moving the thumb, the list or both. In the
 * fixture the bar spans y 100 to 200 with arrows of 16, so its track is 68 long and starts at 116.
 * A fixed thumb of 40 can travel 28, and with 20 rows and a page of five that stands for rows 0 to
 * 15.
 */
#include "core/widgets/ui_scroll_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "list_fixture.h"

namespace {

TEST(CUIScrollBarTest, IsAlways22PixelsWide) {
    ListFixture f;
    // The requested width of 90 becomes 22. The track is the height less both arrows: 100 - 16 -
    // 16 = 68.
    CUIScrollBar bar(f.list.get(), 0, 400, 100, 90, 100, 16, 16, false, 5);
    EXPECT_EQ(bar.Rect(), (plat::Rect{400, 100, 422, 200}));
    EXPECT_EQ(bar.GetTrackLength(), 68);
}

TEST(CUIScrollBarTest, VariableThumbLengthFollowsThePages) {
    ListFixture f(true);
    CUIScrollBar* bar = f.list->GetScrollBar();
    struct Case {
        float pages;
        int length;
    };
    // The length is the track divided by the pages: 68 / 2 = 34. One page or less fills the track,
    // and 100 pages would leave less than a pixel, so 16 is the least.
    const Case cases[] = {{0.5f, 68}, {1.0f, 68}, {2.0f, 34}, {100.0f, 16}};
    for (const Case& c : cases) {
        bar->SetThumbLength(c.pages);
        EXPECT_EQ(bar->GetThumbLength(), c.length) << c.pages;
    }
    // A grip taller than the thumb allows makes it grip height + 4 when drawn.
    f.globals.images.sizes[1411] = {22, 20};
    bar->Draw();
    // Drawing changes the length here, from the 16 left by the last case to 20 + 4, because the
    // grip's size is looked up then.
    EXPECT_EQ(bar->GetThumbLength(), 24);
    std::vector<int> thumb;
    for (int id : f.globals.images.ids()) {
        if (id >= 1408) thumb.push_back(id);  // the arrows draw first
    }
    ASSERT_FALSE(thumb.empty());
    EXPECT_EQ(thumb.front(), 1408);  // top cap first, bottom cap last
    EXPECT_EQ(thumb.back(), 1410);
}

TEST(CUIScrollBarTest, PressRegions) {
    ListFixture f;
    f.AddRows(20);
    CUIScrollBar* bar = f.list->GetScrollBar();
    bar->SetThumbFraction(1.0f);  // thumb at the bottom of the track: rows 144 to 184
    ASSERT_EQ(bar->GetThumbPos(), 28);
    struct Case {
        int y;
        int code;  // 0 nothing
    };
    // A press has to be strictly past an edge to count, so the rows at 116 and 144 belong to
    // neither neighbour.
    const Case cases[] = {
        {115, 0},  // the up arrow's lower edge row
        {116, 0},  // the first row of the track
        {117, UI_NOTIFY_PAGE_UP},
        {143, UI_NOTIFY_PAGE_UP},
        {144, 0},   // exactly on the thumb's edge
        {150, -1},  // on the thumb: grabbed
    };
    for (const Case& c : cases) {
        bar->SetThumbFraction(1.0f);
        // Moves the list to its middle while the thumb stays at the bottom, so a page up has rows
        // to move over and shows as a different top row.
        f.list->ScrollToFraction(0.5f);
        const CUIListRow* before = f.list->GetFirstVisibleRow();
        bar->OnLButtonDown(ListFixture::kBarX + 5, c.y);
        if (c.code == -1) {
            EXPECT_TRUE(bar->IsDragging());
        } else if (c.code == UI_NOTIFY_PAGE_UP) {
            EXPECT_NE(f.list->GetFirstVisibleRow(), before) << c.y;
        } else {
            EXPECT_EQ(f.list->GetFirstVisibleRow(), before) << c.y;
        }
        // Lets go of a grabbed thumb before the next case.
        bar->OnLButtonUp(0, 0);
    }
    bar->SetThumbFraction(0.0f);
    f.list->ScrollToFraction(0.0f);
    // The thumb now covers 116 to 156, and the page down moves five rows.
    bar->OnLButtonDown(ListFixture::kBarX + 5, 170);  // below the thumb: a page down
    EXPECT_EQ(f.FirstVisibleNumber(), 5);
}

TEST(CUIScrollBarTest, ThumbDraggedPastBothEndsPinsTheList) {
    ListFixture f;
    f.AddRows(20);
    CUIScrollBar* bar = f.list->GetScrollBar();
    f.list->OnLButtonDown(ListFixture::kBarX + 5, 126);  // on the thumb, 10 below its top
    ASSERT_TRUE(bar->IsDragging());
    // The list passes drags on although the pointer is far outside the bar. The thumb stops at its
    // travel of 28, which is the last full page: 20 - 5 = 15.
    f.list->OnMouseDrag(ListFixture::kBarX + 5, 900);
    EXPECT_EQ(bar->GetThumbPos(), 28);
    EXPECT_EQ(f.FirstVisibleNumber(), 15);
    f.list->OnMouseDrag(ListFixture::kBarX + 5, -300);
    EXPECT_EQ(bar->GetThumbPos(), 0);
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
    f.list->OnLButtonUp(10, 10);  // released far outside the bar
    EXPECT_FALSE(bar->IsDragging());
}

TEST(CUIScrollBarTest, ThumbThatFillsItsTrackDividesByNothing) {
    ListFixture f(true);
    f.AddRows(3);
    // Three rows are less than a page, so this stretches the thumb over the whole track and leaves
    // it no travel.
    f.list->UpdateScrollBar();
    CUIScrollBar* bar = f.list->GetScrollBar();
    EXPECT_EQ(bar->GetThumbLength(), bar->GetTrackLength());
    bar->OnLButtonDown(ListFixture::kBarX + 5, 150);
    ASSERT_TRUE(bar->IsDragging());
    // Turning 40 pixels of drag into a fraction would divide by a travel of 0; the position has to
    // stay 0 instead.
    bar->OnMouseDrag(ListFixture::kBarX + 5, 190);
    EXPECT_EQ(bar->GetThumbPos(), 0);
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
}

TEST(CUIScrollBarTest, FractionsOutsideZeroToOneAreClamped) {
    ListFixture f;
    CUIScrollBar* bar = f.list->GetScrollBar();
    // Half of the travel of 28 is 14. NAN compares false with everything, so a plain test against
    // 0 and 1 would let it through; it counts as 0.
    const std::pair<float, int> cases[] = {{2.0f, 28}, {-1.0f, 0}, {0.5f, 14}, {NAN, 0}};
    for (const auto& [fraction, position] : cases) {
        bar->SetThumbFraction(fraction);
        EXPECT_EQ(bar->GetThumbPos(), position) << fraction;
    }
    f.AddRows(20);
    f.list->ScrollToFraction(7.0f);
    EXPECT_EQ(f.FirstVisibleNumber(), 15);
    f.list->ScrollToFraction(NAN);
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
}

TEST(CUIScrollBarTest, ArrowClicksScrollTheList) {
    ListFixture f;
    f.AddRows(20);
    // 0.2 of the 15 possible steps is row 3.
    f.list->ScrollToFraction(0.2f);  // row 3
    ASSERT_EQ(f.FirstVisibleNumber(), 3);
    // A full click on the up arrow, y 100 to 115, moves one row up; the two on the down arrow,
    // from 184, move two rows down: 3, 2, 4.
    f.list->OnLButtonDown(ListFixture::kBarX + 5, 105);
    f.list->OnLButtonUp(ListFixture::kBarX + 5, 105);
    EXPECT_EQ(f.FirstVisibleNumber(), 2);
    f.list->OnLButtonDown(ListFixture::kBarX + 5, 195);
    f.list->OnLButtonUp(ListFixture::kBarX + 5, 195);
    f.list->OnLButtonDown(ListFixture::kBarX + 5, 195);
    f.list->OnLButtonUp(ListFixture::kBarX + 5, 195);
    EXPECT_EQ(f.FirstVisibleNumber(), 4);
}

}  // namespace
