#pragma once
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

// Moving downloaded and unpacked files into the install folder. A file is replaced in one
// step (a rename over it), so whatever happens, the installed copy is whole: the old one until
// the new one stands in its place. Across file systems the new file is copied to a temporary
// name beside the target first and renamed from there. A move that fails leaves the installed
// copy as it was.

// The rename of a file into place: the error of the system's rename, or none.
using RenameFile = std::function<std::error_code(const std::filesystem::path& from,
                                                 const std::filesystem::path& to)>;
std::error_code SystemRename(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves the regular file source over target (never through a link at target), keeping its
// bytes, mode and modification time. False, with target unchanged, when it cannot.
bool PlaceFile(const std::filesystem::path& source, const std::filesystem::path& target,
               const RenameFile& rename = SystemRename);

// Moves every file below the source folder into the same place below the target folder,
// creating the folders on the way (never through a link), and removes the emptied source
// folders. Stops with false at the first file that cannot be placed: files placed before it
// stay placed, and the rest stay in the source.
bool MoveFolderTree(const std::filesystem::path& source, const std::filesystem::path& target,
                    const RenameFile& rename = SystemRename);

// Sets a file's modification time from a date text "YYYY-MM-DD-HH-MI" in local time: year,
// month, day, hour and minute are replaced, seconds kept. A text of another form sets
// nothing; false then, or when the file's time cannot be read or set.
bool SetFileTimeFromText(const std::filesystem::path& path, std::string_view dateText);
