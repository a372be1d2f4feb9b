// The sorted editable combo box: order and finding, selection and the field, the dropped
// list picked by mouse and keys, and the notifications the parent gets.
#include "platform/combo_box.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialog_fixture.h"
#include "platform/presenter.h"

namespace {

using dialog_test::Command;
using dialog_test::DialogTest;
using dialog_test::pressKey;
using dialog_test::pump;
using dialog_test::TestDialog;
using K = plat::InputEvent::Kind;

constexpr int kComboId = 1050;
// The expected notifications, each a control id and a code; the tests compare whole lists of them,
// so order and repeats count too.
const Command kSelChange{kComboId, plat::CBN_SELCHANGE};
const Command kEditChange{kComboId, plat::CBN_EDITCHANGE};
const Command kDropDown{kComboId, plat::CBN_DROPDOWN};
const Command kCloseUp{kComboId, plat::CBN_CLOSEUP};

std::vector<std::string> entries(const plat::ComboBox& combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo.getCount(); ++i) out.emplace_back(combo.itemText(i));
    return out;
}

// Cells of 8 x 16 make the field and the entries 18 high: the closed box is (10, 10, 110,
// 34), its arrow x 94-108; the list below it shows 4 entries, 1 + 18 * row from its top.
class Combo : public DialogTest {
protected:
    // The rectangle given to create also covers the dropped list: of its 100 rows the closed box
    // takes 24, and the 76 left hold four entries of 18 and the 2 rows of border.
    void SetUp() override {
        DialogTest::SetUp();
        dialog.setSize(200, 150);
        ASSERT_TRUE(dialog.createModeless());
        combo.setFont(&font);
        ASSERT_TRUE(combo.create(dialog, kComboId, plat::Rect{10, 10, 110, 110}));
        pump();
    }

public:
    // The helpers from here on are public because the functions in CloseCase call them from
    // outside the class.
    void fill(std::initializer_list<const char*> texts) {
        for (const char* t : texts) combo.addString(t);
    }
    // Takes dialog coordinates. The pump lets the event take effect before the next one is sent,
    // so the release in click meets whatever state the press has left.
    void Mouse(K kind, plat::Point p) {
        dialog_test::mouse(kind, dialog.handle(), p);
        pump();
    }
    void click(plat::Point p) {
        Mouse(K::ButtonDown, p);
        Mouse(K::ButtonUp, p);
    }
    void key(int vk) {
        pressKey(vk);
        pump();
    }
    // Holds the left Alt key down around the whole key press; it is released before the pump, so
    // no later key is taken as an Alt combination.
    void altKey(int vk) {
        plat::InputEvent alt;
        alt.vk = plat::VK_LMENU;
        alt.kind = K::KeyDown;
        plat::injectInput(alt);
        pressKey(vk);
        alt.kind = K::KeyUp;
        plat::injectInput(alt);
        pump();
    }
    // The dropped list is a dialog of its own, open under the combo box's id; the result is null
    // while the list is closed.
    plat::Dialog* list() { return plat::Dialog::findOpen(kComboId); }
    // A press and release on a shown row of the dropped list.
    void clickRow(int row) {
        plat::Dialog* l = list();
        ASSERT_NE(l, nullptr);
        // The middle of the row in the list's own coordinates: row 2 gives y 1 + 36 + 9 = 46. The
        // row counts from the top of what is shown, so in a scrolled list it is not the entry's
        // index.
        const plat::Point p{20, 1 + 18 * row + 9};
        // Both events go out before the pump, because a pick closes the list and l must not be
        // used after that.
        dialog_test::mouse(K::ButtonDown, l->handle(), p);
        dialog_test::mouse(K::ButtonUp, l->handle(), p);
        pump();
    }

    // The combo box is declared after the dialog it is created in and the font it is given, so it
    // is destroyed before either of them.
    TestDialog dialog;
    plat::FixedWidthRasterFont font{8, 16};
    plat::ComboBox combo;
    const plat::Point arrow{100, 20};
};

TEST_F(Combo, KeepsEntriesSortedWithoutRegardToAsciiCaseAndHangulInByteOrder) {
    // "\xB3\xAA" and "\xB0\xA1" are two Hangul syllables; "\x81\x41" and "\x81\x61" are
    // double-byte characters whose second bytes are the letters A and a.
    fill({"abd", "To All", "abc1", "ABC", "\xB3\xAA", "Zed", "abc", "\x81\x61", "\xB0\xA1",
          "\x81\x41", "_x"});
    // "_x" comes first because letters compare as lower case: '_' is 0x5F, below 'a' at 0x61, but
    // above 'Z' at 0x5A. Bytes of double-byte characters are compared as they are, so 0x81 0x41
    // stays before 0x81 0x61.
    EXPECT_EQ(entries(combo),
              (std::vector<std::string>{"_x", "ABC", "abc", "abc1", "abd", "To All", "Zed",
                                        "\x81\x41", "\x81\x61", "\xB0\xA1", "\xB3\xAA"}));
    // Exact finding must leave second bytes unfolded as well; if it folded them, both searches
    // would stop at 7.
    EXPECT_EQ(combo.findStringExact("\x81\x41"), 7);
    EXPECT_EQ(combo.findStringExact("\x81\x61"), 8);
}

struct FindCase {
    const char* name;
    bool exact;
    const char* text;
    // The search begins with the entry after this one, goes round the end and tries this one last.
    // -1 begins at the top.
    int startAfter;
    int found;
};

class ComboFind : public Combo, public testing::WithParamInterface<FindCase> {};

TEST_P(ComboFind, FindsAfterTheStartRoundTheEnd) {
    fill({"To All", "abc", "abc1", "abd"});  // abc, abc1, abd, To All
    const FindCase& c = GetParam();
    EXPECT_EQ(c.exact ? combo.findStringExact(c.text, c.startAfter)
                      : combo.findString(c.text, c.startAfter),
              c.found);
}

// With "abc" at 0, an exact search after 0 tries 1, 2 and 3 and then finds 0 itself. A prefix
// search after 2 tries "To All" and comes round to 0. A start of 9 among four entries counts as
// -1.
INSTANTIATE_TEST_SUITE_P(Cases, ComboFind,
                         testing::Values(FindCase{"PrefixFromTheTop", false, "abc", -1, 0},
                                         FindCase{"PrefixAfterStart", false, "abc", 0, 1},
                                         FindCase{"PrefixRoundTheEnd", false, "abc", 2, 0},
                                         FindCase{"PrefixAnyCase", false, "TO", -1, 3},
                                         FindCase{"PrefixNone", false, "abe", -1, plat::CB_ERR},
                                         FindCase{"BadStartIsTheTop", false, "ab", 9, 0},
                                         FindCase{"ExactAnyCase", true, "ABC1", -1, 1},
                                         FindCase{"ExactIsNoPrefix", true, "ab", -1, plat::CB_ERR},
                                         FindCase{"ExactRoundTheEnd", true, "abc", 0, 0}),
                         [](const testing::TestParamInfo<FindCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and hold only letters, digits and underscores.
                             return info.param.name;
                         });

TEST_F(Combo, SelectionByCallsShowsTheEntryInTheFieldAndTellsNobody) {
    fill({"To All", "abc", "abc1", "abd"});
    EXPECT_EQ(combo.selectString("abc"), 0);
    EXPECT_EQ(combo.text(), "abc");
    EXPECT_EQ(combo.selectString("zz"), plat::CB_ERR);
    EXPECT_EQ(combo.getCurSel(), 0);
    EXPECT_EQ(combo.setCurSel(3), 3);
    EXPECT_EQ(combo.text(), "To All");
    // Entries added before the selection move it along.
    combo.addString("AAA");
    EXPECT_EQ(combo.getCurSel(), 4);
    // insertString puts the entry at the given index whatever the sort order, so "zzz" lands
    // before "AAA" and the selection moves from 4 to 5.
    EXPECT_EQ(combo.insertString(0, "zzz"), 0);
    EXPECT_EQ(combo.getCurSel(), 5);
    EXPECT_EQ(combo.itemText(5), "To All");
    EXPECT_EQ(combo.setCurSel(9), plat::CB_ERR);
    EXPECT_EQ(combo.getCurSel(), 5);
    // The result is the number of entries left, 5 of 6, and not the index. Deleting the selected
    // entry leaves nothing selected instead of passing the selection to a neighbour.
    EXPECT_EQ(combo.deleteString(5), 5);
    EXPECT_EQ(combo.getCurSel(), -1);
    EXPECT_EQ(combo.deleteString(5), plat::CB_ERR);
    // Clearing the selection returns CB_ERR just as a bad index does, but here the field is
    // emptied, while setCurSel(9) above left the selection alone.
    EXPECT_EQ(combo.setCurSel(-1), plat::CB_ERR);
    EXPECT_EQ(combo.text(), "");
    combo.setCurSel(1);
    combo.resetContent();
    EXPECT_EQ(combo.getCount(), 0);
    EXPECT_EQ(combo.getCurSel(), -1);
    EXPECT_EQ(combo.text(), "");
    // A notification still waiting would arrive in this pump, so the empty list afterwards shows
    // that none was sent.
    pump();
    EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(Combo, ThePickedEntryOfTheDroppedListGoesIntoTheField) {
    fill({"To All", "abc", "abc1", "abd"});
    click(arrow);
    ASSERT_TRUE(combo.isDropped());
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(dialog.commands, (std::vector<Command>{kDropDown}));
    clickRow(2);
    EXPECT_FALSE(combo.isDropped());
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(combo.getCurSel(), 2);
    EXPECT_EQ(combo.text(), "abd");
    // The list reports its closing before the new selection, so a parent handling kSelChange finds
    // it already closed.
    EXPECT_EQ(dialog.commands, (std::vector<Command>{kDropDown, kCloseUp, kSelChange}));
    EXPECT_EQ(plat::Window::capture(), nullptr);
    EXPECT_EQ(plat::Window::focus(), &combo);
}

struct CloseCase {
    const char* name;
    std::function<void(Combo&)> close;
};

class ComboClose : public Combo, public testing::WithParamInterface<CloseCase> {};

TEST_P(ComboClose, ClosesWithoutAPickAndLeavesTheDialogOpen) {
    fill({"To All", "abc"});
    combo.setCurSel(0);
    click(arrow);
    ASSERT_TRUE(combo.isDropped());
    GetParam().close(*this);
    EXPECT_FALSE(combo.isDropped());
    EXPECT_EQ(combo.getCurSel(), 0);
    EXPECT_EQ(combo.text(), "abc");
    // Escape and Enter must end at the list; reaching the dialog, they could close it as well.
    EXPECT_TRUE(dialog.isOpen());
    // The single kDropDown also shows that a press on the arrow of an open box does not drop the
    // list again.
    EXPECT_EQ(dialog.commands, (std::vector<Command>{kDropDown, kCloseUp}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ComboClose,
    testing::Values(CloseCase{"Escape", [](Combo& t) { t.key(plat::VK_ESCAPE); }},
                    CloseCase{"PressOutside",
                              [](Combo& t) {
                                  // Inside the 200 x 150 dialog, but right of and below both the
                                  // box and its list.
                                  t.click({180, 140});
                              }},
                    CloseCase{"PressOnTheArrowAgain", [](Combo& t) { t.click(t.arrow); }},
                    CloseCase{"EnterWithoutAMove",
                              [](Combo& t) {
                                  // The selected entry is the highlighted one: picking it
                                  // again changes nothing.
                                  t.key(plat::VK_RETURN);
                              }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(Combo, KeysDropTheListMoveInItAndPick) {
    fill({"a1", "a2", "a3", "a4", "a5", "a6", "a7"});
    // A click left of the arrow, which begins at x 94, gives the box the focus without dropping
    // the list.
    click({20, 20});
    ASSERT_EQ(plat::Window::focus(), &combo);
    altKey(plat::VK_DOWN);
    ASSERT_TRUE(combo.isDropped());
    // Six steps down from nothing highlighted: the sixth entry, the list scrolled to it.
    for (int i = 0; i < 6; ++i) key(plat::VK_DOWN);
    // Back from index 5 to 4, so Enter picks "a5". The moves send nothing; the pick alone sends
    // kSelChange.
    key(plat::VK_UP);
    key(plat::VK_RETURN);
    EXPECT_FALSE(combo.isDropped());
    EXPECT_EQ(combo.getCurSel(), 4);
    EXPECT_EQ(combo.text(), "a5");
    EXPECT_EQ(dialog.commands, (std::vector<Command>{kDropDown, kCloseUp, kSelChange}));
    key(plat::VK_F4);
    EXPECT_TRUE(combo.isDropped());
    key(plat::VK_ESCAPE);
    EXPECT_FALSE(combo.isDropped());
    EXPECT_TRUE(dialog.isOpen());
}

TEST_F(Combo, TheListScrollsToShowTheHighlightedEntry) {
    fill({"a1", "a2", "a3", "a4", "a5", "a6", "a7"});
    // Index 5 is beyond the first four rows, so the list has to open with index 2 on top. Had it
    // stayed at the top, the click on row 1 would pick "a2".
    combo.setCurSel(5);
    combo.showDropDown(true);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->rect().height(), 4 * 18 + 2);
    // Rows show a3 to a6: the second row is a4.
    clickRow(1);
    EXPECT_EQ(combo.text(), "a4");
}

TEST_F(Combo, UpAndDownInTheClosedFieldSelectAndNotify) {
    fill({"a", "b", "c"});
    combo.setCurSel(1);
    click({20, 20});
    key(plat::VK_DOWN);
    // Already on the last entry, this press changes nothing and sends nothing: three keys give two
    // notifications.
    key(plat::VK_DOWN);
    EXPECT_EQ(combo.text(), "c");
    key(plat::VK_UP);
    EXPECT_EQ(combo.getCurSel(), 1);
    EXPECT_EQ(dialog.commands, (std::vector<Command>{kSelChange, kSelChange}));
}

TEST_F(Combo, TheUsersTypingNotifiesOnceAPollAndSelectsNothing) {
    fill({"abc", "abd"});
    combo.setCurSel(0);
    click({20, 20});
    // Moves the caret behind "abc", so that the typed letters are appended.
    key(plat::VK_END);
    // Both letters come before one pump and so share one kEditChange; the Backspace below, pumped
    // by itself, brings the second.
    combo.edit().textInput("x");
    combo.edit().textInput("y");
    pump();
    EXPECT_EQ(combo.text(), "abcxy");
    EXPECT_EQ(combo.getCurSel(), -1);
    key(plat::VK_BACK);
    EXPECT_EQ(combo.text(), "abcx");
    EXPECT_EQ(dialog.commands, (std::vector<Command>{kEditChange, kEditChange}));
    // Text set by a call is no typing, so the count stays at two.
    combo.setText("set by a call");
    pump();
    EXPECT_EQ(dialog.commands.size(), 2u);
}

TEST_F(Combo, TheFieldAndArrowArePaintedInTheDialog) {
    combo.addString("ab");
    combo.setCurSel(0);
    dialog.update();
    const plat::Surface& picture = dialog.picture();
    EXPECT_EQ(combo.rect(), (plat::Rect{10, 10, 110, 34}));
    // The field's text cells from x 10 + 1 + 2, the field's background after them, the
    // arrow's face beside the triangle.
    EXPECT_EQ(picture.pixel(14, 22) & 0xFFFFFF, 0x000000u);
    // The two cells of "ab" run from x 13 to 29, so 40 is past the text. Row 22 is the middle of
    // the box and 101 the middle of the arrow, where the triangle is. The mask drops the top byte
    // of the pixel.
    EXPECT_EQ(picture.pixel(40, 22) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(picture.pixel(96, 14) & 0xFFFFFF, 0xE1E1E1u);
    EXPECT_EQ(picture.pixel(101, 22) & 0xFFFFFF, 0x000000u);
}

// The box in a dialog hosted near the bottom of its owner's picture, as the whisper target
// chooser lies over the chat line: its list opens above it, drawn in the owner's picture.
TEST_F(DialogTest, AComboHostedNearTheBottomDropsItsListAbove) {
    plat::Window host;
    ASSERT_TRUE(host.createTopLevel(200, 150));
    host.show(true);
    const auto presenter = plat::createWindowPresenter(host.handle(), 200, 150);
    plat::Surface frame;
    ASSERT_TRUE(frame.create(200, 150));
    // A plain colour to tell apart from the list's border, and to look for again once the list has
    // closed.
    plat::fillRect(frame, frame.bounds(), 0x0000FF);
    const plat::Rect all[] = {frame.bounds()};
    ASSERT_TRUE(presenter->present(frame, all));
    TestDialog chooser{483, &host};
    chooser.setSize(68, 19);
    chooser.setPosition(19, 125);
    plat::FixedWidthRasterFont font{8, 16};
    plat::ComboBox combo;
    combo.setFont(&font);
    ASSERT_TRUE(chooser.createModeless());
    ASSERT_TRUE(combo.create(chooser, kComboId, plat::Rect{0, 0, 68, 100}));
    // -1 sets the height of the field alone: the closed box becomes 13 + 6 = 19 high, while
    // entries in the list stay 18 high.
    combo.setItemHeight(-1, 13);
    EXPECT_EQ(combo.rect(), (plat::Rect{0, 0, 68, 19}));
    combo.addString("To All");
    combo.addString("abc");
    combo.showDropDown(true);
    plat::Dialog* list = plat::Dialog::findOpen(kComboId);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isHosted());
    // Two entries need 2 * 18 + 2 = 38 rows, but below the box, which ends at 144, the owner has 6
    // left. The list therefore ends where the box begins, at 125.
    EXPECT_EQ(list->rect(), (plat::Rect{19, 125 - 38, 19 + 68, 125}));
    pump();
    EXPECT_EQ(presenter->shownFrame().pixel(19, 125 - 38) & 0xFFFFFF, 0x7A7A7Au);
    combo.showDropDown(false);
    // The owner's own pixel is back without a pump: closing the list restores the picture at once.
    EXPECT_EQ(presenter->shownFrame().pixel(19, 125 - 38) & 0xFFFFFF, 0x0000FFu);
    // Dropping and closing by a call are reported like the user's own, unlike a selection made by
    // a call.
    EXPECT_EQ(chooser.commands, (std::vector<Command>{kDropDown, kCloseUp}));
}

}  // namespace
