/*
 * Checks on real files how a date text becomes a modification time, how one file is moved over an
 * installed copy and how a whole tree is moved. The move functions take the rename step as an
 * argument; by passing one that refuses to cross folders, the tests force the copying path without
 * a second file system. Tests work in a temporary folder of their own and afterwards compare
 * bytes, times and the files left on both sides. A failed move has to leave each installed file
 * whole.
 */
#include "installer/file_placement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "temp_folder.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

class SetFileTimeFromTextTest : public testing::TestWithParam<const char*> {};

TEST_P(SetFileTimeFromTextTest, ReplacesYearToMinuteInLocalTimeAndKeepsTheSeconds) {
    // Set before the first LocalTime call, since the times below are worked out in this zone.
    ScopedTimeZone zone(GetParam());
    TempFolder folder;
    const fs::path file = folder.path() / "Client.exe";
    WriteTestFile(file, "x");
    // The date text has no seconds. The odd 37 makes it visible that they are taken over from the
    // file's old time.
    SetModifiedTime(file, LocalTime(2020, 1, 2, 3, 4, 37));

    ASSERT_TRUE(SetFileTimeFromText(file, "2026-07-15-10-30"));
    EXPECT_EQ(ModifiedTime(file), LocalTime(2026, 7, 15, 10, 30, 37));
    // Across the change to winter time the local reading still holds.
    ASSERT_TRUE(SetFileTimeFromText(file, "2026-12-24-23-59"));
    EXPECT_EQ(ModifiedTime(file), LocalTime(2026, 12, 24, 23, 59, 37));
}

TEST_P(SetFileTimeFromTextTest, ATextOfAnotherFormSetsNothing) {
    ScopedTimeZone zone(GetParam());
    TempFolder folder;
    const fs::path file = folder.path() / "Client.exe";
    WriteTestFile(file, "x");
    const std::time_t before = LocalTime(2020, 1, 2, 3, 4, 37);
    SetModifiedTime(file, before);

    // The date text of a list is cut from a longer buffer: none of these is read past its end.
    const std::string longer = "2026-07-15-10-30-00";
    // The cut view holds "2026-07-15-10-3", and the next character in the buffer is the missing 0:
    // reading past the end would find a good date. "2026-7-15-10-300" has the right length of 16
    // but its dashes in the wrong places. The last five have the right form and a value out of
    // range; mktime would quietly turn February 30 into March 2, so the ranges need a check of
    // their own.
    const std::string_view cases[] = {"",
                                      "2026",
                                      "2026-07-15-10-3",
                                      std::string_view(longer).substr(0, 15),
                                      longer,
                                      "2026/07/15-10-30",
                                      "2026-07-15 10:30",
                                      "2026-7-15-10-300",
                                      "20x6-07-15-10-30",
                                      "2026-13-15-10-30",
                                      "2026-00-15-10-30",
                                      "2026-02-30-10-30",
                                      "2026-07-15-24-00",
                                      "2026-07-15-10-60"};
    for (const std::string_view text : cases) {
        EXPECT_FALSE(SetFileTimeFromText(file, text)) << text;
        // Checked after each text, so that a date applied in part before the refusal would show.
        EXPECT_EQ(ModifiedTime(file), before) << text;
    }
    // A good text for a file that does not exist is reported as false, not thrown.
    EXPECT_FALSE(SetFileTimeFromText(folder.path() / "missing", "2026-07-15-10-30"));
}

// Zone texts in the POSIX form, where the sign counts westward: the first is nine hours ahead of
// UTC all year. The second is five hours behind, with summer time from the second Sunday in March
// to the first Sunday in November.
INSTANTIATE_TEST_SUITE_P(TimeZones, SetFileTimeFromTextTest,
                         testing::Values("KST-9", "EST5EDT,M3.2.0,M11.1.0"));

// A rename that cannot cross from the download folder to the install folder, as between two
// file systems; renames inside one folder work.
std::error_code RenameWithinFolders(const fs::path& from, const fs::path& to) {
    // "start/Client.exe" to "install/Client.exe" is refused with the error a real second file
    // system gives; this error is the sign to copy instead.
    if (from.parent_path() != to.parent_path()) {
        return std::make_error_code(std::errc::cross_device_link);
    }
    return SystemRename(from, to);
}

// Fails for a reason other than crossing file systems. PlaceFile must not answer it by copying, or
// the installed bytes would change after a refused move.
std::error_code RenameRefused(const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::permission_denied);
}

// The map sorts by relative path, so comparisons do not depend on the order of the walk. Folders
// are left out: an empty one has to be checked separately.
std::map<fs::path, std::string> FilesBelow(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder)] = ReadTestFile(entry.path());
        }
    }
    return files;
}

class PlaceFileTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_install);
        WriteTestFile(m_source, "new bytes");
        fs::permissions(m_source, fs::perms(0755));
        // Comes after the write, which would set the time to now. The mode and this time are marks
        // that a copy, unlike a rename, must carry over by itself.
        SetModifiedTime(m_source, m_sourceTime);
        WriteTestFile(m_target, "old bytes");
    }

    TempFolder m_folder;
    fs::path m_install = m_folder.path() / "install";
    fs::path m_source = m_folder.path() / "start" / "Client.exe";
    fs::path m_target = m_install / "Client.exe";
    std::time_t m_sourceTime = LocalTime(2026, 7, 15, 10, 30, 12);
};

TEST_F(PlaceFileTest, RenamesOverTheInstalledCopy) {
    ASSERT_TRUE(PlaceFile(m_source, m_target));
    EXPECT_EQ(ReadTestFile(m_target), "new bytes");
    EXPECT_FALSE(fs::exists(m_source));
    EXPECT_EQ(ModifiedTime(m_target), m_sourceTime);
}

TEST_F(PlaceFileTest, AcrossFileSystemsCopiesBesideTheTargetThenRenames) {
    std::vector<std::pair<fs::path, fs::path>> renames;
    const RenameFile recording = [&](const fs::path& from, const fs::path& to) {
        renames.emplace_back(from, to);
        return RenameWithinFolders(from, to);
    };
    // The temporary copy is renamed by the atomic file itself, not through the seam: the
    // seam sees the one refused rename.
    ASSERT_TRUE(PlaceFile(m_source, m_target, recording));
    EXPECT_EQ(renames.size(), 1u);
    EXPECT_EQ(ReadTestFile(m_target), "new bytes");
    EXPECT_FALSE(fs::exists(m_source));
    EXPECT_EQ(ModifiedTime(m_target), m_sourceTime);
    // The mask leaves only the permission and special bits for the comparison.
    EXPECT_EQ(fs::status(m_target).permissions() & fs::perms::all, fs::perms(0755));
    // Nothing but the placed file is left beside it.
    EXPECT_EQ(FilesBelow(m_install),
              (std::map<fs::path, std::string>{{"Client.exe", "new bytes"}}));
}

TEST_F(PlaceFileTest, AFailedMoveKeepsTheInstalledCopy) {
    EXPECT_FALSE(PlaceFile(m_source, m_target, RenameRefused));
    EXPECT_EQ(ReadTestFile(m_target), "old bytes");

    // A target that is a folder cannot be replaced, on one file system or across two.
    const fs::path folderTarget = m_install / "Data";
    fs::create_directories(folderTarget / "kept");
    EXPECT_FALSE(PlaceFile(m_source, folderTarget));
    // Here the rename is refused first, so the copying path has to fail on the folder as well and
    // must clean up its temporary copy; the listing below would show one left behind.
    EXPECT_FALSE(PlaceFile(m_source, folderTarget, RenameWithinFolders));
    EXPECT_TRUE(fs::is_directory(folderTarget / "kept"));
    EXPECT_EQ(FilesBelow(m_install),
              (std::map<fs::path, std::string>{{"Client.exe", "old bytes"}}));
    EXPECT_EQ(ReadTestFile(m_source), "new bytes");
}

// Opening the target for writing would follow the link and overwrite the file outside. A rename
// replaces the link itself.
TEST_F(PlaceFileTest, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
    const fs::path outside = m_folder.path() / "outside.txt";
    WriteTestFile(outside, "outside");
    // A link cannot be created where a file already stands.
    fs::remove(m_target);
    fs::create_symlink(outside, m_target);
    ASSERT_TRUE(PlaceFile(m_source, m_target, RenameWithinFolders));
    EXPECT_FALSE(fs::is_symlink(m_target));
    EXPECT_EQ(ReadTestFile(m_target), "new bytes");
    EXPECT_EQ(ReadTestFile(outside), "outside");
}

class MoveFolderTreeTest : public testing::TestWithParam<bool> {
protected:
    // False takes the real rename, true the one that forces copying between folders. Both must
    // give the same result.
    RenameFile Rename() const {
        return GetParam() ? RenameFile(RenameWithinFolders) : SystemRename;
    }
};

TEST_P(MoveFolderTreeTest, MovesANestedTreeWithItsTimesAndRemovesTheSource) {
    TempFolder folder;
    const fs::path source = folder.path() / "start" / "ver" / "pkg" / "pkg";
    const fs::path target = folder.path() / "install";
    const std::map<fs::path, std::string> tree = {{"Corvantile", "program"},
                                                  {"c_image/a.bmp", "a"},
                                                  {"c_image/Loading/loading.bmp", "loading"},
                                                  {"Sound/Effect/deep/e.wav", "e"}};
    for (const auto& [name, bytes] : tree) WriteTestFile(source / name, bytes);
    // An empty folder holds no file to move, so it reaches the target only if folders are created
    // for their own sake.
    fs::create_directories(source / "Replay");
    SetModifiedTime(source / "c_image/Loading/loading.bmp", LocalTime(2025, 3, 4, 5, 6, 7));
    // An installed file is replaced, one that is not in the package stays.
    WriteTestFile(target / "c_image/a.bmp", "old");
    WriteTestFile(target / "settings.txt", "mine");

    ASSERT_TRUE(MoveFolderTree(source, target, Rename()));
    std::map<fs::path, std::string> expected = tree;
    // The old a.bmp is absent from the expectation because the package's "a" replaces it; the
    // settings file is the one addition to the tree.
    expected["settings.txt"] = "mine";
    EXPECT_EQ(FilesBelow(target), expected);
    EXPECT_TRUE(fs::is_directory(target / "Replay"));
    EXPECT_EQ(ModifiedTime(target / "c_image/Loading/loading.bmp"), LocalTime(2025, 3, 4, 5, 6, 7));
    EXPECT_FALSE(fs::exists(source));
}

// A tree move is not undone as a whole. Depending on the order of the walk, a/file.txt may be old
// or new when "b" fails, but it may not be missing or cut short, and the file that could not be
// placed stays in the source.
TEST_P(MoveFolderTreeTest, AFailedMoveKeepsTheInstalledCopies) {
    TempFolder folder;
    const fs::path source = folder.path() / "pkg";
    const fs::path target = folder.path() / "install";
    WriteTestFile(source / "a/file.txt", "new");
    WriteTestFile(target / "a/file.txt", "old");
    // A folder stands where the package has a file.
    WriteTestFile(source / "b", "new b");
    fs::create_directories(target / "b/inside");

    EXPECT_FALSE(MoveFolderTree(source, target, Rename()));
    EXPECT_TRUE(fs::is_directory(target / "b/inside"));
    EXPECT_EQ(ReadTestFile(source / "b"), "new b");
    // Whatever was placed before the failure is whole.
    const std::string a = ReadTestFile(target / "a/file.txt");
    EXPECT_TRUE(a == "old" || a == "new") << a;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoFileSystems, MoveFolderTreeTest, testing::Bool());

}  // namespace
