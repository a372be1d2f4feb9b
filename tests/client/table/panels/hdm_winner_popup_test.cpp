// The winners panel: the names it shows and its one call back when it closes.
#include "table/panels/hdm_winner_popup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "panel_fakes.h"

namespace {

// The panel stands at (348, 221).
constexpr int kLeft = 348;
constexpr int kTop = 221;

// Holds six zeroed user records and winner flags for the panel to read. The parent screen is
// declared before the panel, so it exists when the panel is built and outlives it.
class WinnerPanel : public ::testing::Test, protected PanelFixture {
protected:
    NotifyRecorder screen;
    CHDMWinnerPopUp panel = Make<CHDMWinnerPopUp>(&screen, 16033, 1);
    unsigned char users[6][GameUserInfoLayout::kSize] = {};
    bool winners[6] = {};

    void SetId(int seat, const char* id) {
        // Copies no terminator; the zeroed record behind the id supplies it.
        std::memcpy(users[seat] + GameUserInfoLayout::kId, id, std::strlen(id));
    }
    void Frame(std::uint32_t now) {
        host.frameTime = now;
        panel.Draw();
    }
};

TEST_F(WinnerPanel, ShowsTheWinnersNames) {
    const char* ids[6] = {"alice", "bob", "carol", "dave", "erin", "frank"};
    for (int seat = 0; seat < 6; ++seat) SetId(seat, ids[seat]);
    struct Case {
        const char* name;
        std::vector<int> seats;
        std::vector<std::string> texts;
        int y;
    };
    // Names are joined with a comma and a space, and one more space ends the line. A second winner
    // keeps the single line but raises it from 78 to 69 px below the panel's top.
    const Case cases[] = {
        {"one winner", {2}, {"carol "}, kTop + 78},
        {"two winners, one line, nine pixels higher", {1, 4}, {"bob, erin "}, kTop + 69},
        {"none: only the picture", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are cleared first, or winners of the previous case would be named again. The
        // panel is not hidden between cases, so ShowWinners must replace the old list.
        for (bool& w : winners) w = false;
        for (int seat : c.seats) winners[seat] = true;
        panel.ShowWinners(users, winners, 3000);
        images.tiles.clear();
        texts.texts.clear();
        Frame(0);
        EXPECT_EQ(panel.GetWinnerCount(), static_cast<int>(c.seats.size()));
        ASSERT_EQ(images.tiles.size(), 1u);
        EXPECT_EQ(images.tiles[0].id, 306);
        EXPECT_TRUE(images.tiles[0].extended);
        EXPECT_EQ(images.tiles[0].x, kLeft);
        std::vector<std::string> shown;
        for (const auto& t : texts.texts) shown.push_back(t.text);
        EXPECT_EQ(shown, c.texts);
        // Without winners there is no text to measure, and the case's y of 0 is unused.
        if (texts.texts.empty()) continue;
        EXPECT_EQ(texts.texts[0].x, kLeft + 24);
        EXPECT_EQ(texts.texts[0].y, c.y);
        EXPECT_EQ(texts.texts[0].width, 285);
        EXPECT_EQ(texts.texts[0].height, 20);
        EXPECT_EQ(texts.texts[0].color, 0xFFD0FFF9u);
        EXPECT_TRUE(texts.texts[0].bold);
    }
}

TEST_F(WinnerPanel, IdsAreBoundedByTheirFields) {
    // One byte more than the 32 that may be kept, so a copy that runs on to the next NUL would
    // return 33.
    std::memset(users[0] + GameUserInfoLayout::kId, 'a', 33);  // no NUL
    std::memset(users[1] + GameUserInfoLayout::kId, 'b', 31);
    users[1][GameUserInfoLayout::kId + 31] = 0xB0;  // its second byte is past the field
    users[1][GameUserInfoLayout::kId + 32] = 0xA1;
    // No flag is set, yet both ids are readable afterwards: SetWinner takes over the ids whether
    // or not their seats won.
    panel.SetWinner(users, winners);
    EXPECT_EQ(panel.GetId(0), std::string(32, 'a'));
    EXPECT_EQ(panel.GetId(1), std::string(31, 'b'));
}

TEST_F(WinnerPanel, ClosesOnceAfterItsDurationAndCallsBack) {
    SetId(0, "alice");
    winners[0] = true;
    host.frameTime = 500;
    panel.ShowWinners(users, winners, 3000);
    // 500 + 3000 = 3500 is the last frame on which it is still open. The next millisecond closes
    // it and makes the call.
    Frame(3500);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(host.calls.empty());
    Frame(3501);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"check exit"}));
    // A later draw of the closed panel must not call back again.
    Frame(9000);
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(WinnerPanel, AFrameGapClosesItOnce) {
    panel.ShowWinners(users, winners, 3000);
    // One late frame far past the end counts as a single close, however many durations have gone
    // by.
    Frame(60000);
    Frame(60001);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"check exit"}));
}

TEST_F(WinnerPanel, HideClosesWithoutCallingBack) {
    panel.ShowWinners(users, winners, 3000);
    panel.Hide();
    // This frame is past the 3000 ms, so a time-out left running by Hide would show up as a call.
    Frame(5000);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
