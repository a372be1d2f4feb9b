// The login pop-up's answers: the codes, the time-out, and answers that come too late.
#include <gtest/gtest.h>

#include "login_fixture.h"
#include "platform/clock.h"
#include "platform/cursor.h"

namespace {

using login_test::LoginAnswer;
using login_test::LoginBody;

// Both texts are compared whole with what the box showed, so the leading line break is part of the
// expectation.
constexpr const char* kUnregistered = "\nThe ID is not registered or incorrect password.";
constexpr const char* kNoResponse =
    "\nThere is no response from the server.\nPlease reconnect to the server later.";

// One answer code of the server and the text its box must show. The same field picks the branch at
// the end of the test: an empty text expects IDOK and no box, a filled one expects exactly one box
// and a pop-up that stays open.
struct AnswerCase {
    int code;
    // Empty: the member is logged in.
    std::string text;
    // Makes a failed case print its code instead of the raw bytes of the struct.
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.code; }
};

class LoginAnswerCode : public login_test::LoginFixture,
                        public testing::WithParamInterface<AnswerCase> {};

// All the steps are handed to the waiter before doModal, because that call returns only when the
// pop-up has ended. They then run from inside its loop, as their conditions come true.
TEST_P(LoginAnswerCode, LogsInOrShowsTheRefusalAndStaysOpen) {
    const AnswerCase& c = GetParam();
    // A start value other than the 77 in the answer, so that the last check can tell a number left
    // alone from one that was stored.
    core.SetAccountNumber(11);
    waiter.When([&] { return Running(); },
                [&] {
                    TypeAndEnter("alice", "secret");
                    // The answer waits for the request to be out; sent earlier, it would meet a
                    // pop-up that has asked for nothing.
                    waiter.When([&] { return popUp->IsLoginSent(); },
                                [&] { ServerSends(LoginAnswer(c.code, 77)); });
                });
    // Comes true for a refusal. With codes 0 and 5 no box appears, and the pop-up ends itself with
    // IDOK.
    waiter.When([&] { return !boxes.texts.empty(); },
                [&] {
                    EXPECT_TRUE(Running());
                    EXPECT_FALSE(popUp->IsLoginSent());
                    EXPECT_EQ(Edit(IDC_LOGIN_ID).text(), "alice");
                    EXPECT_EQ(Edit(IDC_LOGIN_PASSWORD).text(), "secret");
                    // A refused login leaves the pop-up running, so it has to be ended here for
                    // doModal to return.
                    popUp->endDialog(plat::IDCANCEL);
                });
    const int result = popUp->doModal();
    if (c.text.empty()) {
        EXPECT_EQ(result, plat::IDOK);
        EXPECT_TRUE(boxes.texts.empty());
    } else {
        EXPECT_EQ(result, plat::IDCANCEL);
        EXPECT_EQ(boxes.texts, std::vector<std::string>{c.text});
    }
    // Only an answer above 0 carries the account number, stored before the pop-up hears it.
    EXPECT_EQ(core.GetAccountNumber(), c.code > 0 ? 77 : 11);
}

// The general text with the code in it: Failed(-7) gives a line break and then "Login has failed.
// (ErrCode : -7)".
std::string Failed(int code) {
    return "\nLogin has failed. (ErrCode : " + std::to_string(code) + ")";
}

// Codes 0 and 5 both log in, but 0 leaves the account number at 11 while 5 sets it to 77. The
// codes -7, -8, -9, -11 and -13 have no text of their own and share the general one.
INSTANTIATE_TEST_SUITE_P(
    Codes, LoginAnswerCode,
    testing::Values(
        AnswerCase{0, ""}, AnswerCase{5, ""}, AnswerCase{-1, kUnregistered},
        AnswerCase{-2, kUnregistered},
        AnswerCase{-3,
                   "If you received this message without any reason,\nplease contact to "
                   "us.\nEMail : help@corvantile.test"},
        AnswerCase{-4, "\nSorry. You cannot play this game in your country."},
        AnswerCase{-5,
                   "Your account is permanently unavailable.\nPlease use Q&A board in the "
                   "website\n for more information."},
        AnswerCase{-6,
                   "Your account is temporarily unavailable.\nPlease use Q&A board in the "
                   "website\n for more information."},
        AnswerCase{-7, Failed(-7)}, AnswerCase{-8, Failed(-8)}, AnswerCase{-9, Failed(-9)},
        AnswerCase{-10, "\nLogin failed. Your ID is already on line."},
        AnswerCase{-11, Failed(-11)}, AnswerCase{-12, kNoResponse}, AnswerCase{-13, Failed(-13)}),
    [](const testing::TestParamInfo<AnswerCase>& info) {
        // A test name may not hold a minus sign, so -10 becomes "Minus10" while 5 stays "5".
        const int code = info.param.code;
        return code < 0 ? "Minus" + std::to_string(-code) : std::to_string(code);
    });

// Kept outside the fixture because the clock override takes a plain function, which cannot reach a
// fixture's members.
std::uint32_t fakeNow = 0;

// The clock stands still but inside a message box, where it moves a millisecond whenever it is
// read, so that the box is closed.
std::uint32_t FakeClock() {
    if (plat::Dialog::findOpen(CMessageBoxPopUp::IDD_MESSAGEBOX_POPUP) != nullptr) ++fakeNow;
    return fakeNow;
}

class LoginTimeOut : public login_test::LoginFixture {
protected:
    void SetUp() override {
        // Set before the base fixture starts, so that its set-up already reads 100000 and not what
        // the test before left behind.
        fakeNow = 100000;
        LoginFixture::SetUp();
    }
    plat::ScopedClockOverride clock{FakeClock};
    dialog_test::Steps steps;
};

// With the request sent at 100000, the clock at 119999 is 19999 ms later and must show nothing; at
// 120000 the full 20000 ms have passed and the box appears.
TEST_F(LoginTimeOut, ComesTwentySecondsAfterTheRequestAndANewTryFollows) {
    steps.chain({[&] { TypeAndEnter("alice", "secret"); },
                 [&] {
                     EXPECT_TRUE(popUp->IsLoginSent());
                     fakeNow = 119999;
                 },
                 [&] {
                     EXPECT_TRUE(boxes.texts.empty());
                     fakeNow = 120000;
                 }});
    // Runs when the time-out's box comes up. By the queued step the request no longer counts as
    // pending, so Enter sends the untouched fields again and answer 1 ends the pop-up with IDOK.
    boxes.onBox = [&] {
        steps.run([&] {
            EXPECT_FALSE(popUp->IsLoginSent());
            dialog_test::pressKey(plat::VK_RETURN);
            ServerSends(LoginAnswer(1, 3));
        });
    };
    EXPECT_EQ(popUp->doModal(), plat::IDOK);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kNoResponse});
    // Nothing was typed anew between the tries, so the server must hold the same packet two times
    // in a row.
    const Bytes request = FramePacket(PID_C2S_REQUEST_LOGIN, LoginBody("alice", "secret", "ENU"));
    Bytes twice = request;
    twice.insert(twice.end(), request.begin(), request.end());
    EXPECT_EQ(ServerReceives(), twice);
}

TEST_F(LoginTimeOut, AnAnswerOrTimeOutAfterThePopUpHasEndedReachesNothing) {
    steps.chain({[&] { TypeAndEnter("alice", "secret"); },
                 [&] {
                     EXPECT_TRUE(popUp->IsLoginSent());
                     dialog_test::pressKey(plat::VK_ESCAPE);
                 }});
    EXPECT_EQ(popUp->doModal(), plat::IDCANCEL);
    // The object is destroyed before the late answers arrive. The core must have dropped its
    // pointer by then, or those answers would be passed to a dead pop-up.
    popUp.reset();
    EXPECT_EQ(core.GetLoginPopUp(), nullptr);
    EXPECT_NE(plat::shownSystemCursor(), plat::SystemCursor::Wait);

    // One refusal and one success, since either could wrongly open a box or touch the pop-up that
    // is gone.
    ServerSends(LoginAnswer(-1, 0));
    ServerSends(LoginAnswer(1, 3));
    PumpOutside(100);
    // Moves the clock to 130000, well past the 20 seconds counted from the request, so a timer
    // left running would fire during the next pumping.
    fakeNow += 30000;
    PumpOutside(50);
    EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
