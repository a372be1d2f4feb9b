/*
 * Builds small folder trees on disk and checks that Windows-style paths, with backslashes, dots
 * and other letter case, resolve to the names really there, while a last part that does not exist
 * keeps its given spelling.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace {

TEST(ResolvePath, MatchesEachComponentIgnoringCase) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "c_image" / "BMPImage");
    // The temporary stream closes at the end of the statement, so the file exists before any path
    // is resolved.
    std::ofstream(folder.path() / "c_image" / "BMPImage" / "Lobby01.asi") << "x";
    std::filesystem::create_directories(folder.path() / "Sound");

    struct Case {
        const char* systemPath;
        std::filesystem::path expected;
    } cases[] = {
        {".\\C_IMAGE\\bmpimage\\lobby01.ASI", folder.path() / "c_image/BMPImage/Lobby01.asi"},
        {"c_image/BMPImage/Lobby01.asi", folder.path() / "c_image/BMPImage/Lobby01.asi"},
        {"sound\\New.wav", folder.path() / "Sound/New.wav"},  // still to be created
        {"c_image\\..\\SOUND", folder.path() / "Sound"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::resolvePath(c.systemPath, folder.path()), c.expected) << c.systemPath;
    }
}

TEST(ResolvePath, ParentOfTheProgramFolder) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "bin");
    EXPECT_EQ(plat::resolvePath("..\\Capture\\", folder.path() / "bin"), folder.path() / "Capture");
    // A trailing slash on the base must not count as a further level; the result also drops the
    // one after "Capture".
    EXPECT_EQ(plat::resolvePath("..\\Capture\\", (folder.path() / "bin").string() + "/"),
              folder.path() / "Capture");
}

}  // namespace
