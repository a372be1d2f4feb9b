/*
 * Checks the index of replay files: a text file in the replay folder with one file name per line,
 * newest first and at most 500 of them. The helpers write and read files byte for byte in a
 * temporary folder and make numbered replay names whose text order is their age. Writing is
 * checked from a folder of replays to the index text, and reading from handmade index text to the
 * list of names, including folders and indexes that are missing or cannot be written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "replay/replay_index.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view text) {
    // Binary mode keeps line ends as given, which the carriage return test needs. The temporary
    // stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string ReplayName(int number) {
    char name[64];
    // The fixed width makes text order equal number order: 1234 gives 20261001_000234, which sorts
    // after 999 with 20261000_000999.
    std::snprintf(name, sizeof name, "Corvantile_2026%04d_%06d.kvr", 1000 + number / 1000,
                  number % 1000);
    return name;
}

// `count` replays made in a shuffled order; returns the index text of the newest 500.
std::string MakeShuffledReplays(const fs::path& folder, int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    // Made in shuffled order, so neither creation order nor file times can stand in for the order
    // of the names.
    for (int number : order) WriteFile(folder / ReplayName(number), "");
    std::string expected;
    for (int number = count - 1; number >= std::max(0, count - 500); --number) {
        expected += ReplayName(number) + "\n";
    }
    return expected;
}

TEST(ReplayIndexTest, TakesOnlyBareReplayNames) {
    // The explicit length 6 keeps the zero byte inside the name; a plain literal would end at it
    // and read as "a".
    const std::pair<std::string_view, bool> cases[] = {
        {"Corvantile_20261219_080102.kvr", true},
        {"a.kvr", true},
        {"..kvr", true},
        {".kvr", false},
        {"a.KVR", false},
        {"a.kvrx", false},
        {"kvr", false},
        {"../a.kvr", false},
        {"sub/a.kvr", false},
        {"c:\\a.kvr", false},
        {std::string_view("a\0.kvr", 6), false},
        {"", false},
    };
    for (const auto& [name, bare] : cases) EXPECT_EQ(IsBareReplayName(name), bare) << name;
}

TEST(ReplayIndexTest, EmptyFolderGivesAnEmptyIndex) {
    TempFolder folder;
    WriteFile(folder.path() / "notes.txt", "x");
    ASSERT_TRUE(MakeReplayIndex(folder.path()));
    EXPECT_EQ(fs::file_size(folder.path() / kReplayIndexName), 0u);
}

TEST(ReplayIndexTest, MissingFolderIsNeitherMadeNorWritten) {
    TempFolder folder;
    const fs::path missing = folder.path() / "Replay";
    EXPECT_FALSE(MakeReplayIndex(missing));
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(ListNewestReplays(missing).empty());
}

TEST(ReplayIndexTest, KeepsTheFiveHundredNewestNewestFirst) {
    // 3 stays below the limit, and 501 drops just the oldest, number 0.
    for (int count : {3, 501, 10001}) {
        TempFolder folder;
        const std::string expected = MakeShuffledReplays(folder.path(), count);
        ASSERT_TRUE(MakeReplayIndex(folder.path()));
        EXPECT_EQ(ReadFile(folder.path() / kReplayIndexName), expected) << count;
    }
}

TEST(ReplayIndexTest, AFailedWriteKeepsTheOldIndexAndLeavesNoTemporaryFile) {
    TempFolder folder;
    WriteFile(folder.path() / "a.kvr", "");
    // A folder with something in it takes the index's place, so no file can be moved over it and
    // the write has to fail.
    fs::create_directory(folder.path() / kReplayIndexName);
    WriteFile(folder.path() / kReplayIndexName / "keep", "old");
    EXPECT_FALSE(MakeReplayIndex(folder.path()));
    EXPECT_EQ(ReadFile(folder.path() / kReplayIndexName / "keep"), "old");
    // The two entries are a.kvr and the index folder; a leftover temporary file would be a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(ReplayIndexTest, ReadsNamesWithoutCuttingOrFollowingPaths) {
    TempFolder folder;
    const fs::path index = folder.path() / kReplayIndexName;
    // The name of over 300 characters is dropped whole, and its tail does not count as a name.
    // Lines with a path, the blank line and notes.txt are skipped, the carriage return is cut off,
    // and the last name counts without a line feed.
    WriteFile(index, "b.kvr\n" + std::string(300, 'x') +
                         ".kvr\n../up.kvr\n/etc/x.kvr\n"
                         "dos.kvr\r\n\nnotes.txt\nlast.kvr");
    const auto names = ReadReplayIndex(index);
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (std::vector<std::string>{"b.kvr", "dos.kvr", "last.kvr"}));
}

TEST(ReplayIndexTest, ReadsAtMostFiveHundredNames) {
    TempFolder folder;
    const fs::path index = folder.path() / kReplayIndexName;
    std::string text;
    for (int i = 0; i < 600; ++i) text += ReplayName(i) + "\n";
    WriteFile(index, text);
    const auto names = ReadReplayIndex(index);
    ASSERT_TRUE(names.has_value());
    ASSERT_EQ(names->size(), 500u);
    // The first 500 lines are kept in file order, so number 499 is the last.
    EXPECT_EQ(names->back(), ReplayName(499));
}

TEST(ReplayIndexTest, MissingIndexGivesNothing) {
    TempFolder folder;
    EXPECT_FALSE(ReadReplayIndex(folder.path() / kReplayIndexName).has_value());
}

}  // namespace
