/*
 * Reads a file in one go, measuring it first by seeking to its end.
 */
#include "platform/file_bytes.h"

#include <cstdio>

namespace plat {

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> result;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        // Checked before the buffer is allocated, so an oversized file costs no memory.
        if (size >= 0 && static_cast<std::size_t>(size) <= maxBytes &&
            std::fseek(f, 0, SEEK_SET) == 0) {
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
            // A file that shrank since it was measured reads short and gives nothing, not a
            // partial result.
            if (std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size()) {
                result = std::move(bytes);
            }
        }
    }
    std::fclose(f);
    return result;
}

}  // namespace plat
