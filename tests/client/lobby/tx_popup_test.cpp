// The family's base: the data block, the placement, showing again, and the busy flag.
#include "lobby/tournament/tx_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "lobby/popups/exit_popup.h"
#include "tx_fixture.h"

namespace {

using tx_test::TXFixture;

class TXPopUpBase : public TXFixture {};

TEST_F(TXPopUpBase, TheFirstDataSizesTheBlockAndLaterDataNeverCopiesMore) {
    CTXStartEx& startEx = PopUps().startEx;
    // Each call uses its own fill byte, 0x11, 0x22 or 0x33, so any byte read back tells which call
    // wrote it last.
    const std::vector<char> first(CTXStartExData::kSize, 0x11);
    startEx.SetData(first.data(), static_cast<int>(first.size()));
    // A later, longer block fills the first size only (the sanitizer sees any write past it).
    const std::vector<char> longer(CTXPopUpData::kSize * 4, 0x22);
    startEx.SetData(longer.data(), static_cast<int>(longer.size()));
    EXPECT_EQ(startEx.GetDataSize(), CTXStartExData::kSize);
    CTXStartExData data = startEx.GetData();
    EXPECT_EQ(data.m_szTexts[2][127], 0x22);
    // All eight bytes are 0x22: the longer block was cut to the first size, not rejected as a
    // whole.
    EXPECT_EQ(data.m_Amount3, 0x2222222222222222);
    // A shorter one changes its own bytes only.
    const std::vector<char> shorter(10, 0x33);
    startEx.SetData(shorter.data(), static_cast<int>(shorter.size()));
    data = startEx.GetData();
    EXPECT_EQ(data.m_szTexts[0][9], 0x33);
    // Ten bytes cover the indexes 0 to 9, so index 10 still holds what the second call wrote.
    EXPECT_EQ(data.m_szTexts[0][10], 0x22);
    EXPECT_EQ(startEx.GetDataSize(), CTXStartExData::kSize);
}

TEST_F(TXPopUpBase, IsCentredOnTheMainWindowAtItsBackgroundsSize) {
    // Away from the screen's origin, screen and client coordinates differ, so a mix-up of the two
    // cannot pass unnoticed.
    mainWnd.move(40, 30);
    CTXElimination& popUp = PopUps().elimination;
    ASSERT_TRUE(popUp.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    const plat::Point main = mainWnd.clientToScreen({0, 0});
    // Integer division rounds the margins down: (1024 - 443) / 2 is 290 and (768 - 547) / 2 is
    // 110. GetPlacement gives this in screen coordinates, while rect() below has the same margins
    // without the window's own position.
    const plat::Rect expected{main.x + (1024 - 443) / 2, main.y + (768 - 547) / 2,
                              main.x + (1024 - 443) / 2 + 443, main.y + (768 - 547) / 2 + 547};
    EXPECT_EQ(popUp.GetPlacement(), expected);
    // Hosted in the main window, it stands there in the window's client coordinates.
    ASSERT_TRUE(popUp.isHosted());
    EXPECT_EQ(popUp.rect(), (plat::Rect{290, 110, 290 + 443, 110 + 547}));
    EXPECT_FALSE(popUp.IsModal());
}

TEST_F(TXPopUpBase, ShownAgainItIsFirstClosedWithZeroNotThroughItsButtons) {
    CTXMessage& message = PopUps().message;
    message.m_nMessageType = CTXMessage::kEliminatedQuit;
    ASSERT_TRUE(message.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    // The second call comes with no close in between, so ShowPopUp itself has to end the first
    // showing before it opens the next.
    ASSERT_TRUE(message.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    EXPECT_EQ(message.GetCloseResult(), CTXPopUp::kResultOther);
    EXPECT_TRUE(message.IsShown());
    EXPECT_TRUE(message.isOpen());
    // A type-1 message ends the client only from its buttons.
    EXPECT_NE(gScreenState, -1);
    // The forced close must not act like a press on a button, so no packet may have gone out.
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(core.IsBusy());
}

TEST_F(TXPopUpBase, TheBusyFlagStaysWhileAnyPopUpOfTheFamilyIsShown) {
    CTXPopUpSet& popUps = PopUps();
    popUps.message.m_nMessageType = CTXMessage::kPlainNotice;
    ASSERT_TRUE(popUps.message.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    // Now two pop-ups are open at once. The flag has to outlast the first close and fall with the
    // last, whichever of them goes first.
    lobby.ShowTournamentWarning();
    ASSERT_TRUE(popUps.warning.IsShown());
    EXPECT_TRUE(core.IsBusy());
    Click(popUps.warning, Centre({143, 501, 213, 535}));
    EXPECT_FALSE(popUps.warning.IsShown());
    EXPECT_FALSE(popUps.warning.isOpen());
    EXPECT_TRUE(core.IsBusy()) << "the message is still shown";
    Click(popUps.message, Centre({141, 305, 211, 339}));
    EXPECT_FALSE(popUps.message.IsShown());
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(TXPopUpBase, AnExitPopUpClosedOverAShownOneLeavesTheFlagSet) {
    CTXPopUpSet& popUps = PopUps();
    popUps.message.m_nMessageType = CTXMessage::kPlainNotice;
    ASSERT_TRUE(popUps.message.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    SetExitPopUpRunner([](CExitPopUp& exit) {
        dialog_test::Steps steps;
        // The cancel is queued before doModal, since doModal does not return until something ends
        // the dialog.
        steps.run([&exit] { exit.endDialog(plat::IDCANCEL); });
        return exit.doModal();
    });
    // A cancelled question answers false, so the client stays open. The exit pop-up's own end must
    // not clear the flag that the message still needs.
    EXPECT_FALSE(AskCloseClient(0));
    // The runner is set outside this object, so it is taken back here; left in place, it would
    // answer the exit question for later tests too.
    SetExitPopUpRunner(nullptr);
    EXPECT_TRUE(core.IsBusy()) << "the message is still shown";
    Click(popUps.message, Centre({141, 305, 211, 339}));
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(TXPopUpBase, ClosingDestroysTheWindowAndKeepsTheDataForTheNextShowing) {
    CTXStartEx& startEx = PopUps().startEx;
    startEx.m_nMessageType = CTXStartEx::kTypeNoMoney;
    CTXStartExData data{};
    data.m_Amount1 = 77;
    startEx.SetData(&data, sizeof data);
    ASSERT_TRUE(startEx.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    // Only the window goes; the CTXStartEx object lives on in the set and keeps its block. That is
    // why the 77 is still there and the next ShowPopUp needs no new SetData.
    startEx.ClosePopUp(CTXPopUp::kResultOk);
    EXPECT_FALSE(startEx.exists());
    EXPECT_EQ(startEx.GetData().m_Amount1, 77);
    ASSERT_TRUE(startEx.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    EXPECT_TRUE(startEx.exists());
}

}  // namespace
