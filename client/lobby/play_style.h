#pragma once
#include <cstdint>

constexpr int TENDENCY_AXES = 5;
constexpr int TENDENCY_LEVELS = 7;
// Size of the buffer GetTendencyText writes; every text fits.
constexpr int TENDENCY_TEXT_SIZE = 128;

// The two strongest play-style axes of a user: axisA 1 or 2 (0 none) with levelA, axisB 3 or
// 4 (0 none) with levelB, levels 0 to 6.
struct CTendencyPick {
    std::uint8_t axisA;
    std::uint8_t axisB;
    std::uint8_t levelA;
    std::uint8_t spare;
    std::uint8_t levelB;
};
static_assert(sizeof(CTendencyPick) == 5);

extern const char* const g_TendencyText[TENDENCY_AXES][TENDENCY_LEVELS];

// The level 1 to 7 of a play-style value 1 to 11; 0 for any other value.
int GetTendencyLevel(int value);

// Picks the stronger axis of each pair from a user record's five play-style values (axis 0
// takes no part). A pair whose picked value lies outside 1 to 11 has no data.
void CalcTendency(const std::int16_t (&values)[TENDENCY_AXES], CTendencyPick& pick);

// The short text that describes a pick, into a TENDENCY_TEXT_SIZE buffer (zeroed first).
void GetTendencyText(char* text, const CTendencyPick& pick);
