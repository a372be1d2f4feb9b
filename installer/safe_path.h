#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Names from the patch server (the version text, patch-list names and folder lines) and entry
// names from downloaded archives become paths that are written, replaced, deleted and run. Only
// plain relative paths made of ordinary components pass; everything else is refused.

// One folder or file name: not empty, not "." or "..", no separator ("/", "\"), no ":" (drive
// forms), no NUL or other control byte.
bool IsSafePathComponent(std::string_view component);

// A "/"-separated relative path of safe components; a trailing "/" (a folder) and doubled
// separators are allowed, a leading "/" is not. The empty path is refused.
bool IsSafeRelativePath(std::string_view path);

// folder and name with exactly one "/" between them; the name alone when the folder is empty.
std::string JoinPath(std::string_view folder, std::string_view name);

// base / relative when relative is safe.
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& base,
                                                std::string_view relative);
