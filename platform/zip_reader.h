#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace plat {

// What the archive's central directory says of one entry.
struct ZipEntryStat {
    std::string name;  // as stored, any length
    std::string comment;
    std::uint32_t versionMadeBy = 0;
    std::uint32_t versionNeeded = 0;
    std::uint32_t flag = 0;
    std::uint32_t compressionMethod = 0;
    std::uint32_t dosDate = 0;  // DOS date in the high 16 bits, time in the low 16 bits
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint32_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
};

// Reads a zip archive entry by entry (minizip over zlib, zip64 included). Entries are inflated
// here rather than by minizip, which would quietly cut a stream at its declared size.
class ZipReader {
public:
    ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    bool open(const std::filesystem::path& path);
    // False when the archive did not close cleanly.
    bool close();
    bool isOpen() const { return m_handle != nullptr; }

    // 0 when the archive cannot say.
    std::uint64_t entryCount();
    bool gotoFirstEntry();
    bool gotoNextEntry();
    bool currentEntry(ZipEntryStat& stat);

    // Where the current entry's packed data starts in the archive file; false when its local
    // header cannot be read.
    bool entryDataOffset(std::uint64_t& offset);

    // Entries are stored or deflated; any other method cannot be opened.
    bool openEntry();
    // Bytes read into buffer, 0 at the end of the entry, negative on an error. The data is
    // given as its packed stream holds it, even past the size the directory declares.
    int readEntry(void* buffer, unsigned size);
    // False when the entry was read to its end and its size or checksum is not the declared
    // one, or when no entry is open.
    bool closeEntry();

private:
    struct EntryStream;

    void* m_handle = nullptr;
    std::unique_ptr<EntryStream> m_entry;
};

}  // namespace plat
