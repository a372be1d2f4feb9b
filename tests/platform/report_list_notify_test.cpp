// What the report list tells its parent: clicks, double clicks and column clicks.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/virtual_keys.h"
#include "report_list_fixture.h"

namespace {

using dialog_test::mouse;
using dialog_test::pump;
using list_test::ListTest;
using K = plat::InputEvent::Kind;

class ListNotifies : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        make(list, plat::LVS_REPORT, 30);
    }
    // A point of the dialog: row `row` (as shown) of the list, x inside the list.
    static plat::Point rowPoint(int row, int x = 20) {
        // The header takes 18 pixels and a row 16; the added 8 aims at the middle of the row. Row
        // 2 is thus hit 18 + 32 + 8 = 58 pixels below the top of the list.
        return plat::Point{kListRect.left + x, kListRect.top + 18 + row * 16 + 8};
    }
    // Presses and releases at one point of the dialog, with button 1 as the right one, then pumps
    // so that the notifications have arrived when it returns.
    void click(plat::Point p, int button = 0) {
        plat::InputEvent e;
        e.window = dialog.handle();
        e.point = p;
        e.button = button;
        e.kind = K::ButtonDown;
        plat::injectInput(e);
        e.kind = K::ButtonUp;
        plat::injectInput(e);
        pump();
    }
    // Time moves only when a test changes this value, so whether two presses make a double click
    // does not depend on the speed of the machine. It is declared before the clock that reads it.
    std::uint32_t now = 1000;
    plat::ScopedClockOverride clock{[this] { return now; }};
    plat::ReportList list;
};

TEST_F(ListNotifies, AClickSelectsTheRowTakesTheFocusAndTellsTheParentAtTheRelease) {
    // An x of 120 lies in the third column, hence the sub-item 2 expected below.
    click(rowPoint(2, 120));
    ASSERT_EQ(codes(), (std::vector<int>{plat::NM_CLICK}));
    const plat::ListNotify& n = dialog.notes[0];
    EXPECT_EQ(n.header.from, list.handle());
    EXPECT_EQ(n.header.controlId, 1059);
    EXPECT_EQ(n.item, 2);
    EXPECT_EQ(n.subItem, 2);
    EXPECT_TRUE(list.isItemSelected(2));
    EXPECT_EQ(list.focusedItem(), 2);
    EXPECT_EQ(plat::Window::focus(), &list);
    EXPECT_EQ(plat::Window::capture(), nullptr);
}

TEST_F(ListNotifies, ASecondQuickPressIsADoubleClickOnTheRow) {
    // Scrolled down by five rows, so shown row 1 is item 6; the notification must name the item,
    // not its place on the screen.
    list.scroll(0, 5 * 16);
    click(rowPoint(1));
    now += 100;
    click(rowPoint(1));
    EXPECT_EQ(codes(), (std::vector<int>{plat::NM_CLICK, plat::NM_DBLCLK}));
    EXPECT_EQ(dialog.notes[1].item, 6);
    // Too long after the last press to count as a double click, so a plain click is reported
    // again.
    now += 1000;
    click(rowPoint(1));
    EXPECT_EQ(codes(), (std::vector<int>{plat::NM_CLICK, plat::NM_DBLCLK, plat::NM_CLICK}));
}

TEST_F(ListNotifies, ARightClickSelectsAnUnselectedRowAndTellsTheParent) {
    // Row 0 is selected beforehand to show that a right click on another row replaces the
    // selection.
    list.setItemSelected(0, true);
    click(rowPoint(3), 1);
    EXPECT_EQ(codes(), (std::vector<int>{plat::NM_RCLICK}));
    EXPECT_EQ(dialog.notes[0].item, 3);
    EXPECT_TRUE(list.isItemSelected(3));
    EXPECT_FALSE(list.isItemSelected(0));
}

TEST_F(ListNotifies, ControlAndShiftClicksChangeTheSelectionOfAMultipleSelectionList) {
    click(rowPoint(1));
    // Sent straight to the list because click() has no way to pass a modifier key; the point is
    // therefore relative to the list, not the dialog. Rows 1 and 3 are now selected.
    plat::sendMessage(list.handle(), plat::WM_LBUTTONDOWN, plat::MK_CONTROL,
                      plat::makePointLParam(plat::Point{20, 18 + 3 * 16 + 2}));
    EXPECT_EQ(list.selectedCount(), 2);
    // The range runs from the row last clicked with Control, 3, to row 6, and drops row 1 from the
    // selection.
    plat::sendMessage(list.handle(), plat::WM_LBUTTONDOWN, plat::MK_SHIFT,
                      plat::makePointLParam(plat::Point{20, 18 + 6 * 16 + 2}));
    EXPECT_EQ(list.selectedCount(), 4);  // 3 to 6
    EXPECT_EQ(list.nextSelected(), 3);
    click(rowPoint(10, 20));  // below the page: nothing there but the tail of row 10
    click(plat::Point{kListRect.left + 20, kListRect.bottom - 1});
    EXPECT_EQ(list.selectedCount(), 1);
}

TEST_F(ListNotifies, ASingleSelectionListTakesNoRange) {
    plat::ReportList single;
    ASSERT_TRUE(single.create(dialog, 7, plat::Rect{220, 10, 300, 188},
                              plat::LVS_REPORT | plat::LVS_SINGLESEL));
    list_test::fill(single, 10);
    plat::sendMessage(single.handle(), plat::WM_LBUTTONDOWN, 0,
                      plat::makePointLParam(plat::Point{5, 20}));
    // Here y 68 is 50 below the header, in row 3. With a single-selection style, Shift moves the
    // selection there instead of extending it from row 0.
    plat::sendMessage(single.handle(), plat::WM_LBUTTONDOWN, plat::MK_SHIFT,
                      plat::makePointLParam(plat::Point{5, 20 + 48}));
    EXPECT_EQ(single.selectedCount(), 1);
    EXPECT_TRUE(single.isItemSelected(3));
}

TEST_F(ListNotifies, AColumnClickIsAPressAndAReleaseOverOneHeaderItem) {
    const plat::Point onB{kListRect.left + 70, kListRect.top + 5};
    click(onB);
    ASSERT_EQ(codes(), (std::vector<int>{plat::LVN_COLUMNCLICK}));
    EXPECT_EQ(dialog.notes[0].subItem, 1);
    // A header click belongs to no row, so the item is -1 and the column is found in subItem.
    EXPECT_EQ(dialog.notes[0].item, -1);
    // Pressed on the first column but released over the second, so the count must stay at the one
    // notification already there.
    mouse(K::ButtonDown, dialog.handle(), plat::Point{kListRect.left + 10, kListRect.top + 5});
    mouse(K::MouseMove, dialog.handle(), onB);
    mouse(K::ButtonUp, dialog.handle(), onB);
    pump();
    EXPECT_EQ(codes().size(), 1u);
    list.setColumnWidth(2, 190);
    // The header scrolls sideways with the rows: x 15 now stands for 115 in the unscrolled list.
    list.scroll(100, 0);
    click(plat::Point{kListRect.left + 15, kListRect.top + 5});  // column C, scrolled in view
    EXPECT_EQ(dialog.notes.back().subItem, 2);
}

// A list that handles its own double clicks. Returning true from reflectNotify ends the
// notification there, while false lets it go on to the parent.
class Reflecting : public plat::ReportList {
public:
    std::vector<int> kept;

protected:
    bool reflectNotify(const plat::ListNotify& n) override {
        if (n.header.code != plat::NM_DBLCLK) return false;
        kept.push_back(n.item);
        return true;
    }
};

TEST_F(ListNotifies, TheListItselfMayTakeANotificationBeforeItsParent) {
    Reflecting own;
    ASSERT_TRUE(own.create(dialog, 8, plat::Rect{220, 10, 300, 188}));
    list_test::fill(own, 3);
    // The double-click message is sent directly, so no clock or earlier press is needed; y 36 is
    // in row 1.
    plat::sendMessage(own.handle(), plat::WM_LBUTTONDBLCLK, 0,
                      plat::makePointLParam(plat::Point{5, 18 + 16 + 2}));
    plat::sendMessage(own.handle(), plat::WM_LBUTTONUP, 0,
                      plat::makePointLParam(plat::Point{5, 18 + 16 + 2}));
    EXPECT_EQ(own.kept, (std::vector<int>{1}));
    // The release must not add an NM_CLICK either: reflectNotify would let that pass, and it would
    // show up here.
    EXPECT_TRUE(dialog.notes.empty());
}

}  // namespace
