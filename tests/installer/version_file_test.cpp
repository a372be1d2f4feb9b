/*
 * Checks how the version is read from a downloaded file: cut to 14 characters, accepted only if
 * the rest is one safe name, and the file deleted whether or not it was valid. An invalid file
 * must also clear the caller's version.
 */
#include "installer/version_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "test_files.h"

namespace {

struct VersionCase {
    std::string text;
    bool valid;
    std::string version;
};

// The cut explains why a line end passes after 14 digits but not in "1.0\n", where it is still
// among the first 14 characters. In "2026121912/000/.." the cut leaves a slash, so the text is
// refused.
TEST(ReadVersionFileTest, CutsToFourteenAndTakesOnlyOneSafeName) {
    const VersionCase cases[] = {
        {"20261219120000123456", true, "20261219120000"},
        {"20261219120000\r\n", true, "20261219120000"},
        {"12345", true, "12345"},
        {"", false, ""},
        {"..", false, ""},
        {"../..", false, ""},
        {"a/b", false, ""},
        {"a\\b", false, ""},
        {"1.0\n", false, ""},
        {std::string("20\0261219", 8), false, ""},
        {"ab\x01"
         "cd",
         false, ""},
        // The cut comes first: what is left must be safe.
        {"20261219120000/../../x", true, "20261219120000"},
        {"2026121912/000/..", false, ""},
    };
    TempFolder folder;
    const auto file = folder.path() / "version.txt";
    for (const VersionCase& c : cases) {
        // Written anew in each round, because reading deletes it.
        WriteTestFile(file, c.text);
        std::string version = "before";
        EXPECT_EQ(ReadVersionFile(file, version), c.valid) << c.text;
        EXPECT_EQ(version, c.version) << c.text;
        EXPECT_FALSE(std::filesystem::exists(file)) << "the file is deleted after reading";
    }
}

TEST(ReadVersionFileTest, AMissingFileIsInvalid) {
    TempFolder folder;
    std::string version = "before";
    EXPECT_FALSE(ReadVersionFile(folder.path() / "version.txt", version));
    EXPECT_EQ(version, "");
}

TEST(ReadVersionFileTest, ReadsNoMoreThanTheVersionBuffer) {
    TempFolder folder;
    const auto file = folder.path() / "version.txt";
    // One mebibyte of digits: a long file is not an error, and just its first 14 characters become
    // the version.
    WriteTestFile(file, std::string(1 << 20, '7'));
    std::string version;
    EXPECT_TRUE(ReadVersionFile(file, version));
    EXPECT_EQ(version, std::string(14, '7'));
}

}  // namespace
