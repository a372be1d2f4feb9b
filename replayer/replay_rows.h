#pragma once
#include <filesystem>
#include <string>
#include <vector>

// One row of the viewer's list: a replay's summary and where it lies.
struct CReplayInfo {
    std::string date;
    std::string channel;
    std::string roster;
    std::string winner;
    std::string rank;
    std::string path;
};

// The rows of the named replays, in the index's order. A replay that cannot be read still
// gives its row, with empty texts and its own path, and the loading goes on.
std::vector<CReplayInfo> LoadReplayRows(const std::filesystem::path& replayFolder,
                                        const std::vector<std::string>& names);
