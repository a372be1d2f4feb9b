#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

// The length of "YYYYMMDDHHMISS": a longer version text is cut to it.
inline constexpr std::size_t kVersionLength = 14;

// Reads the server's version from the downloaded version file (at most 260 bytes, cut to
// kVersionLength) and deletes the file. The version names a folder of the start folder that
// is deleted with everything in it when the patcher ends, so only one safe folder name is
// taken (see IsSafePathComponent). False, with the version empty, when the file cannot be read
// or holds no such name.
bool ReadVersionFile(const std::filesystem::path& file, std::string& serverVer);
