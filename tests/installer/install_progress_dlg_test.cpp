// The install progress dialog run in process against the local patch server: a patch, a
// full install, a failed download, and the abort question.
#include "installer/install_progress_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "http_test_server.h"
#include "installer/installer_art.h"
#include "installer/installer_messages.h"
#include "platform/message_box.h"
#include "temp_folder.h"
#include "test_files.h"
#include "zip_writer.h"

namespace {

namespace fs = std::filesystem;

// Names the version's folder on the patch server, and also the folder below the start folder where
// the full install test looks for the unpacked tree.
constexpr const char* kVersion = "20261218103000";

struct Box {
    std::string text;
    std::string caption;
    plat::MessageBoxButtons buttons;
};

// Runs an action inside the dialog's loop as soon as a condition holds.
class WhenReady : public plat::MessageTarget {
public:
    // The posted message waits in the queue until a loop takes it, so this can be called before
    // doModal and still act inside the dialog's loop. Both functions are kept until then, so
    // whatever they capture has to outlive that loop.
    void Run(std::function<bool()> condition, std::function<void()> action) {
        m_condition = std::move(condition);
        m_action = std::move(action);
        plat::postMessage(handle(), plat::WM_APP, 0, 0);
    }
    plat::LResult windowProc(std::uint32_t message, plat::WParam, plat::LParam) override {
        if (message != plat::WM_APP || !m_action) return 0;
        if (!m_condition()) {
            // Posting again, instead of waiting here, returns control to the loop between two
            // checks. The dialog goes on handling its own messages while the condition is still
            // false.
            plat::postMessage(handle(), plat::WM_APP, 0, 0);
            return 0;
        }
        // The action is taken out and the member cleared before the call, because the action may
        // run code that dispatches messages again. A second WM_APP then finds no action and
        // returns, so the action runs once. A moved-from std::function has no specified content,
        // hence the explicit nullptr.
        auto action = std::move(m_action);
        m_action = nullptr;
        action();
        return 0;
    }

private:
    std::function<bool()> m_condition;
    std::function<void()> m_action;
};

// Sets up a patch server, a start folder and an install folder below one temporary folder. A test
// serves files, builds the list that describes them, runs the dialog, and then compares the
// result, the requests and the installed files.
class InstallProgressDlgTest : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        fs::create_directories(m_start);
        fs::create_directories(m_install);
        plat::setMessageBoxHandler([this](const plat::MessageBoxRequest& request) {
            m_boxes.push_back({std::string(request.cp949Text), std::string(request.cp949Caption),
                               request.buttons});
            // The answer is read when the box appears, so a test can choose it at any time before.
            // The default IDOK does not count as a yes to the abort question.
            return m_answer;
        });
    }
    void TearDown() override {
        plat::setMessageBoxHandler(nullptr);
        DialogTest::TearDown();
    }

    // A file the server serves below its version's folder.
    void Serve(const std::string& path, const std::string& bytes) {
        WriteTestFile(m_server.patchFile(std::string(kVersion) + "/" + path), bytes);
    }
    // A zipped entry's archive, holding a folder named like the file with the file inside;
    // its size as the list gives it.
    std::string ServeZip(const std::string& path, const std::string& name,
                         const std::string& bytes) {
        const fs::path archive = m_server.patchFile(std::string(kVersion) + "/" + path);
        // For pack.dat the archive holds pack.dat/pack.dat, so the file has to be taken out of a
        // folder that bears its own name.
        EXPECT_TRUE(WriteZip(archive, {{name + "/" + name, bytes}}));
        return std::to_string(fs::file_size(archive));
    }
    CPatchList List(const std::string& text) {
        CPatchList list;
        EXPECT_TRUE(ReadPatchList(text, m_install, list));
        return list;
    }
    // The dialog is made on the heap so that a test can destroy it early and then pump the queue
    // while the fixture still lives.
    std::unique_ptr<CInstallProgressDlg> Dialog(int mode, CPatchList list) {
        PatchServer server{"http", "127.0.0.1", m_server.port()};
        return std::make_unique<CInstallProgressDlg>(nullptr, mode, std::move(list), kVersion,
                                                     server, m_install, m_start);
    }
    std::vector<std::string> Requested() const {
        std::vector<std::string> paths;
        for (const auto& request : m_server.requests()) paths.push_back(request.requestLine);
        return paths;
    }
    // Builds the complete request line, so a comparison also fails on a wrong method, prefix or
    // protocol version.
    static std::string Get(const std::string& path) {
        return "GET /Holdem/Patch/" + std::string(kVersion) + "/" + path + " HTTP/1.1";
    }

    // The order matters: the server and both paths are initialised from m_folder, which therefore
    // has to come first. Destruction runs backwards, so the server goes before the folder it
    // serves from.
    TempFolder m_folder;
    HttpTestServer m_server{m_folder.path()};
    fs::path m_start = m_folder.path() / "start";
    fs::path m_install = m_folder.path() / "install";
    std::vector<Box> m_boxes;
    int m_answer = plat::IDOK;
};

TEST_F(InstallProgressDlgTest, APatchPlacesEveryStaleFileWithItsTimeAndLeavesTheRest) {
    // Installed now: an old Client.exe, a current readme and an old packed file.
    WriteTestFile(m_install / "Client.exe", "old client");
    WriteTestFile(m_install / "readme.txt", "readme");
    // Size and time agree with the list line below: "readme" has 6 bytes and the time is
    // 2026-07-01-09-00. The file counts as current and must not be requested.
    SetModifiedTime(m_install / "readme.txt", LocalTime(2026, 7, 1, 9, 0, 0));
    WriteTestFile(m_install / "data/pack.dat", "old pack");

    Serve("Client.exe", "new client");
    // A zipped file is served under its name with the last character replaced by .zip: pack.dat
    // becomes pack.da.zip and more.bin becomes more.bi.zip. The list gives the unpacked size, here
    // 16, and the archive's size as the last field. One entry is flagged Z and the other z, and
    // both are unpacked.
    const std::string packSize = ServeZip("data/pack.da.zip", "pack.dat", "new packed bytes");
    const std::string moreSize = ServeZip("data/more.bi.zip", "more.bin", "more");
    Serve("data/images/new.bmp", "picture");
    // Two zipped entries one after the other, each placed after its own unpacking.
    const CPatchList list = List(
        "/\n"
        "Client.exe,10,2026-07-15-10-30,n,,e\n"
        "readme.txt,6,2026-07-01-09-00\n"
        "/data/\n"
        "pack.dat,16,2026-07-15-10-31,Z," +
        packSize + "\n" + "more.bin,4,2026-07-15-10-33,z," + moreSize + "\n" +
        "/data/images/\n"
        "new.bmp,7,2026-07-15-10-32\n");
    const fs::path before = fs::current_path();

    auto dialog = Dialog(CInstallProgressDlg::MODE_PATCH, list);
    EXPECT_EQ(dialog->doModal(), CInstallProgressDlg::RESULT_DONE);
    EXPECT_EQ(dialog->GetResult(), CInstallProgressDlg::RESULT_DONE);

    // The requests follow the order of the list, and readme.txt is absent because it was current.
    EXPECT_EQ(Requested(),
              (std::vector<std::string>{Get("Client.exe"), Get("data/pack.da.zip"),
                                        Get("data/more.bi.zip"), Get("data/images/new.bmp")}));
    EXPECT_EQ(ReadTestFile(m_install / "Client.exe"), "new client");
    EXPECT_EQ(ReadTestFile(m_install / "data/pack.dat"), "new packed bytes");
    EXPECT_EQ(ReadTestFile(m_install / "data/more.bin"), "more");
    EXPECT_EQ(ReadTestFile(m_install / "data/images/new.bmp"), "picture");
    // The placed files must carry the list's times. Otherwise the next run would take them for
    // stale and fetch them again.
    EXPECT_TRUE(IsFileUpToDate(m_install / "Client.exe", 10, "2026-07-15-10-30"));
    EXPECT_TRUE(IsFileUpToDate(m_install / "data/pack.dat", 16, "2026-07-15-10-31"));
    EXPECT_TRUE(IsFileUpToDate(m_install / "data/more.bin", 4, "2026-07-15-10-33"));
    EXPECT_TRUE(IsFileUpToDate(m_install / "data/images/new.bmp", 7, "2026-07-15-10-32"));
    EXPECT_EQ(ModifiedTime(m_install / "readme.txt"), LocalTime(2026, 7, 1, 9, 0, 0));
    EXPECT_EQ(dialog->GetProgressBar().pos(), 100);
    // The value is in blue-green-red order: blue 0xB4, green 0x51, red 0x14. The drawing test
    // converts it before comparing it with pixels.
    EXPECT_EQ(dialog->GetProgressBar().barColor(), 0xB45114u);
    EXPECT_EQ(dialog->GetUnzipText(), "Uncompress...");
    EXPECT_TRUE(m_boxes.empty());
    // Nothing changed the current folder.
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(InstallProgressDlgTest, EntriesBeforeAnyFolderLineArePlacedFromWhereTheyWereSaved) {
    // An entry before any folder line has no folder of its own, and its file is served beside the
    // version's folder, not inside it. It must still end up at the top of the install folder.
    WriteTestFile(m_server.patchFile("top.txt"), "top");
    auto dialog = Dialog(CInstallProgressDlg::MODE_PATCH, List("top.txt,3,2026-07-15-10-30\n"));
    EXPECT_EQ(dialog->doModal(), CInstallProgressDlg::RESULT_DONE);
    EXPECT_EQ(ReadTestFile(m_install / "top.txt"), "top");
    EXPECT_TRUE(IsFileUpToDate(m_install / "top.txt", 3, "2026-07-15-10-30"));
}

TEST_F(InstallProgressDlgTest, AFullInstallUnpacksThePackageAndMovesItsTreeIn) {
    const fs::path package = m_server.patchFile(std::string(kVersion) + "/Corvantile.ful");
    // The tree to install lies two folders deep, so Corvantile/Corvantile/c_image/a.bmp becomes
    // c_image/a.bmp. The innermost Corvantile is the program file itself. The entry ending in a
    // slash is an empty folder, which has to be created as well.
    ASSERT_TRUE(WriteZip(package, {{"Corvantile/Corvantile/Corvantile", "program"},
                                   {"Corvantile/Corvantile/c_image/a.bmp", "image"},
                                   {"Corvantile/Corvantile/Replay/", ""}}));
    const CPatchList list = List("@ Corvantile.zip," + std::to_string(fs::file_size(package)) +
                                 ",2026-07-15-10-30,f\n");
    // The folder that is to hold the install does not exist yet.
    fs::remove(m_install);

    auto dialog = Dialog(CInstallProgressDlg::MODE_FULL_INSTALL, list);
    EXPECT_EQ(dialog->doModal(), CInstallProgressDlg::RESULT_DONE);
    // The list names Corvantile.zip, but the package is requested with the extension .ful.
    EXPECT_EQ(Requested(), (std::vector<std::string>{Get("Corvantile.ful")}));
    EXPECT_EQ(ReadTestFile(m_install / "Corvantile"), "program");
    EXPECT_EQ(ReadTestFile(m_install / "c_image/a.bmp"), "image");
    EXPECT_TRUE(fs::is_directory(m_install / "Replay"));
    // The unpacked tree is gone from the start folder, which shows that its content was moved and
    // not just copied.
    EXPECT_FALSE(fs::exists(m_start / kVersion / "Corvantile" / "Corvantile"));
    EXPECT_EQ(dialog->GetUnzipText(), "Install....");
}

TEST_F(InstallProgressDlgTest, DrawsItsPictureWithTheBarAndTheCancelButtonInTheirPlaces) {
    // A version that is no folder name: nothing is fetched while the picture is looked at.
    PatchServer server{"http", "127.0.0.1", m_server.port()};
    CInstallProgressDlg dialog(nullptr, CInstallProgressDlg::MODE_PATCH, {}, "..", server,
                               m_install, m_start);
    // A modeless dialog returns control at once, so the test can send a progress message and look
    // at the picture while the dialog is open.
    ASSERT_TRUE(dialog.createModeless());
    // The 50 in the low half of the last argument is the percentage that fills half the bar in the
    // checks below.
    plat::sendMessage(dialog.handle(), WM_DOWNLOAD_PROGRESS, 0, (1 << 16) | 50);
    // Brings the picture up to date with the progress just sent, so it has to come before the
    // pixels are read.
    dialog.update();
    const plat::Surface& picture = dialog.picture();
    ASSERT_EQ(picture.width(), 390);
    ASSERT_EQ(picture.height(), 157);
    const plat::Bitmap back = LoadInstallerBitmap(IDB_PROGRESS_BACK);
    const plat::Bitmap cancel = LoadInstallerBitmap(IDB_CANCEL_NORMAL);
    const auto shown = [&](int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(shown(5, 140), back.surface().pixel(5, 140) & 0xFFFFFF);
    // The cancel button is drawn at (365, 6), and (9, 9) is the middle of its 19 by 19 picture.
    EXPECT_EQ(shown(365 + 9, 6 + 9), cancel.surface().pixel(9, 9) & 0xFFFFFF);
    // Half the bar in its colour, the rest dark.
    EXPECT_EQ(shown(30, 75), plat::colorRefToRgb(0xB45114));
    // Between the checked ends 30 and 363 the bar is 334 pixels wide. Half of that is 167 pixels,
    // 30 to 196, so 196 is still coloured and 198 is dark. The point (364, 87) is just past the
    // lower right corner and shows the background again.
    EXPECT_EQ(shown(196, 86), plat::colorRefToRgb(0xB45114));
    EXPECT_EQ(shown(198, 75), 0u);
    EXPECT_EQ(shown(363, 86), 0u);
    EXPECT_EQ(shown(364, 87), back.surface().pixel(364, 87) & 0xFFFFFF);
    dialog.destroy();
    // Handles what is still queued while the dialog object exists, since it is a local of this
    // test.
    dialog_test::pump();
}

TEST_F(InstallProgressDlgTest, AFailedPackageDownloadSaysSoAndFails) {
    // Nothing was served for this package, so the request is made but the download cannot succeed.
    auto dialog = Dialog(CInstallProgressDlg::MODE_FULL_INSTALL,
                         List("@ Corvantile.zip,100,2026-07-15-10-30,f\n"));
    EXPECT_EQ(dialog->doModal(), CInstallProgressDlg::RESULT_FAILED);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "error occurred!!");
    EXPECT_EQ(m_boxes[0].caption, "error");
    EXPECT_TRUE(fs::is_empty(m_install));
}

// One download that must fail before it begins, because of its list or its version. The name
// becomes the suffix of the test's name.
struct UnstartableCase {
    const char* name;
    int mode;
    std::string list;
    std::string version;
};

class UnstartableDownload : public InstallProgressDlgTest,
                            public testing::WithParamInterface<UnstartableCase> {};

TEST_P(UnstartableDownload, IsAFailedDownload) {
    // No worker is made, and the dialog does not wait for one.
    PatchServer server{"http", "127.0.0.1", m_server.port()};
    CInstallProgressDlg dialog(nullptr, GetParam().mode, List(GetParam().list), GetParam().version,
                               server, m_install, m_start);
    EXPECT_EQ(dialog.doModal(), CInstallProgressDlg::RESULT_FAILED);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "error occurred!!");
    // No request reached the server, and the start folder is still empty, so no folder was made
    // for the version either.
    EXPECT_TRUE(Requested().empty());
    EXPECT_TRUE(fs::is_empty(m_start));
}

// The first two cases ask for a full install from a list that is empty or does not begin with a
// package. The other two have a usable list, but the versions ".." and "a/b" are not the name of a
// single folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnstartableDownload,
    testing::Values(UnstartableCase{"NoPackage", CInstallProgressDlg::MODE_FULL_INSTALL, "",
                                    kVersion},
                    UnstartableCase{"NoPackageFirst", CInstallProgressDlg::MODE_FULL_INSTALL,
                                    "/\nClient.exe,3,2026-07-15-10-30\n", kVersion},
                    UnstartableCase{"VersionAbove", CInstallProgressDlg::MODE_FULL_INSTALL,
                                    "@ Corvantile.zip,100,2026-07-15-10-30,f\n", ".."},
                    UnstartableCase{"VersionWithFolders", CInstallProgressDlg::MODE_PATCH,
                                    "/\nClient.exe,3,2026-07-15-10-30\n", "a/b"}),
    [](const testing::TestParamInfo<UnstartableCase>& info) { return info.param.name; });

TEST_F(InstallProgressDlgTest, YesToTheAbortQuestionStopsTheDownloadAndEndsWithTwo) {
    // The server sends this name a byte every 100 ms, so 2000 bytes would take about 200 seconds.
    // The question therefore comes in the middle of the transfer, and the test ends in good time
    // only if the abort really stops it.
    Serve("trickle-100.bin", std::string(2000, 't'));
    m_answer = plat::IDYES;
    auto dialog =
        Dialog(CInstallProgressDlg::MODE_PATCH, List("/\ntrickle-100.bin,2000,2026-07-15-10-30\n"));
    WhenReady ready;
    // Asked once the transfer has begun.
    ready.Run([&] { return !m_server.requests().empty(); },
              [&] {
                  plat::sendMessage(dialog->handle(), plat::WM_COMMAND,
                                    plat::makeCommandWParam(plat::IDCANCEL, plat::BN_CLICKED), 0);
              });
    EXPECT_EQ(dialog->doModal(), CInstallProgressDlg::RESULT_ABORTED);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Really abort installation?");
    EXPECT_EQ(m_boxes[0].caption, "Corvantile");
    EXPECT_EQ(m_boxes[0].buttons, plat::MessageBoxButtons::YesNo);
    EXPECT_TRUE(fs::is_empty(m_install));
    // The worker is gone with the dialog: nothing more arrives for it.
    dialog.reset();
    dialog_test::pump();
}

class AbortQuestionAnswer : public InstallProgressDlgTest,
                            public testing::WithParamInterface<int> {};

TEST_P(AbortQuestionAnswer, AnythingButYesLetsTheInstallFinish) {
    // Six bytes at 20 ms each keep the transfer going for roughly 120 ms. That leaves time to ask
    // the question, and the install can still finish soon after it.
    Serve("trickle-20.bin", "slowly");
    m_answer = GetParam();
    auto dialog =
        Dialog(CInstallProgressDlg::MODE_PATCH, List("/\ntrickle-20.bin,6,2026-07-15-10-30\n"));
    WhenReady ready;
    ready.Run([&] { return !m_server.requests().empty(); },
              [&] {
                  // Enter ends nothing either.
                  dialog_test::pressKey(plat::VK_RETURN);
                  // Closing the window asks the same question as the cancel button, which the
                  // previous test uses.
                  plat::sendMessage(dialog->handle(), plat::WM_CLOSE, 0, 0);
              });
    EXPECT_EQ(dialog->doModal(), CInstallProgressDlg::RESULT_DONE);
    // Exactly one box means that Enter raised no question and that no error followed the refused
    // abort.
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(ReadTestFile(m_install / "trickle-20.bin"), "slowly");
}

// No, and a question closed without an answer.
INSTANTIATE_TEST_SUITE_P(Answers, AbortQuestionAnswer, testing::Values(plat::IDNO, plat::IDCANCEL));

}  // namespace
