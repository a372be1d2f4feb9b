// The modal loop of dialogs: results, ends, nesting, timers and posts from other threads.
#include <gtest/gtest.h>

#include <thread>

#include "dialog_fixture.h"
#include "platform/timer.h"

namespace {

using dialog_test::DialogTest;
using dialog_test::Steps;
using dialog_test::TestDialog;

using ModalDialog = DialogTest;

TEST_F(ModalDialog, ReturnsTheResultOfEndDialogAfterInitialisingAndShowingItself) {
    TestDialog dialog;
    Steps steps;
    bool initialised = false;
    // Initialisation runs while the dialog is still hidden, so controls can be made and placed
    // before the first paint.
    dialog.init = [&] {
        initialised = true;
        EXPECT_FALSE(dialog.isVisible());
        return true;
    };
    // Steps run inside the modal loop, the one place where test code can see the dialog open while
    // doModal() blocks.
    steps.run([&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(plat::Dialog::findOpen(900), &dialog);
        dialog.endDialog(42);
    });
    EXPECT_EQ(dialog.doModal(), 42);
    EXPECT_TRUE(initialised);
    // At least one paint, not exactly one, because the number of repaints is not fixed.
    EXPECT_GE(dialog.paints, 1);
    // A modal end destroys the window as well, and findOpen() no longer knows the id; a modeless
    // end keeps the window.
    EXPECT_FALSE(dialog.exists());
    EXPECT_EQ(plat::Dialog::findOpen(900), nullptr);
}

// One way to end a dialog other than by OK. The function runs as a step, with the dialog open.
struct EndCase {
    const char* name;
    std::function<void(TestDialog&)> end;
    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of
    // the struct.
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class DialogEnd : public DialogTest, public testing::WithParamInterface<EndCase> {};

TEST_P(DialogEnd, EndsWithCancelNeverOk) {
    TestDialog dialog;
    Steps steps;
    steps.run([&] { GetParam().end(dialog); });
    EXPECT_EQ(dialog.doModal(), plat::IDCANCEL);
}

// The function at the end names each case after its struct, so names must be unique and made of
// characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Ways, DialogEnd,
    testing::Values(EndCase{"Close",
                            [](TestDialog& d) { plat::postMessage(d.handle(), plat::WM_CLOSE); }},
                    EndCase{"Destroy", [](TestDialog& d) { d.destroy(); }},
                    EndCase{"Escape", [](TestDialog&) { dialog_test::pressKey(plat::VK_ESCAPE); }},
                    EndCase{"CancelCommand",
                            [](TestDialog& d) {
                                // Sent, not posted: the command is handled before sendMessage()
                                // returns, still inside the step. The Close case goes through the
                                // queue instead.
                                plat::sendMessage(
                                    d.handle(), plat::WM_COMMAND,
                                    plat::makeCommandWParam(plat::IDCANCEL, plat::BN_CLICKED));
                            }}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(ModalDialog, AQuitMessageEndsItWithCancelAndStaysForTheOuterLoop) {
    TestDialog dialog;
    Steps steps;
    steps.run([] { plat::postQuitMessage(3); });
    EXPECT_EQ(dialog.doModal(), plat::IDCANCEL);
    plat::Message m;
    // Takes the message off the queue. The inner loop must leave WM_QUIT there, or the
    // application's loop would never learn that it should stop; wParam still has the exit code 3.
    ASSERT_TRUE(plat::peekMessage(m, true));
    EXPECT_EQ(m.message, plat::WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
}

TEST_F(ModalDialog, NestedDialogsEndInnermostFirst) {
    TestDialog outer(900);
    TestDialog inner(901, &outer);
    Steps steps;
    int innerResult = 0;
    steps.run([&] {
        // Queued before inner.doModal() blocks this step, so that the inner loop has a step to run
        // that ends it.
        steps.run([&] { inner.endDialog(7); });
        innerResult = inner.doModal();
        EXPECT_TRUE(outer.isOpen());
        // Reached once the inner dialog has ended. 7 + 1 gives 8, which proves the inner result
        // got back before the outer dialog closed.
        outer.endDialog(innerResult + 1);
    });
    EXPECT_EQ(outer.doModal(), 8);
    EXPECT_EQ(innerResult, 7);
}

TEST_F(ModalDialog, ADialogCentredOnASmallOwnerAtTheDesktopsCornerStaysOnTheDesktop) {
    TestDialog outer(900);
    // Smaller than the inner dialog both ways: (260 - 390) / 2 = -65 and (56 - 134) / 2 = -39, so
    // plain centring would leave the desktop.
    outer.setSize(260, 56);
    outer.setPosition(0, 0);
    TestDialog inner(901, &outer);
    inner.setSize(390, 134);
    Steps steps;
    plat::Rect placed;
    steps.run([&] {
        steps.run([&] {
            // Read while the inner dialog is open, since doModal() destroys its window on the way
            // out.
            placed = inner.rect();
            inner.endDialog(plat::IDOK);
        });
        inner.doModal();
        outer.endDialog(plat::IDOK);
    });
    outer.doModal();
    // Centred on its owner it would lie at (-65, -39), its close button off the desktop.
    EXPECT_EQ(placed, (plat::Rect{0, 0, 390, 134}));
}

TEST_F(ModalDialog, TimersFireInsideTheLoop) {
    TestDialog dialog;
    int ticks = 0;
    dialog.init = [&] {
        // Started from init, when the handle exists; ticks are delivered once the modal loop runs.
        plat::setTimer(dialog.handle(), 8000, 1);
        return true;
    };
    dialog.timer = [&](plat::WParam id) {
        EXPECT_EQ(id, 8000u);
        // The third tick ends the dialog with 3, so the result is also the proof that three ticks
        // arrived.
        if (++ticks == 3) dialog.endDialog(ticks);
    };
    EXPECT_EQ(dialog.doModal(), 3);
}

// Ends itself on a private message and returns the message's wParam as the result, which lets
// another thread close it without touching the object.
class PostedDialog : public TestDialog {
public:
    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override {
        if (message == plat::WM_USER + 131) endDialog(static_cast<int>(wParam));
        return TestDialog::windowProc(message, wParam, lParam);
    }
};

TEST_F(ModalDialog, APostFromAnotherThreadArrives) {
    PostedDialog dialog;
    std::thread worker;
    dialog.init = [&] {
        // The handle is read here and copied into the thread, which uses nothing else of the
        // dialog. A post that comes before the loop starts waits in the queue.
        worker =
            std::thread([h = dialog.handle()] { plat::postMessage(h, plat::WM_USER + 131, 5); });
        return true;
    };
    EXPECT_EQ(dialog.doModal(), 5);
    // A std::thread that is still joinable when destroyed terminates the program.
    worker.join();
}

TEST_F(ModalDialog, ModelessEndHidesItAndReportsItClosed) {
    TestDialog dialog;
    ASSERT_TRUE(dialog.createModeless());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    dialog.endDialog(plat::IDOK);
    // Unlike a modal end, the window survives hidden until destroy(), although the dialog counts
    // as closed.
    EXPECT_TRUE(dialog.exists());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isOpen());
}

// A pop-up that is closed and opened again gets a new window: nothing of the old one may be
// drawn into.
TEST_F(ModalDialog, AModelessDialogOpensAgainAfterItsWindowWasDestroyed) {
    TestDialog dialog;
    // The second round opens the same object after destroy(); update() then has to draw into the
    // new window.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(dialog.createModeless()) << round;
        dialog.update();
        dialog.endDialog(plat::IDOK);
        dialog.destroy();
    }
}

}  // namespace
