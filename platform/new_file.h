#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

namespace plat {

enum class NewFileResult { Written, Exists, Failed };

// Writes a new file at `path` whole or not at all: the bytes go to a fresh hidden file in the
// same folder, which then takes the name only when nothing holds it yet. Exists when a file
// (or anything else) already has the name, which is left alone; the hidden file never stays.
NewFileResult writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace plat
