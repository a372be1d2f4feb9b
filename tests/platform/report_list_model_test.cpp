// The report list's rows: texts, values, selection and sorting.
#include <gtest/gtest.h>

#include <random>

#include "report_list_fixture.h"

namespace {

using list_test::fill;
using list_test::ListTest;

// Starts each test with five rows, "r0" to "r4", whose values are 100 to 104, in a list of three
// columns.
class ListModel : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        make(list, plat::LVS_REPORT, 5);
    }
    // The first column's texts from top to bottom, which show the order of the rows at a glance.
    std::vector<std::string> column0() const {
        std::vector<std::string> out;
        for (int i = 0; i < list.itemCount(); ++i) out.emplace_back(list.itemText(i, 0));
        return out;
    }
    plat::ReportList list;
};

TEST_F(ListModel, KeepsTextsAndValuesOfEveryColumnAndRefusesWhatIsNotThere) {
    EXPECT_EQ(list.itemCount(), 5);
    EXPECT_EQ(list.itemText(3, 1), "b3");
    EXPECT_EQ(list.itemData(3), 103u);
    EXPECT_EQ(list.column(1)->format, plat::LVCFMT_RIGHT);
    // A row index out of range is moved to the nearest end: 99 becomes 5, after the five rows, and
    // -4 becomes 0. Setters and getters refuse such an index instead, with false, an empty text or
    // 0.
    EXPECT_EQ(list.insertItem(99, "end"), 5);
    EXPECT_EQ(list.insertItem(-4, "start", 7), 0);
    EXPECT_EQ(column0().front(), "start");
    EXPECT_EQ(column0().back(), "end");
    EXPECT_TRUE(list.setItemData(0, 42));
    EXPECT_EQ(list.itemData(0), 42u);
    EXPECT_FALSE(list.setItemText(0, 3, "x"));
    EXPECT_FALSE(list.setItemText(7, 0, "x"));
    EXPECT_FALSE(list.setItemData(-1, 1));
    EXPECT_EQ(list.itemText(9, 0), "");
    EXPECT_EQ(list.itemData(9), 0u);
    EXPECT_EQ(list.column(3), nullptr);
    EXPECT_EQ(list.insertColumn(1, "w", plat::LVCFMT_LEFT, -1), -1);
}

TEST_F(ListModel, RowsMadeBeforeTheColumnsKeepTheirTextInTheFirstColumn) {
    plat::ReportList bare;
    ASSERT_TRUE(bare.create(dialog, 2, plat::Rect{0, 0, 100, 100}));
    bare.insertItem(0, "label");
    // Adds the columns and one row behind the existing one, so the row filled as number 0 stands
    // at index 1.
    fill(bare, 1);
    EXPECT_EQ(bare.itemText(0, 0), "label");
    EXPECT_EQ(bare.itemText(0, 1), "");
    EXPECT_EQ(bare.itemText(1, 2), "c0");
}

TEST_F(ListModel, AMultipleSelectionListKeepsEverySelectedRowASingleOneOnlyTheLast) {
    list.setItemSelected(1, true);
    list.setItemSelected(3, true);
    EXPECT_EQ(list.selectedCount(), 2);
    EXPECT_EQ(list.nextSelected(), 1);
    // The search starts after the given row, so passing back each result walks through the
    // selection until -1 ends it.
    EXPECT_EQ(list.nextSelected(1), 3);
    EXPECT_EQ(list.nextSelected(3), -1);
    plat::ReportList single;
    make(single, plat::LVS_REPORT | plat::LVS_SINGLESEL, 5);
    single.setItemSelected(1, true);
    single.setItemSelected(3, true);
    EXPECT_EQ(single.selectedCount(), 1);
    EXPECT_TRUE(single.isItemSelected(3));
    EXPECT_FALSE(single.setItemSelected(5, true));
}

TEST_F(ListModel, DeletingRowsMovesTheFocusAndTheSelectionWithThem) {
    list.setFocusedItem(3);
    list.setItemSelected(4, true);
    // Removing row 1 shifts the later rows up by one: the focus goes from 3 to 2 and the selection
    // from 4 to 3.
    EXPECT_TRUE(list.deleteItem(1));
    EXPECT_EQ(list.focusedItem(), 2);
    EXPECT_TRUE(list.isItemSelected(3));
    // The focused row itself goes, so no row has the focus. Three rows remain, and index 3 is then
    // refused.
    EXPECT_TRUE(list.deleteItem(2));
    EXPECT_EQ(list.focusedItem(), -1);
    EXPECT_FALSE(list.deleteItem(3));
    list.deleteAllItems();
    EXPECT_EQ(list.itemCount(), 0);
    EXPECT_EQ(list.selectedCount(), 0);
}

// Receives the values of two rows, not their indexes. A negative result puts the first one ahead:
// for 300 and 100 it is 10 - 30 = -20, so 300 comes first.
int byTensDescending(std::uintptr_t a, std::uintptr_t b, std::uintptr_t) {
    // 100..104 all fall in one ten: every row compares equal but for the values given below.
    return static_cast<int>(b / 10) - static_cast<int>(a / 10);
}

TEST_F(ListModel, SortingIsStableAndCarriesSelectionAndFocusAlong) {
    list.setItemData(1, 300);
    list.setItemData(3, 300);
    list.setItemData(4, 50);
    list.setItemSelected(3, true);
    list.setFocusedItem(4);
    ASSERT_TRUE(list.sortItems(byTensDescending, 0));
    // 300 (r1, r3 in their old order), then 100..102 (r0, r2), then 50 (r4).
    EXPECT_EQ(column0(), (std::vector<std::string>{"r1", "r3", "r0", "r2", "r4"}));
    // Selection belongs to the row, not to its place: "r3" was selected at index 3 and is found at
    // 1. The focused "r4" has the lowest value and so stays at 4.
    EXPECT_TRUE(list.isItemSelected(1));
    EXPECT_EQ(list.selectedCount(), 1);
    EXPECT_EQ(list.focusedItem(), 4);
    EXPECT_EQ(list.itemText(1, 2), "c3");
    EXPECT_FALSE(list.sortItems(nullptr, 0));
}

// A non-zero parameter sorts upwards, zero downwards. Comparing instead of subtracting avoids
// wrap-around in the unsigned values.
int byParamThenValue(std::uintptr_t a, std::uintptr_t b, std::uintptr_t param) {
    return param != 0 ? (a > b) - (a < b) : (a < b) - (a > b);
}

TEST_F(ListModel, TheParameterReachesTheCompareFunction) {
    list.sortItems(byParamThenValue, 0);
    EXPECT_EQ(list.itemData(0), 104u);
    list.sortItems(byParamThenValue, 1);
    EXPECT_EQ(list.itemData(0), 100u);
}

// The compare function is a plain function without state of its own, so the generator is reached
// through this pointer, which must be set before sorting.
std::mt19937* g_coin = nullptr;
int atRandom(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return static_cast<int>((*g_coin)() % 3) - 1;
}

// Answers of -1, 0 or 1 at random follow no consistent order, a case for which std::sort gives no
// guarantee. The resulting order is left open; the test demands that no row is lost or doubled.
TEST_F(ListModel, ACompareFunctionThatIsNoOrderStillLeavesEveryRowOnce) {
    list.deleteAllItems();
    fill(list, 257);
    // A fixed seed gives the same sequence of answers on every run.
    std::mt19937 coin(7);
    g_coin = &coin;
    ASSERT_TRUE(list.sortItems(atRandom, 0));
    std::vector<std::uintptr_t> values;
    for (int i = 0; i < list.itemCount(); ++i) values.push_back(list.itemData(i));
    // Sorting the values makes the check independent of the row order; they must be 100 to 356,
    // once each.
    std::ranges::sort(values);
    std::vector<std::uintptr_t> expected(257);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = 100 + i;
    EXPECT_EQ(values, expected);
}

}  // namespace
