#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// Decimal text with "," between groups of three digits; 0 or less gives "0".
std::string FormatThousands(std::int64_t value);

// The bytes free for this user on the file system holding root; false (out unchanged) when
// it cannot be asked.
bool GetDiskFreeBytes(const std::filesystem::path& root, std::uint64_t& freeBytes);
