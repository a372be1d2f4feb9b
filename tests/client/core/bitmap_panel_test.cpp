/*
 * Exercises a bitmap panel's hit area, its silence while hidden, a failed resource load and the
 * limit on its name, with a recorder as parent to collect notifications.
 */
#include "core/bitmap_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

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
    // The panel spans x 100 to 187 and y 200 to 339, because 100 + 88 = 188 and 200 + 140 = 340
    // are already outside.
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
    panel.OnRButtonDown(120, 220);
    EXPECT_TRUE(parent.notes.empty());
}

TEST(CBitmapPanelTest, MissingResourceLeavesNoBitmapAndNamesAreCut) {
    CBitmapPanel panel(nullptr, 1, 0, 0, 10, 10);
    const std::string name(40, 'n');
    EXPECT_FALSE(panel.LoadBitmapRes(999999, name.c_str()));
    EXPECT_FALSE(panel.HasBitmap());
    // The name is kept, cut from 40 to 31 characters, even though the load failed.
    EXPECT_EQ(std::strlen(panel.GetName()), 31u);
}

}  // namespace
