/*
 * Exercises the list view through rows of real cells: hit testing, selection, scrolling, sorting,
 * deletion and drawing. A cell for column 0 opens a new row and cells for other columns join the
 * newest one; the list takes over the cells it is given. Selection and the first visible row are
 * kept as rows, so deleting, sorting and refilling all have to bring them up to date. Recording
 * globals collect tiles and texts, and a headless display the draw commands. ListFixture's list
 * shows five rows of 16 pixels under a header band of 20.
 */
#include "core/widgets/ui_list_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/image_button.h"
#include "display_fixture.h"
#include "list_fixture.h"

namespace {

// The Windows virtual key codes VK_UP and VK_DOWN.
constexpr int kVkUp = 0x26;
constexpr int kVkDown = 0x28;

std::vector<int> Numbers(const CUIListView& list) {
    std::vector<int> out;
    // Walks the rows in their present order until GetRow gives null. Each row needs a cell in
    // column 0, whose number identifies it.
    for (int i = 0; CUIListRow* row = list.GetRow(i); ++i) out.push_back(row->GetItem(0)->m_nValue);
    return out;
}

TEST(CUIListViewTest, NarrowListsAreWidenedAndNewRowsScrollToTheTop) {
    ListFixture f;
    CUIListView narrow(&f.parent, 1, 10, 10, 50, 100, 0, 0, 16, 100, false, 5);
    // The list asked for a width of 50 and got 70.
    EXPECT_EQ(narrow.Rect().width(), 70);
    EXPECT_EQ(f.list->GetRowsPerPage(), 5);
    f.AddRows(10);
    f.list->ScrollToBottom();
    // Ten rows less a page of five: row 5 is the furthest the top can go.
    EXPECT_EQ(f.FirstVisibleNumber(), 5);
    // The new row is appended at the end, yet the view jumps back to the first row and not to the
    // new one.
    f.AddRow(99, "new");
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
    f.list->SetRowHeight(0);  // refused: no page of endless rows
    EXPECT_EQ(f.list->GetRowsPerPage(), 5);
}

TEST(CUIListViewTest, HitTable) {
    ListFixture f;
    f.AddRows(3);
    struct Case {
        const char* name;
        int button;  // 0 left, 1 right, 2 double
        int y;
        std::vector<int> codes;
        int selected;  // number of the selected row, -1 none
    };
    // The cases run in order on one list, and each starts with the selection the last one left.
    // That is why a second left click on row 0 is silent and a click outside still finds row 1
    // selected. Right clicks are told each time, selected or not. The header band ends at y 119
    // and the first row starts at 120.
    const Case cases[] = {
        {"top row of the header band", 0, 100, {}, -1},
        {"header band", 0, 119, {}, -1},
        {"first row", 0, ListFixture::RowY(0), {UI_NOTIFY_LIST_SELECT}, 0},
        {"same row again", 0, ListFixture::RowY(0), {}, 0},
        {"below the last row", 0, ListFixture::RowY(3), {}, 0},
        {"right click", 1, ListFixture::RowY(2), {UI_NOTIFY_LIST_RCLICK}, 2},
        {"right click again", 1, ListFixture::RowY(2), {UI_NOTIFY_LIST_RCLICK}, 2},
        {"double click", 2, ListFixture::RowY(1), {UI_NOTIFY_LIST_DBLCLK}, 1},
        {"outside the list", 0, 300, {}, 1},
    };
    for (const Case& c : cases) {
        f.parent.notes.clear();
        if (c.button == 0) f.list->OnLButtonDown(150, c.y);
        if (c.button == 1) f.list->OnRButtonDown(150, c.y);
        if (c.button == 2) f.list->OnLButtonDblClk(150, c.y);
        EXPECT_EQ(f.parent.codes(), c.codes) << c.name;
        const CUIListRow* selected = f.list->GetSelectedRow();
        EXPECT_EQ(selected ? selected->GetItem(0)->m_nValue : -1, c.selected) << c.name;
        if (!c.codes.empty()) {
            // The notification carries the row itself, its pointer cast to the parameter type, so
            // the parent must use it before the row is deleted.
            EXPECT_EQ(f.parent.notes[0].param, reinterpret_cast<UINotifyParam>(selected));
        }
    }
    // A click also makes the list the parent's focus child.
    EXPECT_EQ(f.parent.GetFocusChild(), f.list.get());
}

TEST(CUIListViewTest, ArrowKeysMoveTheSelectionAndScroll) {
    ListFixture f;
    f.AddRows(10);
    // One wheel notch is 120, negative for down, and moves one row.
    f.list->OnMouseWheel(-120);
    ASSERT_EQ(f.FirstVisibleNumber(), 1);
    f.list->OnLButtonDown(150, ListFixture::RowY(0));  // row 1
    f.parent.notes.clear();
    // The selection goes from row 1 to row 0, which is above the page, so the top moves from 1 to
    // 0 and the parent is told once.
    f.list->OnKeyDown(kVkUp);  // on the first visible row: the list scrolls with it
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
    EXPECT_EQ(f.list->GetSelectedRow()->GetItem(0)->m_nValue, 0);
    EXPECT_EQ(f.parent.codes(), std::vector<int>{UI_NOTIFY_LIST_SELECT});
    f.parent.notes.clear();
    f.list->OnKeyDown(kVkUp);  // on the very first row: nothing
    EXPECT_TRUE(f.parent.notes.empty());

    f.list->OnLButtonDown(150, ListFixture::RowY(4));  // the last visible row, 4
    // Rows 0 to 4 are visible. Selecting row 5 moves the page by just one, to rows 1 to 5, so the
    // selection stays on the last line.
    f.list->OnKeyDown(kVkDown);
    EXPECT_EQ(f.FirstVisibleNumber(), 1);
    EXPECT_EQ(f.list->GetSelectedRow()->GetItem(0)->m_nValue, 5);
    f.list->OnKeyDown(kVkDown);  // row 5 is now the last visible one
    EXPECT_EQ(f.FirstVisibleNumber(), 2);
    EXPECT_EQ(f.list->GetSelectedRow()->GetItem(0)->m_nValue, 6);
    // The page holds rows 2 to 6, and row 5 is on it already.
    f.list->OnKeyDown(kVkUp);  // inside the page: only the selection moves
    EXPECT_EQ(f.FirstVisibleNumber(), 2);
    EXPECT_EQ(f.list->GetSelectedRow()->GetItem(0)->m_nValue, 5);
}

TEST(CUIListViewTest, WheelStopsAtAFullLastPage) {
    ListFixture f;
    // Seven rows and a page of five allow two steps: the top may be row 0, 1 or 2.
    f.AddRows(7);
    f.list->OnMouseWheel(-120);
    f.list->OnMouseWheel(-120);
    EXPECT_EQ(f.FirstVisibleNumber(), 2);
    f.list->OnMouseWheel(-120);  // exactly one page left: nothing
    EXPECT_EQ(f.FirstVisibleNumber(), 2);
    f.list->OnMouseWheel(-60);
    EXPECT_EQ(f.FirstVisibleNumber(), 2);
    // Six notches up, but two rows are left above, so the move ends at row 0 instead of being
    // refused.
    f.list->OnMouseWheel(720);  // up as far as there are rows
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
}

TEST(CUIListViewTest, TwoHeaderClicksSortAscendingThenDescendingAndStable) {
    ListFixture f;
    f.AddRow(1, "b");
    f.AddRow(2, "한");
    f.AddRow(3, "a");
    f.AddRow(4, "b");
    f.AddRow(5, "Z");
    CImageButton* header = f.list->GetHeader(1);
    // Headers are image buttons, which report a click at the release, so both events are needed.
    // The point lies in column 1's header.
    auto click = [&] {
        header->OnLButtonDown(200, 110);
        header->OnLButtonUp(200, 110);
    };
    click();
    // Byte order puts "Z" before "a". The two "b" rows, 1 and 4, stay in the order in which they
    // were added.
    EXPECT_EQ(Numbers(*f.list), (std::vector<int>{5, 3, 1, 4, 2}));  // Hangul after ASCII
    // The top row is taken from the new order; it does not stay on row 1, which was on top before.
    EXPECT_EQ(f.FirstVisibleNumber(), 5);
    click();
    // Not the ascending result read backwards, which would give 4 before 1. Descending needs a
    // comparison of its own that leaves equal rows alone.
    EXPECT_EQ(Numbers(*f.list), (std::vector<int>{2, 1, 4, 3, 5}));  // equal keys keep order
    EXPECT_EQ(f.list->GetSortDirection(), 1);

    // True asks for descending order: 5 comes first.
    f.list->SortByColumn(0, true);  // numbers, signed
    EXPECT_EQ(Numbers(*f.list), (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST(CUIListViewTest, ScrollBarFollowsEvenWhenTheListIsShort) {
    ListFixture f;
    f.AddRows(11);
    f.list->ScrollToBottom();
    // Saved before the rows go: 11 less a page of 5 is 6, a position the four new rows cannot
    // offer, so the restore has to fall back to row 0.
    f.list->SaveScrollPos();  // 6
    f.list->DeleteAllRows();
    f.AddRows(4);  // shorter than a page
    f.list->RestoreScrollPos();
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
    f.list->UpdateScrollBar();
    // Four rows on a page of five leave no distance to scroll, and the thumb position must still
    // come out as 0.
    EXPECT_EQ(f.list->GetScrollBar()->GetThumbPos(), 0);
    // Each of these ways to move has its own limit to keep; none may push the top of a short list
    // past row 0.
    f.list->ScrollToFraction(1.0f);
    f.list->PageDown();
    f.list->ScrollDown();
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
}

TEST(CUIListViewTest, DeletingTheFirstRowKeepsTheRestAndItsPointers) {
    ListFixture f;
    // Added as the selected row, so that its deletion has a selection to clear.
    f.AddRow(0, "row0", true);
    f.AddRows(2);
    f.list->DeleteFirstRow();
    EXPECT_EQ(f.list->GetRowCount(), 2);
    EXPECT_EQ(f.list->GetSelectedRow(), nullptr);
    // AddRows numbers from 0 as well, so this 0 is the second row added, now the first.
    EXPECT_EQ(f.FirstVisibleNumber(), 0);
    // The new first row must let go of its link to the deleted one.
    EXPECT_EQ(f.list->GetRow(0)->m_pPrev, nullptr);
    f.list->DeleteFirstRow();
    f.list->DeleteFirstRow();
    f.list->DeleteFirstRow();  // an empty list stays empty
    EXPECT_EQ(f.list->GetRowCount(), 0);
    EXPECT_EQ(f.list->GetFirstVisibleRow(), nullptr);
    // Rows added afterwards form a list of their own.
    f.AddRows(2);
    EXPECT_EQ(f.list->GetRowCount(), 2);
    // Emptying the list has to forget its last row too, or the new first row would be linked
    // behind a deleted one.
    EXPECT_EQ(f.list->GetRow(1)->m_pPrev, f.list->GetRow(0));
}

TEST(CUIListViewTest, CellSettersStayInsideTheirFields) {
    CUIListItem item;
    const std::string longText(300, 'x');
    // The text is cut to 259 characters, and the split of 500, counted in characters from the
    // start, is then brought down to that length.
    item.SetText(longText.c_str(), 0, 500, 0, 0);
    EXPECT_EQ(std::strlen(item.m_szText), 259u);
    EXPECT_EQ(item.m_nSplitLength, 259);
    // A negative split counts as none.
    item.SetText("abc", 0, -4, 0, 0);
    EXPECT_EQ(item.m_nSplitLength, 0);
    const std::string edge = std::string(258, 'y') + "한";  // the syllable would need byte 259
    item.SetSpriteText(3, edge.c_str(), 0, 0);
    EXPECT_EQ(std::strlen(item.m_szText), 258u);
    // A split of 9 in a text of three characters becomes 3.
    item.SetMoneyText("123", 123, 0, 9, 0, 0);
    EXPECT_EQ(item.m_nSplitLength, 3);
}

// A list of one gauge column and one text column for the drawing cases.
struct DrawFixture {
    // Column 0 holds the gauge, column 1 text and column 2 money. The rows have no header above
    // them and are 20 high, so row n is drawn at y = 20 * n.
    DrawFixture() : list(&parent, 1, 0, 0, 300, 200, 280, 0, 16, 200, false, 20) {
        list.SetVisible(true);
        list.SetColumnCount(3);
        list.AddColumn(0, 0, 40, 0, 5, -1, -1, -1, 2, 3, 0, 0, 0);
        list.AddColumn(1, 40, 100, 0, 2, -1, -1, -1, 0, 0, 0, 0, 0);
        list.AddColumn(2, 140, 100, 0, 6, -1, -1, -1, 0, 0, 0, 0, 0);
        list.SetRowHeight(20);
    }
    // Appends one full row. Column 0 must come first, since that cell creates the row the other
    // two go into.
    void AddRow(int gauge, const char* text, std::uint32_t color, int moneySplit) {
        auto* g = new CUIListItem;
        g->SetGauge(500, gauge, 0);
        list.AddItem(0, g, false);
        auto* t = new CUIListItem;
        t->SetText(text, color, 0, 0, 0);
        list.AddItem(1, t, false);
        auto* m = new CUIListItem;
        m->SetMoneyText("1,000", 1000, 0xFF00FF00, moneySplit, 0, 0);
        list.AddItem(2, m, false);
    }
    // Declared ahead of the list, so that they are in place before it is built and outlive it.
    WidgetGlobals globals;
    NotifyRecorder parent;
    CUIListView list;
};

TEST(CUIListViewTest, GaugeWidths) {
    DrawFixture f;
    const int values[] = {0, 1, 20, 21, 100, 101};
    for (int v : values) f.AddRow(v, "t", 0xFF000001, 0);
    f.list.Draw();
    std::vector<int> widths;
    int frames = 0;
    for (const auto& tile : f.globals.images.tiles) {
        if (tile.id == 501) ++frames;
        // The bar is cut from its picture while the frame is drawn whole, so partial tiles are the
        // bars.
        if (tile.part) {
            widths.push_back(tile.partRect.right);
            EXPECT_EQ(tile.partRect.top, 1);
            EXPECT_EQ(tile.partRect.bottom, 13);
        }
    }
    EXPECT_EQ(frames, 6);  // every value shows its frame
    // Each started 20 adds 6 pixels: 1 and 20 give 6, 21 gives 12, 100 gives 30. The values 0 and
    // 101 draw no bar at all, which is why six rows give four widths.
    EXPECT_EQ(widths, (std::vector<int>{6, 6, 12, 30}));
}

TEST(CUIListViewTest, SelectedRowColoursAndMoneySplit) {
    DrawFixture f;
    f.AddRow(0, "kept", 0xFF7E1FAD, 0);
    f.AddRow(0, "plain", 0xFF000001, 1);  // a money cell with a split shows nothing
    // The second row is selected. Its money cell has a split and draws nothing, which leaves three
    // texts for two rows.
    f.list.SetSelectedRow(f.list.GetRow(1));
    struct Case {
        std::uint32_t fill;
        std::uint32_t plainColor;
    };
    // A fill of alpha 0 still switches the text colour; only a fill of exactly 0 does not.
    const Case cases[] = {{0x40FF0000, 0xFF000000}, {0x00FFFFFF, 0xFF000000}, {0, 0xFF000001}};
    for (const Case& c : cases) {
        f.globals.texts.texts.clear();
        f.list.SetSelectionColors(c.fill, 0xFF000000);
        f.list.Draw();
        ASSERT_EQ(f.globals.texts.texts.size(), 3u);
        EXPECT_EQ(f.globals.texts.texts[0].text, "kept");
        EXPECT_EQ(f.globals.texts.texts[1].text, "1,000");
        // Money is drawn in this colour and not in the 0xFF00FF00 its cell was given.
        EXPECT_EQ(f.globals.texts.texts[1].color, 0xFF373737u);
        EXPECT_EQ(f.globals.texts.texts[2].text, "plain");
        EXPECT_EQ(f.globals.texts.texts[2].color, c.plainColor);
        EXPECT_EQ(f.globals.texts.texts[2].y, 20);
    }
}

TEST(CUIListViewTest, SelectedRowIsFilledAcrossTheList) {
    HeadlessDisplay display;
    ListFixture f;
    f.AddRows(3);
    f.list->SetSelectedRow(f.list->GetRow(1));
    f.list->Draw();
    std::vector<DrawCommand> fills;
    for (const DrawCommand& c : display.screen.GetCommands()) {
        if (c.command == DRAWCMD_FILL_RECT) fills.push_back(c);
    }
    ASSERT_EQ(fills.size(), 1u);
    // Row 1 starts at 100 + 20 + 16 = 136 and is 16 high; the fill runs over the list's width of
    // 200, not just over the columns.
    EXPECT_EQ(fills[0].dest, (plat::Rect{100, 136, 300, 152}));
    EXPECT_EQ(fills[0].color, 0x40FF0000u);
}

TEST(CUIListViewTest, TextsAreShortenedToTheirColumnAndSplitAfterTheirPrefix) {
    HeadlessDisplay display;
    ListFixture f;
    // Every character 6 pixels wide, 8 in bold, so that widths can be counted.
    ASSERT_EQ(f.globals.texts.Init(&display.screen, 0,
                                   [](const TextFontSpec& spec) {
                                       return std::make_unique<plat::FixedWidthRasterFont>(
                                           spec.bold ? 8 : 6, 13);
                                   }),
              plat::S_OK);
    f.list->SetColumnCount(2);
    // Column 1 starts 60 pixels into the list, at x 160, and is 60 wide: ten regular characters.
    f.list->AddColumn(1, 60, 60, ListFixture::kHeader, 2, 4, 5, 6, 0, 0, 0, 0, 0);
    f.AddRow(1, "abcdefghijklmnop");
    auto* number = new CUIListItem;
    number->SetValues(2, 0xFF101010);
    f.list->AddItem(0, number, false);
    auto* split = new CUIListItem;
    split->SetText("[A] hello", 0xFF202020, 4, 0xFF00FF00, 0);
    f.list->AddItem(1, split, false);
    auto* number3 = new CUIListItem;
    number3->SetValues(3, 0xFF101010);
    f.list->AddItem(0, number3, false);
    auto* bold = new CUIListItem;
    bold->SetText("[B] x", 0xFF202020, 4, 0xFF00FF00, 1);  // measured in the bold font
    f.list->AddItem(1, bold, false);
    f.globals.texts.texts.clear();
    f.list->Draw();
    std::vector<RecordingTextLayer::Text> cells;
    for (const auto& t : f.globals.texts.texts) {
        // Leaves out the number column, whose texts start further left.
        if (t.x >= 160) cells.push_back(t);
    }
    // One text from the shortened cell and two from each split cell.
    ASSERT_EQ(cells.size(), 5u);
    // Sixteen characters do not fit into ten places, so eight stay and two dots fill the rest.
    EXPECT_EQ(cells[0].text, "abcdefgh..");
    EXPECT_EQ(cells[1].text, "[A] ");
    EXPECT_EQ(cells[1].color, 0xFF00FF00u);
    EXPECT_EQ(cells[2].text, "hello");
    // The prefix takes 4 * 6 = 24 pixels, and the remaining text gets the 36 that are left.
    EXPECT_EQ(cells[2].x, 160 + 24);
    EXPECT_EQ(cells[2].width, 60 - 24);
    EXPECT_TRUE(cells[3].bold);
    // The bold prefix takes 4 * 8 = 32. Measured in the regular font, the rest would start at 24
    // and overlap it.
    EXPECT_EQ(cells[4].x, 160 + 32);
}

TEST(CUIListViewTest, RowUnderConstructionDrawsOnlyItsCells) {
    DrawFixture f;
    auto* g = new CUIListItem;
    g->SetGauge(500, 50, 0);
    f.list.AddItem(0, g, false);
    f.list.Draw();
    // The cells of columns 1 and 2 are still null, and drawing has to step over them.
    EXPECT_TRUE(f.globals.texts.texts.empty());
    f.list.AddItem(7, new CUIListItem, false);  // an unknown column: the cell is freed
    // The rejected cell did not end up in another column of the open row.
    EXPECT_EQ(f.list.GetRow(0)->GetItem(1), nullptr);
}

}  // namespace
