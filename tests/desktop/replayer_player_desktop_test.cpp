// The viewer's player on a real X server: the playback dialog of a replay named on the
// command line is centred, Step clicked with the pointer deals the board as the card art
// draws it and then lights the winner's plate, and a refused file says why. Skips when Xvfb
// or the X tools are not installed.
#include <gtest/gtest.h>

#include <fstream>

#include "dialog_driver.h"
#include "frame_text.h"
#include "program_runner.h"
#include "replay_fixture.h"
#include "replayer/player/player_art.h"
#include "replayer/player/player_layout.h"
#include "temp_folder.h"
#include "x_server.h"

namespace {

namespace fs = std::filesystem;
using desktop_test::Field;
using desktop_test::Poll;
using desktop_test::RunTool;

constexpr int kWaitMs = 20000;
constexpr int kDialogWidth = 510;
constexpr int kDialogHeight = 472;

class PlayerDesktopTest : public desktop_test::XServerTest {
protected:
    void SetUp() override {
        XServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The viewer's working folder with the data tree's pictures.
        fs::create_directory(m_Work.path() / "Replay");
        fs::create_directory_symlink(fs::path(CORVANTILE_PROGRAM_DIR) / "Replayer_image",
                                     m_Work.path() / "Replayer_image");
        m_Art.Load(m_Work.path() / "Replayer_image");
        ASSERT_TRUE(m_Art.Card(1).valid());
    }
    void TearDown() override {
        m_Viewer.Terminate();
        m_Viewer.WaitForExit(kWaitMs);
        XServerTest::TearDown();
    }

    // Starts the viewer on the replay and finds its playback window.
    void Play(std::string_view replay) {
        const fs::path file = m_Work.path() / "Replay" / "Corvantile_20261219_080102.kvr";
        std::ofstream(file, std::ios::binary) << replay;
        m_Viewer.SetWorkingFolder(m_Work.path());
        m_Viewer.SetEnvironment("SDL_VIDEODRIVER", "x11");
        m_Viewer.SetEnvironment("DISPLAY", display);
        m_Viewer.SetEnvironment("CORVANTILE_TEST_DRIVER", m_Driver.Path());
        m_Viewer.SetEnvironment("XDG_DATA_HOME", m_Data.path().string());
        m_Viewer.SetEnvironment("HOME", m_Data.path().string());
        ASSERT_TRUE(m_Viewer.Start({file.string()}));
        ASSERT_TRUE(m_Driver.WaitFor("open 136", kWaitMs)) << m_Viewer.Stderr();
        m_Window = ShownWindowNamed("Corvantile Replayer");
        ASSERT_FALSE(m_Window.empty());
        const std::string info = RunTool({xwininfo, "-id", m_Window});
        m_Corner = {Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y")};
    }
    // The pointer goes to Step once: a --sync move to where it already is would wait for a
    // motion that never comes.
    void ClickStep() {
        if (!m_OnStep) {
            const plat::Rect& step = kStepButtonRect;
            RunTool({xdotool, "mousemove", "--sync",
                     std::to_string(m_Corner.x + (step.left + step.right) / 2),
                     std::to_string(m_Corner.y + (step.top + step.bottom) / 2)});
            m_OnStep = true;
        }
        RunTool({xdotool, "click", "1"});
    }
    plat::DecodedImage Shot() {
        const desktop_test::ScreenPart part =
            ScreenShot(m_Corner.x, m_Corner.y, kPlayerWidth, kPlayerHeight);
        return {part.width, part.height, part.rgb};
    }
    // The pixels of the bitmap drawn with its corner at (x, y) that the shot does not show;
    // its transparent pixels do not count.
    static int Differences(const plat::DecodedImage& shot, const plat::Bitmap& bitmap, int x,
                           int y) {
        if (shot.pixels.empty()) return -1;
        int differences = 0;
        for (int by = 0; by < bitmap.height(); ++by) {
            for (int bx = 0; bx < bitmap.width(); ++bx) {
                const std::uint32_t want = bitmap.surface().pixel(bx, by) & 0xFFFFFF;
                if (want == plat::colorRefToRgb(kPlayerKeyColor)) continue;
                const std::size_t at = static_cast<std::size_t>(y + by) * shot.width + x + bx;
                if ((shot.pixels[at] & 0xFFFFFF) != want) ++differences;
            }
        }
        return differences;
    }

    TempFolder m_Work, m_Data;
    DialogDriver m_Driver;
    ProgramRunner m_Viewer{"Corvantile_Replayer"};
    CPlayerArt m_Art;
    std::string m_Window;
    plat::Point m_Corner;
    bool m_OnStep = false;
};

TEST_F(PlayerDesktopTest, SteppingDealsTheBoardAsTheCardArtThenLightsTheWinner) {
    Play(kShowdownReplay);
    // Centred: on the main window, which is itself centred on the screen.
    EXPECT_NEAR(m_Corner.x, (desktop_test::kScreenWidth - kDialogWidth) / 2, 1);
    EXPECT_NEAR(m_Corner.y, (desktop_test::kScreenHeight - kDialogHeight) / 2, 1);

    for (int step = 1; step <= 10; ++step) {
        ClickStep();
        ASSERT_TRUE(m_Driver.WaitFor("player " + std::to_string(step) + " / 12", kWaitMs));
    }
    const int board[] = {2, 15, 28, 40, 52};
    const auto boardShown = [&](const plat::DecodedImage& shot) {
        for (int i = 0; i < 5; ++i) {
            if (Differences(shot, m_Art.Card(board[i]), kBoardLeft + i * kBoardStep, kBoardTop))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(boardShown(Poll([&] { return Shot(); }, boardShown)));

    for (int step = 11; step <= 12; ++step) {
        ClickStep();
        ASSERT_TRUE(m_Driver.WaitFor("player " + std::to_string(step) + " / 12", kWaitMs));
    }
    // A spot of position 0's plate that no text covers.
    const plat::Point plate = kSeatPlaces[0].plate;
    const int px = kPlayerPlateWidth - 3, py = kPlayerPlateHeight - 3;
    const std::uint32_t lit = m_Art.Plate(PlateLook::Winner).surface().pixel(px, py) & 0xFFFFFF;
    const auto winnerLit = [&](const plat::DecodedImage& shot) {
        return !shot.pixels.empty() &&
               (shot.pixels[static_cast<std::size_t>(plate.y + py) * shot.width + plate.x + px] &
                0xFFFFFF) == lit;
    };
    EXPECT_TRUE(winnerLit(Poll([&] { return Shot(); }, winnerLit)));
}

TEST_F(PlayerDesktopTest, ARefusedFileSaysWhy) {
    Play(ReplayWith("<dealer>3", "<dealer>9"));
    const plat::Rect player{0, 0, kPlayerWidth, kPlayerHeight};
    const auto says = [&](const plat::DecodedImage& shot) {
        return !shot.pixels.empty() &&
               FindText(shot, player, "This replay file cannot be played.", *m_Art.BoldFont(),
                        0xFFFFFF) &&
               FindText(shot, player, "line 43: the number \"9\" is outside 0-5", *m_Art.BoldFont(),
                        0xFFFFFF);
    };
    EXPECT_TRUE(says(Poll([&] { return Shot(); }, says)));
}

}  // namespace
