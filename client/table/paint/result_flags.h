#pragma once
#include <cstdint>

// What the result chain has shown so far; the marks draw it until the table is cleared.
struct ResultFlags {
    static constexpr int kSlots = 8;

    struct ShownDigit {
        bool shown = false;
        int digit = 0;
        int x = 0;
    };

    bool introDone = false;
    bool bannerShown = false;
    std::uint32_t bannerShownAt = 0;  // system clock
    bool resultBoard = false;
    bool winnerMark[6] = {};
    ShownDigit digits[kSlots];
};
