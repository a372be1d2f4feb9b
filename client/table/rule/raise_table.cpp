/*
 * Computes the raise amounts for one raise unit, step and base. The unit is compared with
 * multiples of twice the ante to pick a tier, each tier fills the seven entries by its own
 * formulas, and the base is added at the end. Sums and products go through clamping helpers, so
 * huge inputs stick at the ends of the 64-bit range.
 */
#include "table/rule/raise_table.h"

#include <limits>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    // A sum overflows just when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? kMax : kMin;
}

std::int64_t Mul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) != (b < 0) ? kMin : kMax;
}

// (k c + m) x
std::int64_t Times(std::int64_t k, std::int64_t c, std::int64_t m, std::int64_t x) {
    return Mul(Add(Mul(k, c), m), x);
}

}  // namespace

RaiseTable CalcRaiseMoney(std::int64_t x, int step, std::int64_t b, std::int32_t ante) {
    RaiseTable t;
    const std::int64_t u = 2 * static_cast<std::int64_t>(ante);
    const std::int64_t c = step;
    std::int64_t* r = t.amount;
    // With ante 100, u is 200: units below 200 and from 2,000 to 2,199 return zeros, without the
    // base.
    if (x < u || (x >= Mul(10, u) && x < Mul(11, u))) return t;
    if (x < Mul(2, u)) {
        // For x = 200 and c = 2 this is (2 + 1) * 200 = 600.
        r[0] = Times(1, c, 1, x);
        r[1] = Times(2, c, 6, x);
        r[2] = Times(3, c, 14, x);
        r[3] = Times(4, c, 29, x);
        r[4] = Times(5, c, 49, x);
        r[5] = Times(10, c, 99, x);
        r[6] = Times(1, c, 7, x);
    } else if (x < Mul(4, u)) {
        r[0] = Times(1, c, 1, x);
        r[1] = Times(1, c, 4, x);
        r[2] = Times(1, c, 9, x);
        r[3] = Times(1, c, 19, x);
        r[4] = Times(2, c, 29, x);
        r[5] = Times(4, c, 49, x);
        r[6] = Times(1, c, 2, x);
    } else if (x < Mul(10, u)) {
        // Halved after multiplying, so an odd step keeps its half: c = 3 and x = 1,000 give 1,500.
        const std::int64_t half = Mul(c, x) / 2;
        r[0] = Add(x, half);
        r[1] = Add(half, Mul(3, x));
        r[2] = Add(half, Mul(5, x));
        r[3] = Add(half, Mul(7, x));
        r[4] = Times(1, c, 9, x);
        r[5] = Times(3, c, 24, x);
        // Equals R0 at the next step: c = 3 and x = 1,000 give 3,000, against 2,500 in R0.
        r[6] = Add(Mul(Add(c, 1), x) / 2, x);
    } else {
        // Here the step part grows with u instead of x: u = 200, x = 2,200 and c = 1 give R0 =
        // 3,200.
        const std::int64_t cu = Mul(c, u);
        r[0] = Add(x, Mul(5, cu));
        r[1] = Add(Mul(2, x), Mul(5, cu));
        r[2] = Add(Mul(3, x), Mul(10, cu));
        r[3] = Add(Mul(4, x), Mul(15, cu));
        r[4] = Add(Mul(9, x), Mul(20, cu));
        r[5] = Add(Mul(24, x), Mul(30, cu));
        r[6] = Add(x, Mul(Add(Mul(5, c), 5), u));
    }
    for (std::int64_t& amount : t.amount) amount = Add(amount, b);
    return t;
}
