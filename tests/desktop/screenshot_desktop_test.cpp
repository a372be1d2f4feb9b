// The lobby's screenshot on a private X server while another program's solid window covers part
// of the game: the JPEG holds the game's own picture there, as the client presented it, not
// what the desktop shows. Skips when Xvfb, the X tools or the tests' solid window program are
// missing.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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

// Another program's solid window (tests/desktop/solid_window), started with its standard
// output read here: it says "shown" once the X server has mapped and drawn it.
class SolidWindow {
public:
    ~SolidWindow() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0) close(m_output);
    }
    bool Start(const std::string& program, const plat::Rect& place, std::uint32_t rgb) {
        int out[2];
        if (pipe(out) != 0) return false;
        char colour[8];
        std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(rgb));
        std::vector<std::string> args{
            program,
            std::to_string(place.width()) + "x" + std::to_string(place.height()) + "+" +
                std::to_string(place.left) + "+" + std::to_string(place.top),
            colour};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_output = out[0];
        if (spawned != 0) m_pid = -1;
        return spawned == 0;
    }
    // Reads its output until the "shown" line; false at the time limit or once it has ended.
    bool WaitShown(int timeoutMs) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string text;
        while (text.find("shown\n") == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{m_output, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            char buffer[64];
            const ssize_t n = read(m_output, buffer, sizeof buffer);
            if (n <= 0) return false;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
};

using ScreenshotDesktopTest = LobbyDesktopTest;

TEST_F(ScreenshotDesktopTest, TheShotHoldsTheLobbyWhereAnotherProgramsWindowCoversIt) {
#ifdef CORVANTILE_SOLID_WINDOW
    const std::string program = CORVANTILE_SOLID_WINDOW;
#else
    const std::string program;
#endif
    if (program.empty() || access(program.c_str(), X_OK) != 0) {
        GTEST_SKIP() << "the solid window program was not built (no Xlib headers)";
    }
    const std::filesystem::path capture = folder.path() / "Capture";
    a.settings["CaptureFolder"] = capture.string();
    ASSERT_TRUE(EnterLobby(a, "alice", {0, 0})) << a.runner.Stderr();
    ASSERT_TRUE(Find(ShotWhen(a, Showing(kListRows, "Table two"), std::chrono::seconds(30)),
                     kListRows, "Table two"));

    // Another program's window, all red, mapped over the game after it and kept on top.
    SolidWindow cover;
    ASSERT_TRUE(cover.Start(program, kCover, kCoverRgb));
    ASSERT_TRUE(cover.WaitShown(kWaitMs)) << "the other window was mapped and drawn";
    const plat::Point middle{(kCover.left + kCover.right) / 2, (kCover.top + kCover.bottom) / 2};
    const auto onScreen = [&] {
        const desktop_test::ScreenPart part = ScreenShot(0, 0, kWidth, kHeight);
        return plat::DecodedImage{part.width, part.height, part.rgb};
    };
    const plat::DecodedImage covered = Poll(
        onScreen,
        [&](const plat::DecodedImage& s) { return At(s, middle.x, middle.y) == kCoverRgb; },
        std::chrono::seconds(30));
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
