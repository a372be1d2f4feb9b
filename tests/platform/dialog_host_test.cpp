// Dialogs hosted in their owner's picture: composed over the presented frame at their place,
// taking the host's input while modal, dragged inside it.
#include <gtest/gtest.h>

#include <memory>

#include "dialog_fixture.h"

namespace {

using dialog_test::Command;
using dialog_test::DialogTest;
using dialog_test::Steps;
using dialog_test::TestDialog;
using K = plat::InputEvent::Kind;

// The owner's picture and the dialog have one plain colour each, so a single pixel tells which of
// them lies on top.
constexpr std::uint32_t kFrameRgb = 0x0000FF;
constexpr std::uint32_t kDialogRgb = 0xFF0000;

// Counts the mouse and key presses that get through to the owner; under a modal dialog the count
// has to stay 0.
class Host : public plat::Window {
public:
    int presses = 0;
    plat::LResult windowProc(std::uint32_t message, plat::WParam, plat::LParam) override {
        if (message == plat::WM_LBUTTONDOWN || message == plat::WM_KEYDOWN) ++presses;
        return 0;
    }
};

class HostedDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The owner must be on show before a dialog opens, since a hidden owner gives the dialog a
        // window of its own.
        ASSERT_TRUE(shownHost.show(host, kFrameRgb));
        dialog.setSize(40, 30);
        dialog.paint = [](plat::Painter& p) { plat::fillRect(p.target(), p.clip(), kDialogRgb); };
        dialog.init = [this] {
            // A 10 by 10 button in the lower left corner of the 40 by 30 dialog, used as a target
            // for clicks.
            button.create(dialog, 1041, plat::Rect{0, 20, 10, 30});
            return true;
        };
    }
    std::uint32_t shown(int x, int y) const { return shownHost.shown(x, y); }
    void Mouse(K kind, plat::Point p) { dialog_test::mouse(kind, host.handle(), p); }

    Host host;
    dialog_test::ShownHost shownHost;
    // Takes the address of host, so host has to be declared before it and is destroyed after it.
    TestDialog dialog{242, &host};
    plat::PushButton button;
};

TEST_F(HostedDialog, IsComposedOverTheOwnersPictureCentredAndGoneWhenItEnds) {
    Steps steps;
    steps.run([&] {
        EXPECT_TRUE(dialog.isHosted());
        // Centred in a picture of 200 by 150: (200 - 40) / 2 = 80 and (150 - 30) / 2 = 60.
        EXPECT_EQ(dialog.rect(), (plat::Rect{80, 60, 120, 90}));
        EXPECT_EQ(shown(80, 60), kDialogRgb);
        EXPECT_EQ(shown(119, 89), kDialogRgb);
        // One pixel left of the dialog's edge, still the owner's frame.
        EXPECT_EQ(shown(79, 60), kFrameRgb);
        // A frame presented meanwhile keeps the dialog over it.
        shownHost.presentFrame();
        EXPECT_EQ(shown(100, 70), kDialogRgb);
        dialog.endDialog(plat::IDOK);
    });
    EXPECT_EQ(dialog.doModal(), plat::IDOK);
    // The frame is back without another presentFrame() from the test: ending the dialog uncovers
    // the picture.
    EXPECT_EQ(shown(100, 70), kFrameRgb);
}

TEST_F(HostedDialog, TakesAllOfTheHostsInputWhileModal) {
    dialog.setPosition(20, 10);
    Steps steps;
    steps.run([&] {
        EXPECT_EQ(shown(20, 10), kDialogRgb);
        Mouse(K::ButtonDown, {150, 120});  // the host's own screen: not for it now
        Mouse(K::ButtonUp, {150, 120});
        // With the dialog at (20, 10) the button covers (20, 30) to (30, 40) of the picture, so
        // (25, 35) hits its middle.
        Mouse(K::ButtonDown, {25, 35});  // the button at (0, 20) in the dialog
        Mouse(K::ButtonUp, {25, 35});
        dialog_test::pressKey(plat::VK_ESCAPE);
    });
    EXPECT_EQ(dialog.doModal(), plat::IDCANCEL);
    // Neither the click outside the dialog nor Escape was passed on to the owner.
    EXPECT_EQ(host.presses, 0);
    EXPECT_EQ(dialog.commands,
              (std::vector<Command>{{1041, plat::BN_CLICKED}, {plat::IDCANCEL, plat::BN_CLICKED}}));
}

TEST_F(HostedDialog, IsDraggedInsideThePictureByItsBand) {
    dialog.setPosition(20, 10);
    // The band is the top 10 rows, y 10 to 19 in the picture, so the press at y 15 grabs it.
    dialog.setDragBand(10);
    Steps steps;
    // One step each: where a mouse event goes depends on the capture the last one took.
    const std::pair<K, plat::Point> events[] = {{K::ButtonDown, {30, 15}},
                                                {K::MouseMove, {60, 45}},
                                                {K::ButtonUp, {60, 45}},
                                                // Below the band nothing moves.
                                                {K::ButtonDown, {55, 60}},
                                                {K::MouseMove, {5, 5}},
                                                {K::ButtonUp, {5, 5}}};
    // Each step captures its event by value, because the steps run inside doModal(), long after
    // the loop variable is gone.
    std::vector<std::function<void()>> chain;
    for (const auto& event : events)
        chain.push_back([&, event] { Mouse(event.first, event.second); });
    chain.push_back([&] {
        // The drag went from (30, 15) to (60, 45), so the corner moves by 30 each way from (20,
        // 10) to (50, 40). The second press, at y 60, is 20 rows down in the moved dialog, and its
        // move to (5, 5) changes nothing.
        EXPECT_EQ(dialog.rect(), (plat::Rect{50, 40, 90, 70}));
        EXPECT_EQ(shown(50, 40), kDialogRgb);
        EXPECT_EQ(shown(20, 10), kFrameRgb);
        dialog.endDialog(plat::IDOK);
    });
    steps.chain(std::move(chain));
    EXPECT_EQ(dialog.doModal(), plat::IDOK);
}

TEST_F(HostedDialog, AnOwnerNotShownGivesTheDialogAWindowOfItsOwn) {
    // Hiding the owner after SetUp() showed it leaves no picture to be composed into.
    host.show(false);
    ASSERT_TRUE(dialog.createModeless());
    EXPECT_FALSE(dialog.isHosted());
    EXPECT_TRUE(dialog.isTopLevel());
    // The mask drops the top byte, which is not part of the colour.
    EXPECT_EQ(dialog.picture().pixel(5, 5) & 0xFFFFFF, kDialogRgb);
}

}  // namespace
