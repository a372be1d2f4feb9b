// The test driver, round trip in one process: the dialog reports itself, the test types,
// dumps, clicks and reads the close.
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "dialog_fixture.h"
#include "platform/edit_control.h"
#include "platform/message_box.h"

namespace {

using dialog_test::DialogTest;
using dialog_test::TestDialog;

// Upper bound for each wait on the driver. WaitFor and Command return an optional, so a reply that
// never comes shows up as a failed comparison in the test body.
constexpr int kWaitMs = 5000;

// The dialogs run on the test's main thread while a second thread plays the outside tester through
// the driver. What that thread writes is read only after join().
class DriverRoundTrip : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(driver.Listening());
        // Set after the driver is known to listen and before a test body opens its dialog, so the
        // path handed over already has someone behind it.
        setenv("CORVANTILE_TEST_DRIVER", driver.Path().c_str(), 1);
    }
    void TearDown() override {
        // The variable belongs to the whole process; left set, it would point later tests at a
        // driver that is gone.
        unsetenv("CORVANTILE_TEST_DRIVER");
        DialogTest::TearDown();
    }
    DialogDriver driver;
};

TEST_F(DriverRoundTrip, ReportsDialogsAndBoxesAndRunsCommandsInsideTheLoop) {
    TestDialog dialog(129);
    dialog.setTitle("Corvantile");
    plat::EditControl edit;
    plat::PushButton ok;
    dialog.init = [&] {
        dialog.addEdit(edit, 1021, plat::Rect{10, 10, 100, 24});
        ok.create(dialog, plat::IDOK, plat::Rect{10, 40, 60, 60});
        return true;
    };
    const std::string bmp = driver.Path() + ".bmp";
    std::vector<std::optional<std::string>> answers;
    std::optional<std::string> opened, closed, box;
    // doModal() blocks the main thread, so the commands have to come from another one. It waits
    // for the open report first, because the dialog has to exist before it can be addressed.
    std::thread test([&] {
        opened = driver.WaitFor("open 129", kWaitMs);
        for (const char* command :
             {"text 129 1021 member01", "text 129 77 x", "dump 129 ", "bogus"}) {
            std::string line = command;
            // The dump command ends in a space and takes the file path as its last argument; the
            // other lines go out as they stand.
            if (line.starts_with("dump")) line += bmp;
            answers.push_back(driver.Command(line, kWaitMs));
        }
        // Button 1 is IDOK, so this click ends the dialog. It comes last because the earlier
        // commands need the dialog open.
        answers.push_back(driver.Command("click 129 1", kWaitMs));
        closed = driver.WaitFor("close 129", kWaitMs);
        box = driver.WaitFor("box", kWaitMs);
    });
    EXPECT_EQ(dialog.doModal(), plat::IDOK);
    // An empty handler takes the box, so showing it does not wait for a user.
    plat::setMessageBoxHandler([](std::string_view) {});
    plat::showMessageBox("Two\nlines");
    plat::setMessageBoxHandler({});
    // Closed, box and the answers are written by the thread; joining first makes them complete and
    // free of races.
    test.join();

    EXPECT_EQ(opened, "open 129 modal Corvantile");
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0], "ok");
    EXPECT_EQ(answers[1], "error no edit control 77");
    EXPECT_EQ(answers[2], "ok");
    EXPECT_EQ(answers[3], "error bad template id");
    EXPECT_EQ(answers[4], "ok");
    EXPECT_EQ(closed, "close 129 1");
    // The line break arrives as a backslash and an n, which keeps the report on one line.
    EXPECT_EQ(box, "box Two\\nlines");
    EXPECT_EQ(edit.text(), "member01");
    std::ifstream file(bmp, std::ios::binary);
    std::string header(54, '\0');
    // 54 bytes are the two BMP headers, 14 for the file and 40 for the picture. The width starts
    // at byte 18, low byte first, so 120 fits in the byte checked.
    ASSERT_TRUE(file.read(header.data(), 54));
    EXPECT_EQ(header.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(header[18]), 120u);  // the dialog's width
}

TEST_F(DriverRoundTrip, KeysGoToTheDialogsFocus) {
    TestDialog dialog(483);
    std::optional<std::string> answer;
    std::thread test([&] {
        driver.WaitFor("open 483", kWaitMs);
        // 0x1B is the Escape key, hence the IDCANCEL from doModal().
        answer = driver.Command("key 483 0x1B", kWaitMs);
    });
    EXPECT_EQ(dialog.doModal(), plat::IDCANCEL);
    test.join();
    EXPECT_EQ(answer, "ok");
}

TEST_F(DriverRoundTrip, TheTestAnswersTheNextBoxShownWithoutADisplay) {
    TestDialog dialog(133);
    std::vector<std::optional<std::string>> answers;
    std::thread test([&] {
        driver.WaitFor("open 133", kWaitMs);
        // Two answers are refused, one an unknown number and one no number at all; 6 is IDYES and
        // is kept for a later box. Escape then closes the dialog so that the main thread can go
        // on.
        for (const char* command : {"answer 99", "answer x", "answer 6", "key 133 0x1B"}) {
            answers.push_back(driver.Command(command, kWaitMs));
        }
    });
    EXPECT_EQ(dialog.doModal(), plat::IDCANCEL);
    test.join();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"error bad answer",
                                                                "error bad answer", "ok", "ok"}));
    // With no display the box texts go to stderr, where the last check finds both questions in
    // order.
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat::showMessageBox("Really?", "Corvantile", plat::MessageBoxButtons::YesNo),
              plat::IDYES);
    // Taken once: the next question has the answer of a box nobody can answer.
    EXPECT_EQ(plat::showMessageBox("Again?", "Corvantile", plat::MessageBoxButtons::YesNo),
              plat::IDNO);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Really?\nAgain?\n");
}

}  // namespace
