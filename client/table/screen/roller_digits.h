#pragma once
#include <array>
#include <cstdint>

// The eight digits of the result money's roller, most significant first; a slot is shown
// from the first non-zero digit on. Amounts are kept within 0 to 99,999,999, so a larger
// amount shows eight nines instead of its eight lowest digits.
struct RollerDigits {
    static constexpr int kSlots = 8;
    static constexpr std::int64_t kMax = 99'999'999;

    std::array<int, kSlots> digits{};
    std::array<bool, kSlots> shown{};
};

RollerDigits SplitRollerDigits(std::int64_t amount);
