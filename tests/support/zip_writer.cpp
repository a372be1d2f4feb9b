/*
 * Builds zip archives, including ones whose records contradict their data. WriteZip passes
 * ordinary entries to minizip, and sends those with a declared size through WriteLyingEntry, which
 * compresses the data itself and supplies its own size and checksum. EditCentralDirectory then
 * works on the finished file as bytes, using the fixed field offsets of the zip format.
 */
#include "zip_writer.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// The high byte of the "version made by" field names the host system, and 3 is Unix.
constexpr unsigned long kUnixHost = 3ul << 8;
constexpr unsigned long kFolderAttribute = 0x10;

}  // namespace

// Years count from 1980 and seconds are halved, so odd seconds round down. For 2026-12-15 12:00:00
// the date is 46 << 9 | 12 << 5 | 15 = 0x5D8F and the time 12 << 11 = 0x6000.
std::uint32_t DosDateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = static_cast<std::uint32_t>(((year - 1980) << 9) | (month << 5) | day);
    const auto time = static_cast<std::uint32_t>((hour << 11) | (minute << 5) | (second / 2));
    return (date << 16) | time;
}

namespace {

// Raw deflate of the whole data, as it is stored in an archive.
std::string Deflate(const std::string& data) {
    // Sized for the worst case, so one deflate call with Z_FINISH can take the whole input.
    std::string packed(compressBound(static_cast<uLong>(data.size())), '\0');
    z_stream stream{};
    // Negative window bits leave out the zlib header and trailer, which zip entries don't carry.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL,
                 Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// An entry whose directory record claims declaredSize bytes.
bool WriteLyingEntry(zipFile zip, const ZipWriterEntry& entry, zip_fileinfo& info) {
    const std::string packed = Deflate(entry.data);
    const auto declared = static_cast<size_t>(entry.declaredSize);
    // With 1000 bytes of data and 10 declared, the checksum covers the first 10. A declared size
    // beyond the data is capped at the real length.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                            static_cast<uInt>(std::min(declared, entry.data.size())));
    // The raw flag of 1 makes minizip store the packed bytes as they are and take the size and
    // checksum from the closing call.
    return zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_BEST_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL,
                                   Z_DEFAULT_STRATEGY, nullptr, 0, 20, 0, 0) == ZIP_OK &&
           zipWriteInFileInZip(zip, packed.data(), static_cast<unsigned>(packed.size())) ==
               ZIP_OK &&
           zipCloseFileInZipRaw64(zip, declared, crc) == ZIP_OK;
}

std::uint32_t Read32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

std::uint16_t Read16(const std::string& bytes, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

void Write32(std::string& bytes, size_t at, std::uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

bool WriteZip(const std::filesystem::path& path, const std::vector<ZipWriterEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) return false;
    bool written = true;
    for (const ZipWriterEntry& entry : entries) {
        zip_fileinfo info{};
        info.dosDate = entry.dosDateTime;
        const bool folder = !entry.name.empty() && entry.name.back() == '/';
        // The Unix mode sits in the upper 16 bits: 0100644 (0x81A4) gives 0x81A40000. The low byte
        // holds the DOS attributes.
        info.external_fa =
            (static_cast<unsigned long>(entry.unixMode) << 16) | (folder ? kFolderAttribute : 0);
        if (entry.declaredSize >= 0) {
            // After a failure the remaining entries are skipped.
            written = written && WriteLyingEntry(zip, entry, info);
            continue;
        }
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
    // zipClose stands first so that it runs, and frees the handle, even after a failed entry.
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

// Changes are made in memory and written back after the last record. A malformed record returns
// false with the file untouched, though edit may already have been called for earlier entries.
bool EditCentralDirectory(const std::filesystem::path& path,
                          const std::function<void(size_t entry, CentralRecord& record)>& edit) {
    std::ifstream input(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    // WriteZip leaves no archive comment: the end record is the last 22 bytes.
    if (bytes.size() < 22) return false;
    const size_t end = bytes.size() - 22;
    // The end record holds the entry count at offset 10 and the start of the central directory at
    // 16.
    const std::uint16_t count = Read16(bytes, end + 10);
    size_t at = Read32(bytes, end + 16);
    for (size_t entry = 0; entry < count; ++entry) {
        // Each record has a fixed part of 46 bytes, opened by this signature.
        if (at + 46 > end || Read32(bytes, at) != 0x02014b50) return false;
        CentralRecord record{Read32(bytes, at + 42), Read32(bytes, at + 20)};
        edit(entry, record);
        Write32(bytes, at + 42, record.localOffset);
        Write32(bytes, at + 20, record.packedSize);
        // The local header's packed size takes bytes 18 to 21, hence 22. It is patched at the
        // edited offset, not the original one.
        if (record.localOffset + 22u <= bytes.size()) {
            Write32(bytes, record.localOffset + 18, record.packedSize);
        }
        // Name, extra field and comment follow the fixed part: a 5-byte name alone moves on by 51.
        at += 46u + Read16(bytes, at + 28) + Read16(bytes, at + 30) + Read16(bytes, at + 32);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return true;
}
