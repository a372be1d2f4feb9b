// The bet button with its amount in sprite digits.
#include "table/screen/money_button.h"

#include <gtest/gtest.h>

#include "parts_fakes.h"

namespace {

// Draws a bet button into a recording image manager and checks which tiles come out and where. The
// state picks both the button sprite and a digit font of eleven tiles, ten digits and a separator,
// and the formatted amount follows the sprite. An amount of zero, a disabled button and a hidden
// one leave the digits out.
class MoneyButton : public ::testing::Test, protected PartsFixture {
protected:
    void SetUp() override {
        // Hover's separator 596 is 6 wide and the others 4, so a width measured with the state's
        // own separator would shift the hover digits.
        SizeRange(575, 607, 10, 14);
        Size(585, 4, 14);
        Size(596, 6, 14);
        Size(607, 4, 14);
    }
    NotifyRecorder parent;
    CMoneyButton button{&parent, 16054, 300, 600, 92, 40, 700, 702, 701, 703, -1, true, -1};
};

TEST_F(MoneyButton, ZeroShowsOnlyTheSprite) {
    button.OnDraw(0, 0);
    EXPECT_EQ(images.ids(), std::vector<int>({700}));
    EXPECT_STREQ(button.GetAmountText(), "0");
}

TEST_F(MoneyButton, AmountIsCentredOnXPlus46InTheStateFont) {
    struct Case {
        int state;
        int sprite;
        std::vector<int> digits;
    };
    button.SetAmount(1000000);
    // The two commas and the number's end code each count as a separator: 70 + 12 = 82, so the
    // first digit lies at 346 - 41 = 305.
    EXPECT_STREQ(button.GetAmountText(), "1,000,000");
    // The width counts separator tile 585; the drawing advances by tile 596.
    const int width = 7 * 10 + 3 * 4;
    for (const Case& c :
         {Case{CImageButton::kStateNormal, 700, {576, 585, 575, 575, 575, 585, 575, 575, 575}},
          Case{CImageButton::kStateHover, 701, {587, 596, 586, 586, 586, 596, 586, 586, 586}},
          Case{CImageButton::kStatePressed, 702, {598, 607, 597, 597, 597, 607, 597, 597, 597}}}) {
        images.tiles.clear();
        button.SetState(c.state);
        button.OnDraw(0, 0);
        std::vector<int> ids = images.ids();
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), c.sprite);
        ids.erase(ids.begin());
        EXPECT_EQ(ids, c.digits) << c.state;
        EXPECT_EQ(images.tiles[1].x, 300 + 46 - width / 2);
        EXPECT_EQ(images.tiles[1].y, 604);
    }
}

TEST_F(MoneyButton, DisabledOrHiddenButtonsShowNoAmount) {
    button.SetAmount(500);
    button.SetButtonFlag(false);
    button.OnDraw(0, 0);
    EXPECT_EQ(images.ids(), std::vector<int>({703}));
    images.tiles.clear();
    button.SetVisible(false);
    button.OnDraw(0, 0);
    EXPECT_TRUE(images.tiles.empty());
}

}  // namespace
