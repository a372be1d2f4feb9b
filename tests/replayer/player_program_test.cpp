// The real viewer, headless, playing a replay named on its command line to the end at x4 as a
// driving test does it.
#include <gtest/gtest.h>

#include <fstream>

#include "dialog_driver.h"
#include "player_report_reader.h"
#include "program_runner.h"
#include "replay_fixture.h"
#include "replayer/player/player_ids.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Starts the viewer as a separate process with a replay on its command line and works it through
// the driver's text commands. The driver must exist before the viewer starts, since its path goes
// into the viewer's environment. Dialogs are waited for by number, and kWaitMs bounds the waits so
// that a hang fails the test.
constexpr int kWaitMs = 20000;

TEST(PlayerProgramTest, PlaysTheNamedReplayToItsEndAtX4) {
    TempFolder work, data;
    fs::create_directory(work.path() / "Replay");
    const fs::path played = work.path() / "Replay" / "Corvantile_20261219_080102.kvr";
    std::ofstream(played, std::ios::binary) << kShowdownReplay;

    DialogDriver driver;
    ProgramRunner viewer("Corvantile_Replayer");
    viewer.SetWorkingFolder(work.path());
    viewer.SetEnvironment("CORVANTILE_TEST_DRIVER", driver.Path());
    // Both variables point into a temporary folder, so that the run does not depend on the user's
    // own files.
    viewer.SetEnvironment("XDG_DATA_HOME", data.path().string());
    viewer.SetEnvironment("HOME", data.path().string());
    ASSERT_TRUE(viewer.Start({played.string()})) << viewer.Stderr();
    ASSERT_TRUE(driver.WaitFor("open 136", kWaitMs)) << viewer.Stderr();
    // Sent twice below, for x1 to x2 to x4.
    const std::string speed = "click 136 " + std::to_string(IDC_PLAYER_SPEED);
    EXPECT_EQ(driver.Command(speed, kWaitMs), "ok");
    EXPECT_EQ(driver.Command(speed, kWaitMs), "ok");
    EXPECT_EQ(driver.Command("click 136 " + std::to_string(IDC_PLAYER_PLAY), kWaitMs), "ok");
    // Playback runs in the other process, so its end is waited for and not stepped to.
    const std::optional<PlayerReport> end = WaitForPlayerEnd(driver, kWaitMs);
    ASSERT_TRUE(end) << viewer.Stderr();
    EXPECT_EQ(end->count, 12);
    EXPECT_EQ(end->speed, 4);
    EXPECT_FALSE(end->playing);
    EXPECT_EQ(end->board, (std::vector<int>{2, 15, 28, 40, 52}));
    EXPECT_EQ(end->winners, (std::vector<int>{0}));
    // At the end Step has nothing left to show.
    EXPECT_EQ(driver.Command("click 136 " + std::to_string(IDC_PLAYER_STEP), kWaitMs),
              "error control not enabled");
    EXPECT_EQ(driver.Command("click 136 1017", kWaitMs), "ok");
    // The main dialog opens once the player's is closed; its button then ends the program.
    ASSERT_TRUE(driver.WaitFor("open 102", kWaitMs));
    EXPECT_EQ(driver.Command("click 102 1020", kWaitMs), "ok");
    ASSERT_TRUE(viewer.WaitForExit(kWaitMs));
    EXPECT_EQ(viewer.ExitCode(), 0) << viewer.Stderr();
}

}  // namespace
