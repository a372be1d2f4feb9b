// The save-replay prompt and the panel base it shares with the other table panels.
#include "table/panels/one_button_panel.h"

#include <gtest/gtest.h>

#include "panel_fakes.h"

namespace {

// Exercises a panel that is nothing but one button: its construction, its drawing, and the way a
// click becomes one save call on the host. The pointer goes in through the panel, which passes it
// to the button only while shown; the button then notifies the panel, whose OnNotify makes the
// call.
class SaveReplayPrompt : public ::testing::Test, protected PanelFixture {
protected:
    COneButtonPanel prompt = Make<COneButtonPanel>(nullptr, 16080, 3);
};

TEST_F(SaveReplayPrompt, IsBuiltHiddenAtItsRectangleWithTheButtonOverIt) {
    EXPECT_FALSE(prompt.IsVisible());
    EXPECT_EQ(prompt.GetId(), 16080);
    EXPECT_EQ(Corners(prompt.Rect()), (std::vector<int>{362, 457, 667, 492}));
    EXPECT_EQ(prompt.GetParent(), nullptr);
    ASSERT_EQ(prompt.GetChildCount(), 1);
    EXPECT_EQ(prompt.GetChild(0), prompt.GetButton());
    EXPECT_EQ(Corners(prompt.GetButton()->Rect()), Corners(prompt.Rect()));
    // The button counts as visible even while the panel is hidden, so the panel's own state has to
    // block drawing and clicks.
    EXPECT_TRUE(prompt.GetButton()->IsVisible());
}

TEST_F(SaveReplayPrompt, DrawsItsButtonFromTheSecondSheet) {
    prompt.Show();
    prompt.Draw();
    // The first draw has the normal tile 312, the one after this move the hover tile 314.
    prompt.ForwardMouseMove(400, 470);
    prompt.Draw();
    ASSERT_EQ(images.tiles.size(), 2u);
    EXPECT_EQ(images.tiles[0].id, 312);
    EXPECT_EQ(images.tiles[1].id, 314);
    EXPECT_TRUE(images.tiles[1].extended);
    EXPECT_EQ(images.tiles[1].x, 362);
    EXPECT_EQ(images.tiles[1].y, 457);
}

TEST_F(SaveReplayPrompt, AClickSavesOnce) {
    prompt.Show();
    Click(prompt, 500, 470);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save replay"}));
}

TEST_F(SaveReplayPrompt, AHiddenPromptTakesNoClick) {
    Click(prompt, 500, 470);
    prompt.ForwardMouseMove(500, 470);
    EXPECT_TRUE(host.calls.empty());
    // The state is checked too, because a hidden button that took the move would appear
    // highlighted at the next Show.
    EXPECT_EQ(prompt.GetButton()->GetState(), CImageButton::kStateNormal);
}

TEST_F(SaveReplayPrompt, OtherNotificationsAreIgnored) {
    // The right sender with the wrong kind of notification, then a click from a foreign window:
    // neither may save.
    prompt.OnNotify(prompt.GetButton(), UI_NOTIFY_EDIT_KEY, 16081);
    CUIWindow stranger(1);
    stranger.SetId(16044);
    prompt.OnNotify(&stranger, UI_NOTIFY_CLICKED, 16044);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(SaveReplayPrompt, ABuiltChildTakesAParentSlot) {
    // The parent is declared first so that it outlives the child that points to it.
    NotifyRecorder screen;
    COneButtonPanel child = Make<COneButtonPanel>(&screen, 16080, 3);
    EXPECT_EQ(child.GetParent(), &screen);
    EXPECT_EQ(screen.GetChild(0), &child);
}

}  // namespace
