#pragma once
#include <filesystem>
#include <string_view>

// Creates every folder of a "/"-separated relative path below the existing folder base, one
// level at a time; an existing level is passed over. A level must be a real folder: a
// symbolic link is never followed. An empty path creates nothing and succeeds; an unsafe one
// (see IsSafeRelativePath) creates nothing and fails.
bool CreateFolderPath(const std::filesystem::path& base, std::string_view path);

// Deletes a folder with all its files and subfolders. Symbolic links inside are removed as
// links, never followed; a folder path that is itself a link is left alone.
bool DeleteFolderTree(const std::filesystem::path& folder);
