// A multi-line edit box: line ends kept, the caret moving by lines, Enter, the limit, the
// view following the caret, clicks on lines, the drawn lines and the input method's
// candidate window at the caret.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/edit_control.h"
#include "platform/edit_input.h"
#include "platform/painter.h"

namespace {

using plat::EditControl;
using plat::EditKey;

const std::string kHan = "\xC7\xD1";  // 한

class FakeClipboard final : public plat::Clipboard {
public:
    std::string getUtf8() override { return content; }
    void setUtf8(std::string_view utf8) override { content = utf8; }
    std::string content;
};

// Cells of 4 x 10 pixels; the box's inside (2 pixels of padding) is 20 x 30: five cells a
// line, three lines shown.
constexpr plat::Rect kBox{10, 10, 10 + 24, 10 + 34};
constexpr int kInLeft = 12;
constexpr int kInTop = 12;

class MultiLineEdit : public ::testing::Test {
protected:
    MultiLineEdit() {
        edit.setFont(&font);
        edit.setClipboard(&clipboard);
        edit.setRect(kBox);
        edit.show(true);
        edit.setMultiLine(true);
    }
    void press(EditKey key, int times = 1, bool shift = false) {
        for (int i = 0; i < times; ++i) edit.keyDown(key, shift);
    }
    const plat::FixedWidthRasterFont font{4, 10};
    FakeClipboard clipboard;
    EditControl edit;
};

TEST_F(MultiLineEdit, UpAndDownKeepTheCaretsXAndStopAtTheFirstAndLastLines) {
    edit.setText("abcde\r\nab\r\nabcd");  // lines start at 0, 7 and 11
    press(EditKey::Right, 4);
    const struct {
        EditKey key;
        int caret;
        int line;
    } steps[] = {
        {EditKey::Down, 9, 1},   // "ab" is shorter: its end
        {EditKey::Down, 15, 2},  // the x of the first line comes back
        {EditKey::Down, 15, 2},  // no line below
        {EditKey::Up, 9, 1},    {EditKey::Up, 4, 0},   {EditKey::Up, 4, 0},  // no line above
        {EditKey::Left, 3, 0},  {EditKey::Left, 2, 0}, {EditKey::Left, 1, 0},
        {EditKey::Down, 8, 1},  // a new x once the caret moved along its line
    };
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(edit.caret(), s.caret);
        EXPECT_EQ(edit.caretLine(), s.line);
    }
}

TEST_F(MultiLineEdit, HomeAndEndGoToTheEndsOfTheDisplayLine) {
    edit.setText("abcdefgh\r\nxy");  // "abcde" | "fgh" CR LF | "xy"
    press(EditKey::Right, 6);
    const struct {
        EditKey key;
        int caret;
        int line;
    } steps[] = {
        {EditKey::Home, 5, 1}, {EditKey::End, 8, 1},   {EditKey::Up, 3, 0},
        {EditKey::Home, 0, 0}, {EditKey::End, 5, 0},  // the wrapped line's end, on that line
        {EditKey::Down, 8, 1}, {EditKey::Down, 12, 2}, {EditKey::Home, 10, 2},
        {EditKey::End, 12, 2},
    };
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(edit.caret(), s.caret);
        EXPECT_EQ(edit.caretLine(), s.line);
    }
    // Shift extends the selection over the lines.
    press(EditKey::Up, 1, true);
    EXPECT_EQ(edit.selectedText(), "h\r\nxy");
}

TEST_F(MultiLineEdit, ALineEndIsOneStepOfTheCaretAndOfDeletion) {
    edit.setText("a\r\nb");
    press(EditKey::Right);
    press(EditKey::Right);
    EXPECT_EQ(edit.caret(), 3);
    press(EditKey::Left);
    EXPECT_EQ(edit.caret(), 1);
    press(EditKey::Delete);
    EXPECT_EQ(edit.text(), "ab");
    press(EditKey::NewLine);
    press(EditKey::Backspace);
    EXPECT_EQ(edit.text(), "ab");
}

TEST(EditControlEnter, EnterStartsANewLineOnlyInAMultiLineBoxThatWantsIt) {
    const struct {
        bool multiLine;
        bool wantReturn;
        const char* text;
    } cases[] = {
        {false, false, "ab"}, {false, true, "ab"}, {true, false, "ab"}, {true, true, "a\r\nb"}};
    for (const auto& c : cases) {
        EditControl box;
        box.setMultiLine(c.multiLine, c.wantReturn);
        box.textInput("ab");
        box.keyDown(EditKey::Left, false);
        box.onMessage(plat::WM_KEYDOWN, plat::VK_RETURN, 0);
        EXPECT_EQ(box.text(), c.text) << c.multiLine << c.wantReturn;
        EXPECT_EQ(box.wantsReturn(), c.multiLine && c.wantReturn);
    }
}

class MultiLineEditInDialog : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog.init = [this] {
            dialog.addEdit(edit, 20, plat::Rect{10, 10, 100, 50});
            return true;
        };
    }
    dialog_test::TestDialog dialog;
    EditControl edit;
};

TEST_F(MultiLineEditInDialog, EnterInAWantReturnBoxIsANewLineNotTheDefaultButton) {
    edit.setMultiLine(true);
    ASSERT_TRUE(dialog.createModeless());
    edit.focus();
    edit.textInput("a");
    dialog_test::pressKey(plat::VK_RETURN);
    dialog_test::pump();
    edit.textInput("b");
    EXPECT_EQ(edit.text(), "a\r\nb");
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_TRUE(dialog.isOpen());
    // Without want-return the dialog keeps Enter.
    edit.setMultiLine(true, false);
    dialog_test::pressKey(plat::VK_RETURN);
    dialog_test::pump();
    EXPECT_EQ(edit.text(), "a\r\nb");
    EXPECT_FALSE(dialog.isOpen());
}

TEST_F(MultiLineEdit, TextAndPasteKeepLineBreaksAsCrLf) {
    edit.setText("a\nb\rc\r\nd\te");
    EXPECT_EQ(edit.text(), "a\r\nb\r\nc\r\nde");
    clipboard.content = "one\r\ntwo\nthree";
    press(EditKey::SelectAll);
    press(EditKey::Paste);
    EXPECT_EQ(edit.text(), "one\r\ntwo\r\nthree");
    // Single-line again, the lines join.
    edit.setMultiLine(false);
    EXPECT_EQ(edit.text(), "onetwothree");
}

TEST_F(MultiLineEdit, TheLimitCountsCrLfAsTwoBytesAndNeverSplitsIt) {
    const struct {
        int limit;
        const char* pastedUtf8;
        std::string want;
    } cases[] = {
        {4, "ab\r\ncd", "ab\r\n"},
        {3, "ab\r\ncd", "ab"},  // one byte left: the line end does not fit
        {4, "a\r\n한", "a\r\n"},
        {5, "a\r\n한", "a\r\n" + kHan},
    };
    for (const auto& c : cases) {
        EditControl box;
        FakeClipboard pasted;
        pasted.content = c.pastedUtf8;
        box.setClipboard(&pasted);
        box.setMultiLine(true);
        box.setLimit(c.limit);
        box.keyDown(EditKey::Paste, false);
        EXPECT_EQ(box.text(), c.want) << c.limit << " " << c.pastedUtf8;
    }
    edit.setLimit(3);
    edit.textInput("ab");
    press(EditKey::NewLine);
    EXPECT_EQ(edit.text(), "ab");
}

TEST_F(MultiLineEdit, TheViewScrollsToKeepTheCaretsLineShown) {
    plat::Surface shown;
    ASSERT_TRUE(shown.create(60, 60));
    edit.setText("1\r\n2\r\n3\r\n4\r\n5");
    const struct {
        EditKey key;
        int times;
        int firstLine;
    } steps[] = {
        {EditKey::Down, 2, 0},  // the third line is still shown
        {EditKey::Down, 1, 1}, {EditKey::Down, 1, 2}, {EditKey::Up, 2, 2},
        {EditKey::Up, 1, 1},   {EditKey::Up, 1, 0},
    };
    for (const auto& s : steps) {
        press(s.key, s.times);
        edit.draw(shown, 0);
        EXPECT_EQ(edit.firstShownLine(), s.firstLine);
    }
    press(EditKey::Down, 4);
    edit.draw(shown, 0);
    // Deleting lines scrolls back no further than the last line needs.
    press(EditKey::SelectAll);
    edit.textInput("x");
    edit.draw(shown, 0);
    EXPECT_EQ(edit.firstShownLine(), 0);
}

TEST_F(MultiLineEdit, AClickAndADragPlaceTheCaretOnTheShownLines) {
    plat::Surface shown;
    ASSERT_TRUE(shown.create(60, 60));
    edit.setText("abc\r\ndef\r\nghi\r\njkl");  // lines start at 0, 5, 10 and 15
    edit.click(kInLeft + 5, kInTop + 10 + 3, false);
    EXPECT_EQ(edit.caret(), 6);  // "d|ef"
    edit.click(kInLeft + 100, kInTop + 20, true);
    EXPECT_EQ(edit.selectedText(), "ef\r\nghi");
    // A drag below the box reaches the line under the shown ones.
    edit.click(kInLeft, kInTop + 31, true);
    EXPECT_EQ(edit.caret(), 15);
    edit.draw(shown, 0);
    EXPECT_EQ(edit.firstShownLine(), 1);
    // Now the top row shows the second line.
    edit.click(kInLeft + 12, kInTop, false);
    EXPECT_EQ(edit.caret(), 8);
    edit.click(kInLeft, kInTop - 1, false);  // above the box: the line before
    EXPECT_EQ(edit.caret(), 0);
}

TEST_F(MultiLineEdit, TheCandidateWindowFollowsTheCaretFromLineToLine) {
    plat::Surface shown;
    ASSERT_TRUE(shown.create(60, 60));
    edit.setText("abcde\r\nab\r\nabcd\r\nx");  // lines start at 0, 7, 11 and 17
    edit.focus();
    EXPECT_EQ(plat::textInputRect(), (plat::Rect{12, 12, 13, 22})) << "focused";
    // Each step is followed by a frame, which scrolls as the caret needs.
    const struct {
        const char* step;
        std::function<void()> act;
        plat::Rect rect;
    } steps[] = {
        {"right", [&] { press(EditKey::Right, 2); }, {20, 12, 21, 22}},
        {"down", [&] { press(EditKey::Down); }, {20, 22, 21, 32}},
        {"down again", [&] { press(EditKey::Down); }, {20, 32, 21, 42}},
        // The fourth line scrolls the view down one line.
        {"down to x", [&] { press(EditKey::Down); }, {16, 32, 17, 42}},
        {"up", [&] { press(EditKey::Up); }, {20, 22, 21, 32}},
        {"up again", [&] { press(EditKey::Up); }, {20, 12, 21, 22}},
        // What is being composed lies in the rectangle, then the caret after the text.
        {"composing",
         [&] { edit.textEditing(reinterpret_cast<const char*>(u8"한")); },
         {20, 12, 28, 22}},
        {"committed",
         [&] { edit.textInput(reinterpret_cast<const char*>(u8"한")); },
         {28, 12, 29, 22}},
        {"click on the top row",
         [&] { edit.click(kInLeft + 4, kInTop + 2, false); },
         {16, 12, 17, 22}},
        {"new text", [&] { edit.setText("z"); }, {12, 12, 13, 22}},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(plat::textInputRect(), s.rect) << s.step;
        edit.draw(shown, 0);
    }
    // A box without the keyboard leaves the input method where it is.
    EditControl::clearFocus();
    edit.setText("abc");
    edit.keyDown(EditKey::End, false);
    EXPECT_EQ(plat::textInputRect(), (plat::Rect{12, 12, 13, 22}));
}

class CandidateWindowInDialog : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(host.show(window, 0x0000FF));
        dialog.setPosition(20, 10);
        dialog.init = [this] {
            dialog.addEdit(lines, 20, plat::Rect{10, 10, 100, 50});
            dialog.addEdit(line, 21, plat::Rect{10, 60, 100, 74});
            return true;
        };
        lines.setFont(&font);
        lines.setMultiLine(true);
    }
    const plat::FixedWidthRasterFont font{4, 10};
    plat::Window window;
    dialog_test::ShownHost host;
    dialog_test::TestDialog dialog{484, &window};
    EditControl lines;
    EditControl line;
};

TEST_F(CandidateWindowInDialog, LiesWhereTheBoxIsShownInTheWindow) {
    ASSERT_TRUE(dialog.createModeless());
    ASSERT_TRUE(dialog.isHosted());
    // The dialog lies at (20, 10) in the window: its boxes' rectangles move with it.
    lines.focus();
    lines.textInput("ab\r\nc");
    EXPECT_EQ(plat::textInputRect(), (plat::Rect{20 + 16, 10 + 22, 20 + 17, 10 + 32}));
    line.focus();
    EXPECT_EQ(plat::textInputRect(), (plat::Rect{20 + 10, 10 + 60, 20 + 100, 10 + 74}));
    EditControl::clearFocus();
}

TEST_F(CandidateWindowInDialog, MovesWithTheDraggedDialog) {
    dialog.setDragBand(10);
    ASSERT_TRUE(dialog.createModeless());
    line.focus();
    using K = plat::InputEvent::Kind;
    // Dragged by 30 x 30 from (20, 10): the caret did not move, the box did.
    for (const auto& [kind, p] : {std::pair{K::ButtonDown, plat::Point{25, 12}},
                                  std::pair{K::MouseMove, plat::Point{55, 42}},
                                  std::pair{K::ButtonUp, plat::Point{55, 42}}}) {
        dialog_test::mouse(kind, window.handle(), p);
        dialog_test::pump();
    }
    ASSERT_EQ(dialog.rect().left, 50);
    EXPECT_EQ(plat::textInputRect(), (plat::Rect{50 + 10, 40 + 60, 50 + 100, 40 + 74}));
    EditControl::clearFocus();
}

class MultiLinePaint : public MultiLineEdit {
protected:
    MultiLinePaint() {
        edit.setColors(0x0000FF, 0x00FF00);  // red text on green, as COLORREF
        EXPECT_TRUE(shown.create(60, 60));
    }
    std::uint32_t at(int x, int y) const { return plat::pixelToRgb(shown.pixel(x, y), 32); }
    plat::Surface shown;
    static constexpr std::uint32_t kText = 0xFF0000;
    static constexpr std::uint32_t kBack = 0x00FF00;
};

TEST_F(MultiLinePaint, TwoLinesAreDrawnOneLineHeightApart) {
    edit.setText("a\r\nb");
    edit.draw(shown, 0);
    const struct {
        int y;
        std::uint32_t rgb;
    } column[] = {{kInTop, kText},      {kInTop + 8, kText},  {kInTop + 9, kBack},
                  {kInTop + 10, kText}, {kInTop + 18, kText}, {kInTop + 19, kBack}};
    for (const auto& c : column) EXPECT_EQ(at(kInLeft + 1, c.y), c.rgb) << c.y;
    EXPECT_EQ(at(kInLeft + 5, kInTop + 1), kBack) << "nothing right of the 'a'";
}

TEST_F(MultiLinePaint, ASelectionOverLinesAndTheCaretOnItsLine) {
    edit.setText("abc\r\ndef");
    edit.click(kInLeft + 4, kInTop, false);
    edit.click(kInLeft + 8, kInTop + 10, true);
    edit.focus();
    edit.draw(shown, 0);
    const std::uint32_t selected = plat::kEditSelectionBack;
    // "a" plain, "bc" selected on the first line; "de" selected, then the caret before "f".
    EXPECT_EQ(at(kInLeft + 1, kInTop + 1), kText);
    EXPECT_EQ(at(kInLeft + 4 + 3, kInTop + 1), selected);  // the gap between the cells
    EXPECT_EQ(at(kInLeft + 4 + 1, kInTop + 1), plat::kEditSelectionText);
    EXPECT_EQ(at(kInLeft + 1, kInTop + 10 + 1), plat::kEditSelectionText);
    EXPECT_EQ(at(kInLeft + 8, kInTop + 10 + 9), kText);  // the caret's column
    EXPECT_EQ(at(kInLeft + 8, kInTop + 9), selected) << "the caret is not on the first line";
    EditControl::clearFocus();
}

TEST_F(MultiLinePaint, TheCompositionShowsAtTheCaretsLine) {
    edit.setText("ab\r\ncd");
    press(EditKey::Down);
    press(EditKey::End);
    edit.textEditing(reinterpret_cast<const char*>(u8"한"));
    edit.draw(shown, 0);
    // After "cd" on the second line: the composed syllable, two cells, underlined.
    EXPECT_EQ(at(kInLeft + 8 + 1, kInTop + 10 + 1), kText);
    EXPECT_EQ(at(kInLeft + 8 + 7, kInTop + 10 + 9), kText);
    EXPECT_EQ(at(kInLeft + 8 + 1, kInTop + 1), kBack);
    EXPECT_EQ(edit.text(), "ab\r\ncd");
}

}  // namespace
