// The real viewer, headless, driven through the test driver in a working folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "dialog_driver.h"
#include "program_runner.h"
#include "replay_fixture.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The limit for one wait, not for the whole test.
constexpr int kWaitMs = 20000;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Environment variables set for the program's start only.
class ScopedEnv {
public:
    // The old value is copied into a string, since setenv may invalidate the pointer that getenv
    // returned.
    ScopedEnv(const char* name, const std::string& value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_Old)
            setenv(m_Name, m_Old->c_str(), 1);
        else
            unsetenv(m_Name);
    }

private:
    // Not copied, so the name has to outlive the object; the uses below pass literals.
    const char* m_Name;
    // Empty when the variable was not set, so that the destructor removes it again instead of
    // leaving it set to an empty text.
    std::optional<std::string> m_Old;
};

TEST(ReplayerProgramTest, PlaysTheNamedReplayFirstListsNewestFirstAndRegistersTheFileType) {
    // One folder is the working directory; the other stands in for the user's home and data
    // folders, so registering the file type leaves the real ones alone.
    TempFolder work, data;
    fs::create_directory(work.path() / "Replay");
    const fs::path played = work.path() / "Replay" / "Corvantile_20261219_080102.kvr";
    std::ofstream(played, std::ios::binary) << kShowdownReplay;
    std::ofstream(work.path() / "Replay" / "Corvantile_20261101_000000.kvr", std::ios::binary)
        << ReplayWith("2026/12/19 08:01:02", "2026/11/01 00:00:00");

    DialogDriver driver;
    ProgramRunner viewer("Corvantile_Replayer");
    bool started = false;
    {
        // The child takes over the directory and environment as it starts, so both can be put back
        // at once. The result is asserted after the block, so a failed start cannot leave the
        // wrong directory behind.
        const fs::path before = fs::current_path();
        fs::current_path(work.path());
        ScopedEnv driverPath("CORVANTILE_TEST_DRIVER", driver.Path());
        ScopedEnv dataHome("XDG_DATA_HOME", data.path().string());
        ScopedEnv home("HOME", data.path().string());
        started = viewer.Start({played.string()});
        fs::current_path(before);
    }
    ASSERT_TRUE(started);
    // The named replay plays before the list is refreshed.
    ASSERT_TRUE(driver.WaitFor("open 136", kWaitMs)) << viewer.Stderr();
    // The index appears with the refreshed list, so its absence shows that playback came first.
    EXPECT_FALSE(fs::exists(work.path() / "Replay" / "KVFT.kvt"));
    EXPECT_EQ(driver.Command("click 136 1017", kWaitMs), "ok");
    ASSERT_TRUE(driver.WaitFor("open 102", kWaitMs));
    EXPECT_EQ(ReadFile(work.path() / "Replay" / "KVFT.kvt"),
              "Corvantile_20261219_080102.kvr\nCorvantile_20261101_000000.kvr\n");
    EXPECT_EQ(driver.Command("click 102 1020", kWaitMs), "ok");
    ASSERT_TRUE(viewer.WaitForExit(kWaitMs));
    EXPECT_EQ(viewer.ExitCode(), 0) << viewer.Stderr();
    // Read after the exit, when the program can no longer be writing it.
    const std::string entry =
        ReadFile(data.path() / "applications" / "corvantile-replayer.desktop");
    EXPECT_NE(
        entry.find("Exec=\"" + std::string(CORVANTILE_PROGRAM_DIR) + "/Corvantile_Replayer\" %f\n"),
        std::string::npos)
        << entry;
    EXPECT_TRUE(fs::exists(data.path() / "mime" / "packages" / "corvantile-replay.xml"));
}

}  // namespace
