// The match-game confirm panel: its OK button closes it like the sound panel closes.
#include "table/panels/match_game_confirm_popup.h"

#include <gtest/gtest.h>

#include "panel_fakes.h"

namespace {

// Checks the panel from its construction to the click that closes it, by reading the traces and
// calls recorded in the fake host. A click on OK reaches OnNotify, which writes this trace, hides
// the panel and then releases the modal state and the focus, in that order. Since building the
// panel leaves a trace as well, tests that compare traces clear them first.
constexpr const char* kConfirmTrace = "GAME_BTN_MATCH_GAME_CONFIRM 메세지 넘어왔다";

class MatchConfirm : public ::testing::Test, protected PanelFixture {
protected:
    CMatchGameConfirmPopUp panel = Make<CMatchGameConfirmPopUp>(nullptr, 16079, 3);
    CImageButton& Ok() { return *static_cast<CImageButton*>(panel.GetChild(0)); }
};

TEST_F(MatchConfirm, TracesTheUnmovedButtonRectangleWhenBuilt) {
    EXPECT_EQ(
        host.traces,
        (std::vector<std::string>{"POPUP_OPTION_OK_BTN Left:85 Top:214 Right:200 Bottom:239"}));
    // The trace has the button relative to the panel, while Rect is on the screen. The panel
    // stands at (735, 34), so 85 + 735 = 820 and 214 + 34 = 248.
    EXPECT_EQ(Corners(Ok().Rect()), (std::vector<int>{820, 248, 935, 273}));
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(MatchConfirm, DrawsItsPictureAndButton) {
    panel.Show();
    panel.ForwardMouseMove(830, 250);
    panel.Draw();
    EXPECT_EQ(images.ids(), (std::vector<int>{1532, 997}));
    EXPECT_EQ(images.tiles[0].x, 735);
    EXPECT_EQ(images.tiles[0].y, 34);
}

TEST_F(MatchConfirm, OkClosesAndGivesTheKeysBack) {
    panel.Show();
    host.traces.clear();
    Click(panel, 830, 250);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"modal off", "focus none"}));
    EXPECT_EQ(host.traces, (std::vector<std::string>{kConfirmTrace}));
}

TEST_F(MatchConfirm, AClickFromAnotherSenderIsTracedButKeepsItOpen) {
    panel.Show();
    host.traces.clear();
    // The notification is a click, but its sender is not the panel's own button. The trace is
    // written before that matters; closing and the two host calls depend on the sender.
    CUIWindow stranger(1);
    stranger.SetId(16043);
    panel.OnNotify(&stranger, UI_NOTIFY_CLICKED, 16043);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.traces, (std::vector<std::string>{kConfirmTrace}));
}

TEST_F(MatchConfirm, AHiddenPanelsButtonTakesNoClick) {
    // Show was never called, so the same point that closes an open panel must have no effect.
    Click(panel, 830, 250);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(MatchConfirm, ToggleShowsAndHides) {
    panel.Toggle();
    EXPECT_TRUE(panel.IsVisible());
    panel.Toggle();
    EXPECT_FALSE(panel.IsVisible());
}

}  // namespace
