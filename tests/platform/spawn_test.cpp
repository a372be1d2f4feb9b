/*
 * Starts real programs through plat::spawnProgram and plat::runProgramForOutput and judges them by
 * what they leave behind: files in a temporary folder, captured output or a result. Spawned
 * children write their files on their own time, so a test calls waitForChildrenToGo before it
 * reads them. That wait also shows that no child or zombie process is left over.
 */
#include "platform/spawn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "child_processes.h"
#include "temp_folder.h"

namespace {

// A file that cannot be opened gives an empty string, so a child that wrote nothing shows up as a
// failed comparison.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SpawnProgram, RunsInTheWorkingFolderWithTheArgumentsAsGiven) {
    TempFolder folder;
    const auto work = folder.path() / "work folder";
    std::filesystem::create_directory(work);
    // The shell only runs its own script; the argument with spaces and quotes is "$1".
    ASSERT_TRUE(plat::spawnProgram("/bin/sh",
                                   {"-c", "pwd > out.txt; printf '%s|%s' \"$1\" \"$#\" >> out.txt",
                                    "sh", "one 'two' \"three\" $(four)"},
                                   work));
    ChildProcesses left = waitForChildrenToGo();
    EXPECT_EQ(left.total, 0);
    EXPECT_EQ(left.zombies, 0);
    // The path is resolved first so that symbolic links in the temporary folder's path do not
    // upset the comparison with what pwd prints.
    EXPECT_EQ(contentsOf(work / "out.txt"),
              std::filesystem::canonical(work).string() + "\none 'two' \"three\" $(four)|1");
}

TEST(SpawnProgram, ABareNameIsLookedUpOnPath) {
    TempFolder folder;
    ASSERT_TRUE(plat::spawnProgram("touch", {"made"}, folder.path()));
    EXPECT_EQ(waitForChildrenToGo().total, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "made"));
}

TEST(SpawnProgram, InheritsNoDescriptorsBeyondTheStandardThree) {
    TempFolder folder;
    // If the child inherited this descriptor, ls would list it as one more line and the count
    // below would be 5.
    std::ofstream held(folder.path() / "held");  // open in this process while the child runs
    ASSERT_TRUE(plat::spawnProgram("/bin/sh", {"-c", "ls /proc/self/fd > fds.txt"}, folder.path()));
    EXPECT_EQ(waitForChildrenToGo().total, 0);
    // 0, 1, 2 and the descriptor ls reads /proc/self/fd through.
    std::istringstream fds(contentsOf(folder.path() / "fds.txt"));
    int count = 0;
    for (std::string fd; std::getline(fds, fd);) ++count;
    EXPECT_EQ(count, 4);
}

TEST(SpawnProgram, AMissingProgramOrFolderIsNotStarted) {
    TempFolder folder;
    // The capture keeps the expected complaints out of the test log. It covers all three calls, so
    // the check below proves at least one message, not one for each.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(plat::spawnProgram((folder.path() / "none").string(), {}));
    EXPECT_FALSE(plat::spawnProgram("/bin/true", {}, folder.path() / "no such folder"));
    EXPECT_FALSE(plat::spawnProgram("", {}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("spawn: cannot start"),
              std::string::npos);
    EXPECT_EQ(waitForChildrenToGo().zombies, 0);
}

TEST(RunProgramForOutput, ReturnsWhatTheProgramPrintedWhenItSucceeds) {
    // No shell comes between, so the quotes and $(c) reach printf as plain text.
    EXPECT_EQ(plat::runProgramForOutput("printf", {"%s\n", "a 'b' $(c)"}), "a 'b' $(c)\n");
    // Beyond the bound the output is read and dropped: the program still ends well.
    EXPECT_EQ(plat::runProgramForOutput("head", {"-c", "100000", "/dev/zero"}, 10),
              std::string(10, '\0'));
    EXPECT_EQ(waitForChildrenToGo().total, 0);
}

TEST(RunProgramForOutput, AFailedOrMissingProgramGivesNothing) {
    // A program that runs but exits with a failure status gives nullopt, which callers can tell
    // from the empty string of a silent success.
    EXPECT_EQ(plat::runProgramForOutput("false", {}), std::nullopt);
    EXPECT_EQ(plat::runProgramForOutput("/nonexistent/program", {}), std::nullopt);
    EXPECT_EQ(plat::runProgramForOutput("", {}), std::nullopt);
    EXPECT_EQ(waitForChildrenToGo().total, 0);
}

}  // namespace
