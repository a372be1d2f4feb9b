// The install folder dialog: what Setup accepts and creates, what keeps it open, the edit
// box's limit, the browser and the buttons' cursor.
#include "installer/install_folder_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/cursor.h"
#include "platform/encoding.h"
#include "platform/message_box.h"
#include "temp_folder.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using dialog_test::Steps;
using K = plat::InputEvent::Kind;

// This point lies on the browse button: the last test presses and releases here and expects
// exactly one call of its browse function. If the button moves in the dialog, this point has to
// move with it.
constexpr plat::Point kOnBrowse{300, 60};

// Gives each test a temporary current folder and a message box handler that records the text and
// answers at once. Both are process-wide state, so TearDown puts them back for the tests that
// follow.
class InstallFolderDlgTest : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_before = fs::current_path();
        // Typed relative paths are taken from the current folder.
        fs::current_path(m_folder.path());
        // The text is copied into a string the fixture owns, because the request belongs to the
        // call. The handler captures this fixture, so TearDown has to remove it before the fixture
        // is destroyed.
        plat::setMessageBoxHandler([this](const plat::MessageBoxRequest& request) {
            m_boxes.emplace_back(request.cp949Text);
            return plat::IDOK;
        });
    }
    void TearDown() override {
        plat::setMessageBoxHandler(nullptr);
        fs::current_path(m_before);
        DialogTest::TearDown();
    }

    // Runs the dialog with the steps run one after the other inside its loop; the result.
    int Run(CInstallFolderDlg& dialog, std::vector<std::function<void()>> steps) {
        // The steps are queued first because doModal returns only once the dialog has closed. For
        // the same reason one of the steps must close it, or this call would not come back.
        m_steps.chain(std::move(steps));
        return dialog.doModal();
    }
    static void Type(CInstallFolderDlg& dialog, const std::string& utf8) {
        dialog.edit(CInstallFolderDlg::IDC_PATH)->setText(plat::utf8ToCp949(utf8));
    }
    // Sends the notification a pressed button gives its dialog, so no mouse position is involved.
    // The message is handled before sendMessage returns, so the next line can already check the
    // effect.
    static void Click(CInstallFolderDlg& dialog, int controlId) {
        plat::sendMessage(dialog.handle(), plat::WM_COMMAND,
                          plat::makeCommandWParam(controlId, plat::BN_CLICKED), 0);
    }
    // Setup, then a check that the dialog is still open, then its close button.
    std::vector<std::function<void()>> SetupThatStays(CInstallFolderDlg& dialog,
                                                      const std::string& typed) {
        // The typed text is captured by value because the steps run after this function has
        // returned. The dialog is captured by reference and has to live until Run is done.
        return {[&dialog, typed] {
                    Type(dialog, typed);
                    Click(dialog, CInstallFolderDlg::IDC_SETUP);
                },
                [&dialog] {
                    // EXPECT is used instead of ASSERT because the cancel click below must still
                    // run after a failed check to end the loop.
                    EXPECT_TRUE(dialog.isOpen());
                    Click(dialog, plat::IDCANCEL);
                }};
    }

    TempFolder m_folder;
    fs::path m_before;
    Steps m_steps;
    std::vector<std::string> m_boxes;
};

TEST_F(InstallFolderDlgTest, ShowsTheInitialPathAndAnEmptyPathStaysOpen) {
    CInstallFolderDlg dialog(nullptr, "/opt/Quorvelle/Corvantile");
    std::string shown;
    auto steps = SetupThatStays(dialog, "");
    // This step goes in front because the first step of SetupThatStays overwrites the initial text
    // with an empty one.
    steps.insert(steps.begin(), [&] { shown = dialog.GetPathText(); });
    EXPECT_EQ(Run(dialog, steps), plat::IDCANCEL);
    EXPECT_EQ(shown, "/opt/Quorvelle/Corvantile");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(InstallFolderDlgTest, AnExistingFolderIsTakenUntouched) {
    const fs::path existing = m_folder.path() / "Games" / "Corvantile";
    WriteTestFile(existing / "kept.txt", "kept");
    const std::time_t written = LocalTime(2025, 1, 2, 3, 4, 5);
    // The time is set after the file is written, since creating an entry changes the folder's own
    // modification time. The comparison at the end would therefore also notice an entry Setup had
    // added or removed.
    SetModifiedTime(existing, written);

    // The path goes in with a trailing slash and is expected back from GetInstallPath without it.
    CInstallFolderDlg dialog(nullptr, existing.string() + "/");
    EXPECT_EQ(Run(dialog, {[&] { Click(dialog, CInstallFolderDlg::IDC_SETUP); }}), plat::IDOK);
    EXPECT_EQ(dialog.GetInstallPath(), existing.string());
    EXPECT_EQ(ReadTestFile(existing / "kept.txt"), "kept");
    EXPECT_EQ(ModifiedTime(existing), written);
}

TEST_F(InstallFolderDlgTest, ATypedRelativePathIsCreatedWithItsParentsAsAnAbsoluteFolder) {
    CInstallFolderDlg dialog(nullptr, "");
    EXPECT_EQ(Run(dialog, {[&] {
                      // Taken from the temporary current folder, this reduces to a/b/c, because
                      // leaving b and entering it again cancels out. None of the three folders
                      // exists yet.
                      Type(dialog, "a/b/../b/c");
                      Click(dialog, CInstallFolderDlg::IDC_SETUP);
                  }}),
              plat::IDOK);
    EXPECT_TRUE(fs::is_directory(m_folder.path() / "a/b/c"));
    EXPECT_EQ(dialog.GetInstallPath(), (m_folder.path() / "a/b/c").string());
}

TEST_F(InstallFolderDlgTest, EnterSetsUpTheFolderAsTheButtonDoes) {
    CInstallFolderDlg dialog(nullptr, "by/enter");
    EXPECT_EQ(Run(dialog, {[] { dialog_test::pressKey(plat::VK_RETURN); }}), plat::IDOK);
    EXPECT_TRUE(fs::is_directory(m_folder.path() / "by/enter"));
}

TEST_F(InstallFolderDlgTest, TheDefaultWhoseParentsAreMissingIsCreated) {
    const fs::path data = m_folder.path() / "data home";
    // With nothing stored in the settings, the default is built from this variable plus
    // Quorvelle/Corvantile. It is removed right after the call so that it does not leak into later
    // tests.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    plat::Settings settings(m_folder.path() / "settings.ini");
    const std::string fallback = DefaultInstallPath(settings);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(fallback, (data / "Quorvelle/Corvantile").string());
    // A stored value wins over the built default and comes back unchanged. The fallback string was
    // taken earlier and still names the folder below the data home, which the dialog then has to
    // create with its parents.
    ASSERT_TRUE(settings.setString("DefaultInstallPath", "/srv/games/Corvantile"));
    EXPECT_EQ(DefaultInstallPath(settings), "/srv/games/Corvantile");

    CInstallFolderDlg dialog(nullptr, fallback);
    EXPECT_EQ(Run(dialog, {[&] { Click(dialog, CInstallFolderDlg::IDC_SETUP); }}), plat::IDOK);
    EXPECT_TRUE(fs::is_directory(data / "Quorvelle/Corvantile"));
}

TEST_F(InstallFolderDlgTest, APathThatCannotBeAFolderStaysOpenWithTheSystemsReason) {
    WriteTestFile(m_folder.path() / "file", "a file");
    // The cases are a file by its relative name, the same file by its absolute path, and a path
    // that would need the file as a parent folder.
    const std::string cases[] = {"file", (m_folder.path() / "file").string(), "file/sub"};
    for (const std::string& typed : cases) {
        m_boxes.clear();
        CInstallFolderDlg dialog(nullptr, "");
        EXPECT_EQ(Run(dialog, SetupThatStays(dialog, typed)), plat::IDCANCEL) << typed;
        ASSERT_EQ(m_boxes.size(), 1u) << typed;
        EXPECT_FALSE(m_boxes[0].empty());
    }
    // The boxes are cleared at the start of each round, so this looks at the last case, file/sub,
    // where a parent is not a folder.
    EXPECT_EQ(m_boxes[0], std::make_error_code(std::errc::not_a_directory).message());
    EXPECT_EQ(ReadTestFile(m_folder.path() / "file"), "a file");
}

TEST_F(InstallFolderDlgTest, TheEditBoxKeeps256Bytes) {
    const std::string typed(300, 'x');
    // The limit also applies to the text given to the constructor: of these 300 bytes the first
    // 256 stay.
    CInstallFolderDlg dialog(nullptr, typed);
    std::string shown;
    Run(dialog, {[&] {
            shown = dialog.GetPathText();
            Click(dialog, plat::IDCANCEL);
        }});
    EXPECT_EQ(shown, std::string(256, 'x'));
}

TEST_F(InstallFolderDlgTest, TheBrowsersFolderReplacesTheTextACancelledOneKeepsIt) {
    // No value stands for a cancelled browser. An empty path is treated the same way, so the text
    // changes only at the third answer.
    std::vector<std::optional<fs::path>> answers = {std::nullopt, fs::path(""),
                                                    fs::path("/home/me/Spiele/Corvantile")};
    std::vector<std::string> shown;
    CInstallFolderDlg dialog(nullptr, "/typed", [&] {
        // Each browse click uses up one answer, so the steps must not click more often than there
        // are answers; front() needs a vector that is not empty.
        auto answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    std::vector<std::function<void()>> steps;
    for (int i = 0; i < 3; ++i) {
        steps.push_back([&] {
            Click(dialog, CInstallFolderDlg::IDC_BROWSE);
            shown.push_back(dialog.GetPathText());
        });
    }
    steps.push_back([&] { Click(dialog, plat::IDCANCEL); });
    EXPECT_EQ(Run(dialog, steps), plat::IDCANCEL);
    EXPECT_EQ(shown, (std::vector<std::string>{"/typed", "/typed", "/home/me/Spiele/Corvantile"}));
}

TEST_F(InstallFolderDlgTest, ItsButtonsLeaveTheCursorAloneAndClick) {
    int browsed = 0;
    CInstallFolderDlg dialog(nullptr, "/typed", [&] {
        ++browsed;
        return std::nullopt;
    });
    // Starts as something other than the expected Wait, so the check fails if the step that reads
    // the cursor did not run.
    plat::SystemCursor over = plat::SystemCursor::Arrow;
    Run(dialog, {[&] {
                     plat::setSystemCursor(plat::SystemCursor::Wait);
                     dialog_test::mouse(K::MouseMove, dialog.handle(), kOnBrowse);
                 },
                 [&] {
                     over = plat::shownSystemCursor();
                     dialog_test::mouse(K::ButtonDown, dialog.handle(), kOnBrowse);
                     dialog_test::mouse(K::ButtonUp, dialog.handle(), kOnBrowse);
                 },
                 [&] { Click(dialog, plat::IDCANCEL); }});
    EXPECT_EQ(over, plat::SystemCursor::Wait);
    EXPECT_EQ(browsed, 1);
}

}  // namespace
