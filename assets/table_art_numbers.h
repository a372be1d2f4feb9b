#pragma once
#include <cstdint>

#include "assets/table_art.h"

// A sprite-number font: digit tiles first to first + 9, its separator and its prefix (-1:
// none).
struct SpriteFont {
    TableTil til;
    int first;
    int separator;
    int prefix;
    int digitWidth;
    int separatorWidth;
    int height;
    int textHeight;
    std::uint32_t ink;
};

inline constexpr SpriteFont kSpriteFonts[] = {
    {TableTil::T08, 575, 585, -1, 8, 4, 14, 12, 0xFFF4F4F4},    // bet buttons: normal
    {TableTil::T08, 586, 596, -1, 8, 4, 14, 12, 0xFFFFF0B0},    // hover
    {TableTil::T08, 597, 607, -1, 8, 4, 14, 12, 0xFFE8C060},    // pressed
    {TableTil::T08, 610, 620, 622, 11, 5, 18, 16, 0xFFFFFFFF},  // money summary
    {TableTil::T08, 653, 652, 651, 9, 4, 15, 13, 0xFFFAD156},   // chip board
    {TableTil::T08, 685, 696, 695, 9, 4, 15, 13, 0xFFF4F4F4},
    {TableTil::T08, 834, 854, 957, 10, 5, 18, 15, 0xFFE8C060},  // pot
    {TableTil::T08, 844, 855, 958, 10, 5, 18, 15, 0xFF9CC8E8},  // running side pot
    {TableTil::T08, 856, 866, 964, 10, 5, 18, 15, 0xFFF4F4F4},
    {TableTil::T08, 946, 956, 959, 10, 5, 16, 14, 0xFFFFE8A0},  // own bet
    {TableTil::T08, 969, 967, 965, 8, 4, 13, 12, 0xFFF4F4F4},   // seat money
    {TableTil::T08, 979, 968, 966, 8, 4, 13, 12, 0xFFFF8060},   // seat money below half
};
inline constexpr int kBetFontIndex = 9;
