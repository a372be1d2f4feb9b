// The controls: push buttons, radio buttons, and how controls paint into their dialog.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/rect.h"

namespace {

using dialog_test::Command;
using dialog_test::DialogTest;
using dialog_test::mouse;
using dialog_test::pump;
using dialog_test::TestDialog;
using K = plat::InputEvent::Kind;

// Records the onEnable calls in order and passes them on, so the button still reacts as a plain
// PushButton.
class ButtonLog : public plat::PushButton {
public:
    std::vector<bool> enables;

protected:
    void onEnable(bool enabled) override {
        enables.push_back(enabled);
        plat::PushButton::onEnable(enabled);
    }
};

class Controls : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(dialog.createModeless());
        ASSERT_TRUE(button.create(dialog, 1041, plat::Rect{20, 20, 60, 40}));
        pump();
    }
    // Takes dialog coordinates and pumps after each event, so a test can look at the button's
    // state between a press and its release.
    void Mouse(K kind, plat::Point p) {
        mouse(kind, dialog.handle(), p);
        pump();
    }
    TestDialog dialog;
    ButtonLog button;
};

struct Path {
    const char* name;
    std::vector<std::pair<K, plat::Point>> events;
    int clicks;
    // GoogleTest finds this by argument lookup and prints the path's name when a case fails,
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }
};

class ButtonPath : public Controls, public testing::WithParamInterface<Path> {};

TEST_P(ButtonPath, ClicksOnlyWhenReleasedOverItself) {
    for (const auto& [kind, point] : GetParam().events) Mouse(kind, point);
    // One expected BN_CLICKED for each click, and an empty list for 0, so a click too many fails
    // as surely as a missing one.
    const std::vector<Command> clicked(static_cast<std::size_t>(GetParam().clicks),
                                       Command{1041, plat::BN_CLICKED});
    EXPECT_EQ(dialog.commands, clicked);
    // However the path ends, the capture must be given up, or the button would go on receiving
    // mouse events meant for others.
    EXPECT_EQ(plat::Window::capture(), nullptr);
}

// The button covers x 20 to 60 and y 20 to 40, so (30, 30) and (40, 35) are on it, (100, 70) and
// (5, 5) off it. A click needs both the press and the release there; leaving in between does no
// harm.
INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonPath,
    testing::Values(
        Path{"PressRelease", {{K::ButtonDown, {30, 30}}, {K::ButtonUp, {30, 30}}}, 1},
        Path{"OutAndBackIn",
             {{K::ButtonDown, {30, 30}},
              {K::MouseMove, {100, 70}},
              {K::MouseMove, {40, 35}},
              {K::ButtonUp, {40, 35}}},
             1},
        Path{"ReleasedOutside",
             {{K::ButtonDown, {30, 30}}, {K::MouseMove, {100, 70}}, {K::ButtonUp, {100, 70}}},
             0},
        Path{"PressedOutside", {{K::ButtonDown, {5, 5}}, {K::ButtonUp, {30, 30}}}, 0},
        Path{"TwoQuickClicks",
             {{K::ButtonDown, {30, 30}},
              {K::ButtonUp, {30, 30}},
              {K::ButtonDown, {30, 30}},
              {K::ButtonUp, {30, 30}}},
             2}),
    [](const testing::TestParamInfo<Path>& info) { return info.param.name; });

TEST_F(Controls, APressedButtonHoldsTheCaptureAndShowsPushedInOnlyOverItself) {
    Mouse(K::ButtonDown, {30, 30});
    EXPECT_EQ(plat::Window::capture(), &button);
    EXPECT_TRUE(button.pushedIn());
    Mouse(K::MouseMove, {100, 70});
    // The capture outlasts leaving the button; through it the release at (100, 70) still reaches
    // the button and ends the press.
    EXPECT_EQ(plat::Window::capture(), &button);
    // pressed() lasts from the press to the release, while pushedIn() also needs the pointer to be
    // over the button.
    EXPECT_TRUE(button.pressed());
    EXPECT_FALSE(button.pushedIn());
    Mouse(K::ButtonUp, {100, 70});
    EXPECT_FALSE(button.pressed());
}

TEST_F(Controls, DisablingSendsEnableAndTheButtonTakesNoClick) {
    button.enable(false);
    // Repeating the current state calls no onEnable: three calls to enable leave two records.
    button.enable(false);
    Mouse(K::ButtonDown, {30, 30});
    Mouse(K::ButtonUp, {30, 30});
    button.enable(true);
    EXPECT_EQ(button.enables, (std::vector<bool>{false, true}));
    EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(Controls, ARadioButtonChecksItselfOnlyAndDrawsItsMarkOverTheBackground) {
    plat::RadioButton on, off;
    ASSERT_TRUE(on.create(dialog, 1077, plat::Rect{10, 50, 60, 63}));
    ASSERT_TRUE(off.create(dialog, 1078, plat::Rect{70, 50, 110, 63}));
    off.setChecked(true);
    // A colour that the mark does not use; found inside the button's rectangle at (40, 55), it
    // shows that the button paints its mark and leaves the rest to the dialog.
    dialog.paint = [](plat::Painter& p) { plat::fillRect(p.target(), p.clip(), 0x336699); };
    Mouse(K::ButtonDown, {15, 55});
    Mouse(K::ButtonUp, {15, 55});
    EXPECT_TRUE(on.checked());
    // Checking one button does not clear the other; keeping just one of a group checked is up to
    // the code that gets BN_CLICKED.
    EXPECT_TRUE(off.checked());
    EXPECT_EQ(dialog.commands, (std::vector<Command>{{1077, plat::BN_CLICKED}}));
    dialog.update();
    const plat::Surface& picture = dialog.picture();
    // Mark rows 50 + 0 .. 11; its dot at (15..16, 55..56) and the background beside it.
    EXPECT_EQ(picture.pixel(15, 55) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(picture.pixel(40, 55) & 0xFFFFFF, 0x336699u);
    off.setChecked(false);
    dialog.update();
    // The spot of the dot, 5 in and 5 down from (70, 50), is white once unchecked. picture refers
    // to the dialog's own surface and so shows the second update.
    EXPECT_EQ(picture.pixel(75, 55) & 0xFFFFFF, 0xFFFFFFu);
}

// Fills its whole clip and not its own rectangle, so a clip that is too large shows up as colour
// outside the control.
class Swatch : public plat::Control {
public:
    std::uint32_t rgb = 0;

protected:
    void onPaint(plat::Painter& p) override { plat::fillRect(p.target(), p.clip(), rgb); }
};

TEST_F(Controls, ChildrenPaintAfterTheirParentInsideTheirClippedRectangles) {
    dialog.paint = [](plat::Painter& p) { plat::fillRect(p.target(), p.clip(), 0x0000FF); };
    Swatch outer, inner;
    ASSERT_TRUE(outer.create(dialog, 1, plat::Rect{100, 60, 140, 100}));  // runs off the dialog
    // Placed relative to outer, so it covers x 105 to 110 and y 65 to 70 of the dialog.
    ASSERT_TRUE(inner.create(outer, 2, plat::Rect{5, 5, 10, 10}));
    outer.rgb = 0x00FF00;
    inner.rgb = 0xFF0000;
    const int paintsBefore = dialog.paints;
    // Invalidating the innermost control alone is enough to bring the new colours of both swatches
    // into the picture.
    inner.invalidate();
    pump();
    EXPECT_GT(dialog.paints, paintsBefore);  // a child's paint repaints the whole dialog
    const plat::Surface& picture = dialog.picture();
    EXPECT_EQ(picture.width(), 120);
    EXPECT_EQ(picture.pixel(99, 60) & 0xFFFFFF, 0x0000FFu);
    // The pixels lie on either side of the edges: 99 and 100 at outer's left, 105 and 110 at
    // inner's first column and just past its last. (119, 79) is still outer's, though its
    // rectangle runs on to 140.
    EXPECT_EQ(picture.pixel(100, 60) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(picture.pixel(119, 79) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(picture.pixel(105, 65) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(picture.pixel(110, 65) & 0xFFFFFF, 0x00FF00u);
}

}  // namespace
