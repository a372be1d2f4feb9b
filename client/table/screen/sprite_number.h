#pragma once
#include <array>
#include <cstdint>

// A number as the codes its tiles are drawn from, most significant first: its decimal digits,
// a separator after every third digit from the right (when more digits follow) and last an
// end code, which draws nothing and does not move x.
struct NumberCodes {
    static constexpr std::int8_t kSeparator = 10;
    static constexpr std::int8_t kEnd = 11;
    // Room for every int64: 19 digits, six separators and the end code.
    static constexpr int kMaxCodes = 26;

    std::array<std::int8_t, kMaxCodes> codes{};
    int count = 0;
};

// A negative value gives the codes of 0.
NumberCodes MakeNumberCodes(std::int64_t value, bool separators);

// The width in pixels of a number in a sprite-number font (separators only with a flag above 0).
int GetNumberWidth(std::int64_t value, int font, int separators, int spacing);

// A number in the font whose tiles F to F + 9 are the digits, with the font's separators and
// prefix, alpha 0 to 255.
void DrawSpriteNumber(std::int64_t value, int x, int y, int font, int spacing, bool rightAligned,
                      int alpha);

// The fixed alpha-tile font of the seats' bets and the blind notice.
void DrawNumber(std::int64_t value, int x, int y, int spacing, bool rightAligned);
// The glint frame g laid over each digit of a number drawn by DrawNumber at the same place.
void DrawNumberAligned(std::int64_t value, int x, int y, int spacing, bool rightAligned, int glint);
