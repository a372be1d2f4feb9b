/*
 * Checks the single-line edit box: text comes in as UTF-8 from typing, the input method or the
 * clipboard and is kept as CP949 bytes. Most tests drive an EditControl directly through
 * textInput(), textEditing() and keyDown(), then read text and caret back; the drawing tests probe
 * pixels of a surface. The last test attaches a box to a window and sends it messages instead.
 * Caret and limit count bytes, yet no step may split a double-byte character. The focus is shared
 * by the boxes, so tests that take it give it back.
 */
#include "platform/edit_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/ui_window.h"
#include "platform/virtual_keys.h"

namespace {

using plat::EditControl;
using plat::EditKey;

// CP949 bytes of the Hangul syllables the tests type.
const std::string kHan = "\xC7\xD1";   // 한
const std::string kGeul = "\xB1\xDB";  // 글

// Holds the clipboard in memory as UTF-8, so tests neither read nor disturb the desktop's own.
class FakeClipboard final : public plat::Clipboard {
public:
    std::string getUtf8() override { return content; }
    void setUtf8(std::string_view utf8) override {
        content = utf8;
        // Counted apart from the content, so a write of an empty string would be noticed too.
        ++writes;
    }
    std::string content;
    int writes = 0;
};

class EditControlTest : public ::testing::Test {
protected:
    EditControlTest() {
        edit.setClipboard(&clipboard);
        edit.setRect({10, 10, 210, 30});
        edit.show(true);
    }
    EditControl edit;
    FakeClipboard clipboard;
};

TEST_F(EditControlTest, TypedAndComposedTextArrivesAsCp949) {
    edit.textInput("ab");
    // The input method shows its composition without committing it.
    edit.textEditing("ㅎ");
    edit.textEditing("하");
    edit.textEditing("한");
    // A composition is kept beside the text and replaced by each new stage; it enters the text
    // when textInput() commits it.
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(edit.composition(), kHan);
    edit.textInput("한");
    edit.textInput("글");
    EXPECT_TRUE(edit.composition().empty());
    EXPECT_EQ(edit.text(), "ab" + kHan + kGeul);
    // The caret counts bytes: two letters and two syllables of two bytes each make 6.
    EXPECT_EQ(edit.caret(), 6);
}

TEST_F(EditControlTest, KeysDuringCompositionBelongToTheInputMethod) {
    edit.textInput("xyz");
    edit.keyDown(EditKey::Left, true);  // z selected: composing replaces it
    edit.textEditing("ㅎ");
    // The selected z goes as soon as composing starts, not when the syllable is committed.
    EXPECT_EQ(edit.text(), "xy");
    // During a composition the key is meant for the input method; acting on it here would also
    // delete the y.
    edit.keyDown(EditKey::Backspace, false);
    EXPECT_EQ(edit.text(), "xy");
    // An empty composition ends it without a commit, and Backspace works on the text again.
    edit.textEditing("");
    edit.keyDown(EditKey::Backspace, false);
    EXPECT_EQ(edit.text(), "x");
}

TEST_F(EditControlTest, ByteLimitNeverSplitsADoubleByteCharacter) {
    // The limit counts CP949 bytes, not UTF-8 ones, where a syllable takes three. With limit 5,
    // two syllables use four bytes and the third needs two more, so the last byte stays unused.
    struct Case {
        int limit;
        std::string before;
        std::string typedUtf8;
        std::string expected;
    };
    const Case cases[] = {
        {3, "a", "한", "a" + kHan},
        {3, "ab", "한", "ab"},  // one byte left: the syllable does
                                // not fit
        {4, "", "한글", kHan + kGeul},
        {5, "", "한글한", kHan + kGeul},
        {2, "", "abc", "ab"},
    };
    for (const Case& c : cases) {
        EditControl box;
        box.setLimit(c.limit);
        box.setText(c.before);
        // Puts the caret behind the given text, so that the typed part is appended.
        box.keyDown(EditKey::End, false);
        box.textInput(c.typedUtf8);
        EXPECT_EQ(box.text(), c.expected) << "limit " << c.limit << " before " << c.before;
    }
    EditControl cut;
    cut.setLimit(3);
    // setText() obeys the same limit: a and one syllable fill 3 bytes, and the second syllable is
    // left out whole.
    cut.setText("a" + kHan + kGeul);
    EXPECT_EQ(cut.text(), "a" + kHan);
    // Eight bytes in CP949 against a limit of 5: the paste is cut after the second syllable, not
    // refused.
    clipboard.content = "한글한글";
    edit.setLimit(5);
    edit.keyDown(EditKey::Paste, false);
    EXPECT_EQ(edit.text(), kHan + kGeul);
}

TEST_F(EditControlTest, CaretAndDeletionStepOverWholeCharacters) {
    edit.textInput("a한b");
    edit.keyDown(EditKey::Left, false);
    // The text is four bytes long. The first step passes b, from 4 to 3; the second passes the
    // syllable, from 3 to 1.
    EXPECT_EQ(edit.caret(), 3);
    edit.keyDown(EditKey::Left, false);
    EXPECT_EQ(edit.caret(), 1);
    // Removes both bytes of the syllable after the caret; Backspace below does the same for the
    // one before it.
    edit.keyDown(EditKey::Delete, false);
    EXPECT_EQ(edit.text(), "ab");
    edit.keyDown(EditKey::End, false);
    edit.textInput("글");
    edit.keyDown(EditKey::Backspace, false);
    EXPECT_EQ(edit.text(), "ab");
}

TEST_F(EditControlTest, SelectionIsCopiedReplacedAndPastedAsOneLine) {
    edit.textInput("abc한");
    edit.keyDown(EditKey::Left, true);
    edit.keyDown(EditKey::Left, true);
    // Two steps to the left with Shift select two characters, which are three bytes.
    EXPECT_EQ(edit.selectedText(), "c" + kHan);
    edit.keyDown(EditKey::Copy, false);
    // The copy is converted back to UTF-8 for the clipboard.
    EXPECT_EQ(clipboard.content, "c한");
    edit.textInput("Z");
    EXPECT_EQ(edit.text(), "abZ");
    clipboard.content = "one\r\ntwo";
    edit.keyDown(EditKey::SelectAll, false);
    edit.keyDown(EditKey::Paste, false);
    // A paste stops at the first line break, because the box holds a single line.
    EXPECT_EQ(edit.text(), "one");
    // Tab and DEL are control characters and are dropped from typed text.
    edit.textInput("\t\x7F");
    EXPECT_EQ(edit.text(), "one");
}

TEST_F(EditControlTest, PasswordModeNeverShowsOrCopiesItsText) {
    edit.setPassword(true);
    edit.textInput("pw한");
    // One star a character, not a byte: the text is four bytes long but shows three stars.
    EXPECT_EQ(edit.shownText(), "***");
    edit.keyDown(EditKey::SelectAll, false);
    edit.keyDown(EditKey::Copy, false);
    edit.keyDown(EditKey::Cut, false);
    // Copy and Cut do not reach the clipboard, and Cut must not remove the text either.
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_EQ(edit.text(), "pw" + kHan);  // the owner still reads it
    edit.keyDown(EditKey::End, false);
    edit.textEditing("ㄱ");
    const plat::FixedWidthRasterFont font(4, 10);
    edit.setFont(&font);
    plat::Surface shown;
    ASSERT_TRUE(shown.create(220, 40));
    edit.draw(shown, 0);
    // Three masked characters and one for the composition: four cells, nothing behind them.
    const std::uint32_t text = shown.pixel(10 + 2, 15);
    // Cells are 4 pixels wide from x 12, so the composition's cell starts at 12 + 3 * 4 = 24. It
    // has to look like the first star, as the composition is masked too.
    EXPECT_EQ(shown.pixel(10 + 2 + 3 * 4, 15), text);
    // x 33 lies past the fourth cell, which ends at 28; ink here would mean more characters than
    // were typed.
    EXPECT_NE(shown.pixel(10 + 2 + 5 * 4 + 1, 15), text);
}

TEST_F(EditControlTest, GetTextRespectsTheBufferAndCharacters) {
    edit.setText("a" + kHan);
    // Filled with x, so the string comparison below fails unless a terminator is written behind
    // the a.
    char buffer[3] = {'x', 'x', 'x'};
    EXPECT_EQ(edit.getText(buffer, 3), 1);  // the second byte would split the syllable
    EXPECT_STREQ(buffer, "a");
    // No room or no buffer returns 0, with nothing written to a null pointer.
    EXPECT_EQ(edit.getText(buffer, 0), 0);
    EXPECT_EQ(edit.getText(nullptr, 3), 0);
}

TEST_F(EditControlTest, DrawsBackgroundTextAndCaretInItsColours) {
    const plat::FixedWidthRasterFont font(4, 10);
    edit.setFont(&font);
    // A COLORREF has red in its lowest byte, so 0x0000FF is red here, while pixelToRgb() gives the
    // same red as 0xFF0000.
    edit.setColors(0x0000FF, 0x00FF00);  // red text on green, as COLORREF
    edit.textInput("ab");
    // The caret is drawn for the box that has the focus.
    edit.focus();
    plat::Surface shown;
    ASSERT_TRUE(shown.create(220, 40));
    std::vector<plat::Rect> rects;
    // Draws the visible box over the surface and reports the area it covered in rects.
    plat::drawEditOverlays(0, shown, rects, 0);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (plat::Rect{10, 10, 210, 30}));
    // The box is 20 pixels high and the font 10, so 5 pixels stay free above the text.
    const int textTop = 10 + (20 - 10) / 2;
    EXPECT_EQ(plat::pixelToRgb(shown.pixel(11, 11), 32), 0x00FF00u);
    EXPECT_EQ(plat::pixelToRgb(shown.pixel(12, textTop + 1), 32), 0xFF0000u);
    // The caret stands after two characters of 4 pixels, at 12 + 8 = 20.
    EXPECT_EQ(plat::pixelToRgb(shown.pixel(12 + 8, textTop + 1), 32), 0xFF0000u);  // caret
    // Drawn at time 0: at 100 the caret still looks the same, at 600 it has changed and needs a
    // repaint.
    EXPECT_FALSE(edit.needsRepaint(100));
    EXPECT_TRUE(edit.needsRepaint(600));  // the caret blinks
    EditControl::clearFocus();
}

TEST(EditKeyTest, KeyDownTable) {
    // A row with acts false expects no edit key, and its key and extends are then not compared.
    // Shift sets extends for a movement such as Left; with Delete or Insert it picks another key
    // instead, so extends stays false.
    struct Case {
        int vk;
        bool shift;
        bool ctrl;
        bool acts;
        EditKey key;
        bool extends;
    };
    const Case cases[] = {
        {plat::VK_LEFT, true, false, true, EditKey::Left, true},
        {plat::VK_END, false, false, true, EditKey::End, false},
        {plat::VK_BACK, true, false, true, EditKey::Backspace, false},
        {plat::VK_DELETE, true, false, true, EditKey::Cut, false},
        {plat::VK_INSERT, false, true, true, EditKey::Copy, false},
        {plat::VK_INSERT, true, false, true, EditKey::Paste, false},
        {'V', false, true, true, EditKey::Paste, false},
        {'A', false, true, true, EditKey::SelectAll, false},
        {'V', false, false, false, EditKey::Paste, false},  // a plain letter is text
        {plat::VK_RETURN, false, false, false, EditKey::Left, false},
    };
    for (const Case& c : cases) {
        const auto press = plat::editKeyFor(c.vk, c.shift, c.ctrl);
        ASSERT_EQ(press.has_value(), c.acts) << c.vk;
        // Nothing to look into for keys that do nothing in the box; reading the empty optional
        // would be undefined.
        if (!press) continue;
        EXPECT_EQ(press->key, c.key) << c.vk;
        EXPECT_EQ(press->shift, c.extends) << c.vk;
    }
}

// An attached box is a child window: the mouse over it and the focus go to the box.
// A top-level window that keeps the wheel messages it is handed.
class WheelWindow : public plat::Window {
public:
    // Keeps the whole wParam, so the test can tell that the message came through unchanged.
    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam, plat::LParam) override {
        if (message == plat::WM_MOUSEWHEEL) wheels.push_back(wParam);
        return 0;
    }
    std::vector<plat::WParam> wheels;
};

TEST(EditControlWindowTest, ClicksAndKeysReachTheBoxAsItsWindowsMessages) {
    WheelWindow top;
    ASSERT_TRUE(top.createTopLevel(400, 300));
    const plat::FixedWidthRasterFont font(4, 10);
    EditControl box;
    box.setFont(&font);
    box.setRect({10, 10, 210, 30});
    box.show(true);
    ASSERT_TRUE(box.attach(top));
    box.setText("abcd");
    // (20, 20) in the window is (10, 10) in the box, and the lookup gives the box's child window
    // rather than the top one.
    plat::Window& target = top.windowAt({20, 20});
    ASSERT_NE(&target, &top);
    // A click between the second and the third character, in the box's own coordinates.
    target.windowProc(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::makePointLParam({10, 10}));
    target.windowProc(plat::WM_LBUTTONUP, 0, plat::makePointLParam({10, 10}));
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(plat::Window::focus(), &target);
    // Text starts 2 pixels inside the box, so the click at 10 falls at (10 - 2) / 4 = 2
    // characters.
    EXPECT_EQ(box.caret(), 2);
    target.windowProc(plat::WM_KEYDOWN, plat::VK_LEFT, 0);
    EXPECT_EQ(box.caret(), 1);
    // The wheel distance sits in the high word of wParam, so one notch of 120 is shifted up by 16
    // bits.
    target.windowProc(plat::WM_MOUSEWHEEL, 120u << 16, 0);  // passed on to the window
    EXPECT_EQ(top.wheels, std::vector<plat::WParam>{120u << 16});
    top.setFocus();  // the focus goes back to the window
    EXPECT_FALSE(box.hasFocus());
    box.focus();
    EXPECT_EQ(plat::Window::focus(), &target);
    EditControl::clearFocus();
    // Taking the focus from the box gives it back to the window that holds it, not to nobody.
    EXPECT_EQ(plat::Window::focus(), &top);
}

}  // namespace
