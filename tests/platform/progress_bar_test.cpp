// The progress bar: its position kept inside the range, and the filled part it paints.
#include "platform/progress_bar.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace {

using dialog_test::DialogTest;
using dialog_test::pump;
using dialog_test::TestDialog;

// A ColorRef keeps red in its lowest byte, so this is red 0x14, green 0x51, blue 0xB4, and the
// picture holds it as 0x1451B4.
constexpr plat::ColorRef kBar = 0xB45114;  // as the installer sets it
constexpr std::uint32_t kBarRgb = plat::colorRefToRgb(kBar);
// The pixel form of the background colour given to the bar in SetUp; the two must change together.
constexpr std::uint32_t kBackRgb = 0x302010;

class Progress : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(dialog.createModeless());
        // 100 pixels wide: a position's percentage is its filled width.
        ASSERT_TRUE(bar.create(dialog, 1000, plat::Rect{10, 20, 110, 32}));
        bar.setBarColor(kBar);
        bar.setBackgroundColor(plat::makeColorRef(0x30, 0x20, 0x10));
        pump();
    }
    // The filled pixels of the bar's row in the dialog's picture, checked pixel by pixel.
    int paintedFill() {
        dialog.update();
        int filled = 0;
        for (int x = 10; x < 110; ++x) {
            const std::uint32_t rgb = dialog.picture().pixel(x, 26) & 0xFFFFFF;
            // Counts a bar-coloured pixel only while the fill is unbroken from the left edge.
            // After a gap, a further one fails the check for the background colour.
            if (rgb == kBarRgb && filled == x - 10) {
                ++filled;
            } else {
                EXPECT_EQ(rgb, kBackRgb) << "x " << x;
            }
        }
        // The pixels on either side of the bar keep the dialog's background: the right edge of the
        // rectangle, 110, is not part of it.
        EXPECT_EQ(dialog.picture().pixel(9, 26) & 0xFFFFFF, 0xF0F0F0u);
        EXPECT_EQ(dialog.picture().pixel(110, 26) & 0xFFFFFF, 0xF0F0F0u);
        return filled;
    }
    // Declared before the bar, so the bar is destroyed first, while its parent still exists.
    TestDialog dialog{133};
    plat::ProgressBar bar;
};

struct PosCase {
    const char* name;
    int minimum, maximum, position;
    // The position after clamping, which differs from the one requested in the out-of-range cases.
    int kept;
    int filled;
};

class ProgressPos : public Progress, public testing::WithParamInterface<PosCase> {};

TEST_P(ProgressPos, IsClampedToTheRangeAndPaintedAsTheFilledPart) {
    const PosCase& c = GetParam();
    // The range goes first, since setPos clamps to the range in force at that moment.
    bar.setRange(c.minimum, c.maximum);
    bar.setPos(c.position);
    EXPECT_EQ(bar.pos(), c.kept);
    EXPECT_EQ(paintedFill(), c.filled);
}

// The fill is the position's share of the range, rounded down: 75 in 50..150 gives 25 pixels, and
// 1 in 0..3 gives 33. An empty or inverted range keeps the minimum as the position and fills
// nothing, so no division by a zero width may occur.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressPos,
                         testing::Values(PosCase{"Start", 0, 100, 0, 0, 0},
                                         PosCase{"Half", 0, 100, 50, 50, 50},
                                         PosCase{"Full", 0, 100, 100, 100, 100},
                                         PosCase{"AboveMax", 0, 100, 250, 100, 100},
                                         PosCase{"BelowMin", 0, 100, -5, 0, 0},
                                         PosCase{"OffsetRange", 50, 150, 75, 75, 25},
                                         PosCase{"ThirdsTruncate", 0, 3, 1, 1, 33},
                                         PosCase{"EmptyRange", 40, 40, 60, 40, 0},
                                         PosCase{"InvertedRange", 90, 10, 50, 90, 0}),
                         [](const testing::TestParamInfo<PosCase>& info) {
                             return info.param.name;
                         });

TEST_F(Progress, ANarrowerRangeMovesThePositionIntoIt) {
    bar.setPos(80);
    // Position 80 lies above the new maximum, so it drops to 40, which is the end of the range and
    // fills all 100 pixels.
    bar.setRange(0, 40);
    EXPECT_EQ(bar.pos(), 40);
    EXPECT_EQ(paintedFill(), 100);
}

TEST_F(Progress, TheSystemsMessagesSetRangeColourAndPositionAndReturnThePreviousValues) {
    const auto send = [&](std::uint32_t message, plat::WParam w, plat::LParam l) {
        return plat::sendMessage(bar.handle(), message, w, l);
    };
    // The minimum travels in the low word and the maximum in the high word. The reply packs the
    // former range the same way, here the default 0..100.
    EXPECT_EQ(send(plat::PBM_SETRANGE, 0, (200 << 16) | 100), (100 << 16) | 0);
    EXPECT_EQ(bar.minimum(), 100);
    EXPECT_EQ(bar.maximum(), 200);
    // The position was never set, yet 100 comes back: the new range had already lifted it from 0
    // to its minimum.
    EXPECT_EQ(send(plat::PBM_SETPOS, 150, 0), 100);
    EXPECT_EQ(send(plat::PBM_SETPOS, 175, 0), 150);
    EXPECT_EQ(send(plat::PBM_SETBARCOLOR, 0, 0x0000FF), static_cast<plat::LResult>(kBar));
    EXPECT_EQ(bar.barColor(), 0x0000FFu);
    dialog.update();
    // Position 175 in 100..200 fills 75 pixels, so offset 74 is the last filled one and 75 the
    // first of the background.
    EXPECT_EQ(dialog.picture().pixel(10 + 74, 26) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(dialog.picture().pixel(10 + 75, 26) & 0xFFFFFF, kBackRgb);
}

}  // namespace
