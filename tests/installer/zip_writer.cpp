/*
 * Opens the archive, then opens, writes and closes the entries in order until one fails, and
 * closes the archive either way; true means that every step succeeded.
 */
#include "zip_writer.h"

#include <minizip/zip.h>
#include <zlib.h>

namespace {

constexpr unsigned long kUnixHost = 3ul << 8;
constexpr unsigned long kFolderAttribute = 0x10;

}  // namespace

// Puts the date in the upper half and the time in the lower. For 2026-12-15, 46 << 9 | 12 << 5 |
// 15 is 0x5D8F. Seconds are kept in twos, so an odd one is rounded down.
std::uint32_t DosDateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = static_cast<std::uint32_t>(((year - 1980) << 9) | (month << 5) | day);
    const auto time = static_cast<std::uint32_t>((hour << 11) | (minute << 5) | (second / 2));
    return (date << 16) | time;
}

bool WriteZip(const std::filesystem::path& path, const std::vector<ZipWriterEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) return false;
    bool written = true;
    for (const ZipWriterEntry& entry : entries) {
        zip_fileinfo info{};
        info.dosDate = entry.dosDateTime;
        const bool folder = !entry.name.empty() && entry.name.back() == '/';
        info.external_fa =
            (static_cast<unsigned long>(entry.unixMode) << 16) | (folder ? kFolderAttribute : 0);
        // Readers take the upper half of external_fa for a Unix mode only when madeBy names the
        // Unix host.
        const unsigned long madeBy = entry.unixMode != 0 ? kUnixHost | 20 : 20;
        const int method = entry.store || folder ? 0 : Z_DEFLATED;
        written =
            written &&
            zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    method, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                    Z_DEFAULT_STRATEGY, nullptr, 0, madeBy, 0, 0) == ZIP_OK &&
            zipWriteInFileInZip(zip, entry.data.data(), static_cast<unsigned>(entry.data.size())) ==
                ZIP_OK &&
            zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose stands first so that it also runs after a failed entry.
    return zipClose(zip, nullptr) == ZIP_OK && written;
}
