/*
 * Fills the slots from the last one back, then sweeps forward so that zeros after the first
 * non-zero digit show: 1,050 shows four slots, 0 none.
 */
#include "table/screen/roller_digits.h"

#include <algorithm>

RollerDigits SplitRollerDigits(std::int64_t amount) {
    RollerDigits r;
    std::int64_t rest = std::clamp<std::int64_t>(amount, 0, RollerDigits::kMax);
    for (int slot = RollerDigits::kSlots - 1; slot >= 0; --slot, rest /= 10)
        r.digits[slot] = static_cast<int>(rest % 10);
    bool shown = false;
    for (int slot = 0; slot < RollerDigits::kSlots; ++slot) {
        shown = shown || r.digits[slot] != 0;
        r.shown[slot] = shown;
    }
    return r;
}
