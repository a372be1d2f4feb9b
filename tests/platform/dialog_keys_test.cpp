// Dialog keys: Enter, Escape, Tab and Shift+Tab, the first focus, and keys kept from the
// application's own hook.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/edit_control.h"

namespace {

using dialog_test::Command;
using dialog_test::DialogTest;
using dialog_test::pressKey;
using dialog_test::pump;
using dialog_test::TestDialog;

// One dialog with four buttons and an edit, of which one button is hidden and one disabled, so
// that the Tab order has something to skip.
class DialogKeys : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog.init = [this] {
            for (int i = 0; i < 4; ++i) {
                // Button i gets id 10 + i and starts at x 10 + 20 * i; button 3 is id 13 at x 70
                // to 88.
                buttons[i].create(dialog, 10 + i, plat::Rect{10 + 20 * i, 50, 28 + 20 * i, 70});
                buttons[i].setTabStop(true);
            }
            buttons[1].show(false);
            buttons[2].enable(false);
            dialog.addEdit(edit, 20, plat::Rect{10, 10, 100, 24});
            // True lets the dialog choose the first focus, false leaves the focus on the dialog
            // itself. A test changes firstFocus before it opens the dialog.
            return firstFocus;
        };
    }
    plat::WindowHandle focused() const {
        // 0 stands for no focused window, so a comparison with a real handle fails instead of
        // crashing.
        return plat::Window::focus() ? plat::Window::focus()->handle() : 0;
    }
    bool firstFocus = true;
    TestDialog dialog;
    plat::PushButton buttons[4];
    plat::EditControl edit;
};

TEST_F(DialogKeys, EnterClicksTheDefaultButtonOrRunsOk) {
    ASSERT_TRUE(dialog.createModeless());
    // The default button is named by id. Its click only reports a command, so the dialog stays
    // open for the second half of the test.
    dialog.setDefaultButton(13);
    pressKey(plat::VK_RETURN);
    pump();
    EXPECT_EQ(dialog.commands, (std::vector<Command>{{13, plat::BN_CLICKED}}));
    EXPECT_TRUE(dialog.isOpen());
    // 0 means no default button; Enter then falls back to the OK command.
    dialog.setDefaultButton(0);
    pressKey(plat::VK_RETURN);
    pump();
    EXPECT_FALSE(dialog.isOpen());  // onOK ended it
}

TEST_F(DialogKeys, TabAndShiftTabVisitVisibleEnabledTabStopsFromTheFirst) {
    ASSERT_TRUE(dialog.createModeless());
    // Creation order: buttons 10 to 13, then the edit; 11 is hidden and 12 disabled.
    EXPECT_EQ(focused(), buttons[0].handle());
    // Starting on button 10, Tab skips 11 and 12, reaches 13 and the edit, and wraps round to 10.
    const plat::WindowHandle forward[] = {buttons[3].handle(), edit.window()->handle(),
                                          buttons[0].handle()};
    for (plat::WindowHandle expected : forward) {
        pressKey(plat::VK_TAB);
        pump();
        EXPECT_EQ(focused(), expected);
    }
    // Shift is pressed and not released, so the Tab that follows counts as Shift+Tab. From the
    // first stop it wraps back to the last one, the edit.
    plat::InputEvent shift;
    shift.kind = plat::InputEvent::Kind::KeyDown;
    shift.vk = plat::VK_LSHIFT;
    plat::injectInput(shift);
    pressKey(plat::VK_TAB);
    pump();
    EXPECT_EQ(focused(), edit.window()->handle());
    EXPECT_TRUE(edit.hasFocus());
}

TEST_F(DialogKeys, InitialisationReturningFalseLeavesTheFocusOnTheDialog) {
    firstFocus = false;
    ASSERT_TRUE(dialog.createModeless());
    EXPECT_EQ(focused(), dialog.handle());
}

TEST_F(DialogKeys, KeysOfAModelessDialogNeverReachTheApplicationsHook) {
    ASSERT_TRUE(dialog.createModeless());
    int hookedKeys = 0;
    const auto hook = [&](const plat::Message& m) {
        // The range from WM_KEYDOWN to WM_CHAR also takes in WM_KEYUP, so releases and typed
        // characters are counted too.
        if (m.message >= plat::WM_KEYDOWN && m.message <= plat::WM_CHAR) ++hookedKeys;
    };
    pressKey('A');
    pressKey(plat::VK_TAB);
    pressKey(plat::VK_ESCAPE);
    pump(hook);
    EXPECT_EQ(hookedKeys, 0);
    // Escape closed the dialog, which shows that the keys were handled and not merely lost before
    // the hook.
    EXPECT_FALSE(dialog.isOpen());
}

TEST_F(DialogKeys, KeysInAModalLoopReachTheDialogAndNoOuterHook) {
    dialog_test::Steps steps;
    // The keys are sent from a step inside the loop, when the dialog is already open to receive
    // them.
    steps.run([] {
        pressKey(plat::VK_TAB);
        pressKey(plat::VK_RETURN);
    });
    dialog.setDefaultButton(plat::IDOK);
    // The modal loop itself pre-translates: nothing here plays the application's loop.
    EXPECT_EQ(dialog.doModal(), plat::IDOK);
    // A single command shows that Enter clicked the default button once and that Tab ran none.
    EXPECT_EQ(dialog.commands, (std::vector<Command>{{plat::IDOK, plat::BN_CLICKED}}));
}

}  // namespace
