/*
 * Unpacks a zip archive in two passes over its directory. The first, RefusalReason, checks the
 * names, data ranges and total size of the entries before one is written; the second extracts them
 * one by one. Both work on the archive's single current entry, which the Goto methods move and
 * GetEntryInfo and ExtractEntry use, so the order of these calls matters. A file is committed only
 * after it has been read and closed without error, so a failure midway keeps the entries already
 * finished and stops there.
 */
#include "installer/zip_extractor.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include "atomic_file/atomic_file.h"
#include "installer/folder_tree.h"
#include "installer/installer_messages.h"
#include "installer/installer_utils.h"
#include "installer/posted_text.h"
#include "installer/safe_path.h"
#include "platform/trace.h"

namespace {

constexpr size_t kBlockSize = 2048;
// Names that did not fit the 260-byte path buffers of the archives' first readers.
constexpr size_t kMaxNameLength = 259;
constexpr std::uint32_t kFolderAttribute = 0x10;
constexpr std::uint32_t kUnixHost = 3;
constexpr std::uint32_t kFileTypeMask = 0170000;
constexpr std::uint32_t kSymbolicLink = 0120000;

// For archives made on Unix the upper 16 bits of the attributes are the file mode: 0x81A40000
// gives 0100644, a regular file. Other hosts give 0, which means neither a link nor permission
// bits.
std::uint32_t UnixMode(const ZipEntryInfo& info) {
    return (info.versionMadeBy >> 8) == kUnixHost ? info.externalAttributes >> 16 : 0;
}

// The name the entry is written under: the file name alone when paths are stripped.
std::string TargetName(const ZipEntryInfo& info, bool stripPaths) {
    // A folder entry keeps its whole name even when paths are stripped, so its folders are still
    // created.
    if (!stripPaths || info.folder) return info.name;
    const size_t slash = info.name.rfind('/');
    return slash == std::string::npos ? info.name : info.name.substr(slash + 1);
}

bool IsSafeEntry(const ZipEntryInfo& info, bool stripPaths) {
    if (info.name.size() > kMaxNameLength) return false;
    // A link is refused because a later entry written through it could land outside the target
    // folder.
    if ((UnixMode(info) & kFileTypeMask) == kSymbolicLink) return false;
    const std::string name = TargetName(info, stripPaths);
    // The path test comes first: it refuses an empty name, on which back() must not be called.
    return info.folder ? IsSafeRelativePath(name) : IsSafeRelativePath(name) && name.back() != '/';
}

}  // namespace

// The result of Open is not reported here; after a failed open, ExtractAll and the other
// extracting calls return false.
CZipExtractor::CZipExtractor(const std::filesystem::path& archive, plat::WindowHandle noticeWnd)
    : m_FreeSpace(GetDiskFreeBytes), m_hNoticeWnd(noticeWnd) {
    Open(archive);
}

bool CZipExtractor::Open(const std::filesystem::path& archive) {
    Close();
    if (archive.empty()) return false;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(archive, error);
    if (error || !m_Archive.open(full)) return false;
    // Kept for RefusalReason, which measures each entry's data range against it.
    m_nArchiveSize = std::filesystem::file_size(full, error);
    if (error) {
        m_Archive.close();
        return false;
    }
    m_OutputFolder = full.parent_path();
    return true;
}

bool CZipExtractor::Close() {
    m_OutputFolder.clear();
    return m_Archive.close();
}

bool CZipExtractor::ExtractAll(bool stripPaths) {
    return m_Archive.isOpen() && ExtractAllTo(m_OutputFolder, stripPaths);
}

bool CZipExtractor::ExtractAllTo(const std::filesystem::path& folder, bool stripPaths) {
    if (!m_Archive.isOpen() || folder.empty()) return false;
    std::error_code error;
    // The outcome of this call is not the test, since it also returns false for a folder that
    // already exists; is_directory decides.
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) return false;
    if (GetEntryCount() == 0 || !GotoFirstEntry()) return false;
    if (const char* reason = RefusalReason(folder, stripPaths)) {
        plat::trace("archive refused: %s (into %s)", reason, folder.c_str());
        return false;
    }
    // The check has walked to the end of the directory, so the second pass must start over.
    if (!GotoFirstEntry()) return false;
    do {
        ZipEntryInfo info;
        if (m_hNoticeWnd != 0 && GetEntryInfo(info)) {
            PostTextMessage(m_hNoticeWnd, WM_UNZIP_ENTRY, reinterpret_cast<plat::WParam>(this),
                            info.name);
        }
        if (!ExtractEntry(folder, stripPaths)) return false;
    } while (GotoNextEntry());
    return true;
}

// Expects the first entry to be current and leaves the archive at the last one reached. The result
// is a fixed text, or null when nothing speaks against extracting.
const char* CZipExtractor::RefusalReason(const std::filesystem::path& folder, bool stripPaths) {
    // Where each entry's packed data lies: [first, second).
    std::vector<std::pair<std::uint64_t, std::uint64_t>> extents;
    std::uint64_t unpackedTotal = 0;
    do {
        ZipEntryInfo info;
        std::uint64_t offset = 0;
        if (!GetEntryInfo(info) || !m_Archive.entryDataOffset(offset)) {
            return "an entry is unreadable";
        }
        if (!IsSafeEntry(info, stripPaths)) return "an entry would land outside the folder";
        // Subtracting after the offset test cannot wrap, as adding could: in an archive of 1000
        // bytes, offset 900 leaves 100, so 200 packed bytes are refused.
        if (offset > m_nArchiveSize || info.compressedSize > m_nArchiveSize - offset) {
            return "an entry's data lies outside the archive";
        }
        extents.emplace_back(offset, offset + info.compressedSize);
        // Held at the largest value, so that huge declared sizes cannot wrap to a small total and
        // pass the free-space test.
        unpackedTotal = info.uncompressedSize > UINT64_MAX - unpackedTotal
                            ? UINT64_MAX
                            : unpackedTotal + info.uncompressedSize;
    } while (GotoNextEntry());
    // A directory that ends before its count is damaged, not complete.
    if (extents.size() != GetEntryCount()) return "the directory ends early";
    // Every entry has a local header of its own, so no two may start at the same place.
    std::sort(extents.begin(), extents.end());
    for (size_t at = 1; at < extents.size(); ++at) {
        // After sorting, comparing neighbours is enough. [100, 200) and [150, 300) overlap as 150
        // < 200; the empty [100, 100) before [100, 150) passes that test and is caught by the
        // equal starts.
        if (extents[at].first < extents[at - 1].second ||
            extents[at].first == extents[at - 1].first) {
            return "entries overlap";
        }
    }
    std::uint64_t freeBytes = 0;
    if (!m_FreeSpace || !m_FreeSpace(folder, freeBytes)) return "the free space is unknown";
    // The total counts declared sizes, which ExtractFile enforces for each entry as it unpacks.
    if (unpackedTotal > freeBytes) return "its entries need more than the free space";
    return nullptr;
}

std::uint64_t CZipExtractor::GetEntryCount() {
    return m_Archive.entryCount();
}
bool CZipExtractor::GotoFirstEntry() {
    return m_Archive.gotoFirstEntry();
}
bool CZipExtractor::GotoNextEntry() {
    return m_Archive.gotoNextEntry();
}

bool CZipExtractor::GetEntryInfo(ZipEntryInfo& info) {
    info = ZipEntryInfo{};
    if (!m_Archive.currentEntry(info)) return false;
    // Done before the safety test, so that "a\..\b" is judged by its components and ".." is found.
    std::replace(info.name.begin(), info.name.end(), '\\', '/');
    // Archives made on Unix mark folders by the trailing "/" alone.
    info.folder = (info.externalAttributes & kFolderAttribute) != 0 ||
                  (!info.name.empty() && info.name.back() == '/');
    return true;
}

// Can be called on its own for the current entry, so it repeats the folder and name checks. An
// empty folder stands for the archive's own folder.
bool CZipExtractor::ExtractEntry(const std::filesystem::path& folder, bool stripPaths) {
    const std::filesystem::path& target = folder.empty() ? m_OutputFolder : folder;
    if (!m_Archive.isOpen() || target.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(target, error);
    ZipEntryInfo info;
    if (!std::filesystem::is_directory(target, error) || !GetEntryInfo(info)) return false;
    if (!IsSafeEntry(info, stripPaths)) {
        plat::trace("archive entry refused: unsafe name");
        return false;
    }
    const std::string name = TargetName(info, stripPaths);
    if (info.folder) return CreateFolderPath(target, name);
    const size_t slash = name.rfind('/');
    // An archive need not list its folders: for "data/maps/a.bin" the folder "data/maps" is
    // created first.
    if (slash != std::string::npos && !CreateFolderPath(target, name.substr(0, slash))) {
        return false;
    }
    return ExtractFile(target, info, name);
}

bool CZipExtractor::ExtractFile(const std::filesystem::path& folder, const ZipEntryInfo& info,
                                const std::string& name) {
    const std::uint32_t mode = UnixMode(info) & 0777;
    AtomicFile file;
    if (!file.Create(folder / name, mode != 0 ? mode : 0666)) return false;
    if (!m_Archive.openEntry()) return false;
    char block[kBlockSize];
    int read = 0;
    std::uint64_t unpacked = 0;
    while ((read = m_Archive.readEntry(block, sizeof block)) > 0) {
        unpacked += static_cast<std::uint64_t>(read);
        // Tested before the block is written, so no more than the declared size reaches the disk.
        if (unpacked > info.uncompressedSize) {
            plat::trace("archive entry %s stopped: it inflates past its declared %ju bytes",
                        name.c_str(), static_cast<std::uintmax_t>(info.uncompressedSize));
            return false;
        }
        // Leaving the loop here keeps read above 0, which makes complete false below and prevents
        // the commit.
        if (!file.Write(block, static_cast<size_t>(read))) break;
    }
    // The size and checksum are compared only when the whole entry has been read.
    const bool complete = read == 0 && m_Archive.closeEntry();
    if (!complete || !file.Close()) return false;
    // Set after the last write, which would change the time again, and before the commit, so the
    // file appears under its name with its date. A failure to set it does not stop the commit.
    SetFileTimeFromDosTime(file.TempPath(), info.dosDate);
    return file.Commit();
}

// Unpacks the two 16-bit halves of a DOS time stamp as local time. The time half 0x5A8F gives hour
// 11, minute 20 and 15 two-second units, so 11:20:30.
bool SetFileTimeFromDosTime(const std::filesystem::path& path, std::uint32_t dosDateTime) {
    const std::uint32_t date = dosDateTime >> 16;
    const std::uint32_t time = dosDateTime & 0xFFFF;
    std::tm local{};
    // DOS years count from 1980 and tm_year from 1900, hence 80; months go from 1-based to
    // 0-based.
    local.tm_year = static_cast<int>((date >> 9) & 0x7F) + 80;
    local.tm_mon = static_cast<int>((date >> 5) & 0x0F) - 1;
    local.tm_mday = static_cast<int>(date & 0x1F);
    local.tm_hour = static_cast<int>((time >> 11) & 0x1F);
    local.tm_min = static_cast<int>((time >> 5) & 0x3F);
    local.tm_sec = static_cast<int>(time & 0x1F) * 2;
    // A negative value lets mktime work out whether daylight saving applied at that local time.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return false;
    std::error_code error;
    std::filesystem::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(seconds)),
        error);
    return !error;
}
