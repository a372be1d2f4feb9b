// The result money's eight roller digits.
#include "table/screen/roller_digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Checks the split of an amount into eight digits with a shown flag for each slot. Amounts are
// clamped to 0 through 99,999,999. Leading zeros stay hidden while inner ones show, so 10,203
// shows slots 3 to 7, and zero shows no slot.
TEST(RollerDigits, SplitsWithinZeroTo99999999) {
    using Digits = std::array<int, RollerDigits::kSlots>;
    struct Case {
        std::int64_t amount;
        Digits digits;
        int firstShown;  // 8: none
    };
    for (const Case& c :
         {Case{0, {}, 8}, Case{1234, {0, 0, 0, 0, 1, 2, 3, 4}, 4}, Case{-5, {}, 8},
          Case{100'000'000, {9, 9, 9, 9, 9, 9, 9, 9}, 0},
          Case{std::numeric_limits<std::int64_t>::max(), {9, 9, 9, 9, 9, 9, 9, 9}, 0},
          Case{10'203, {0, 0, 0, 1, 0, 2, 0, 3}, 3}}) {
        const RollerDigits r = SplitRollerDigits(c.amount);
        EXPECT_EQ(r.digits, c.digits) << c.amount;
        for (int slot = 0; slot < RollerDigits::kSlots; ++slot)
            EXPECT_EQ(r.shown[slot], slot >= c.firstShown) << c.amount << " slot " << slot;
    }
}

}  // namespace
