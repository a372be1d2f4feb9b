#pragma once
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

// The head of a replay file as the viewer's list shows it. Each field is bounded by its width
// and never ends inside a double-byte character.
struct ReplaySummary {
    static constexpr std::size_t kDateBytes = 31;
    static constexpr std::size_t kChannelBytes = 31;
    static constexpr std::size_t kRosterBytes = 1;
    static constexpr std::size_t kWinnerBytes = 32;
    static constexpr std::size_t kRankBytes = 31;

    std::string date;     // the first two words of the date line, joined by one blank
    std::string channel;  // the first word of the room kind
    std::string roster;   // the listed player count
    std::string winner;   // an ID or "Draw"
    std::string rank;     // the first word of the hand ranking

    bool operator==(const ReplaySummary&) const = default;
};

// Reads the first eight lines; the summary lines are the fourth to the eighth. A file with
// fewer lines gives the missing fields the words of the last line it has.
ReplaySummary ReadReplaySummary(std::FILE* file);
// Nothing when the file cannot be opened.
std::optional<ReplaySummary> ReadReplaySummaryFile(const std::filesystem::path& path);
