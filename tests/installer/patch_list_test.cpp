/*
 * Checks how a patch list is turned into entries, from a single line up to the bytes the whole
 * download needs. ParsePatchLine is tested on bare lines; ReadPatchList then carries folder lines
 * forward to the files below them, derives the local and remote names and compares with what is
 * installed. Temporary folders stand for the installation, and file times are set in local time
 * because the list's dates are read that way.
 */
#include "installer/patch_list.h"

#include <gtest/gtest.h>

#include <limits>

#include "temp_folder.h"
#include "test_files.h"

namespace {

// One input line and the fields expected from it. Members left out of an initializer are zero or
// null, so a case that should not parse gives just the line and false.
struct LineCase {
    const char* line;
    bool parsed;
    const char* name;
    std::int64_t size;
    const char* date;
    char type;
    std::int64_t packedSize;
    char start;
    bool numbersValid;
};

class ParsePatchLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParsePatchLineTest, SplitsTheFields) {
    const LineCase& c = GetParam();
    PatchLine fields;
    ASSERT_EQ(ParsePatchLine(c.line, fields), c.parsed);
    // The expected name and date of an unparsed case are null pointers and must not be compared.
    if (!c.parsed) return;
    EXPECT_EQ(fields.name, c.name);
    EXPECT_EQ(fields.size, c.size);
    EXPECT_EQ(fields.dateText, c.date);
    EXPECT_EQ(fields.type, c.type);
    EXPECT_EQ(fields.packedSize, c.packedSize);
    EXPECT_EQ(fields.startLetter, c.start);
    EXPECT_EQ(fields.numbersValid, c.numbersValid);
}

// Spaces, tabs, commas and line ends separate fields alike. The first character can settle the
// type: '@' gives 'f', and '/' gives 'd' and leaves the other fields at their defaults, so the 12
// in "/data/,12,x,n" is not read as a size. A number ends at its first non-digit, "12abc" giving
// 12, and a date is cut to 31 characters. An out-of-range number still parses but clears
// numbersValid.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsePatchLineTest,
    testing::Values(LineCase{"Client.exe,1000,2026-12-18-10-30,n,0,e", true, "Client.exe", 1000,
                             "2026-12-18-10-30", 'n', 0, 'e', true},
                    LineCase{" \tData.pak , 200 ,2026-01-02-03-04 ,Z, 150 \r\n", true, "Data.pak",
                             200, "2026-01-02-03-04", 'Z', 150, 0, true},
                    // Four fields: no packed size, no start flag.
                    LineCase{"Only.txt,10,2026-01-01-00-00,n", true, "Only.txt", 10,
                             "2026-01-01-00-00", 'n', 0, 0, true},
                    // A run of separators is one: the number is the second field.
                    LineCase{"Readme.txt,,5", true, "Readme.txt", 5, "", 'n', 0, 0, true},
                    LineCase{",,Lead.txt,7", true, "Lead.txt", 7, "", 'n', 0, 0, true},
                    LineCase{"@ Full.exe,9000,2026-12-18-10-30", true, "Full.exe", 9000,
                             "2026-12-18-10-30", 'f', 0, 0, true},
                    LineCase{"@", true, "", 0, "", 'f', 0, 0, true},
                    LineCase{"/data/,12,x,n", true, "/data/", 0, "", 'd', 0, 0, true},
                    LineCase{"/", true, "/", 0, "", 'd', 0, 0, true},
                    LineCase{"Name", true, "Name", 0, "", 'n', 0, 0, true},
                    LineCase{"Game.dat,12abc,d", true, "Game.dat", 12, "d", 'n', 0, 0, true},
                    LineCase{"Long.txt,1,0123456789012345678901234567890123456789", true,
                             "Long.txt", 1, "0123456789012345678901234567890", 'n', 0, 0, true},
                    // 64-bit sizes; beyond them or below zero the line is marked.
                    LineCase{"Big.pak,5000000000,d,Z,4294967296", true, "Big.pak", 5000000000, "d",
                             'Z', 4294967296, 0, true},
                    LineCase{"Huge.pak,99999999999999999999", true, "Huge.pak", 0, "", 'n', 0, 0,
                             false},
                    LineCase{"Less.pak,-5", true, "Less.pak", -5, "", 'n', 0, 0, false},
                    LineCase{"", false}, LineCase{" \t\r\n", false}));

TEST(PatchNamesTest, ReplaceExtensionAndZipNames) {
    // The last dot decides and a name without one stays as it is. The remote zip name replaces the
    // last character of the extension, while the local one appends to the full name.
    EXPECT_EQ(ReplaceExtension("Full.exe", "ful"), "Full.ful");
    EXPECT_EQ(ReplaceExtension("a.b.c", "ful"), "a.b.ful");
    EXPECT_EQ(ReplaceExtension("NoDot", "ful"), "NoDot");
    std::string remote, local;
    MakeZipNames("Client.exe", remote, local);
    EXPECT_EQ(remote, "Client.ex.zip");
    EXPECT_EQ(local, "Client.exe.zip");
}

class PatchListTest : public testing::Test {
protected:
    TempFolder m_folder;
    // Must stay below m_folder, whose path it is built from. The folder is not created here, so a
    // test that writes nothing starts with no installed files.
    std::filesystem::path m_install = m_folder.path() / "install";
};

TEST_F(PatchListTest, ReadsEntriesWithFoldersNamesAndFlags) {
    const char* text =
        "Top.txt,4,2026-01-01-00-00\n"
        "\n"
        "@ Corvantile.exe,5000,2026-12-18-10-30,f,4000\n"
        "/\n"
        "Client.exe,1000,2026-12-18-10-30,Z,600,e\n"
        "/data/\n"
        "Table.dat,300,2026-12-18-10-31\n";
    CPatchList list;
    ASSERT_TRUE(ReadPatchList(text, m_install, list));
    ASSERT_EQ(list.size(), 4u);

    EXPECT_EQ(list[0].listedName, "Top.txt");
    EXPECT_EQ(list[0].subfolder, "");
    EXPECT_EQ(InstalledPath(m_install, list[0]), m_install / "Top.txt");

    EXPECT_EQ(list[1].type, 'f');
    EXPECT_EQ(list[1].localName, "Corvantile.exe");
    EXPECT_EQ(list[1].remoteName, "Corvantile.ful");
    // The packed size of 4000 does not count for type 'f'; for the 'Z' entry below, the packed 600
    // is the download size.
    EXPECT_EQ(list[1].downloadSize, 5000);
    // An 'f' entry is not marked even though no such file is installed.
    EXPECT_FALSE(list[1].needsDownload);

    EXPECT_EQ(list[2].subfolder, "/");
    EXPECT_EQ(list[2].localName, "Client.exe.zip");
    EXPECT_EQ(list[2].remoteName, "Client.ex.zip");
    EXPECT_EQ(list[2].size, 1000);
    EXPECT_EQ(list[2].downloadSize, 600);
    EXPECT_TRUE(list[2].start);
    EXPECT_TRUE(list[2].needsDownload);
    EXPECT_EQ(InstalledPath(m_install, list[2]), m_install / "Client.exe");

    EXPECT_EQ(list[3].subfolder, "/data/");
    EXPECT_EQ(list[3].downloadSize, 300);
    EXPECT_FALSE(list[3].start);
    EXPECT_EQ(InstalledPath(m_install, list[3]), m_install / "data" / "Table.dat");
}

TEST_F(PatchListTest, MarksOnlyStaleInstalledFiles) {
    // Same.dat matches in size and minute, Old.dat has the right size but is a day too early, and
    // Gone.dat is not written at all.
    WriteTestFile(m_install / "data" / "Same.dat", "12345");
    SetModifiedTime(m_install / "data" / "Same.dat", LocalTime(2026, 12, 18, 10, 30, 0));
    WriteTestFile(m_install / "data" / "Old.dat", "12345");
    SetModifiedTime(m_install / "data" / "Old.dat", LocalTime(2026, 12, 17, 10, 30, 0));
    CPatchList list;
    ASSERT_TRUE(
        ReadPatchList("/data/\nSame.dat,5,2026-12-18-10-30\nOld.dat,5,2026-12-18-10-30\n"
                      "Gone.dat,5,2026-12-18-10-30\n",
                      m_install, list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0].needsDownload);
    EXPECT_TRUE(list[1].needsDownload);
    EXPECT_TRUE(list[2].needsDownload);
}

TEST_F(PatchListTest, AFolderLineWithoutATrailingSeparatorIsJoinedWithOne) {
    WriteTestFile(m_install / "sub" / "file.txt", "12345");
    SetModifiedTime(m_install / "sub" / "file.txt", LocalTime(2026, 12, 18, 10, 30, 0));
    CPatchList list;
    ASSERT_TRUE(
        ReadPatchList("/sub\nfile.txt,5,2026-12-18-10-30\n/a//\nb.txt,1,d\n", m_install, list));
    ASSERT_EQ(list.size(), 2u);
    // "/sub" must not run together with the name as "subfile.txt", and the doubled separator of
    // "/a//" shrinks to one in "a/b.txt".
    EXPECT_EQ(InstalledPath(m_install, list[0]), m_install / "sub" / "file.txt");
    EXPECT_FALSE(list[0].needsDownload);
    EXPECT_EQ(EntryPath(list[1], list[1].listedName), "a/b.txt");
}

// The 250 letters and the nine characters of ".txt,1,x," make exactly 259, so the break falls
// right before Next.txt and the second piece parses as a normal entry.
TEST_F(PatchListTest, ALongLineGoesOnAsTheNextPiece) {
    // 259 bytes make one piece; the rest of the line is read as a line of its own.
    const std::string line = std::string(250, 'a') + ".txt,1,x," + "Next.txt,2\n";
    CPatchList list;
    ASSERT_TRUE(ReadPatchList(line, m_install, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].listedName, "Next.txt");
    EXPECT_EQ(list[1].size, 2);
}

// The parameter is a piece of list text, one line or a folder line with a file below it.
class UnsafePatchListTest : public testing::TestWithParam<std::string> {};

TEST_P(UnsafePatchListTest, RefusesTheWholeList) {
    TempFolder folder;
    // The list starts with an entry of its own, which shows that a refusal leaves the caller's
    // list untouched, although Good.txt was read before the bad line.
    CPatchList list(1);
    list[0].listedName = "kept";
    const std::string text = "/\nGood.txt,1,d\n" + GetParam() + "\nAfter.txt,1,d\n";
    EXPECT_FALSE(ReadPatchList(text, folder.path() / "install", list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].listedName, "kept");
}

// Names are refused for leaving the folder, for a backslash, a drive colon or a control character,
// and for being "..". Folder lines are held to the same rule, and numbers that clear numbersValid
// refuse the list as well.
INSTANTIATE_TEST_SUITE_P(
    Names, UnsafePatchListTest,
    testing::Values("../evil.txt,1,d", "a/../../b,1,d", "a/./b,1,d", "C:evil.txt,1,d",
                    "sub\\evil.txt,1,d", std::string("ev\x01il.txt,1,d"), "@ ../Full.exe,1,d",
                    "/../\nx.txt,1,d", "//etc/\nx.txt,1,d", "/data/..\nx.txt,1,d", "data/,0,x,d",
                    "Huge.txt,99999999999999999999", "Less.txt,-1,d", "..,1,d"));

TEST_F(PatchListTest, LoadPatchListReadsTheFile) {
    CPatchList list;
    EXPECT_FALSE(LoadPatchList(m_folder.path() / "missing.ini", m_install, list));
    // The lines end in CR LF, so the date check below also shows that no CR sticks to the last
    // field.
    WriteTestFile(m_folder.path() / "PatchList.ini", "/\r\nClient.exe,10,2026-12-18-10-30\r\n");
    ASSERT_TRUE(LoadPatchList(m_folder.path() / "PatchList.ini", m_install, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].listedName, "Client.exe");
    EXPECT_EQ(list[0].dateText, "2026-12-18-10-30");
}

// The up-to-date test compares the local time to the minute, in whatever zone the machine is.
class UpToDateTest : public testing::TestWithParam<const char*> {};

TEST_P(UpToDateTest, ComparesSizeAndLocalMinute) {
    // The zone has to be set before LocalTime is called, so that the file's time and the
    // comparison use the same one.
    ScopedTimeZone zone(GetParam());
    TempFolder folder;
    const auto file = folder.path() / "Client.exe";
    WriteTestFile(file, "0123456789");
    SetModifiedTime(file, LocalTime(2026, 7, 15, 10, 30, 20));

    // The minute has to be equal: a listed time one minute later or one minute earlier both make
    // the file stale, so a newer installed file is replaced too.
    EXPECT_TRUE(IsFileUpToDate(file, 10, "2026-07-15-10-30"));
    EXPECT_FALSE(IsFileUpToDate(file, 10, "2026-07-15-10-31"));
    EXPECT_FALSE(IsFileUpToDate(file, 10, "2026-07-15-10-29"));
    EXPECT_FALSE(IsFileUpToDate(file, 11, "2026-07-15-10-30"));
    EXPECT_FALSE(IsFileUpToDate(folder.path() / "missing.exe", 10, "2026-07-15-10-30"));

    // Seconds are not compared.
    SetModifiedTime(file, LocalTime(2026, 7, 15, 10, 30, 59));
    EXPECT_TRUE(IsFileUpToDate(file, 10, "2026-07-15-10-30"));

    // A link is not an installed file, whatever it points at.
    std::filesystem::create_symlink(file, folder.path() / "Link.exe");
    EXPECT_FALSE(IsFileUpToDate(folder.path() / "Link.exe", 10, "2026-07-15-10-30"));
}

// In POSIX zone strings the sign is reversed, so KST-9 is nine hours ahead of UTC. The July date
// falls in daylight time in the third zone, which would expose a conversion with the winter
// offset.
INSTANTIATE_TEST_SUITE_P(TimeZones, UpToDateTest,
                         testing::Values("UTC0", "KST-9", "EST5EDT,M3.2.0,M11.1.0"));

}  // namespace

namespace {

TEST(DownloadTotalTest, AddsStaleEntriesWithoutWrapping) {
    TempFolder folder;
    CPatchList list;
    ASSERT_TRUE(ReadPatchList("@ Full.exe,100,d,f,50\n/\nA.txt,10,d\nB.zip,20,d,Z,5\n",
                              folder.path(), list));
    // A stale file counts twice, once installed and once downloaded: A.txt gives 10 + 10 and B.zip
    // 20 + 5, together 45. The 'f' entry adds nothing.
    EXPECT_EQ(DownloadTotal(list), 10 + 10 + 20 + 5);

    // One such size is already the largest 64-bit value, so the sum has to stop at that limit
    // rather than turn negative and pass for a small download.
    ASSERT_TRUE(ReadPatchList("/\nA.pak,9223372036854775807,d\nB.pak,9223372036854775807,d\n",
                              folder.path(), list));
    EXPECT_EQ(DownloadTotal(list), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
