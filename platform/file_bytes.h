#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace plat {

// The whole of a file; nothing when it is missing, cannot be read, or is longer than
// maxBytes, so that a huge or endless file is never taken into memory.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes);

}  // namespace plat
