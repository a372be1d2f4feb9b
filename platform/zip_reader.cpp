/*
 * Walks a zip archive through minizip and unpacks one entry at a time. Minizip supplies the
 * directory records and the packed bytes; openEntry opens the entry raw, readEntry inflates or
 * passes the bytes on while keeping a running size and CRC, and closeEntry compares both with the
 * directory record. Moving to another entry, asking for a data offset or closing the archive
 * closes the open entry first.
 */
#include "platform/zip_reader.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <vector>

namespace plat {

// The current entry's packed bytes, inflated here and checked against its directory record.
struct ZipReader::EntryStream {
    bool deflated = false;
    z_stream stream{};
    // Set when minizip has no more packed bytes; ended is set when the unpacked data is complete.
    bool inputEnded = false;
    bool ended = false;
    std::uint64_t size = 0;
    uLong crc = crc32(0, nullptr, 0);
    std::uint64_t declaredSize = 0;
    uLong declaredCrc = 0;
    // next_in points in here between calls, so input left over from one read serves the next.
    unsigned char input[16384];

    ~EntryStream() {
        // inflateEnd may run only after inflateInit2 has succeeded, which is what the flag
        // records.
        if (deflated) inflateEnd(&stream);
    }

    // Inflates into buffer until something comes out or the stream ends.
    int inflateSome(unzFile handle, void* buffer, unsigned capacity) {
        stream.next_out = static_cast<Bytef*>(buffer);
        stream.avail_out = capacity;
        // Stops at the first output, so a read may return less than asked for. Input that yields
        // no output yet goes round again, because returning 0 would look like the end of the
        // entry.
        while (stream.avail_out == capacity) {
            if (stream.avail_in == 0 && !inputEnded) {
                const int read = unzReadCurrentFile(handle, input, sizeof input);
                if (read < 0) return read;
                inputEnded = read == 0;
                stream.next_in = input;
                stream.avail_in = static_cast<uInt>(read);
            }
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END) {
                ended = true;
                break;
            }
            // Z_BUF_ERROR: more input is needed, and none is left.
            if (result != Z_OK && (result != Z_BUF_ERROR || inputEnded)) return UNZ_BADZIPFILE;
        }
        return static_cast<int>(capacity - stream.avail_out);
    }
};

ZipReader::ZipReader() = default;

ZipReader::~ZipReader() {
    close();
}

bool ZipReader::open(const std::filesystem::path& path) {
    close();
    m_handle = unzOpen64(path.c_str());
    return m_handle != nullptr;
}

bool ZipReader::close() {
    if (m_handle == nullptr) return true;
    // The entry must be closed while the handle is still valid. Its result is dropped: the return
    // value speaks for the archive alone.
    closeEntry();
    const bool closed = unzClose(m_handle) == UNZ_OK;
    m_handle = nullptr;
    return closed;
}

std::uint64_t ZipReader::entryCount() {
    unz_global_info64 info{};
    if (m_handle == nullptr || unzGetGlobalInfo64(m_handle, &info) != UNZ_OK) return 0;
    return info.number_entry;
}

bool ZipReader::gotoFirstEntry() {
    closeEntry();
    return m_handle != nullptr && unzGoToFirstFile(m_handle) == UNZ_OK;
}

bool ZipReader::gotoNextEntry() {
    closeEntry();
    return m_handle != nullptr && unzGoToNextFile(m_handle) == UNZ_OK;
}

bool ZipReader::currentEntry(ZipEntryStat& stat) {
    stat = ZipEntryStat{};
    unz_file_info64 info{};
    if (m_handle == nullptr ||
        unzGetCurrentFileInfo64(m_handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    // The lengths are 16-bit fields, so the buffers stay small.
    std::vector<char> name(info.size_filename + 1);
    // The first call gave the lengths, this second one fills the buffers. The extra byte keeps
    // them non-empty even for an empty name or comment.
    std::vector<char> comment(info.size_file_comment + 1);
    if (unzGetCurrentFileInfo64(m_handle, &info, name.data(), name.size(), nullptr, 0,
                                comment.data(), comment.size()) != UNZ_OK) {
        return false;
    }
    stat.name.assign(name.data(), info.size_filename);
    stat.comment.assign(comment.data(), info.size_file_comment);
    stat.versionMadeBy = static_cast<std::uint32_t>(info.version);
    stat.versionNeeded = static_cast<std::uint32_t>(info.version_needed);
    stat.flag = static_cast<std::uint32_t>(info.flag);
    stat.compressionMethod = static_cast<std::uint32_t>(info.compression_method);
    stat.dosDate = static_cast<std::uint32_t>(info.dosDate);
    stat.crc = static_cast<std::uint32_t>(info.crc);
    stat.compressedSize = info.compressed_size;
    stat.uncompressedSize = info.uncompressed_size;
    stat.internalAttributes = static_cast<std::uint32_t>(info.internal_fa);
    stat.externalAttributes = static_cast<std::uint32_t>(info.external_fa);
    return true;
}

bool ZipReader::entryDataOffset(std::uint64_t& offset) {
    closeEntry();
    int method = 0;
    int level = 0;
    // The position of the packed data can be asked for only while the entry is open, so it is
    // opened raw and closed again at once.
    if (m_handle == nullptr || unzOpenCurrentFile2(m_handle, &method, &level, 1) != UNZ_OK) {
        return false;
    }
    offset = unzGetCurrentFileZStreamPos64(m_handle);
    unzCloseCurrentFile(m_handle);
    return true;
}

bool ZipReader::openEntry() {
    closeEntry();
    unz_file_info64 info{};
    if (m_handle == nullptr ||
        unzGetCurrentFileInfo64(m_handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        (info.compression_method != 0 && info.compression_method != Z_DEFLATED)) {
        return false;
    }
    // On the heap because zlib's state keeps a pointer to its z_stream, which must not move after
    // inflateInit2.
    auto entry = std::make_unique<EntryStream>();
    entry->declaredSize = info.uncompressed_size;
    entry->declaredCrc = info.crc;
    if (info.compression_method == Z_DEFLATED) {
        // Negative window bits mean bare deflate data, as zip stores it, without a zlib header or
        // trailer.
        if (inflateInit2(&entry->stream, -MAX_WBITS) != Z_OK) return false;
        entry->deflated = true;
    }
    // Raw: the packed bytes as stored, bounded by the packed size.
    int method = 0;
    int level = 0;
    // On failure the local entry is destroyed and frees the inflate state; m_entry is set only
    // once everything is open.
    if (unzOpenCurrentFile2(m_handle, &method, &level, 1) != UNZ_OK) return false;
    m_entry = std::move(entry);
    return true;
}

int ZipReader::readEntry(void* buffer, unsigned size) {
    if (!m_entry || size == 0) return UNZ_PARAMERROR;
    EntryStream& entry = *m_entry;
    // The last bytes can arrive together with the end of the stream: with 40 bytes left, a
    // 100-byte read may return 40 and set ended, and the next call returns 0 here.
    if (entry.ended) return 0;
    const int read = entry.deflated ? entry.inflateSome(m_handle, buffer, size)
                                    : unzReadCurrentFile(m_handle, buffer, size);
    if (read < 0) return read;
    // A stored entry ends only when a read returns 0, so callers read until 0 for the size and CRC
    // to be checked at close.
    if (read == 0) entry.ended = true;
    entry.size += static_cast<std::uint64_t>(read);
    entry.crc = crc32(entry.crc, static_cast<const Bytef*>(buffer), static_cast<uInt>(read));
    return read;
}

bool ZipReader::closeEntry() {
    if (!m_entry) return false;
    // Taking the entry out leaves none open whatever the outcome, and frees the inflate state on
    // return.
    const std::unique_ptr<EntryStream> entry = std::move(m_entry);
    const bool closed = unzCloseCurrentFile(m_handle) == UNZ_OK;
    // An entry left before its end has only a partial size and CRC, so it is not compared. Minizip
    // does not check the CRC of an entry opened raw, so this is where a mismatch shows.
    const bool asDeclared =
        !entry->ended || (entry->size == entry->declaredSize && entry->crc == entry->declaredCrc);
    return closed && asDeclared;
}

}  // namespace plat
