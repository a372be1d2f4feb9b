/*
 * Checks a bitmap panel by what it sends and shows: right clicks land in a recording parent, draw
 * commands and pixels in a headless display. A panel starts hidden, so SetVisible(true) has to
 * come before a click is answered or a picture drawn. Loading the bitmap is a separate step, which
 * can fail while the name is still stored.
 */
#include "core/widgets/bitmap_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display_fixture.h"
#include "widget_fakes.h"

namespace {

TEST(CBitmapPanelTest, RightClickAtTheLastPixelAndOnePast) {
    NotifyRecorder parent;
    CBitmapPanel panel(&parent, 15045, 100, 200, 88, 140);
    struct Case {
        int x;
        int y;
        bool notifies;
    };
    // The far edges are exclusive: 100 + 88 = 188 and 200 + 140 = 340, so (187, 339) is the last
    // pixel that answers.
    const Case cases[] = {
        {100, 200, true}, {187, 339, true}, {188, 250, false}, {150, 340, false}, {99, 250, false}};
    panel.SetVisible(true);
    for (const Case& c : cases) {
        parent.notes.clear();
        panel.OnRButtonDown(c.x, c.y);
        EXPECT_EQ(parent.notes.size(), c.notifies ? 1u : 0u) << c.x << "," << c.y;
        if (c.notifies) {
            EXPECT_EQ(parent.notes[0].code, UI_NOTIFY_PANEL_CLICKED);
            EXPECT_EQ(parent.notes[0].param, 15045);
        }
    }
    parent.notes.clear();
    panel.SetVisible(false);
    // The point lies inside the rectangle, so being hidden is the one thing that silences it.
    panel.OnRButtonDown(120, 220);
    EXPECT_TRUE(parent.notes.empty());
}

TEST(CBitmapPanelTest, MissingResourceLeavesNoBitmapAndNamesAreCut) {
    CBitmapPanel panel(nullptr, 1, 0, 0, 10, 10);
    const std::string name(40, 'n');
    EXPECT_FALSE(panel.LoadBitmapRes(999999, name.c_str()));
    EXPECT_FALSE(panel.HasBitmap());
    EXPECT_EQ(std::strlen(panel.GetName()), 31u);
}

TEST(CBitmapPanelTest, DrawsItsResourceStretchedOverItsRectangle) {
    HeadlessDisplay display;
    CBitmapPanel panel(nullptr, 15045, 100, 200, 44, 70);  // half the bitmap's size
    ASSERT_TRUE(panel.LoadBitmapRes(485, "me"));
    EXPECT_STREQ(panel.GetName(), "me");
    panel.Draw();  // hidden: nothing
    EXPECT_TRUE(display.screen.GetCommands().empty());
    panel.SetVisible(true);
    panel.Draw();
    ASSERT_EQ(display.screen.GetCommands().size(), 1u);
    const DrawCommand& blt = display.screen.GetCommands()[0];
    EXPECT_EQ(blt.command, DRAWCMD_BLT);
    // The panel's size decides, not the picture's: 100 + 44 = 144 and 200 + 70 = 270.
    EXPECT_EQ(blt.dest, (plat::Rect{100, 200, 144, 270}));
    display.screen.GetOptiDraw().AddDirtyRect({0, 0, 1024, 768});
    display.EndFrame();
    EXPECT_EQ(display.ShownRgb(100, 200), 0x101010u);  // the picture's frame
    EXPECT_NE(display.ShownRgb(120, 220), 0u);
}

}  // namespace
