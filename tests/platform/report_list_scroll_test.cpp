// The report list's scroll model: pages, limits, scroll requests, the wheel and the keys.
#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "report_list_fixture.h"

namespace {

using list_test::ListTest;

// 30 rows, ten a page: the vertical limit is 20.
class ListScroll : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        make(list, plat::LVS_REPORT, 30);
    }
    // Scrolling is relative and in pixels, hence the difference in rows times the row height of
    // 16. A top row beyond the limit of 20 fails the check, but a failed ASSERT leaves this helper
    // only and the calling test goes on.
    void at(int top) {
        list.scroll(0, (top - list.topIndex()) * 16);
        ASSERT_EQ(list.topIndex(), top);
    }
    plat::ReportList list;
};

TEST_F(ListScroll, PagesAndLimitsFollowTheRowsTheHeaderAndTheColumns) {
    // The list is 178 pixels high; less the 18 of the header, 160 / 16 gives ten rows, and 30 - 10
    // gives the limit.
    EXPECT_EQ(list.countPerPage(), 10);
    EXPECT_EQ(list.scrollLimit(plat::SB_VERT), 20);
    EXPECT_EQ(list.scrollLimit(plat::SB_HORZ), 0);  // 180 pixels of columns in 200
    list.setColumnWidth(2, 190);
    // The columns are now 50 + 60 + 190 = 300 pixels wide, 100 more than the list.
    EXPECT_EQ(list.scrollLimit(plat::SB_HORZ), 100);
    plat::ReportList bare;
    make(bare, plat::LVS_REPORT | plat::LVS_NOCOLUMNHEADER, 5);
    EXPECT_EQ(bare.headerHeight(), 0);
    EXPECT_EQ(bare.header(), nullptr);
    EXPECT_EQ(bare.countPerPage(), 11);  // 178 pixels
    // Five rows fit in a page of eleven, and the limit stops at 0 instead of going negative.
    EXPECT_EQ(bare.scrollLimit(plat::SB_VERT), 0);
}

// A scroll distance in pixels and the top row expected after it, starting from row 5.
struct Pixels {
    int dy;
    int top;
};

class ListScrollPixels : public ListScroll, public testing::WithParamInterface<Pixels> {};

TEST_P(ListScrollPixels, ScrollsByTheNearestWholeRow) {
    at(5);
    list.scroll(0, GetParam().dy);
    EXPECT_EQ(list.topIndex(), GetParam().top);
    EXPECT_EQ(list.scrollPos(plat::SB_VERT), GetParam().top);
}

// Half a row rounds away from zero: 8 moves one row down, -8 one row up, and 24, a row and a half,
// moves two. The two extreme integers check that rounding does not overflow before the result is
// limited to 0 to 20. The lowest is written as a subtraction because its digits alone do not fit
// an int.
INSTANTIATE_TEST_SUITE_P(Rows, ListScrollPixels,
                         testing::Values(Pixels{7, 5}, Pixels{8, 6}, Pixels{16, 6}, Pixels{24, 7},
                                         Pixels{-7, 5}, Pixels{-8, 4}, Pixels{-1000, 0},
                                         Pixels{1000, 20}, Pixels{2147483647, 20},
                                         Pixels{-2147483647 - 1, 0}));

// A scroll bar code, the thumb position sent with it and the top row expected from row 5.
struct Request {
    int code;
    int thumb;
    int top;
};

class ListScrollRequest : public ListScroll, public testing::WithParamInterface<Request> {};

TEST_P(ListScrollRequest, MovesByLinesPagesOrToThePlaceAsked) {
    at(5);
    // The low word of the parameter carries the code and the high word the thumb position.
    const auto wParam = static_cast<plat::WParam>(GetParam().code) |
                        static_cast<plat::WParam>(GetParam().thumb) << 16;
    plat::sendMessage(list.handle(), plat::WM_VSCROLL, wParam);
    EXPECT_EQ(list.topIndex(), GetParam().top);
}

// A page is ten rows, so page up from 5 stops at 0 and page down reaches 15. The thumb position 99
// is cut to the limit of 20, and the end of scrolling moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Codes, ListScrollRequest,
    testing::Values(Request{plat::SB_LINEUP, 0, 4}, Request{plat::SB_LINEDOWN, 0, 6},
                    Request{plat::SB_PAGEUP, 0, 0}, Request{plat::SB_PAGEDOWN, 0, 15},
                    Request{plat::SB_THUMBPOSITION, 12, 12}, Request{plat::SB_THUMBTRACK, 99, 20},
                    Request{plat::SB_TOP, 0, 0}, Request{plat::SB_BOTTOM, 0, 20},
                    Request{plat::SB_ENDSCROLL, 0, 5}));

TEST_F(ListScroll, TheHorizontalAxisScrollsByPixels) {
    list.setColumnWidth(2, 190);
    plat::sendMessage(list.handle(), plat::WM_HSCROLL, plat::SB_LINERIGHT);
    // One line sideways is 8 pixels.
    EXPECT_EQ(list.scrollPos(plat::SB_HORZ), 8);
    plat::sendMessage(list.handle(), plat::WM_HSCROLL, plat::SB_PAGERIGHT);
    // A page is the list's width, so 8 + 200 is cut to the limit of 100.
    EXPECT_EQ(list.scrollPos(plat::SB_HORZ), 100);
    list.scroll(-30, 0);
    EXPECT_EQ(list.scrollPos(plat::SB_HORZ), 70);
    plat::Rect cell;
    ASSERT_TRUE(list.subItemRect(0, 1, cell));
    // Column 1 starts at 50, and 50 - 70 gives -20: a cell's rectangle is not cut at the list's
    // edge.
    EXPECT_EQ(cell, (plat::Rect{-20, 18, 40, 34}));
    list.setColumnWidth(2, 10);
    // The columns now total 120 pixels and fit, so the position falls back to 0.
    EXPECT_EQ(list.scrollPos(plat::SB_HORZ), 0);
}

// The wheel's signed distance travels in the high word. Going through 16 unsigned bits keeps a
// negative distance from spreading its sign: -240 becomes 0xFF10 before the shift.
plat::WParam wheel(int delta) {
    return static_cast<plat::WParam>(static_cast<std::uint16_t>(static_cast<std::int16_t>(delta)))
           << 16;
}

TEST_F(ListScroll, ANotchOfTheWheelIsThreeLinesAndPartsOfNotchesAddUp) {
    at(10);
    plat::sendMessage(list.handle(), plat::WM_MOUSEWHEEL, wheel(120));
    EXPECT_EQ(list.topIndex(), 7);
    plat::sendMessage(list.handle(), plat::WM_MOUSEWHEEL, wheel(-240));
    EXPECT_EQ(list.topIndex(), 13);
    plat::sendMessage(list.handle(), plat::WM_MOUSEWHEEL, wheel(20));
    // A line takes 120 / 3 = 40 units, so the first 20 move nothing but are kept, and the next 20
    // complete the line.
    EXPECT_EQ(list.topIndex(), 13);
    plat::sendMessage(list.handle(), plat::WM_MOUSEWHEEL, wheel(20));
    EXPECT_EQ(list.topIndex(), 12);
}

// Keys pressed in order, starting with the focus on row 5, then the focused row and the top row
// expected.
struct Keys {
    const char* name;
    std::vector<int> keys;
    int focus;
    int top;
};

class ListKeys : public ListScroll, public testing::WithParamInterface<Keys> {};

TEST_P(ListKeys, MoveTheSelectedRowAndKeepItInView) {
    list.setFocusedItem(5);
    // The selection starts apart from the focus, which shows that a key moves from the focused row
    // and drops the old selection.
    list.setItemSelected(2, true);
    for (int vk : GetParam().keys) plat::sendMessage(list.handle(), plat::WM_KEYDOWN, vk);
    EXPECT_EQ(list.focusedItem(), GetParam().focus);
    EXPECT_EQ(list.topIndex(), GetParam().top);
    EXPECT_EQ(list.selectedCount(), 1);
    EXPECT_TRUE(list.isItemSelected(GetParam().focus));
}

// Page down goes first to the last row shown, 9, and from there a whole page on to 19; page up
// mirrors this with the first row shown. In "DownOutOfView" the focus steps from 9 to 10, which
// scrolls by just one row.
INSTANTIATE_TEST_SUITE_P(
    Moves, ListKeys,
    testing::Values(
        Keys{"Up", {plat::VK_UP}, 4, 0}, Keys{"Down", {plat::VK_DOWN}, 6, 0},
        Keys{"DownOutOfView", {plat::VK_END, plat::VK_HOME, plat::VK_NEXT, plat::VK_DOWN}, 10, 1},
        Keys{"Home", {plat::VK_HOME}, 0, 0}, Keys{"End", {plat::VK_END}, 29, 20},
        Keys{"PageDownToTheLastRowShown", {plat::VK_NEXT}, 9, 0},
        Keys{"PageDownTwice", {plat::VK_NEXT, plat::VK_NEXT}, 19, 10},
        Keys{"PageUpToTheFirstRowShown", {plat::VK_NEXT, plat::VK_NEXT, plat::VK_PRIOR}, 10, 10},
        Keys{"PageUpTwice", {plat::VK_NEXT, plat::VK_NEXT, plat::VK_PRIOR, plat::VK_PRIOR}, 0, 0},
        Keys{"UpAtTheTop", {plat::VK_HOME, plat::VK_UP}, 0, 0}),
    [](const testing::TestParamInfo<Keys>& info) { return info.param.name; });

TEST_F(ListScroll, RowRectanglesAndHitsFollowTheScrolling) {
    at(3);
    plat::Rect row;
    ASSERT_TRUE(list.itemRect(3, row));
    EXPECT_EQ(row, (plat::Rect{0, 18, 180, 34}));
    ASSERT_TRUE(list.itemRect(0, row));
    // A row scrolled out of view still has a rectangle, here at -30, above the list.
    EXPECT_EQ(row.top, 18 - 3 * 16);
    plat::Rect cell;
    ASSERT_TRUE(list.subItemRect(4, 2, cell));
    EXPECT_EQ(cell, (plat::Rect{110, 34, 180, 50}));
    EXPECT_FALSE(list.subItemRect(4, 3, cell));
    EXPECT_FALSE(list.itemRect(30, row));
    const plat::ListNotify hit = list.hitTest(plat::Point{115, 40});
    EXPECT_EQ(hit.item, 4);
    EXPECT_EQ(hit.subItem, 2);
    // This point is right of the columns, which end at 180.
    EXPECT_EQ(list.hitTest(plat::Point{190, 40}).subItem, -1);
    EXPECT_EQ(list.hitTest(plat::Point{5, 10}).item, -1);  // the header
}

TEST_F(ListScroll, FewerRowsPullTheScrollPositionBack) {
    at(20);
    for (int i = 0; i < 15; ++i) list.deleteItem(0);
    // Fifteen rows remain, so the limit is 15 - 10.
    EXPECT_EQ(list.topIndex(), 5);
    list.deleteAllItems();
    EXPECT_EQ(list.topIndex(), 0);
    // With no rows the key is reported as not handled and no row gains the focus.
    EXPECT_FALSE(plat::sendMessage(list.handle(), plat::WM_KEYDOWN, plat::VK_DOWN));
    EXPECT_EQ(list.focusedItem(), -1);
}

TEST_F(ListScroll, EnsureVisibleScrollsOnlyAsFarAsNeeded) {
    EXPECT_TRUE(list.ensureVisible(9));
    EXPECT_EQ(list.topIndex(), 0);
    list.ensureVisible(14);
    // Row 14 becomes the last of the ten shown: 14 - 9 = 5.
    EXPECT_EQ(list.topIndex(), 5);
    list.ensureVisible(2);
    EXPECT_EQ(list.topIndex(), 2);
    EXPECT_FALSE(list.ensureVisible(30));
}

}  // namespace
