#include "installer/zip_extractor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "installer/installer_messages.h"
#include "message_recorder.h"
#include "temp_folder.h"
#include "test_files.h"
#include "zip_writer.h"

namespace {

std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

class ZipExtractorTest : public testing::Test {
protected:
    std::filesystem::path Archive(const std::vector<ZipWriterEntry>& entries) {
        const auto path = m_folder.path() / "package.zip";
        EXPECT_TRUE(WriteZip(path, entries));
        return path;
    }

    TempFolder m_folder;
    std::filesystem::path m_out = m_folder.path() / "out";
};

TEST_F(ZipExtractorTest, UnpacksANestedTreeWithItsTimes) {
    const std::string big = RandomBytes(100000, 1);
    const std::string text(50000, 'x');
    const std::uint32_t noon = DosDateTime(2026, 12, 15, 12, 0, 0);
    const std::uint32_t evening = DosDateTime(2025, 6, 30, 18, 45, 10);
    const auto archive = Archive({{"top/", ""},
                                  {"top/a.txt", "alpha", noon},
                                  {"top/sub/deeper/big.bin", big, evening},
                                  {"top/sub/text.txt", text, noon, 0, true},
                                  {"empty/", ""},
                                  {"win\\style.txt", "backslash", noon}});
    CZipExtractor extractor(archive);
    ASSERT_EQ(extractor.GetEntryCount(), 6u);
    ASSERT_TRUE(extractor.ExtractAllTo(m_out, false));

    EXPECT_EQ(ReadTestFile(m_out / "top/a.txt"), "alpha");
    EXPECT_EQ(ReadTestFile(m_out / "top/sub/deeper/big.bin"), big);
    EXPECT_EQ(ReadTestFile(m_out / "top/sub/text.txt"), text);
    EXPECT_EQ(ReadTestFile(m_out / "win/style.txt"), "backslash");
    EXPECT_TRUE(std::filesystem::is_directory(m_out / "empty"));
    EXPECT_EQ(ModifiedTime(m_out / "top/a.txt"), LocalTime(2026, 12, 15, 12, 0, 0));
    EXPECT_EQ(ModifiedTime(m_out / "top/sub/deeper/big.bin"), LocalTime(2025, 6, 30, 18, 45, 10));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_out)) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

TEST_F(ZipExtractorTest, ExtractAllUsesTheArchivesFolderAndStripPathsFlattens) {
    const auto archive = Archive({{"Client.exe/Client.exe", "program"}});
    CZipExtractor extractor(archive);
    EXPECT_EQ(extractor.OutputFolder(), m_folder.path());
    ASSERT_TRUE(extractor.ExtractAll(false));
    EXPECT_EQ(ReadTestFile(m_folder.path() / "Client.exe/Client.exe"), "program");
    ASSERT_TRUE(extractor.ExtractAllTo(m_out, true));
    EXPECT_EQ(ReadTestFile(m_out / "Client.exe"), "program");
}

TEST_F(ZipExtractorTest, KeepsUnixModeBits) {
    const auto archive =
        Archive({{"run.sh", "#!/bin/sh\n", DosDateTime(2026, 1, 1, 0, 0, 0), 0100755},
                 {"secret.txt", "s", DosDateTime(2026, 1, 1, 0, 0, 0), 0104600}});
    CZipExtractor extractor(archive);
    ASSERT_TRUE(extractor.ExtractAllTo(m_out, false));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(m_out / "run.sh").permissions(), static_cast<perms>(0755));
    // Only the permission bits are taken, never set-user-id.
    EXPECT_EQ(std::filesystem::status(m_out / "secret.txt").permissions(),
              static_cast<perms>(0600));
}

TEST_F(ZipExtractorTest, ReplacesAnExistingFileAndALinkWithoutWritingThroughIt) {
    WriteTestFile(m_out / "old.txt", "old contents");
    WriteTestFile(m_folder.path() / "outside.txt", "outside");
    std::filesystem::create_symlink(m_folder.path() / "outside.txt", m_out / "link.txt");
    const auto archive = Archive({{"old.txt", "new"}, {"link.txt", "replaced"}});
    CZipExtractor extractor(archive);
    ASSERT_TRUE(extractor.ExtractAllTo(m_out, false));
    EXPECT_EQ(ReadTestFile(m_out / "old.txt"), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(m_out / "link.txt"));
    EXPECT_EQ(ReadTestFile(m_out / "link.txt"), "replaced");
    EXPECT_EQ(ReadTestFile(m_folder.path() / "outside.txt"), "outside");
}

TEST_F(ZipExtractorTest, EmptyMissingAndTruncatedArchivesFail) {
    EXPECT_FALSE(CZipExtractor(m_folder.path() / "missing.zip").ExtractAllTo(m_out, false));
    EXPECT_FALSE(CZipExtractor(Archive({})).ExtractAllTo(m_out, false));

    const auto archive = Archive({{"data.bin", RandomBytes(20000, 2)}});
    std::filesystem::resize_file(archive, std::filesystem::file_size(archive) / 2);
    EXPECT_FALSE(CZipExtractor(archive).ExtractAllTo(m_out, false));
    EXPECT_FALSE(std::filesystem::exists(m_out / "data.bin"));
}

TEST_F(ZipExtractorTest, ACorruptEntryLeavesNoFileUnderItsName) {
    const std::string data = RandomBytes(20000, 3);
    const auto archive = Archive({{"good.txt", "good"}, {"data.bin", data, 0x5D8F6000, 0, true}});
    // Flip a byte inside the stored data: the central directory stays whole, the CRC fails.
    std::string bytes = ReadTestFile(archive);
    const size_t at = bytes.find(data.substr(0, 64)) + 1000;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
    WriteTestFile(archive, bytes);
    EXPECT_FALSE(CZipExtractor(archive).ExtractAllTo(m_out, false));
    EXPECT_EQ(ReadTestFile(m_out / "good.txt"), "good");
    EXPECT_FALSE(std::filesystem::exists(m_out / "data.bin"));
    EXPECT_FALSE(std::filesystem::exists(m_out / "data.bin.part"));
}

class UnsafeEntryTest : public testing::TestWithParam<ZipWriterEntry> {};

TEST_P(UnsafeEntryTest, RefusesTheWholeArchive) {
    TempFolder folder;
    const auto out = folder.path() / "deep" / "out";
    const auto archive = folder.path() / "evil.zip";
    ASSERT_TRUE(WriteZip(archive, {{"first.txt", "fine"}, GetParam(), {"last.txt", "fine"}}));
    EXPECT_FALSE(CZipExtractor(archive).ExtractAllTo(out, false));
    // Nothing written, inside or outside.
    EXPECT_TRUE(std::filesystem::is_empty(out));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        EXPECT_TRUE(entry.path() == archive || entry.path() == out ||
                    entry.path() == folder.path() / "deep")
            << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnsafeEntryTest,
    testing::Values(ZipWriterEntry{"../evil", "x"}, ZipWriterEntry{"../../evil", "x"},
                    ZipWriterEntry{"/abs", "x"}, ZipWriterEntry{"a/../../b", "x"},
                    ZipWriterEntry{"..\\evil", "x"}, ZipWriterEntry{"C:/evil", "x"},
                    ZipWriterEntry{"ctl\x01.txt", "x"}, ZipWriterEntry{std::string(300, 'n'), "x"},
                    ZipWriterEntry{"link", "../../outside", 0x5D8F6000, 0120777}));

TEST_F(ZipExtractorTest, DoesNotFollowALinkedFolderInTheTarget) {
    std::filesystem::create_directories(m_out);
    std::filesystem::create_directory(m_folder.path() / "outside");
    std::filesystem::create_directory_symlink(m_folder.path() / "outside", m_out / "linked");
    const auto archive = Archive({{"linked/planted.txt", "x"}});
    EXPECT_FALSE(CZipExtractor(archive).ExtractAllTo(m_out, false));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path() / "outside"));
}

TEST(DosTimeTest, NoonIsLocalNoonAndTheAccessTimeStays) {
    for (const char* zone : {"UTC0", "KST-9"}) {
        ScopedTimeZone scoped(zone);
        TempFolder folder;
        const auto file = folder.path() / "f.txt";
        WriteTestFile(file, "x");
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        ASSERT_TRUE(SetFileTimeFromDosTime(file, DosDateTime(2026, 3, 4, 12, 0, 0)));
        EXPECT_EQ(ModifiedTime(file), LocalTime(2026, 3, 4, 12, 0, 0)) << zone;
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_atim.tv_sec, 1000000000) << zone;
    }
}

}  // namespace

namespace {

TEST(ZipEntryMessagesTest, OneMessagePerEntryInOrder) {
    TempFolder folder;
    const auto archive = folder.path() / "package.zip";
    ASSERT_TRUE(WriteZip(archive, {{"b/", ""}, {"b/second.txt", "2"}, {"a.txt", "1"}}));
    MessageRecorder recorder;
    CZipExtractor extractor(archive, recorder.handle());
    ASSERT_TRUE(extractor.ExtractAllTo(folder.path() / "out", false));
    recorder.Pump();
    EXPECT_EQ(recorder.Texts(WM_UNZIP_ENTRY),
              (std::vector<std::string>{"b/", "b/second.txt", "a.txt"}));
    for (const auto& record : recorder.records) {
        EXPECT_EQ(record.wParam, reinterpret_cast<plat::WParam>(&extractor));
    }
}

TEST(ZipEntryMessagesTest, ARefusedArchiveAnnouncesNothing) {
    TempFolder folder;
    const auto archive = folder.path() / "evil.zip";
    ASSERT_TRUE(WriteZip(archive, {{"fine.txt", "1"}, {"../evil", "2"}}));
    MessageRecorder recorder;
    EXPECT_FALSE(
        CZipExtractor(archive, recorder.handle()).ExtractAllTo(folder.path() / "out", false));
    recorder.Pump();
    EXPECT_TRUE(recorder.records.empty());
}

}  // namespace
