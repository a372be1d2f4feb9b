// The patcher run in process against the local patch server, with the free space of its start
// folder's file system chosen by the test: the list check's space rule end to end.
#include "installer/patcher_dlg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "http_test_server.h"
#include "installer/installer_app.h"
#include "patch_server_tree.h"
#include "platform/message_box.h"
#include "temp_folder.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// The two versions differ, which is what makes the patcher go on from the version file to the
// list.
constexpr const char* kInstalledVersion = "20261201100000";
constexpr const char* kServerVersion = "20261218112200";
// The one stale file: its installed and its downloaded size.
constexpr std::uint64_t kTotal = 5 + 5;

// One answer of the free space query and the dialog result that must follow from it.
struct SpaceCase {
    std::optional<std::uint64_t> free;  // nothing: the query fails
    int result;
    bool outOfSpace;
};

class PatcherDlgTest : public dialog_test::DialogTest,
                       public testing::WithParamInterface<SpaceCase> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WriteTestFile(m_folder.path() / "source" / "a.txt", "12345");
        // The tree is written where the server looks for version.txt, so the patcher's requests
        // find it.
        ASSERT_TRUE(WritePatchServerTree(m_folder.path() / "source",
                                         m_server.patchFile("version.txt").parent_path(),
                                         {kServerVersion}));
        // The patcher takes its server, installed version and target folder from these settings;
        // the port is the one the test server reports.
        ASSERT_TRUE(m_settings.setString("PatchServerHost", "127.0.0.1"));
        ASSERT_TRUE(
            m_settings.setDword("PatchServerPort", static_cast<std::uint32_t>(m_server.port())));
        ASSERT_TRUE(m_settings.setString("Ver", kInstalledVersion));
        ASSERT_TRUE(m_settings.setString("PatchPath", m_install.string()));
        // Boxes are recorded as text and caption joined by '|' and answered with OK at once, so
        // the dialog does not wait for a user.
        plat::setMessageBoxHandler([this](const plat::MessageBoxRequest& request) {
            m_boxes.push_back(std::string(request.cp949Text) + "|" +
                              std::string(request.cp949Caption));
            return plat::IDOK;
        });
        // The start folder is the current folder when the patcher opens.
        fs::create_directories(m_start);
        // Remembered before the change so that TearDown can go back to it.
        m_before = fs::current_path();
        fs::current_path(m_start);
    }
    void TearDown() override {
        // The process must leave the start folder before m_folder removes it, or later tests would
        // run in a folder that is gone.
        fs::current_path(m_before);
        // The handler holds this fixture's address and must not outlive it.
        plat::setMessageBoxHandler(nullptr);
        DialogTest::TearDown();
    }

    TempFolder m_folder;
    // Takes its path from m_folder, so it is declared after it and destroyed before it.
    HttpTestServer m_server{m_folder.path()};
    plat::Settings m_settings{m_folder.path() / "settings.ini"};
    fs::path m_start = m_folder.path() / "start";
    fs::path m_install = m_folder.path() / "install";
    fs::path m_before;
    std::vector<std::string> m_boxes;
};

TEST_P(PatcherDlgTest, InstallsOnlyWithMoreFreeBytesThanTheInstallNeeds) {
    const SpaceCase& c = GetParam();
    std::vector<fs::path> asked;
    CPatcherDlg patcher(m_settings);
    patcher.SetFreeSpaceQuery([&](const fs::path& folder, std::uint64_t& free) {
        asked.push_back(folder);
        // A failing query leaves the output alone, as a real one might, so the patcher has to go
        // by the returned false.
        if (c.free) free = *c.free;
        return c.free.has_value();
    });
    EXPECT_EQ(patcher.doModal(), c.result);

    // The space is asked for exactly once, and for the start folder rather than the install
    // folder.
    EXPECT_EQ(asked, std::vector<fs::path>{m_start});
    const std::string box = "Out of disk space for install.|" + InstallerAppName();
    EXPECT_EQ(m_boxes, c.outOfSpace ? std::vector<std::string>{box} : std::vector<std::string>{});
    // Without the space nothing but the version file and the list was fetched.
    EXPECT_EQ(m_server.requests().size(), c.outOfSpace ? 2u : 3u);
    EXPECT_EQ(fs::exists(m_install / "a.txt"), !c.outOfSpace);
    // The stored version moves on only with a finished install; a refused one keeps the old
    // version, so the update is still due.
    EXPECT_EQ(m_settings.getString("Ver", ""), c.outOfSpace ? kInstalledVersion : kServerVersion);
    EXPECT_TRUE(fs::is_empty(m_start)) << "the downloads are gone with the patcher";
    EXPECT_EQ(fs::current_path(), m_start) << "nothing changed the current folder";
}

// The need is 5 + 5 = 10 bytes: with 10 or 9 free, or an unknown amount, the install is refused,
// and 11 is the smallest amount that passes.
INSTANTIATE_TEST_SUITE_P(FreeSpace, PatcherDlgTest,
                         testing::Values(SpaceCase{kTotal, plat::IDCANCEL, true},
                                         SpaceCase{kTotal - 1, plat::IDCANCEL, true},
                                         SpaceCase{std::nullopt, plat::IDCANCEL, true},
                                         SpaceCase{kTotal + 1, plat::IDOK, false}));

}  // namespace
