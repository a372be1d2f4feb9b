#pragma once
#include <cstdint>
#include <filesystem>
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
};

bool WriteZip(const std::filesystem::path& path, const std::vector<ZipWriterEntry>& entries);

// A DOS date and time for a local calendar time.
std::uint32_t DosDateTime(int year, int month, int day, int hour, int minute, int second);
