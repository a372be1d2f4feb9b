// The patcher on a real X server: a caption-less picture at the top left of the desktop whose
// screenshots differ only in the blinking strip. Skips when Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "http_test_server.h"
#include "installer/installer_art.h"
#include "patch_server_tree.h"
#include "program_runner.h"
#include "temp_folder.h"
#include "test_files.h"
#include "x_server.h"

namespace {

using desktop_test::Field;
using desktop_test::RunTool;

constexpr plat::Rect kBlink{7, 31, 254, 46};

std::uint32_t PicturePixel(int id, int x, int y) {
    const InstallerPicture* picture = FindInstallerPicture(id);
    return picture->pixels[y * picture->width + x] & 0xFFFFFF;
}

class PatcherDesktop : public desktop_test::XServerTest {};

TEST_F(PatcherDesktop, ACaptionlessPictureWhoseShotsDifferOnlyInTheBlinkStrip) {
    TempFolder folder;
    HttpTestServer server(folder.path());
    const auto patch = server.patchFile("version.txt").parent_path();
    WriteTestFile(folder.path() / "source" / "readme.txt", "readme");
    ASSERT_TRUE(WritePatchServerTree(folder.path() / "source", patch, {"20261219120000"}));
    // The version file comes a byte every 300 ms: the patcher shows alone until then.
    std::filesystem::rename(patch / "version.txt", patch / "trickle-300.txt");
    std::filesystem::create_symlink("trickle-300.txt", patch / "version.txt");
    std::filesystem::create_directories(folder.path() / "start");

    ProgramRunner installer("CorvantileInstaller");
    installer.WriteSettings(
        {{"PatchServerHost", "127.0.0.1"}, {"PatchServerPort", std::to_string(server.port())}});
    installer.SetWorkingFolder(folder.path() / "start");
    installer.SetEnvironment("SDL_VIDEODRIVER", "x11");
    installer.SetEnvironment("DISPLAY", display);
    installer.SetEnvironment("XDG_DATA_HOME", (folder.path() / "data").string());
    ASSERT_TRUE(installer.Start());

    // It waits behind the folder dialog of the first install, which lies elsewhere.
    const std::string window = ShownWindowNamed("Corvantile Patcher");
    ASSERT_FALSE(window.empty()) << installer.Stderr();
    // The X server may place it a moment after it is shown.
    const std::string info = desktop_test::Poll(
        [&] {
            return RunTool({xwininfo, "-id", window});
        },
        [](const std::string& text) { return Field(text, "Absolute upper-left X") == 0; });
    EXPECT_EQ(Field(info, "Width"), 260);
    EXPECT_EQ(Field(info, "Height"), 56);
    EXPECT_EQ(Field(info, "Absolute upper-left X"), 0);
    EXPECT_EQ(Field(info, "Absolute upper-left Y"), 0);
    // No frame around it: the window is its picture.
    EXPECT_EQ(Field(info, "Border width"), 0);

    // Shots until both strips have been seen, while the folder dialog has not come over the
    // patcher yet; once the picture has been shown, every shot is the background with one of
    // the strips.
    std::set<int> strips;
    bool shown = false;
    for (int shot = 0; shot < 40 && strips.size() < 2; ++shot) {
        if (!RunTool({xdotool, "search", "--onlyvisible", "--name", "^Corvantile$"}).empty()) break;
        const desktop_test::ScreenPart part = ScreenShot(0, 0, 260, 56);
        ASSERT_EQ(part.width, 260);
        int strip = 0;
        std::string mismatch;
        for (int y = 0; y < 56 && mismatch.empty(); ++y) {
            for (int x = 0; x < 260 && mismatch.empty(); ++x) {
                const std::string where = std::to_string(x) + "," + std::to_string(y);
                if (!kBlink.contains({x, y})) {
                    if (part.at(x, y) != PicturePixel(IDB_PATCHER_BACK, x, y)) mismatch = where;
                    continue;
                }
                const int bx = x - kBlink.left;
                const int by = y - kBlink.top;
                const bool a = part.at(x, y) == PicturePixel(IDB_PATCHER_BLINK_A, bx, by);
                const bool b = part.at(x, y) == PicturePixel(IDB_PATCHER_BLINK_B, bx, by);
                if (!a && !b) mismatch = where;
                if (a != b) strip = a ? 1 : 2;
            }
        }
        if (shown && !mismatch.empty()) {
            // Unless the folder dialog has come in the meantime.
            if (!RunTool({xdotool, "search", "--onlyvisible", "--name", "^Corvantile$"}).empty()) {
                break;
            }
            FAIL() << "a shot differs outside the strips at " << mismatch;
        }
        if (mismatch.empty()) {
            shown = true;
            strips.insert(strip);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_EQ(strips, (std::set<int>{1, 2})) << "the strips take turns";

    installer.Terminate();
    EXPECT_TRUE(installer.WaitForExit(20000));
    EXPECT_EQ(installer.ExitCode(), 1);
}

}  // namespace
