#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Writes the zip archives of the extraction tests and the unzip benchmark with minizip's own
// writer, so that no binary fixture is kept.
struct ZipWriterEntry {
    std::string name;  // a folder entry ends in "/"
    std::string data;
    std::uint32_t dosDateTime = 0x5D8F6000;  // 2026-12-15 12:00:00
    std::uint32_t unixMode = 0;              // 0: made on Windows, no mode
    bool store = false;                      // stored rather than deflated
    // When set, the size the archive declares instead of the real one, with the checksum of
    // that many leading bytes: data that inflates past what its entry claims.
    std::int64_t declaredSize = -1;
};

bool WriteZip(const std::filesystem::path& path, const std::vector<ZipWriterEntry>& entries);

// One central directory record of an archive WriteZip made.
struct CentralRecord {
    std::uint32_t localOffset;  // where the entry's local header starts
    std::uint32_t packedSize;   // also written into the local header
};

// Rewrites the central directory records of an archive WriteZip made, one call per entry.
bool EditCentralDirectory(const std::filesystem::path& path,
                          const std::function<void(size_t entry, CentralRecord& record)>& edit);

// A DOS date and time for a local calendar time.
std::uint32_t DosDateTime(int year, int month, int day, int hour, int minute, int second);
