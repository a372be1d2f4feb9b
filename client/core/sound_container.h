#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// Reads the sound container of a ".wav" path: the file of the same name with the extension
// "sgs", a 4-byte tag ("ASSC") and then a RIFF WAVE file, which is returned. Nullopt when the
// file is missing, unreadable or shorter than its tag. The path is a game path (backslashes,
// any letter case) taken from base.
std::optional<std::vector<std::uint8_t>> ReadSoundContainer(const std::filesystem::path& base,
                                                            std::string_view path);

// The whole content of a game data file; nullopt when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadDataFile(const std::filesystem::path& base,
                                                      std::string_view path);
