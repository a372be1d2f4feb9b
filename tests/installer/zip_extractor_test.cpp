/*
 * Checks that the zip extractor unpacks good archives faithfully and refuses harmful or damaged
 * ones. Archives are written with WriteZip, sometimes altered through EditCentralDirectory or by
 * changing bytes, and extracted into a temporary folder. Two kinds of failure are told apart:
 * unsafe names, overlapping entries and lack of space refuse the archive before a file is written,
 * while bad data in one entry stops the extraction and leaves the earlier entries in place. The
 * last tests watch the messages posted to a window for the entries.
 */
#include "installer/zip_extractor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

#include "installer/installer_messages.h"
#include "message_recorder.h"
#include "temp_folder.h"
#include "test_files.h"
#include "zip_writer.h"

namespace {

// The fixed seed gives the same bytes in each run. Random data hardly shrinks when packed, so its
// packed size stays close to the given one.
std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

class ZipExtractorTest : public testing::Test {
protected:
    // Each call writes to the same path, so a second archive replaces the first within a test.
    std::filesystem::path Archive(const std::vector<ZipWriterEntry>& entries) {
        const auto path = m_folder.path() / "package.zip";
        EXPECT_TRUE(WriteZip(path, entries));
        return path;
    }

    TempFolder m_folder;
    // Lies beside the archive and is not created here, so the extractor has to make it. Declared
    // after m_folder, whose path it uses.
    std::filesystem::path m_out = m_folder.path() / "out";
};

TEST_F(ZipExtractorTest, UnpacksANestedTreeWithItsTimes) {
    const std::string big = RandomBytes(100000, 1);
    const std::string text(50000, 'x');
    const std::uint32_t noon = DosDateTime(2026, 12, 15, 12, 0, 0);
    const std::uint32_t evening = DosDateTime(2025, 6, 30, 18, 45, 10);
    // Mixes folder entries, a file whose parent folder has no entry of its own, a text stored
    // without compression and a name with a backslash, which has to come out as win/style.txt.
    const auto archive = Archive({{"top/", ""},
                                  {"top/a.txt", "alpha", noon},
                                  {"top/sub/deeper/big.bin", big, evening},
                                  {"top/sub/text.txt", text, noon, 0, true},
                                  {"empty/", ""},
                                  {"win\\style.txt", "backslash", noon}});
    CZipExtractor extractor(archive);
    // Folder entries count too.
    ASSERT_EQ(extractor.GetEntryCount(), 6u);
    ASSERT_TRUE(extractor.ExtractAllTo(m_out, false));

    EXPECT_EQ(ReadTestFile(m_out / "top/a.txt"), "alpha");
    EXPECT_EQ(ReadTestFile(m_out / "top/sub/deeper/big.bin"), big);
    EXPECT_EQ(ReadTestFile(m_out / "top/sub/text.txt"), text);
    EXPECT_EQ(ReadTestFile(m_out / "win/style.txt"), "backslash");
    EXPECT_TRUE(std::filesystem::is_directory(m_out / "empty"));
    // Zip times carry no zone and are taken as local time.
    EXPECT_EQ(ModifiedTime(m_out / "top/a.txt"), LocalTime(2026, 12, 15, 12, 0, 0));
    EXPECT_EQ(ModifiedTime(m_out / "top/sub/deeper/big.bin"), LocalTime(2025, 6, 30, 18, 45, 10));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_out)) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

TEST_F(ZipExtractorTest, ExtractAllUsesTheArchivesFolderAndStripPathsFlattens) {
    // The entry's folder has the same name as its file. With paths kept, Client.exe becomes a
    // folder with the program in it; with paths stripped, the program itself lands in the target.
    const auto archive = Archive({{"Client.exe/Client.exe", "program"}});
    CZipExtractor extractor(archive);
    EXPECT_EQ(extractor.OutputFolder(), m_folder.path());
    ASSERT_TRUE(extractor.ExtractAll(false));
    EXPECT_EQ(ReadTestFile(m_folder.path() / "Client.exe/Client.exe"), "program");
    ASSERT_TRUE(extractor.ExtractAllTo(m_out, true));
    EXPECT_EQ(ReadTestFile(m_out / "Client.exe"), "program");
}

TEST_F(ZipExtractorTest, KeepsUnixModeBits) {
    // The modes are octal Unix modes with the file type on top: 0100755 is a regular file with
    // 0755, and 0104600 adds the set-user-id bit 04000 to 0600.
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
    // If the extractor opened link.txt for writing, the data would go through the link into
    // outside.txt. The link itself has to be replaced by a regular file.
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
    // An archive without entries is a failure, not a success with nothing to do.
    EXPECT_FALSE(CZipExtractor(Archive({})).ExtractAllTo(m_out, false));

    const auto archive = Archive({{"data.bin", RandomBytes(20000, 2)}});
    // The central directory stands at the end of a zip file, so cutting off the second half
    // removes it.
    std::filesystem::resize_file(archive, std::filesystem::file_size(archive) / 2);
    EXPECT_FALSE(CZipExtractor(archive).ExtractAllTo(m_out, false));
    EXPECT_FALSE(std::filesystem::exists(m_out / "data.bin"));
}

TEST_F(ZipExtractorTest, ACorruptEntryLeavesNoFileUnderItsName) {
    const std::string data = RandomBytes(20000, 3);
    const auto archive = Archive({{"good.txt", "good"}, {"data.bin", data, 0x5D8F6000, 0, true}});
    // Flip a byte inside the stored data: the central directory stays whole, the CRC fails.
    std::string bytes = ReadTestFile(archive);
    // The entry is stored uncompressed, so its first 64 bytes can be searched for in the archive;
    // 1000 bytes further on is still well inside the 20000 bytes of data.
    const size_t at = bytes.find(data.substr(0, 64)) + 1000;
    // XOR with a nonzero value is sure to change the byte.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
    WriteTestFile(archive, bytes);
    EXPECT_FALSE(CZipExtractor(archive).ExtractAllTo(m_out, false));
    // An entry unpacked before the bad one stays; a failure does not undo earlier files.
    EXPECT_EQ(ReadTestFile(m_out / "good.txt"), "good");
    EXPECT_FALSE(std::filesystem::exists(m_out / "data.bin"));
    EXPECT_FALSE(std::filesystem::exists(m_out / "data.bin.part"));
}

TEST_F(ZipExtractorTest, TemporaryNamesTakeNothingThatIsThere) {
    // An entry named like another's temporary file, a folder named so, and a user's own file.
    WriteTestFile(m_out / "a.txt.part", "the user's own");
    // Simply adding ".part" would collide three times: "data" with an entry already unpacked, "f"
    // with a folder, and "a.txt" with the file that was there before.
    const auto archive = Archive({{"data.part", "first"},
                                  {"data", "second"},
                                  {"f.part/", ""},
                                  {"f", "file"},
                                  {"a.txt", "a"}});
    ASSERT_TRUE(CZipExtractor(archive).ExtractAllTo(m_out, false));
    EXPECT_EQ(ReadTestFile(m_out / "data.part"), "first");
    EXPECT_EQ(ReadTestFile(m_out / "data"), "second");
    EXPECT_TRUE(std::filesystem::is_directory(m_out / "f.part"));
    EXPECT_EQ(ReadTestFile(m_out / "f"), "file");
    EXPECT_EQ(ReadTestFile(m_out / "a.txt"), "a");
    EXPECT_EQ(ReadTestFile(m_out / "a.txt.part"), "the user's own");
    // And no temporary file is left.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_out)) {
        names.push_back(entry.path().filename());
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "a.txt.part", "data", "data.part", "f",
                                               "f.part"}));
}

// Sets the process umask for a test and restores the one before.
class ScopedUmask {
public:
    // umask sets the new mask and returns the old one in a single call; there is no call that just
    // reads it.
    explicit ScopedUmask(mode_t mask) : m_old(umask(mask)) {}
    ~ScopedUmask() { umask(m_old); }
    // A copy would put the old mask back too early, when the first of the two is destroyed.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

TEST_F(ZipExtractorTest, TheUmaskIsTakenOffTheStoredModeBits) {
    // The mask 027 takes write from the group and everything from others: 0777 becomes 0750. The
    // entry without a mode ends as 0640, which is 0666 with the same bits removed.
    const ScopedUmask mask(027);
    const std::uint32_t time = DosDateTime(2026, 1, 1, 0, 0, 0);
    const auto archive = Archive({{"open.sh", "x", time, 0100777}, {"plain.txt", "y", time}});
    ASSERT_TRUE(CZipExtractor(archive).ExtractAllTo(m_out, false));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(m_out / "open.sh").permissions(), static_cast<perms>(0750));
    EXPECT_EQ(std::filesystem::status(m_out / "plain.txt").permissions(), static_cast<perms>(0640));
}

// An extractor whose target file system has this many bytes free.
std::unique_ptr<CZipExtractor> WithFreeSpace(const std::filesystem::path& archive,
                                             std::uint64_t freeBytes) {
    // Held by pointer so that the extractor can be handed to the caller without being copied or
    // moved.
    auto extractor = std::make_unique<CZipExtractor>(archive);
    // The number is captured by value because the query runs after this function has returned.
    extractor->SetFreeSpaceQuery([freeBytes](const std::filesystem::path&, std::uint64_t& out) {
        out = freeBytes;
        return true;
    });
    return extractor;
}

// Extracts with stderr captured; true when the extraction succeeded.
bool ExtractTracing(CZipExtractor& extractor, const std::filesystem::path& out,
                    std::string& trace) {
    // The capture surrounds just the extraction and is ended before returning, so a failed check
    // in the caller still prints to the real stderr.
    testing::internal::CaptureStderr();
    const bool extracted = extractor.ExtractAllTo(out, false);
    trace = testing::internal::GetCapturedStderr();
    return extracted;
}

// An archive that must be refused, with the free space to pretend and the words the trace must
// contain. The words matter because another check could refuse the same archive for a different
// reason.
struct BoundCase {
    const char* what;
    std::vector<ZipWriterEntry> entries;
    std::function<void(size_t, CentralRecord&)> edit;  // null: the archive as written
    std::uint64_t freeBytes;
    const char* reason;  // in the trace
};

// GoogleTest finds this by its name and argument types and uses it to show the parameter; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const BoundCase& bound, std::ostream* out) {
    *out << bound.what;
}

class ArchiveBoundTest : public testing::TestWithParam<BoundCase> {};

TEST_P(ArchiveBoundTest, RefusesTheArchiveAndSaysWhy) {
    const BoundCase& bound = GetParam();
    TempFolder folder;
    const auto archive = folder.path() / "package.zip";
    ASSERT_TRUE(WriteZip(archive, bound.entries));
    if (bound.edit) {
        // Changes the central directory after the archive is written, so its records can disagree
        // with the data they point to.
        ASSERT_TRUE(EditCentralDirectory(archive, bound.edit));
    }
    const auto out = folder.path() / "out";
    std::string trace;
    // The extractor is a temporary that lives until the end of the full expression, so the
    // reference passed on stays valid during the call.
    EXPECT_FALSE(ExtractTracing(*WithFreeSpace(archive, bound.freeBytes), out, trace));
    EXPECT_NE(trace.find(bound.reason), std::string::npos) << bound.what << ": " << trace;
    // is_empty throws if the folder does not exist, so this also relies on the target being
    // created before the refusal.
    EXPECT_TRUE(std::filesystem::is_empty(out)) << bound.what;
}

// 4 MiB that pack down to very little, so a small archive can claim a large output.
const std::string kZeros(4 << 20, '\0');

// The first three cases pretend 2^40 free bytes, so the refusal has to come from the layout check
// and not from the space check. Six entries at offset 0 would unpack the same 4 MiB six times, and
// a packed size of 40 in place of 4 takes the first entry into the second. In the last case each
// 600-byte file fits into 1000 bytes, but the two together need 1200, so the sizes have to be
// summed before unpacking starts.
INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiveBoundTest,
    testing::Values(BoundCase{"six entries at one local entry",
                              std::vector<ZipWriterEntry>(6, ZipWriterEntry{"e0", kZeros}),
                              [](size_t, CentralRecord& record) { record.localOffset = 0; },
                              std::uint64_t{1} << 40, "entries overlap"},
                    BoundCase{
                        "packed data running into the next entry",
                        {{"a", "aaaa", 0x5D8F6000, 0, true}, {"b", "bbbb", 0x5D8F6000, 0, true}},
                        [](size_t entry, CentralRecord& record) {
                            if (entry == 0) record.packedSize = 40;
                        },
                        std::uint64_t{1} << 40,
                        "entries overlap"},
                    BoundCase{"packed data past the end",
                              {{"a", "aaaa", 0x5D8F6000, 0, true}},
                              [](size_t, CentralRecord& record) { record.packedSize = 1 << 20; },
                              std::uint64_t{1} << 40,
                              "outside the archive"},
                    BoundCase{"one entry larger than the free space",
                              {{"big.bin", kZeros}},
                              nullptr,
                              kZeros.size() - 1,
                              "more than the free space"},
                    BoundCase{"entries together larger than the free space",
                              {{"a.bin", std::string(600, 'a')}, {"b.bin", std::string(600, 'b')}},
                              nullptr,
                              1000,
                              "more than the free space"}));

TEST_F(ZipExtractorTest, AnArchiveThatFitsTheFreeSpaceExactlyIsUnpacked) {
    const auto archive = Archive({{"a.bin", std::string(600, 'a')}, {"b.bin", "bb"}});
    // 600 + 2 = 602, so an exact fit is enough here, unlike in the patcher, which asks for more
    // than its total.
    ASSERT_TRUE(WithFreeSpace(archive, 602)->ExtractAllTo(m_out, false));
    EXPECT_EQ(ReadTestFile(m_out / "b.bin"), "bb");
}

TEST_F(ZipExtractorTest, AnUnknownFreeSpaceRefusesTheArchive) {
    const auto archive = Archive({{"a.bin", "a"}});
    CZipExtractor extractor(archive);
    // A query that fails counts as too little space, since the sizes cannot be checked against
    // anything.
    extractor.SetFreeSpaceQuery([](const std::filesystem::path&, std::uint64_t&) { return false; });
    EXPECT_FALSE(extractor.ExtractAllTo(m_out, false));
    EXPECT_FALSE(std::filesystem::exists(m_out / "a.bin"));
}

TEST_F(ZipExtractorTest, AnEntryThatInflatesPastItsDeclaredSizeIsStopped) {
    // 4 MiB of zeros packed into a few KiB, declared as 1,000 bytes with their checksum.
    ZipWriterEntry bomb{"bomb.bin", kZeros};
    // Makes the header claim 1000 bytes while the packed data still holds 4 MiB. The space check
    // sees just the small claim, so the limit has to be enforced again while inflating.
    bomb.declaredSize = 1000;
    const auto archive = Archive({{"first.txt", "first"}, bomb});
    std::string trace;
    CZipExtractor extractor(archive);
    EXPECT_FALSE(ExtractTracing(extractor, m_out, trace));
    EXPECT_NE(trace.find("bomb.bin stopped: it inflates past its declared 1000 bytes"),
              std::string::npos)
        << trace;
    EXPECT_FALSE(std::filesystem::exists(m_out / "bomb.bin"));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_out)) left.push_back(entry);
    // The entry before the stopped one is kept, and the partly written output is gone under its
    // temporary name as well.
    EXPECT_EQ(left, (std::vector<std::filesystem::path>{m_out / "first.txt"}));
}

TEST_F(ZipExtractorTest, AnEntryThatEndsBeforeItsDeclaredSizeFails) {
    ZipWriterEntry shortEntry{"short.bin", std::string(500, 's')};
    // The data ends after 500 of the declared 1000 bytes; a short entry is an error and must not
    // be kept as a smaller file.
    shortEntry.declaredSize = 1000;
    EXPECT_FALSE(CZipExtractor(Archive({shortEntry})).ExtractAllTo(m_out, false));
    EXPECT_FALSE(std::filesystem::exists(m_out / "short.bin"));
}

class UnsafeEntryTest : public testing::TestWithParam<ZipWriterEntry> {};

TEST_P(UnsafeEntryTest, RefusesTheWholeArchive) {
    TempFolder folder;
    // Two levels down, so that "../evil" and "../../evil" would still land inside the temporary
    // folder, where the scan below finds them.
    const auto out = folder.path() / "deep" / "out";
    const auto archive = folder.path() / "evil.zip";
    // The unsafe entry stands between two good ones. That first.txt is missing afterwards shows
    // that the names are checked before the first file is written.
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

// Besides names that climb out, start at the root or use a drive, this covers a control character,
// a name of 300 characters, longer than the 255 bytes common file systems allow, and an entry
// whose mode 0120777 marks it as a symbolic link.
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
    // The entry's own name is harmless; it is the link already in the target that would carry the
    // file outside, so checking names alone cannot catch this.
    std::filesystem::create_directory_symlink(m_folder.path() / "outside", m_out / "linked");
    const auto archive = Archive({{"linked/planted.txt", "x"}});
    EXPECT_FALSE(CZipExtractor(archive).ExtractAllTo(m_out, false));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path() / "outside"));
}

TEST(DosTimeTest, NoonIsLocalNoonAndTheAccessTimeStays) {
    // Two zones show that the stored time is taken as local time: a conversion that assumed UTC
    // would pass in the first and be nine hours off in the second.
    for (const char* zone : {"UTC0", "KST-9"}) {
        ScopedTimeZone scoped(zone);
        TempFolder folder;
        const auto file = folder.path() / "f.txt";
        WriteTestFile(file, "x");
        // Access and modification time both start at a known second, so the check at the end can
        // tell that just the modification time was changed.
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        ASSERT_TRUE(SetFileTimeFromDosTime(file, DosDateTime(2026, 3, 4, 12, 0, 0)));
        EXPECT_EQ(ModifiedTime(file), LocalTime(2026, 3, 4, 12, 0, 0)) << zone;
        // The standard library reports no access time, so it is read with stat.
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_atim.tv_sec, 1000000000) << zone;
    }
}

}  // namespace

namespace {

// The folder entry comes first and a.txt last, so sorted names or skipped folders would show up in
// the expected list.
TEST(ZipEntryMessagesTest, OneMessagePerEntryInOrder) {
    TempFolder folder;
    const auto archive = folder.path() / "package.zip";
    ASSERT_TRUE(WriteZip(archive, {{"b/", ""}, {"b/second.txt", "2"}, {"a.txt", "1"}}));
    MessageRecorder recorder;
    CZipExtractor extractor(archive, recorder.handle());
    ASSERT_TRUE(extractor.ExtractAllTo(folder.path() / "out", false));
    // The messages wait in the queue until they are dispatched; before this call the recorder
    // holds none of them.
    recorder.Pump();
    EXPECT_EQ(recorder.Texts(WM_UNZIP_ENTRY),
              (std::vector<std::string>{"b/", "b/second.txt", "a.txt"}));
    for (const auto& record : recorder.records) {
        // wParam carries the extractor's address, which lets a window tell apart the extractors
        // that report to it.
        EXPECT_EQ(record.wParam, reinterpret_cast<plat::WParam>(&extractor));
    }
}

TEST(ZipEntryMessagesTest, ARefusedArchiveAnnouncesNothing) {
    TempFolder folder;
    const auto archive = folder.path() / "evil.zip";
    // The good entry comes first, so a message for it would show that announcing began before the
    // names were checked.
    ASSERT_TRUE(WriteZip(archive, {{"fine.txt", "1"}, {"../evil", "2"}}));
    MessageRecorder recorder;
    EXPECT_FALSE(
        CZipExtractor(archive, recorder.handle()).ExtractAllTo(folder.path() / "out", false));
    // Without pumping, the list would be empty even if messages had been posted, and the check
    // below would prove nothing.
    recorder.Pump();
    EXPECT_TRUE(recorder.records.empty());
}

}  // namespace
