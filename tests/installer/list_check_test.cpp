/*
 * Feeds hand-built patch lists and a scripted free-space answer to CheckPatchList, so its
 * decisions can be checked without files or a real disk. The mode from ChooseInstallMode's enum
 * steers the check: a first install rests on the full package, the other modes on the entries that
 * need a download. Results come back in two ways, through the returned ListCheck and through the
 * list itself, which a first install cuts down in place. FakeFreeSpace also records its calls,
 * which shows when the disk is not consulted at all.
 */
#include "installer/list_check.h"

#include <gtest/gtest.h>

namespace {

// One name fills the listed, local and remote fields, so these tests cannot tell which of the
// three a command line is built from.
CPatchEntry Entry(const char* name, char type, std::int64_t size, std::int64_t downloadSize,
                  bool needsDownload, bool start = false, const char* subfolder = "/") {
    CPatchEntry entry;
    entry.listedName = name;
    entry.localName = name;
    entry.remoteName = name;
    entry.subfolder = subfolder;
    entry.type = type;
    entry.size = size;
    entry.downloadSize = downloadSize;
    entry.needsDownload = needsDownload;
    entry.start = start;
    return entry;
}

// Type 'f' marks the full package. It is not flagged as needing a download, so a patch leaves it
// out of the total, while a first install adds its size once: 1000 here adds 1000, not 2000.
CPatchEntry Package(std::int64_t size) {
    return Entry("Corvantile.pkg", 'f', size, size, false, false, "");
}

// A free-space query that reports a fixed amount and records the folder it was asked about.
struct FakeFreeSpace {
    std::uint64_t bytes = 0;
    bool known = true;
    std::vector<std::filesystem::path> asked;

    FreeSpaceQuery Query() {
        // The lambda holds a pointer to this object, so the fake must outlive the query made from
        // it.
        return [this](const std::filesystem::path& folder, std::uint64_t& free) {
            asked.push_back(folder);
            // A failing query leaves the output untouched, as GetDiskFreeBytes does.
            if (known) free = bytes;
            return known;
        };
    }
};

// The two folders differ so that the recorded query shows which one was asked about.
const std::filesystem::path kInstall = "/opt/Corvantile";
const std::filesystem::path kStart = "/home/player/Downloads";

TEST(ChooseInstallModeTest, ComparesTheVersionsByteForByte) {
    // The installed version comes first, and an empty one means nothing is installed yet.
    EXPECT_EQ(ChooseInstallMode("", "20261219120000"), InstallMode::kFirstInstall);
    EXPECT_EQ(ChooseInstallMode("20261218120000", "20261219120000"), InstallMode::kNewVersion);
    EXPECT_EQ(ChooseInstallMode("20261219120000", "20261219120000"), InstallMode::kSameVersion);
    // A difference in case alone makes a new version, so the strings are not folded before
    // comparing.
    EXPECT_EQ(ChooseInstallMode("abc", "ABC"), InstallMode::kNewVersion);
}

TEST(CheckPatchListTest, NothingToFetchIsUpToDateWithTheLaterFlaggedEntry) {
    for (const InstallMode mode : {InstallMode::kNewVersion, InstallMode::kSameVersion}) {
        // Two entries carry the start flag. Old.exe comes first and Corvantile later, and the
        // later one has to win.
        CPatchList list{Entry("Old.exe", 'n', 10, 10, false, true, "/bin/"), Package(500),
                        Entry("Corvantile", 'Z', 10, 4, false, true, "/"),
                        Entry("data.bin", 'n', 10, 10, false)};
        FakeFreeSpace free;
        const ListCheck check = CheckPatchList(list, mode, kInstall, kStart, free.Query());
        EXPECT_EQ(check.outcome, ListCheck::Outcome::kUpToDate);
        // Stops the test here if there is no program, since the next lines dereference the
        // optional.
        ASSERT_TRUE(check.start.has_value());
        EXPECT_EQ(check.start->CommandLine(), "/opt/Corvantile/Corvantile");
        EXPECT_EQ(check.start->WorkDir(), "/opt/Corvantile/");
        EXPECT_EQ(list.size(), 4u);
        // With nothing to download, free space does not matter and must not be queried.
        EXPECT_TRUE(free.asked.empty());
    }
}

TEST(CheckPatchListTest, AFlaggedFullPackageIsNoProgram) {
    CPatchEntry package = Package(500);
    package.start = true;
    // The flagged package stands last, so the rule that the later flag wins would pick it if
    // packages were not passed over.
    CPatchList list{Entry("Corvantile", 'n', 10, 10, false, true, "/bin/"), package};
    FakeFreeSpace free;
    const ListCheck check =
        CheckPatchList(list, InstallMode::kSameVersion, kInstall, kStart, free.Query());
    ASSERT_TRUE(check.start.has_value());
    EXPECT_EQ(check.start->CommandLine(), "/opt/Corvantile/bin/Corvantile");
    EXPECT_EQ(check.start->WorkDir(), "/opt/Corvantile/bin/");
}

TEST(CheckPatchListTest, APatchNeedsMoreFreeBytesThanItsTotal) {
    // Installed plus downloaded size of the two stale entries.
    const std::int64_t total = (100 + 40) + (30 + 30);
    // The total is 200, so 199 and 200 bytes are too few and 201 is the first amount that passes.
    const std::pair<std::uint64_t, ListCheck::Outcome> cases[] = {
        {total - 1, ListCheck::Outcome::kOutOfDiskSpace},
        {total, ListCheck::Outcome::kOutOfDiskSpace},
        {total + 1, ListCheck::Outcome::kInstall},
    };
    for (const auto& [bytes, outcome] : cases) {
        // Only the two stale entries count. Adding the package or fresh.bin would lift the total
        // above 201 and fail the last case.
        CPatchList list{Entry("Corvantile", 'Z', 100, 40, true, true), Package(1000),
                        Entry("fresh.bin", 'n', 7, 7, false),
                        Entry("stale.bin", 'n', 30, 30, true)};
        FakeFreeSpace free{bytes};
        const ListCheck check =
            CheckPatchList(list, InstallMode::kNewVersion, kInstall, kStart, free.Query());
        EXPECT_EQ(check.outcome, outcome) << bytes;
        EXPECT_EQ(check.total, total);
        // Exactly one query is made, for the start folder and not the install folder.
        EXPECT_EQ(free.asked, std::vector<std::filesystem::path>{kStart});
        EXPECT_EQ(list.size(), 4u) << "a patch keeps the whole list";
    }
}

TEST(CheckPatchListTest, AnUnknownFreeSpaceCountsAsNone) {
    CPatchList list{Entry("stale.bin", 'n', 30, 30, true)};
    // The large amount is never handed over because the query fails. The 60 bytes needed would
    // easily fit in it, so the refusal can come only from the failure.
    FakeFreeSpace free{1u << 30, false};
    EXPECT_EQ(
        CheckPatchList(list, InstallMode::kSameVersion, kInstall, kStart, free.Query()).outcome,
        ListCheck::Outcome::kOutOfDiskSpace);
}

TEST(CheckPatchListTest, TheTotalHasSixtyFourBits) {
    // The 3 is widened before the shift, because 3 << 30 does not fit in an int. The total of 12
    // GiB is a multiple of 4 GiB, so a 32-bit sum would wrap to 0 and seem to fit into the 8 GiB
    // offered.
    const std::int64_t threeGiB = std::int64_t{3} << 30;
    CPatchList list{Entry("a.pak", 'n', threeGiB, threeGiB, true),
                    Entry("b.pak", 'n', threeGiB, threeGiB, true)};
    FakeFreeSpace free{std::uint64_t{8} << 30};
    const ListCheck check =
        CheckPatchList(list, InstallMode::kNewVersion, kInstall, kStart, free.Query());
    EXPECT_EQ(check.total, 4 * threeGiB);
    EXPECT_EQ(check.outcome, ListCheck::Outcome::kOutOfDiskSpace);
}

TEST(CheckPatchListTest, AFirstInstallKeepsTheFullPackageAlone) {
    CPatchList list{Entry("Corvantile", 'Z', 100, 40, true, true), Package(1000),
                    Entry("data.bin", 'n', 30, 30, true)};
    FakeFreeSpace free{1u << 20};
    const ListCheck check =
        CheckPatchList(list, InstallMode::kFirstInstall, kInstall, kStart, free.Query());
    EXPECT_EQ(check.outcome, ListCheck::Outcome::kInstall);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().type, 'f');
    // The total still covers the entries removed from the list: 140 for the program, 60 for
    // data.bin and 1000 for the package, 1200 in all.
    EXPECT_EQ(check.total, (100 + 40) + (30 + 30) + 1000);
    ASSERT_TRUE(check.start.has_value()) << "the program to start comes from the whole list";
    EXPECT_EQ(check.start->CommandLine(), "/opt/Corvantile/Corvantile");
}

TEST(CheckPatchListTest, AFirstInstallWithoutExactlyOneFullPackageIsRefused) {
    // No package, two packages and an empty list are each refused.
    const CPatchList lists[] = {
        {Entry("Corvantile", 'n', 10, 10, true, true)},
        {Package(1000), Entry("Corvantile", 'n', 10, 10, true, true), Package(2000)},
        {},
    };
    // Taken by value because the check may change its list, while the originals are const.
    for (CPatchList list : lists) {
        const CPatchList before = list;
        FakeFreeSpace free{1u << 20};
        const ListCheck check =
            CheckPatchList(list, InstallMode::kFirstInstall, kInstall, kStart, free.Query());
        EXPECT_EQ(check.outcome, ListCheck::Outcome::kRefused);
        EXPECT_NE(check.reason.find("exactly one full package"), std::string::npos);
        EXPECT_EQ(list.size(), before.size());
        // The refusal comes before any disk query, so lack of space cannot hide the reason.
        EXPECT_TRUE(free.asked.empty());
    }
}

TEST(CheckPatchListTest, AFirstInstallRunsEvenWhenNoFileIsStale) {
    CPatchList list{Package(1000), Entry("Corvantile", 'n', 10, 10, false, true)};
    // The fresh entry adds nothing, so the total is 1000 and 1001 is the least that passes. In the
    // other modes this list would be up to date.
    FakeFreeSpace free{1001};
    EXPECT_EQ(
        CheckPatchList(list, InstallMode::kFirstInstall, kInstall, kStart, free.Query()).outcome,
        ListCheck::Outcome::kInstall);
}

}  // namespace
