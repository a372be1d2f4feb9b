#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kReplayIndexName = "KVFT.kvt";
inline constexpr std::size_t kReplayIndexCapacity = 500;

// A name the index may hold: a plain "*.kvr" file name, no folder, nothing that leads out.
bool IsBareReplayName(std::string_view name);

// The names of every "*.kvr" entry of the folder (IsBareReplayName), the kReplayIndexCapacity
// greatest by bytes first. The names carry their save time, so these are the newest, newest first.
// A folder that cannot be read gives an empty list.
std::vector<std::string> ListNewestReplays(const std::filesystem::path& replayFolder);

// Rewrites the folder's index from ListNewestReplays, each name followed by one LF, through a
// temporary file renamed into place, so a failure keeps the old index. A missing folder is
// neither made nor written to. Returns false when no index was written.
bool MakeReplayIndex(const std::filesystem::path& replayFolder);

// The names of an index file, in its order: lines too long for a name and lines that are not
// bare replay names are skipped with a trace line; at most kReplayIndexCapacity names. Nothing
// when the index cannot be opened.
std::optional<std::vector<std::string>> ReadReplayIndex(const std::filesystem::path& indexFile);
