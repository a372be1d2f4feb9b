#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/message_queue.h"
#include "platform/zip_reader.h"

// An entry as the extractor sees it: its path with "/" between folders (a "\" of an archive
// made on Windows counts as "/" too), and whether it is a folder.
struct ZipEntryInfo : plat::ZipEntryStat {
    bool folder = false;
};

// Unpacks every entry of one zip archive into a folder with its folders, Unix mode bits (less
// the umask) and time stamps, announcing each entry to a window with WM_UNZIP_ENTRY. An archive
// is refused whole, before anything is written, when any of its entries would land outside the
// folder (absolute names, "..", drive forms, control bytes, symbolic links, over-long names),
// when the packed data of two entries overlap or lies outside the archive, or when the
// declared sizes together exceed the free space of the folder's file system. An entry that
// inflates past its declared size is stopped and fails the extraction.
class CZipExtractor {
public:
    // Stores the bytes free on the file system holding a folder; false when unknown.
    using FreeSpaceQuery = std::function<bool(const std::filesystem::path&, std::uint64_t&)>;

    explicit CZipExtractor(const std::filesystem::path& archive, plat::WindowHandle noticeWnd = 0);

    void SetFreeSpaceQuery(FreeSpaceQuery query) { m_FreeSpace = std::move(query); }

    // The output folder becomes the archive's own folder.
    bool Open(const std::filesystem::path& archive);
    bool Close();
    bool ExtractAll(bool stripPaths);
    bool ExtractAllTo(const std::filesystem::path& folder, bool stripPaths);

    std::uint64_t GetEntryCount();
    bool GotoFirstEntry();
    bool GotoNextEntry();
    bool GetEntryInfo(ZipEntryInfo& info);
    // The current entry; an empty folder means the output folder.
    bool ExtractEntry(const std::filesystem::path& folder, bool stripPaths);

    const std::filesystem::path& OutputFolder() const { return m_OutputFolder; }

private:
    // Why the archive may not be unpacked into folder, or null when it may.
    const char* RefusalReason(const std::filesystem::path& folder, bool stripPaths);
    bool ExtractFile(const std::filesystem::path& folder, const ZipEntryInfo& info,
                     const std::string& name);

    plat::ZipReader m_Archive;
    std::uint64_t m_nArchiveSize = 0;
    std::filesystem::path m_OutputFolder;
    FreeSpaceQuery m_FreeSpace;
    plat::WindowHandle m_hNoticeWnd;
};

// Sets a file's modification time from a DOS date and time read as local time; the access
// time is kept.
bool SetFileTimeFromDosTime(const std::filesystem::path& path, std::uint32_t dosDateTime);
