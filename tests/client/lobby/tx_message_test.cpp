// Every type of the message pop-up opens with its background's size and its buttons, and
// every type of the entrance pop-up with its own; a type-9 picture closes with Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/virtual_keys.h"
#include "tx_fixture.h"

namespace {

using tx_test::TXFixture;

// One row of the table of either suite: the type to set before the pop-up is shown, the size its
// window must then have and its exact buttons. An empty list demands that no skin button exists at
// all.
struct FaceCase {
    int type;
    int width;
    int height;
    std::vector<int> buttons;  // control ids, in creation order
};

// Keeps the skin buttons among the children and skips any other control, so labels or lists do not
// disturb the comparison. Repeated ids stay in the result, which is how type 3 can be told from
// type 2: it yields kOk, kClose, kClose.
std::vector<int> ButtonIds(CTXPopUp& popUp) {
    std::vector<int> ids;
    for (plat::Window* child : popUp.children()) {
        if (dynamic_cast<CSkinButton*>(child) != nullptr) ids.push_back(child->controlId());
    }
    return ids;
}

class TXMessageFaces : public TXFixture, public testing::WithParamInterface<FaceCase> {};

TEST_P(TXMessageFaces, OpenAtTheirBackgroundsSizeWithTheirButtons) {
    const FaceCase& c = GetParam();
    CTXMessage& message = lobby.GetTXPopUps().message;
    // The type goes in before ShowPopUp, because the size and buttons checked below are those the
    // pop-up has as soon as it is open.
    message.m_nMessageType = c.type;
    ASSERT_TRUE(message.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    EXPECT_EQ(message.rect().width(), c.width);
    EXPECT_EQ(message.rect().height(), c.height);
    EXPECT_EQ(ButtonIds(message), c.buttons);
    const plat::Surface picture = Paint(message);
    EXPECT_EQ(picture.width(), c.width);
}

constexpr int kOk = plat::IDOK;
constexpr int kClose = plat::IDCANCEL;
constexpr int kDetail = CTXMessage::kSeeDetailId;

// Vectors compare element by element, so a changed creation order fails a row just as a missing
// button does. Types 0 to 8 share one size, and type 3 differs by a second kClose. Type 9 has no
// kClose, and type 10 has a kOk that 11 to 13 lack.
INSTANTIATE_TEST_SUITE_P(
    Types, TXMessageFaces,
    testing::Values(FaceCase{0, 353, 356, {kOk, kClose}}, FaceCase{1, 353, 356, {kOk, kClose}},
                    FaceCase{2, 353, 356, {kOk, kClose}},
                    FaceCase{3, 353, 356, {kOk, kClose, kClose}},
                    FaceCase{4, 353, 356, {kOk, kClose}}, FaceCase{5, 353, 356, {kOk, kClose}},
                    FaceCase{6, 353, 356, {kOk, kClose}}, FaceCase{7, 353, 356, {kOk, kClose}},
                    FaceCase{8, 353, 356, {kOk, kClose}}, FaceCase{9, 358, 293, {kOk}},
                    FaceCase{10, 314, 285, {kClose, kOk, kDetail, kClose}},
                    FaceCase{11, 314, 285, {kClose, kDetail, kClose}},
                    FaceCase{12, 314, 285, {kClose, kDetail, kClose}},
                    FaceCase{13, 314, 285, {kClose, kDetail, kClose}}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

class TXEntranceFaces : public TXFixture, public testing::WithParamInterface<FaceCase> {};

TEST_P(TXEntranceFaces, OpenWithTheirButtons) {
    const FaceCase& c = GetParam();
    CTXStartEx& startEx = lobby.GetTXPopUps().startEx;
    startEx.m_nMessageType = c.type;
    // An ASSERT, since without an open window the size and button checks after it would mean
    // nothing.
    ASSERT_TRUE(startEx.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    EXPECT_EQ(startEx.rect().width(), c.width);
    EXPECT_EQ(startEx.rect().height(), c.height);
    EXPECT_EQ(ButtonIds(startEx), c.buttons);
}

INSTANTIATE_TEST_SUITE_P(Types, TXEntranceFaces,
                         testing::Values(FaceCase{0, 353, 380, {kOk, kClose, kClose}},
                                         FaceCase{1, 353, 380, {kOk, kClose}},
                                         FaceCase{2, 353, 380, {}}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

class TXMessagePicture : public TXFixture {};

// Its OK button lies below the picture; Escape still closes it.
TEST_F(TXMessagePicture, ThePCRoomPictureClosesWithEscape) {
    CTXMessage& message = lobby.GetTXPopUps().message;
    message.m_nMessageType = CTXMessage::kPCRoom;
    ASSERT_TRUE(message.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    // The key press names no window, so the message needs the focus first for Escape to reach it.
    message.setFocus();
    dialog_test::pressKey(plat::VK_ESCAPE);
    dialog_test::pump();
    EXPECT_FALSE(message.IsShown());
    // Escape counts as neither OK nor a button's result. With no other pop-up of the family open,
    // the busy flag must fall as well.
    EXPECT_EQ(message.GetCloseResult(), CTXPopUp::kResultOther);
    EXPECT_FALSE(core.IsBusy());
}

}  // namespace
