// The whisper target chooser: its entries and selection, windowless as the lobby's tables use
// it, and its dialog over a shown main window.
#include "lobby/chat_target_combo.h"

#include <gtest/gtest.h>

#include "core/display/ddraw_screen.h"
#include "dialog_fixture.h"

namespace {

class ChatTarget : public testing::Test {
protected:
    void fill(std::initializer_list<const char*> ids) {
        chooser.ResetToAll();
        for (const char* id : ids) chooser.AddString(id);
    }
    CChatTargetCombo chooser{nullptr};
};

TEST_F(ChatTarget, StartsWithToAllSelected) {
    fill({"bob", "alice"});
    EXPECT_EQ(chooser.GetCurText(), "To All");
    EXPECT_EQ(chooser.Combo().itemText(0), "alice");
    chooser.ResetContent();
    EXPECT_EQ(chooser.GetCurText(), "");
}

// The menu's Whisper selects the first entry in sorted order that begins with the ID.
TEST_F(ChatTarget, SelectStringTakesThePrefixFromTheTop) {
    fill({"abc1", "abc", "zed"});
    EXPECT_GE(chooser.SelectString("abc", -1), 0);
    EXPECT_EQ(chooser.GetCurText(), "abc");
    EXPECT_EQ(chooser.SelectString("nobody", -1), -1);
    EXPECT_EQ(chooser.GetCurText(), "abc");
}

// A refresh selects the remembered name again only when exactly that name is back, letter
// case kept; a look-alike never takes the whisper over.
TEST_F(ChatTarget, ReselectAfterARefreshMatchesExactly) {
    struct Case {
        const char* remembered;
        std::initializer_list<const char*> users;
        const char* selected;
    };
    const Case cases[] = {
        {"ab", {"AB2", "ab1", "x"}, "To All"},
        {"ab", {"AB"}, "To All"},
        {"ab", {"AB", "ab"}, "ab"},
        {"bob", {"alice", "bob"}, "bob"},
        {"To All", {"alice"}, "To All"},
        {"", {"alice"}, "To All"},
    };
    for (const Case& c : cases) {
        fill(c.users);
        chooser.Reselect(c.remembered);
        EXPECT_EQ(chooser.GetCurText(), c.selected) << c.remembered;
    }
}

class ChatTargetWindow : public dialog_test::DialogTest {};

// Over the main window: the closed box at (19, 728), 68 by 19; it follows the main window to
// one pixel left of and above that; its close-up redraws the screen.
TEST_F(ChatTargetWindow, PlacedOverTheChatLine) {
    plat::Window mainWnd;
    dialog_test::ShownHost host;
    ASSERT_TRUE(host.show(mainWnd, 0x0000FF));
    CDDrawScreen screen;
    CChatTargetCombo chooser{&mainWnd};
    ASSERT_TRUE(chooser.Create());
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.rect(), (plat::Rect{19, 728, 87, 747}));
    EXPECT_EQ(chooser.Combo().itemHeight(-1), 13);
    EXPECT_EQ(chooser.GetOffsetX(), 18);
    EXPECT_EQ(chooser.GetOffsetY(), 727);
    chooser.ShowChooser(true);
    EXPECT_TRUE(chooser.isVisible());
    chooser.FollowMainWindow(300, 200);
    EXPECT_EQ(chooser.rect(), (plat::Rect{18, 727, 86, 746}));
    chooser.ResetToAll();
    chooser.Combo().showDropDown(true);
    chooser.Combo().showDropDown(false);
    dialog_test::pump();
    EXPECT_EQ(screen.GetForceRedraw(), 2);
}

}  // namespace
