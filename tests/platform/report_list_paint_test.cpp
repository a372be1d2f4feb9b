// How the report list paints: texts in their columns, the selection, custom colours, owner
// drawing, the erase and the redraw switch.
#include <gtest/gtest.h>

#include "report_list_fixture.h"

namespace {

using list_test::ListTest;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// The tests judge painting by single pixels: a point on a glyph gives the text colour, and a point
// beside it gives the background.
class ListPaint : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        make(list, plat::LVS_REPORT, 3);
        list.setFont(&font);
    }
    // A pixel of the dialog's picture as 0x00RRGGBB, after painting.
    std::uint32_t at(int x, int y) {
        // Pending painting is done first, so a call to at() can itself run the custom colour and
        // owner draw callbacks.
        dialog.update();
        return dialog.picture().pixel(x, y) & 0xFFFFFF;
    }
    // The middle of row `row`'s band, in the dialog.
    static int rowY(int row) { return kListRect.top + 18 + row * 16 + 4; }
    // The list is given this font's address, so the font is declared first and destroyed after the
    // list.
    plat::FixedWidthRasterFont font{8, 16};
    plat::ReportList list;
};

// The columns span 10 to 60, 60 to 120 and 120 to 190 in the dialog, and a two-letter text is 16
// pixels wide. With a margin of 4, "b0" covers 100 to 116; centring "c0" leaves (70 - 16) / 2 = 27
// pixels before it.
TEST_F(ListPaint, TextsStandInTheirColumnsAsTheColumnsAlignThem) {
    const int y = rowY(0);
    EXPECT_EQ(at(15, y), kBlack);  // "r0" from 14, left
    EXPECT_EQ(at(40, y), kWhite);
    EXPECT_EQ(at(110, y), kBlack);  // "b0" ends at 116, right
    EXPECT_EQ(at(70, y), kWhite);
    EXPECT_EQ(at(150, y), kBlack);  // "c0" from 147, centred
    EXPECT_EQ(at(130, y), kWhite);
    EXPECT_EQ(at(15, kListRect.top + 5), kBlack);  // the header's "A"
    EXPECT_EQ(at(40, kListRect.top + 5), 0xF0F0F0u);
}

TEST_F(ListPaint, TheEraseFillsWhatNoRowCovers) {
    list.setBackgroundColor(plat::makeColorRef(0x33, 0x66, 0x99));
    EXPECT_EQ(at(20, rowY(5)), 0x336699u);
    EXPECT_EQ(at(200, rowY(0)), 0x336699u);  // right of the columns
    // A cell keeps its own white background when the list's background colour changes.
    EXPECT_EQ(at(40, rowY(2)), kWhite);
}

TEST_F(ListPaint, SelectedRowsShowTheHighlightWhileTheListHasTheFocus) {
    list.setItemSelected(1, true);
    EXPECT_EQ(at(40, rowY(1)), kWhite);  // no focus, no LVS_SHOWSELALWAYS
    list.setFocus();
    EXPECT_EQ(at(40, rowY(1)), 0x0078D7u);
    // This point lies on the text, which turns white on the highlight.
    EXPECT_EQ(at(15, rowY(1)), kWhite);
    // The highlight runs on through the last column, past the end of its text.
    EXPECT_EQ(at(180, rowY(1)), 0x0078D7u);
    plat::ReportList always;
    ASSERT_TRUE(always.create(dialog, 5, plat::Rect{220, 10, 300, 100},
                              plat::LVS_REPORT | plat::LVS_SHOWSELALWAYS));
    list_test::fill(always, 1);
    always.setItemSelected(0, true);
    EXPECT_EQ(at(260, 10 + 18 + 4), 0xF0F0F0u);  // kept shown, greyed, without the focus
}

TEST_F(ListPaint, CustomColoursChangeOneCell) {
    std::vector<std::pair<int, int>> asked;
    list.setCustomColors([&](const plat::ListCell& cell, plat::ListCellColors& colors) {
        asked.emplace_back(cell.item, cell.subItem);
        if (cell.item == 1 && cell.subItem == 1) {
            colors.text = plat::makeColorRef(255, 0, 0);
            colors.background = plat::makeColorRef(0, 255, 0);
        }
    });
    // These four points are the cell's text, its background, its neighbour in the same row and the
    // same column one row up.
    EXPECT_EQ(at(110, rowY(1)), 0xFF0000u);
    EXPECT_EQ(at(70, rowY(1)), 0x00FF00u);
    EXPECT_EQ(at(40, rowY(1)), kWhite);
    EXPECT_EQ(at(110, rowY(0)), kBlack);
    // A full paint asks for 3 rows of 3 cells; the number of paints is left open.
    EXPECT_EQ(asked.size() % 9, 0u);
}

class Measured : public plat::ReportList {
public:
    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override {
        // The list's own window procedure answers the measuring message, so the height of 28
        // replaces the usual 16.
        if (message == plat::WM_MEASUREITEM) {
            reinterpret_cast<plat::MeasureItemInfo*>(lParam)->itemHeight = 28;
            return 1;
        }
        return plat::ReportList::windowProc(message, wParam, lParam);
    }
};

TEST_F(ListPaint, AnOwnerDrawnListPaintsEveryCellThroughItsOwnerInsideTheCell) {
    Measured owned;
    ASSERT_TRUE(owned.create(dialog, 6, kListRect,
                             plat::LVS_REPORT | plat::LVS_OWNERDRAWFIXED | plat::LVS_NOCOLUMNHEADER,
                             true));
    // The fixture's list occupies the same rectangle and would otherwise share these pixels.
    list.show(false);
    list_test::fill(owned, 2);
    owned.setItemSelected(1, true);
    EXPECT_EQ(owned.rowHeight(), 28);
    // Without a header the whole height of 178 counts: 178 / 28 gives 6 full rows.
    EXPECT_EQ(owned.countPerPage(), 6);
    struct Call {
        int item, subItem;
        bool selected;
        std::uintptr_t data;
        plat::Rect rect;
    };
    std::vector<Call> calls;
    owned.setOwnerDraw([&](plat::Painter& p, const plat::ListCell& cell, const plat::Rect& r) {
        calls.push_back({cell.item, cell.subItem, cell.selected, cell.data, r});
        // Wider than the cell: the painter keeps it inside.
        p.fillRect(plat::Rect{r.left - 5, r.top - 5, r.right + 5, r.bottom + 5},
                   plat::makeColorRef(0, 0, static_cast<std::uint8_t>(10 * (cell.subItem + 1))));
    });
    EXPECT_EQ(at(40, 11), 10u);
    ASSERT_EQ(calls.size(), 6u);
    // Cells come row by row, so index 4 is row 1 * 3 + column 1.
    EXPECT_EQ(calls[4].item, 1);
    EXPECT_EQ(calls[4].subItem, 1);
    EXPECT_TRUE(calls[4].selected);
    EXPECT_EQ(calls[4].data, 101u);
    EXPECT_EQ(calls[4].rect, (plat::Rect{50, 28, 110, 56}));
    // Cell B is filled after A and starts 5 pixels too far left, so without clipping this pixel
    // would be 20.
    EXPECT_EQ(at(59, 11), 10u);  // cell A ends at 60
    EXPECT_EQ(at(60, 11), 20u);
    EXPECT_EQ(at(40, 10 + 56), kWhite);  // below the rows: the erase
}

TEST_F(ListPaint, WithRedrawOffTheListShowsWhatItShowedBefore) {
    EXPECT_EQ(at(15, rowY(0)), kBlack);
    plat::sendMessage(list.handle(), plat::WM_SETREDRAW, 0);
    // This clears any paint still pending, so the next check tells of the deletion alone.
    list.validate();
    list.deleteAllItems();
    EXPECT_FALSE(list.needsPaint());
    EXPECT_EQ(at(15, rowY(0)), kBlack);
    // Switching redraw on again must itself ask for a paint, as nothing else changes here.
    list.setRedraw(true);
    EXPECT_TRUE(list.needsPaint());
    EXPECT_EQ(at(15, rowY(0)), kWhite);
}

}  // namespace
