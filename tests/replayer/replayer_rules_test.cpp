/*
 * Checks the viewer's rules without opening a dialog. Choosing a file from the arguments,
 * accepting a dropped name and comparing two row texts are run through tables of cases. Reading
 * rows and deleting a replay work on real files, links and folders in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "replayer/compare_rows.h"
#include "replayer/replay_args.h"
#include "replayer/replay_delete.h"
#include "replayer/replay_rows.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The last three letters decide, case included and with no dot needed, so a bare "kvr" is taken.
// The program's own name gives an empty result.
TEST(ReplayArgsTest, TakesOnlyAnArgumentEndingInKvr) {
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"Corvantile_Replayer"}, ""},
        {{"Corvantile_Replayer", "/home/a b/x.kvr"}, "/home/a b/x.kvr"},
        {{"Corvantile_Replayer", "x.KVR"}, ""},
        {{"Corvantile_Replayer", "x.exe"}, ""},
        {{"Corvantile_Replayer", "kvr"}, "kvr"},
    };
    for (const auto& [argv, expected] : cases) {
        EXPECT_EQ(GetReplayFileFromArgs(static_cast<int>(argv.size()), argv.data()), expected);
    }
}

// Stricter than the argument rule: the dot is required, so "kvr" and "akvr" are refused here.
TEST(ReplayArgsTest, DropsOnlyKvrFiles) {
    const std::pair<const char*, bool> cases[] = {
        {"a.kvr", true}, {"/x/y.kvr", true}, {".kvr", true},  {"a.KVR", false},
        {"kvr", false},  {"a.kvrx", false},  {"akvr", false},
    };
    for (const auto& [name, dropped] : cases) EXPECT_EQ(IsDroppedReplayName(name), dropped) << name;
}

struct OrderCase {
    const char* first;
    const char* second;
    int ascending;  // the sign ascending; descending is the opposite
};

// Reduces a result to -1, 0 or 1, so the cases fix its sign and not its size: 7 gives 1 - 0 = 1.
int SignOf(int value) {
    return (value > 0) - (value < 0);
}

// The first text picks the comparison for both. As numbers 2 comes before 10, though as text it
// would follow. "5" against "abc" is also numeric and gives 1, where text order would give -1.
// "Draw" precedes "amy" because capitals sort before small letters.
TEST(CompareRowsTest, OrdersByTheKindOfTheFirstText) {
    const OrderCase cases[] = {
        {"2", "10", -1},
        {"10", "2", 1},
        {"3", "3", 0},
        {"", "5", -1},  // an empty text counts as a number
        {"5", "abc", 1},
        {"31/12/2023", "01/01/2024", -1},  // day/month/year: the year first
        {"01/02/2024", "02/01/2024", 1},
        {"01/01/2024", "1/1", 1},  // a shorter second text is read within its length
        {"2024/03/12 10:00:00", "2024/03/12 09:59:59", 1},
        {"Draw", "amy", -1},
        {"abc", "2", 1},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(SignOf(CompareRowTexts(c.first, c.second, true)), c.ascending)
            << c.first << " " << c.second;
        // Equal texts have to give 0 in both directions, which negating the expected sign covers.
        EXPECT_EQ(SignOf(CompareRowTexts(c.first, c.second, false)), -c.ascending)
            << c.first << " " << c.second;
    }
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ReplayRowsTest, AnUnreadableReplayGivesAnEmptyRowAndTheLoadingGoesOn) {
    TempFolder folder;
    // Three lines stand before the date, as in a saved replay, since the texts are found by their
    // line.
    const std::string head = "<?xml?>\n<r>\n<!--\n";
    WriteFile(folder.path() / "b.kvr", head + "2026/01/02 03:04:05\nRose-$1,000\n2\namy\nFlush\n");
    // A link to nothing exists as a name but cannot be opened, whatever rights the test runs with.
    fs::create_symlink(folder.path() / "gone", folder.path() / "a.kvr");
    WriteFile(folder.path() / "c.kvr",
              head + "2026/01/03 03:04:05\nTournament\n3\nDraw\nTwo Pair\n");
    // Rows keep the order of the names passed in, and the unreadable one holds its place with its
    // path filled in.
    const auto rows = LoadReplayRows(folder.path(), {"b.kvr", "a.kvr", "c.kvr"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rank, "Flush");
    EXPECT_EQ(rows[1].date, "");
    EXPECT_EQ(rows[1].winner, "");
    EXPECT_EQ(rows[1].path, (folder.path() / "a.kvr").string());
    EXPECT_EQ(rows[2].date, "2026/01/03 03:04:05");
    EXPECT_EQ(rows[2].channel, "Tournament");
    EXPECT_EQ(rows[2].rank, "Two");
}

// A link is removed itself and its target stays. Deleting the same file twice tells Removed from
// Missing, while a folder gives Failed with a reason and is left in place.
TEST(ReplayDeleteTest, RemovesOnlyAFileOrALink) {
    TempFolder folder;
    const fs::path file = folder.path() / "a.kvr";
    const fs::path target = folder.path() / "target.kvr";
    const fs::path link = folder.path() / "link.kvr";
    const fs::path sub = folder.path() / "sub.kvr";
    WriteFile(file, "x");
    WriteFile(target, "x");
    fs::create_symlink(target, link);
    fs::create_directory(sub);
    std::string error;
    EXPECT_EQ(DeleteReplayFile(file, error), DeleteOutcome::Removed);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(DeleteReplayFile(link, error), DeleteOutcome::Removed);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(DeleteReplayFile(file, error), DeleteOutcome::Missing);
    EXPECT_EQ(DeleteReplayFile(sub, error), DeleteOutcome::Failed);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(sub));
}

}  // namespace
