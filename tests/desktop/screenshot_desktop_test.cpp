// The lobby's screenshot on a private X server while another program's solid window covers part
// of the game: the JPEG holds the game's own picture there, as the client presented it, not
// what the desktop shows. Skips when Xvfb or the X tools are missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "jpeg_decode.h"
#include "lobby_desktop_fixture.h"

namespace {

using namespace lobby_desktop;

constexpr plat::Point kScreenshotButton{858, 21};
// The other program's window, over the room list, in the game's picture (which sits at 0, 0).
constexpr plat::Rect kCover{200, 250, 500, 450};
constexpr std::uint32_t kCoverRgb = 0xFF0000;
constexpr int kJpegTolerance = 48;

bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                     static_cast<int>((b >> shift) & 0xFF)) > kJpegTolerance) {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> FirstJpeg(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".jpg") return entry.path();
    }
    return std::nullopt;
}

// xmessage with its text, frame and button all red: a solid window of another program.
pid_t StartCover(const std::string& geometry) {
    const std::string tool = desktop_test::FindTool("xmessage");
    if (tool.empty()) return -1;
    std::vector<std::string> args{tool,  "-bg", "red",       "-fg",    "red",
                                  "-bd", "red", "-geometry", geometry, " "};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

class ScreenshotDesktopTest : public LobbyDesktopTest {
protected:
    void TearDown() override {
        if (cover > 0) {
            kill(cover, SIGTERM);
            waitpid(cover, nullptr, 0);
        }
        LobbyDesktopTest::TearDown();
    }
    pid_t cover = -1;
};

// Off: now and then the other program's window never shows over the game within the wait
// (one run in two, alone too); why is not found yet.
TEST_F(ScreenshotDesktopTest, DISABLED_TheShotHoldsTheLobbyWhereAnotherProgramsWindowCoversIt) {
    const std::filesystem::path capture = folder.path() / "Capture";
    a.settings["CaptureFolder"] = capture.string();
    ASSERT_TRUE(EnterLobby(a, "alice", {0, 0})) << a.runner.Stderr();
    ASSERT_TRUE(Find(ShotWhen(a, Showing(kListRows, "Table two")), kListRows, "Table two"));

    // Another program's window, all red, mapped over the game after it.
    const std::string geometry = std::to_string(kCover.width()) + "x" +
                                 std::to_string(kCover.height()) + "+" +
                                 std::to_string(kCover.left) + "+" + std::to_string(kCover.top);
    cover = StartCover(geometry);
    ASSERT_GT(cover, 0) << "xmessage did not start";
    const plat::Point middle{(kCover.left + kCover.right) / 2, (kCover.top + kCover.bottom) / 2};
    const auto onScreen = [&] {
        const desktop_test::ScreenPart part = ScreenShot(0, 0, kWidth, kHeight);
        return plat::DecodedImage{part.width, part.height, part.rgb};
    };
    const plat::DecodedImage covered = Poll(onScreen, [&](const plat::DecodedImage& s) {
        return At(s, middle.x, middle.y) == kCoverRgb;
    });
    ASSERT_EQ(At(covered, middle.x, middle.y), kCoverRgb) << "the other window is on the screen";

    // Pressed through the test driver, so the game's window stays under the other one.
    ASSERT_EQ(a.driver.Command("screen click " + std::to_string(kScreenshotButton.x) + " " +
                                   std::to_string(kScreenshotButton.y),
                               kWaitMs),
              "ok");
    const std::optional<std::filesystem::path> jpeg =
        Poll([&] { return FirstJpeg(capture); },
             [](const std::optional<std::filesystem::path>& p) { return p.has_value(); });
    ASSERT_TRUE(jpeg.has_value()) << a.runner.Stderr();
    const std::optional<DecodedJpeg> shot =
        Poll([&] { return DecodeJpegFile(*jpeg); },
             [](const std::optional<DecodedJpeg>& d) { return d.has_value(); });
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, kWidth);
    ASSERT_EQ(shot->height, kHeight);

    const std::string dump = (folder.path() / "frame.bmp").string();
    ASSERT_EQ(a.driver.Command("screen dump " + dump, kWaitMs), "ok");
    const std::optional<plat::DecodedImage> frame = ReadFrameDump(dump);
    ASSERT_TRUE(frame.has_value());
    int near = 0;
    int red = 0;
    int sampled = 0;
    for (int y = kCover.top + 10; y < kCover.bottom - 10; y += 4) {
        for (int x = kCover.left + 10; x < kCover.right - 10; x += 4) {
            ++sampled;
            if (Near(shot->Rgb(x, y), At(*frame, x, y))) ++near;
            if (Near(shot->Rgb(x, y), kCoverRgb)) ++red;
        }
    }
    EXPECT_GT(near * 100, sampled * 95) << near << " of " << sampled << " as the game drew them";
    EXPECT_EQ(red, 0) << "none of the other window's red";
}

}  // namespace
