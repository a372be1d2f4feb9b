/*
 * Checks how the replay file type is registered with a Linux desktop, without touching the real
 * one. WriteFileType gets a temporary data folder and a command runner that only records, so a
 * test can read back the files written and the commands that would have run. The paths are chosen
 * to hold spaces, quotes, percent signs or a newline, which desktop entries treat specially.
 */
#include "replayer/file_type.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the comparison is byte for byte. A missing file gives an empty string, which
// fails the checks on its contents.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(FileTypeTest, QuotesTheProgramPathAsDesktopEntriesAsk) {
    // Quotes, backticks, dollar signs and backslashes each get a backslash. A percent sign is
    // doubled instead, because a single one starts a field code such as %f in an Exec line.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/corvantile/Corvantile_Replayer", "\"/opt/corvantile/Corvantile_Replayer\""},
        {"/a b/\"q\"/100%/$HOME/`x`/back\\slash",
         "\"/a b/\\\"q\\\"/100%%/\\$HOME/\\`x\\`/back\\\\slash\""},
    };
    for (const auto& [path, quoted] : cases) EXPECT_EQ(QuoteExecArgument(path), quoted);
}

TEST(FileTypeTest, WritesTheEntryAndThePackageAndTellsTheDesktop) {
    TempFolder folder;
    const FileTypePlaces places{folder.path() / "data", "/a b/100%/Corvantile_Replayer",
                                "/a b/100%", "/a b/100%/Replayer_image/replayer_icon.png"};
    std::vector<std::vector<std::string>> commands;
    // Stores the program name followed by its arguments as one flat list, so a whole command can
    // be compared at once.
    const CommandRunner record = [&](const std::string& program,
                                     const std::vector<std::string>& args) {
        commands.push_back({program});
        commands.back().insert(commands.back().end(), args.begin(), args.end());
    };
    // The second run finds the files of the first in place and must replace them, not append: the
    // entry below is compared as a whole.
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(WriteFileType("kvr", "Corvantile replay", places, record));
    // The percent sign is doubled in Exec alone; Path and Icon are not command lines and keep the
    // single one.
    EXPECT_EQ(ReadFile(folder.path() / "data/applications" / kReplayDesktopFile),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Corvantile Replayer\n"
              "Exec=\"/a b/100%%/Corvantile_Replayer\" %f\n"
              "Path=/a b/100%\n"
              "MimeType=application/x-corvantile-replay;\n"
              "Icon=/a b/100%/Replayer_image/replayer_icon.png\n"
              "NoDisplay=true\n");
    const std::string package = ReadFile(folder.path() / "data/mime/packages" / kReplayMimePackage);
    EXPECT_NE(package.find("<glob pattern=\"*.kvr\" case-sensitive=\"true\"/>"), std::string::npos);
    // Three commands for each of the two runs. The checks below look at the first run, where the
    // MIME database is updated before the default program is set.
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0], (std::vector<std::string>{"update-mime-database",
                                                     (folder.path() / "data/mime").string()}));
    EXPECT_EQ(commands[1][0], "update-desktop-database");
    EXPECT_EQ(commands[2],
              (std::vector<std::string>{"xdg-mime", "default", "corvantile-replayer.desktop",
                                        "application/x-corvantile-replay"}));
}

TEST(FileTypeTest, RefusesAPathTheEntryCannotCarry) {
    TempFolder folder;
    // A desktop entry holds one key per line, so a newline inside the path would cut the value
    // short and start a line of its own.
    const FileTypePlaces places{folder.path(), "/a\nb/Corvantile_Replayer", "/a\nb", "/icon.png"};
    int runs = 0;
    EXPECT_FALSE(WriteFileType(
        "kvr", "x", places, [&](const std::string&, const std::vector<std::string>&) { ++runs; }));
    // The refusal has to come before anything is written or run, so that no half-made registration
    // stays behind.
    EXPECT_FALSE(fs::exists(folder.path() / "applications"));
    EXPECT_EQ(runs, 0);
}

}  // namespace
