#pragma once
#include <cstdint>

// The raise table: six raise amounts R0 to R5 and the step-up threshold R6.
struct RaiseTable {
    std::int64_t amount[7] = {};
};

// `CalcRaiseMoney`: the table for raise unit `x`, raise step `c` (0 or more) and base `b` in a
// room of `ante`. Between the tiers (x below 2 x ante, or from 20 to 22 x ante) every amount
// is 0, so no stale raise stays offered. Amounts saturate instead of overflowing.
RaiseTable CalcRaiseMoney(std::int64_t x, int c, std::int64_t b, std::int32_t ante);
