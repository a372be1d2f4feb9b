#pragma once
#include <cstdint>

constexpr int WIN_PERCENT_SEATS = 6;

// What the game rule knows of a hand when the percentages are asked for.
struct CWinPercentInput {
    int nHoldCardNum;  // board cards known, 0 to 5
    int boardCards[5];
    int holeCards[WIN_PERCENT_SEATS][2];
    bool playing[WIN_PERCENT_SEATS];  // the seat takes part in the hand
};

// A run-out won alone gives its winner WIN_SHARE_UNIT; one tied by n seats gives each of them
// WIN_SHARE_UNIT / n, which is whole for up to six seats.
constexpr int WIN_SHARE_UNIT = 60;

struct CWinShares {
    std::int64_t share[WIN_PERCENT_SEATS];
    std::int64_t runOuts;
};

// Every seat's exact share of all completions of the board to five cards, drawn from the deck
// without the known cards, the board and the playing seats' hole cards. false when a playing
// seat's hole cards or the board are not distinct cards.
bool CalcWinShares(const CWinPercentInput& input, int knownCount, const int* knownCards,
                   CWinShares& out);

// The chances of winning shown beside each seat's hand in an all-in showdown.
class CWinPercent {
public:
    // Writes whole percentages adding up to 100 to percentOut (normally m_WinPercent) and
    // the seat with the greatest to m_nWinPercentLeader. Known card values outside 1 to 52 are
    // ignored. A board of 1 or 2 cards computes nothing; one of more than 4 changes nothing.
    void CalcWinPercent(const CWinPercentInput& input, int knownCount, const int* knownCards,
                        std::int16_t* percentOut);
    void ClearWinPercent();

    std::int16_t m_WinPercent[WIN_PERCENT_SEATS] = {};
    std::int32_t m_nWinPercentLeader = 0;
    // The table drawing's state beside the figures, cleared with them: per seat, whether its
    // percentage shows and the start (frame time) of its fade-in.
    struct SeatDisplay {
        bool shown = false;
        bool fadeStamped = false;
        std::uint32_t fadeStart = 0;
    };
    SeatDisplay m_Display[WIN_PERCENT_SEATS] = {};
    // The figures of the last calculation, which the replay's show-percent lines carry; never
    // cleared.
    std::int16_t m_LastWinPercent[WIN_PERCENT_SEATS] = {};
};
