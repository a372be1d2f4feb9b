#pragma once
#include <cstdint>

// Milliseconds on the server's monotonic clock.
using TableTime = std::int64_t;

// What one table plays for and how long it waits. The blinds follow from the ante.
struct TableStakes {
    std::int32_t ante = 10;
    // Seats below this money are not dealt in.
    std::int64_t minimumMoney = 1000;
    // Street counters for 2, 5, 6 and 7 cards (room bytes 108 to 111).
    std::int8_t thresholds[4] = {4, 4, 4, 4};
    TableTime turnMs = 10000;
    // A human's turn ends in a fold this long after the client's own turn limit.
    TableTime turnGraceMs = 3000;
    // The longest the table waits for the clients' deal end, street end and result requests.
    TableTime dealWaitMs = 10000;
    TableTime streetWaitMs = 10000;
    TableTime resultWaitMs = 10000;
    // Between hands: the wait for every human's start request, or at a table of bots alone
    // the pause.
    TableTime pauseMs = 0;
    TableTime readyWaitMs = 15000;
    TableTime botThinkMs = 0;

    std::int64_t SmallBlind() const { return 2 * std::int64_t{ante}; }
    std::int64_t BigBlind() const { return 4 * std::int64_t{ante}; }
    // A seat taken since the last hand pays this instead of the ante.
    std::int64_t JointBlind() const { return 5 * std::int64_t{ante}; }
    // The counter of a street by its card count (2, 5, 6, 7).
    int Threshold(int cardCount) const {
        return thresholds[cardCount <= 2 ? 0 : cardCount >= 7 ? 3 : cardCount - 4];
    }
};
