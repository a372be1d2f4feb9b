// The quick-chat list: its rows, the hover tile and the phrase a press sends.
#include "table/panels/quick_chat_list.h"

#include <gtest/gtest.h>

#include "panel_fakes.h"

namespace {

// The list stands at (269, 575)-(413, 739).
constexpr int kLeft = 269;
constexpr int kTop = 575;

class QuickChat : public ::testing::Test, protected PanelFixture {
protected:
    // Nothing is shown yet: a new list is hidden, so each test that needs it open calls Show
    // first. PanelFixture is a base class, so its host is built before the list and outlives it.
    CQuickChatList list = Make<CQuickChatList>(nullptr, 16068, 1);
};

// Row i covers the offsets 18 * i to 18 * i + 18 from the top, one pixel more than the step
// between rows. Offset 18 therefore fits rows 0 and 1 and must give 0, while offset 19 gives 1.
TEST_F(QuickChat, RowsOverlapAndTheLowerRowWins) {
    struct Case {
        int x, y, row;
    };
    const Case cases[] = {
        {kLeft, kTop, 0},
        {kLeft + 142, kTop + 17, 0},
        {kLeft, kTop + 18, 0},  // the shared pixel row of rows 0 and 1
        {kLeft, kTop + 19, 1},
        {kLeft + 70, kTop + 18 * 3 + 5, 3},
        {kLeft, kTop + 18 * 8 + 18, 8},
        {kLeft, kTop + 163, -1},       // the list's last pixel row
        {kLeft + 143, kTop + 40, -1},  // its last pixel column
        {kLeft - 1, kTop + 40, -1},
        {kLeft + 40, kTop - 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(list.RowAt(c.x, c.y), c.row);
    }
}

TEST_F(QuickChat, APressOnARowSendsItsPhraseAndCloses) {
    list.Show();
    // The offset 18 * 3 + 5 = 59 lies in row 3, whose phrase is "Thank you."; the chat call must
    // come before the focus goes back to the main window.
    list.ForwardLButtonDown(kLeft + 20, kTop + 18 * 3 + 5);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"chat Thank you.", "focus main"}));
    EXPECT_FALSE(list.IsVisible());
}

TEST_F(QuickChat, APressOutsideOnlyCloses) {
    list.Show();
    list.ForwardLButtonDown(100, 100);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"focus main"}));
    EXPECT_FALSE(list.IsVisible());
}

TEST_F(QuickChat, APressInsideOnNoRowDoesNothing) {
    list.Show();
    // Both points are inside the list's rectangle but past its rows, in the last column and the
    // last pixel row, so the press neither sends nor closes.
    list.ForwardLButtonDown(kLeft + 143, kTop + 40);
    list.ForwardLButtonDown(kLeft + 40, kTop + 163);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(list.IsVisible());
}

TEST_F(QuickChat, AHiddenListTakesNoPress) {
    list.ForwardLButtonDown(kLeft + 20, kTop + 5);
    list.ForwardMouseMove(kLeft + 20, kTop + 5);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(list.GetHoveredRow(), -1);
}

TEST_F(QuickChat, TheHoveredRowIsDrawnAndStaysWhenThePointerLeaves) {
    list.Show();
    list.Draw();
    EXPECT_EQ(images.ids(), (std::vector<int>{485}));
    // Offset 75 falls in row 4, which draws tile 490 at (270, 649) over the background 485.
    list.ForwardMouseMove(kLeft + 20, kTop + 18 * 4 + 3);
    list.ForwardMouseMove(600, 100);
    // Dropping the first draw's tiles leaves only the second draw to compare.
    images.tiles.clear();
    list.Draw();
    ASSERT_EQ(images.ids(), (std::vector<int>{485, 490}));
    EXPECT_EQ(images.tiles[1].x, kLeft + 1);
    EXPECT_EQ(images.tiles[1].y, kTop + 18 * 4 + 2);
    EXPECT_EQ(list.GetHoveredRow(), 4);
}

TEST_F(QuickChat, PhrasesAreTheNineLinesAndNothingElse) {
    const char* expected[] = {"Hello.",     "Welcome.",         "Congratulation.",
                              "Thank you.", "Sorry.",           "Cheer Up.",
                              "Nice Play.", "Have to go. Bye~", "See you later. Bye~"};
    // The loop runs to kRows, so expected must hold at least that many phrases.
    for (int i = 0; i < CQuickChatList::kRows; ++i)
        EXPECT_STREQ(CQuickChatList::GetPhrase(i), expected[i]);
    EXPECT_EQ(CQuickChatList::GetPhrase(-1), nullptr);
    EXPECT_EQ(CQuickChatList::GetPhrase(9), nullptr);
}

}  // namespace
