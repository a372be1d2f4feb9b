/*
 * Checks the seven amounts that CalcRaiseMoney offers for an amount X, a step c, a base b and an
 * ante. The tier is chosen by X in units of u, twice the ante, and sums past the 64-bit range stop
 * at its maximum. Of copies the result into an array so that all seven compare at once.
 */
#include "table/rule/raise_table.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using Amounts = std::array<std::int64_t, 7>;

Amounts Of(const RaiseTable& t) {
    Amounts a;
    for (int i = 0; i < 7; ++i) a[i] = t.amount[i];
    return a;
}

struct Case {
    std::int64_t x;
    int c;
    std::int64_t b;
    Amounts expected;
};

// Ante 100, so u = 200.
TEST(CalcRaiseMoney, TiersWithStepAndBase) {
    // With X 800, c 0 and b 10 the first amount is 810, and all seven end in that 10. The seventh,
    // 1210, is out of ascending order.
    const Case cases[] = {
        // u <= X < 2u
        {300, 0, 0, {300, 1800, 4200, 8700, 14700, 29700, 2100}},
        {300, 1, 50, {650, 2450, 5150, 9950, 16250, 32750, 2450}},
        // 2u <= X < 4u
        {400, 0, 0, {400, 1600, 3600, 7600, 11600, 19600, 800}},
        {400, 2, 0, {1200, 2400, 4400, 8400, 13200, 22800, 1600}},
        // 4u <= X < 10u: halves truncate
        {900, 1, 0, {1350, 3150, 4950, 6750, 9000, 24300, 1800}},
        {800, 0, 10, {810, 2410, 4010, 5610, 7210, 19210, 1210}},
        // X >= 11u
        {2200, 0, 0, {2200, 4400, 6600, 8800, 19800, 52800, 3200}},
        {2200, 1, 0, {3200, 5400, 8600, 11800, 23800, 58800, 4200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Of(CalcRaiseMoney(c.x, c.c, c.b, 100)), c.expected)
            << "X " << c.x << " c " << c.c;
    }
}

TEST(CalcRaiseMoney, GapsOfferNothing) {
    // With u = 200, 0 and 199 lie below u and the others from 10u up to 11u. Step and base add
    // nothing there.
    for (std::int64_t x : {0LL, 199LL, 2000LL, 2100LL, 2199LL}) {
        EXPECT_EQ(Of(CalcRaiseMoney(x, 1, 500, 100)), Amounts{}) << x;
    }
}

TEST(CalcRaiseMoney, HugeAmountsSaturate) {
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // X and the base alone make max - 1, so a step of any size already overflows.
    const Amounts a = Of(CalcRaiseMoney(max / 2, 3, max / 2, 100));
    for (std::int64_t v : a) EXPECT_EQ(v, max);
}

}  // namespace
