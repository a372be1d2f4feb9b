#pragma once
#include <filesystem>
#include <string>

enum class DeleteOutcome { Removed, Missing, Failed };

// Removes a replay: only a regular file or a link (never what a link points at, never a
// folder). `error` gets the reason of a failure.
DeleteOutcome DeleteReplayFile(const std::filesystem::path& path, std::string& error);
