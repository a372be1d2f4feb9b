/*
 * Checks what a message box answers when nobody can click it. With no handler set the text goes to
 * standard error and the answer is the cautious one, OK or No; a handler takes the place of that
 * output, and may give the answer itself.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::MessageBoxButtons;

// The handler is global and the test lambdas refer to locals, so it has to be cleared when the
// test ends.
struct HandlerReset {
    ~HandlerReset() { plat::setMessageBoxHandler(nullptr); }
};

TEST(MessageBox, WithoutADisplayTheTextGoesToStandardErrorAndNothingIsAgreedTo) {
    struct Case {
        MessageBoxButtons buttons;
        int answer;
    };
    for (const Case& c :
         {Case{MessageBoxButtons::Ok, plat::IDOK}, Case{MessageBoxButtons::YesNo, plat::IDNO}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(plat::showMessageBox("first line\nsecond line", "Caption", c.buttons), c.answer);
        // The caption is not printed, and a line end is added.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "first line\nsecond line\n");
    }
}

TEST(MessageBox, AHandlerSeesTextCaptionAndButtonsAndGivesTheAnswer) {
    HandlerReset reset;
    std::vector<std::string> asked;
    plat::setMessageBoxHandler([&](const plat::MessageBoxRequest& request) {
        asked.push_back(std::string(request.cp949Caption) + ": " + std::string(request.cp949Text));
        return request.buttons == MessageBoxButtons::YesNo ? plat::IDYES : plat::IDOK;
    });
    EXPECT_EQ(plat::showMessageBox("Delete it?", "Replayer", MessageBoxButtons::YesNo),
              plat::IDYES);
    // Left out, the caption is "Corvantile" and the button is OK.
    EXPECT_EQ(plat::showMessageBox("Done."), plat::IDOK);
    EXPECT_EQ(asked, (std::vector<std::string>{"Replayer: Delete it?", "Corvantile: Done."}));
}

TEST(MessageBox, ARecorderOfTextsAnswersAsWithoutADisplay) {
    HandlerReset reset;
    std::vector<std::string> shown;
    // A handler that returns nothing only records, so the default answers apply.
    plat::setMessageBoxHandler([&](std::string_view text) { shown.emplace_back(text); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat::showMessageBox("Sure?", "Corvantile", MessageBoxButtons::YesNo), plat::IDNO);
    EXPECT_EQ(plat::showMessageBox("Noted."), plat::IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(shown, (std::vector<std::string>{"Sure?", "Noted."}));
}

}  // namespace
