#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// The summary comment's texts, each bounded by its field.
struct ReplaySummaryTexts {
    static constexpr std::size_t kDateBytes = 31;
    static constexpr std::size_t kRoomKindBytes = 31;
    static constexpr std::size_t kWinnerBytes = 32;
    static constexpr std::size_t kRankingBytes = 31;

    std::string roomKind;
    std::string winner;
    std::string ranking;
    int listedPlayers = 0;
};

// "Tournament" in a tournament channel; else the channel's first word (the text before its
// first blank) with "-Match" in a match room, or with "-$" and the ante with commas. The word
// is shortened so that its ending always fits.
std::string ReplayRoomKind(bool tournamentChannel, std::string_view channel, bool matchRoom,
                           std::int64_t ante);

// The save time as the file name carries it ("%Y%m%d_%H%M%S") and as the summary shows it
// ("%Y/%m/%d %H:%M:%S").
std::string ReplayFileStamp(const std::tm& time);
std::string ReplayDateText(const std::tm& time);
