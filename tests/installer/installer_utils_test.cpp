/*
 * Runs the formatting, free-space, folder-creation and tree-deletion helpers, using real files for
 * all but the formatting. A file-system test builds its own TempFolder, lays out folders, files
 * and links in it, calls a helper and then looks at the disk as well as the returned bool. Link
 * targets sit beside the folder being worked on, so a helper that follows a link leaves a visible
 * trace.
 */
#include "installer/installer_utils.h"

#include <gtest/gtest.h>

#include <climits>

#include "installer/folder_tree.h"
#include "temp_folder.h"
#include "test_files.h"

namespace {

TEST(FormatThousandsTest, GroupsDigitsByThree) {
    // 1005 needs the zeros inside a group kept, or it would read "1,5". A negative amount shows as
    // "0". 5000000000 lies past 32 bits and would come out as 705,032,704 if cut to them.
    const std::pair<std::int64_t, const char*> cases[] = {{1005, "1,005"},
                                                          {999, "999"},
                                                          {1000, "1,000"},
                                                          {1234567, "1,234,567"},
                                                          {0, "0"},
                                                          {-5, "0"},
                                                          {INT_MAX, "2,147,483,647"},
                                                          {5000000000, "5,000,000,000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatThousands(value), text) << value;
}

TEST(DiskFreeBytesTest, AsksTheFileSystem) {
    TempFolder folder;
    std::uint64_t free = 0;
    EXPECT_TRUE(GetDiskFreeBytes(folder.path(), free));
    EXPECT_GT(free, 0u);
    // Seven is a marker: a failed query has to leave the caller's variable as it was.
    std::uint64_t unchanged = 7;
    EXPECT_FALSE(GetDiskFreeBytes(folder.path() / "missing", unchanged));
    EXPECT_EQ(unchanged, 7u);
}

TEST(CreateFolderPathTest, CreatesEveryLevelAndPassesExistingOnes) {
    TempFolder folder;
    // Level "a" exists beforehand, so the first call has to step over it and then create b and c.
    std::filesystem::create_directory(folder.path() / "a");
    EXPECT_TRUE(CreateFolderPath(folder.path(), "a/b/c/"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "a/b/c"));
    EXPECT_TRUE(CreateFolderPath(folder.path(), "a/b/c/d"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "a/b/c/d"));
    // An empty path names no level to create and counts as success.
    EXPECT_TRUE(CreateFolderPath(folder.path(), ""));
}

TEST(CreateFolderPathTest, RefusesUnsafePathsLinksAndFiles) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "inside");
    std::filesystem::create_directory(folder.path() / "outside");
    std::filesystem::create_directory_symlink(folder.path() / "outside",
                                              folder.path() / "inside" / "link");
    WriteTestFile(folder.path() / "inside" / "file", "x");

    // The four refusals are a link as a middle level, a step up with "..", an absolute path, and a
    // plain file where a folder is needed.
    EXPECT_FALSE(CreateFolderPath(folder.path() / "inside", "link/new/"));
    EXPECT_FALSE(CreateFolderPath(folder.path() / "inside", "../escape/"));
    EXPECT_FALSE(CreateFolderPath(folder.path() / "inside", "/abs/"));
    EXPECT_FALSE(CreateFolderPath(folder.path() / "inside", "file/sub/"));
    // A false result alone would not show a folder made before the refusal. Following the link
    // would leave outside/new, and following ".." would leave escape beside inside.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "outside"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape"));
}

TEST(DeleteFolderTreeTest, RemovesTheTreeButNothingBehindLinks) {
    TempFolder folder;
    WriteTestFile(folder.path() / "outside" / "keep.txt", "keep");
    WriteTestFile(folder.path() / "tree" / "a.txt", "a");
    WriteTestFile(folder.path() / "tree" / "sub" / "deeper" / "b.txt", "b");
    // The link goes into tree/sub, which exists only because b.txt was written below it first.
    std::filesystem::create_directory_symlink(folder.path() / "outside",
                                              folder.path() / "tree" / "sub" / "dir");
    std::filesystem::create_symlink(folder.path() / "outside" / "keep.txt",
                                    folder.path() / "tree" / "file");
    // The working directory belongs to the whole process, so a deletion that moved it would affect
    // later tests.
    const auto before = std::filesystem::current_path();

    // The folder given with a trailing "/", as the patcher names it.
    EXPECT_TRUE(DeleteFolderTree((folder.path() / "tree").string() + "/"));
    // symlink_status does not follow links, so even a dangling link left under this name would
    // count as existing.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() / "tree")));
    EXPECT_EQ(ReadTestFile(folder.path() / "outside" / "keep.txt"), "keep");
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(DeleteFolderTreeTest, LeavesAFolderLinkAndItsTargetAlone) {
    TempFolder folder;
    WriteTestFile(folder.path() / "outside" / "keep.txt", "keep");
    std::filesystem::create_directory_symlink(folder.path() / "outside", folder.path() / "link");
    // Here the link is itself the folder to delete, unlike the links inside the tree above. The
    // call reports failure and both the link and its target stay.
    EXPECT_FALSE(DeleteFolderTree(folder.path() / "link"));
    EXPECT_FALSE(DeleteFolderTree(folder.path() / "missing"));
    EXPECT_EQ(ReadTestFile(folder.path() / "outside" / "keep.txt"), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link"));
}

}  // namespace
