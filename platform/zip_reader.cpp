#include "platform/zip_reader.h"

#include <minizip/unzip.h>

#include <vector>

namespace plat {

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

bool ZipReader::openEntry() {
    closeEntry();
    m_entryOpen = m_handle != nullptr && unzOpenCurrentFile(m_handle) == UNZ_OK;
    return m_entryOpen;
}

int ZipReader::readEntry(void* buffer, unsigned size) {
    if (!m_entryOpen) return UNZ_PARAMERROR;
    return unzReadCurrentFile(m_handle, buffer, size);
}

bool ZipReader::closeEntry() {
    if (!m_entryOpen) return false;
    m_entryOpen = false;
    return unzCloseCurrentFile(m_handle) == UNZ_OK;
}

}  // namespace plat
