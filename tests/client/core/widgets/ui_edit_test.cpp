/*
 * Checks an edit widget that wraps a text control and keeps a bounded copy of its text. Typing
 * goes straight into the control; GetText brings the copy up to date from it, but just while the
 * widget is shown. Text passes through several limits on its way: the control's maximum, the 255
 * bytes of the copy and the caller's buffer. Keys and other widgets' notifications go up to the
 * parent, and the box is drawn over the frame when something in it changed.
 */
#include "core/widgets/ui_edit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display_fixture.h"
#include "widget_fakes.h"

namespace {

TEST(CUIEditTest, MaximumLengthTable) {
    struct Case {
        int asked;
        int limit;
    };
    // Zero, negative and too large requests all become 255, while 1 to 255 are taken as they are.
    const Case cases[] = {{0, 255}, {-1, 255}, {256, 255}, {1000, 255}, {224, 224}, {1, 1}};
    for (const Case& c : cases) {
        CUIEdit edit(nullptr, 15020, 10, 700, 300, 20, c.asked, 1);
        EXPECT_EQ(edit.GetMaxLength(), c.limit) << c.asked;
        // More than any limit in the table, so the length that remains is the limit itself, kept
        // by the control.
        edit.Edit().Control().textInput(std::string(400, 'k'));
        EXPECT_EQ(static_cast<int>(edit.Edit().Control().text().size()), c.limit) << c.asked;
    }
}

TEST(CUIEditTest, TextIsReadOnlyWhileShownAndWithoutWaitingForAFrame) {
    NotifyRecorder parent;
    CUIEdit edit(&parent, 15020, 10, 700, 300, 20, 224, 1);
    char text[256];
    edit.Edit().Control().textInput("hello");
    edit.Draw();  // hidden widget: nothing reads the control
    edit.GetText(text, sizeof(text));
    EXPECT_STREQ(text, "");
    edit.Show(true);
    edit.GetText(text, sizeof(text));
    EXPECT_STREQ(text, "hello");
    // Typed and read before the next frame, as a line sent with the key that ends it.
    edit.Edit().Control().textInput(" there");
    edit.GetText(text, sizeof(text));
    EXPECT_STREQ(text, "hello there");
    EXPECT_TRUE(edit.Edit().Control().visible());
    edit.Show(false);
    EXPECT_FALSE(edit.Edit().Control().visible());
}

TEST(CUIEditTest, GetTextAndSetTextRespectTheirBuffers) {
    CUIEdit edit(nullptr, 1, 10, 10, 100, 20, 255, 1);
    edit.Show(true);
    const std::string full(400, 'a');
    edit.SetText(full.c_str());  // cut to the 255 bytes the cache holds
    edit.Draw();
    char big[300];
    // The filler holds no zero byte, so a length of exactly 255 also proves that GetText wrote the
    // terminator.
    std::memset(big, 'z', sizeof(big));
    edit.GetText(big, sizeof(big));  // more than the cache: only the cache is read
    EXPECT_EQ(std::strlen(big), 255u);
    // The size includes the terminator: four bytes hold three letters.
    char small[4];
    edit.GetText(small, sizeof(small));
    EXPECT_STREQ(small, "aaa");
    edit.GetText(small, 0);  // nothing written
    edit.SetText("a한");
    edit.Draw();
    // Beside the terminator there is room for "a" and one byte, too little for the multi-byte
    // syllable, so the whole syllable is dropped.
    char two[3];
    edit.GetText(two, sizeof(two));  // never half a syllable
    EXPECT_STREQ(two, "a");
    edit.SetText(nullptr);
    edit.Draw();
    edit.GetText(two, sizeof(two));
    EXPECT_STREQ(two, "");
}

TEST(CUIEditTest, KeysAreReportedToTheParent) {
    NotifyRecorder parent;
    CUIEdit edit(&parent, 15020, 10, 700, 300, 20, 224, 1);
    edit.OnKeyDown(13);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, UI_NOTIFY_EDIT_KEY);
    EXPECT_EQ(parent.notes[0].param, 13);
    EXPECT_EQ(parent.notes[0].sender, &edit);
    // Its own notification is swallowed, while the one from another sender below is passed on with
    // its parameter.
    edit.OnNotify(&edit, UI_NOTIFY_CLICKED, 0);  // never to itself
    edit.OnNotify(&parent, UI_NOTIFY_CLICKED, 7);
    ASSERT_EQ(parent.notes.size(), 2u);
    EXPECT_EQ(parent.notes[1].param, 7);
}

TEST(CUIEditTest, ColoursGoToTheControl) {
    CUIEdit edit(nullptr, 1, 10, 10, 100, 20, 255, 1);
    EXPECT_EQ(edit.Edit().Control().backColor(), COLOR_BTNFACE_RGB);
    edit.SetBkColor(0x00112233);
    edit.SetTextColor(0x00445566);
    EXPECT_EQ(edit.Edit().Control().backColor(), 0x00112233u);
    EXPECT_EQ(edit.Edit().Control().textColor(), 0x00445566u);
}

TEST(CUIEditTest, BoxIsDrawnOverThePresentedFrameWhenItChanges) {
    HeadlessDisplay display;
    CUIEdit edit(nullptr, 1, 100, 700, 200, 20, 50, 1);
    // COLORREF keeps red in the lowest byte and ShownRgb in the highest, so 0x0000FF comes back as
    // 0xFF0000.
    edit.SetBkColor(0x000000FF);  // red, as COLORREF
    edit.Show(true);
    edit.Draw();
    display.EndFrame();
    EXPECT_EQ(display.ShownRgb(101, 701), 0xFF0000u);
    // One pixel left of the box, which starts at x 100: nothing spills over the edge.
    EXPECT_EQ(display.ShownRgb(99, 701), 0u);
    edit.Draw();  // unchanged: nothing to present
    EXPECT_TRUE(display.screen.GetOptiDraw().GetDirtyRects().empty());
    edit.Edit().Control().textInput("x");
    edit.Draw();
    // One changed character marks the whole box, and marks it once.
    ASSERT_EQ(display.screen.GetOptiDraw().GetDirtyRects().size(), 1u);
    EXPECT_EQ(display.screen.GetOptiDraw().GetDirtyRects()[0], edit.Rect());
}

}  // namespace
