#pragma once
#include <string>
#include <vector>

// What a match-game status tells the lobby: notice lines (type 5) and whether effect 19
// sounds after them.
struct MatchGameNotices {
    std::vector<std::string> lines;
    bool effect = false;
    friend bool operator==(const MatchGameNotices&, const MatchGameNotices&) = default;
};

inline constexpr int kMatchGameOpen = 1;
inline constexpr int kMatchGameEffect = 19;

// While the match game takes entries (status 1): the closing entry with 5 minutes or fewer
// left, the start with 6 to 10; nothing else.
MatchGameNotices MatchGameStatusNotices(int status, int minutes);
