/*
 * Starts a small shell script through the launcher and learns what it was given from a file the
 * script writes, then checks that links, folders and missing paths are refused with a matching
 * reason. The program runs as a separate process, so the test waits for its file before reading
 * it. Permissions are compared in both tests: execute bits must be added inside the install folder
 * and left alone outside.
 */
#include "installer/flagged_program.h"

#include <gtest/gtest.h>

#include <thread>

#include "temp_folder.h"
#include "test_files.h"

namespace {

// What the started program writes into its working folder: its folder, its argument count
// and a variable of the environment it was given.
constexpr const char* kRecorder =
    "#!/bin/sh\n"
    "{ pwd; echo \"$#\"; echo \"$CORVANTILE_FLAGGED_MARK\"; } > started.tmp\n"
    "mv started.tmp started.txt\n";

// Polls for about 20 s at most, 2000 rounds of 10 ms, and looks once more after the last sleep.
// The script renames its finished output into place, so a file that exists is also complete.
bool WaitForFile(const std::filesystem::path& file) {
    for (int i = 0; i < 2000 && !std::filesystem::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::filesystem::exists(file);
}

class FlaggedProgramTest : public testing::Test {
protected:
    FlaggedProgram Program(const char* path, const char* folder) const {
        return FlaggedProgram{m_install, path, folder};
    }

    TempFolder m_folder;
    std::filesystem::path m_install = m_folder.path() / "install";
    std::filesystem::path m_outside = m_folder.path() / "outside";
};

TEST_F(FlaggedProgramTest, StartsTheProgramInItsFolderWithItsExecuteBitsSet) {
    WriteTestFile(m_install / "bin" / "Corvantile", kRecorder);
    // Without execute bits the system would refuse to run the script, so a successful start
    // depends on the launcher setting them.
    std::filesystem::permissions(m_install / "bin" / "Corvantile", std::filesystem::perms(0644));
    // Has to be set before the start, because a child gets its environment when it is created.
    setenv("CORVANTILE_FLAGGED_MARK", "inherited", 1);
    std::string error;
    const bool started = StartFlaggedProgram(Program("bin/Corvantile", "bin/"), error);
    // Removed before the assertion, which leaves the test on failure and would otherwise let the
    // variable reach later tests.
    unsetenv("CORVANTILE_FLAGGED_MARK");
    ASSERT_TRUE(started) << error;
    EXPECT_EQ(std::filesystem::status(m_install / "bin" / "Corvantile").permissions(),
              std::filesystem::perms(0755));
    ASSERT_TRUE(WaitForFile(m_install / "bin" / "started.txt"));
    // The script prints its working folder, then 0 for no arguments, then the inherited variable.
    // The canonical path is used since the temporary folder may itself be reached through a link.
    EXPECT_EQ(ReadTestFile(m_install / "bin" / "started.txt"),
              std::filesystem::canonical(m_install / "bin").string() + "\n0\ninherited\n");
}

TEST_F(FlaggedProgramTest, StartsNothingButARegularFileInsideTheInstallFolder) {
    WriteTestFile(m_outside / "Corvantile", kRecorder);
    std::filesystem::permissions(m_outside / "Corvantile", std::filesystem::perms(0644));
    WriteTestFile(m_install / "sub" / "inside", kRecorder);
    std::filesystem::create_directories(m_install / "folder");
    std::filesystem::create_symlink(m_outside / "Corvantile", m_install / "file-link");
    // This link stays inside the install folder and is refused all the same: the rule is about
    // links as such, not just where they lead.
    std::filesystem::create_symlink(m_install / "sub" / "inside", m_install / "inner-link");
    // Here the program is a regular file and the folder on the way to it is the link, so checking
    // the last part of the path is not enough.
    std::filesystem::create_directory_symlink(m_outside, m_install / "folder-link");
    const std::pair<FlaggedProgram, const char*> refused[] = {
        {Program("file-link", ""), "symbolic link"},
        {Program("inner-link", ""), "symbolic link"},
        {Program("folder-link/Corvantile", "folder-link/"), "outside the install folder"},
        {Program("folder", ""), "no regular file"},
        {Program("missing", ""), "no regular file"},
        {FlaggedProgram{m_folder.path() / "no install", "Corvantile", ""}, "is missing"},
    };
    for (const auto& [program, reason] : refused) {
        std::string error;
        EXPECT_FALSE(StartFlaggedProgram(program, error)) << program.path;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    // Changing the mode through a link would reach the outside file, so this shows that the
    // refusal comes before the execute bits are set.
    EXPECT_EQ(std::filesystem::status(m_outside / "Corvantile").permissions(),
              std::filesystem::perms(0644))
        << "nothing is made executable outside";
}

}  // namespace
