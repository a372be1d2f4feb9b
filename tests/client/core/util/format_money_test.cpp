/*
 * Checks the money texts from tables of amounts and expected strings. The unit form splits an
 * amount into groups of ten thousand, and its short version keeps the two highest units that are
 * not zero. The comma form groups digits by three and returns the number of commas.
 */
#include "money_text/format_money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Each unit is ten thousand times the one before it.
constexpr std::int64_t MAN = 10000;
constexpr std::int64_t EOK = 100000000;
constexpr std::int64_t JO = 1000000000000;

// `plus` puts a + before zero and positive amounts, while a minus appears whatever it says. `won`
// appends 원.
struct UnitCase {
    std::int64_t amount;
    bool plus;
    bool won;
    const char* shortText;
    const char* fullText;
};

TEST(FormatMoney, KoreanUnits) {
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    // The smallest value has no positive counterpart in 64 bits, so negating it would overflow.
    // Its text ends in 5808, where the one for MAX ends in 5807.
    constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
    const UnitCase cases[] = {
        {0, true, true, "+0원", "+0원"},
        {0, false, false, "0", "0"},
        {EOK, false, false, "1억", "1억"},
        {EOK + 1, false, false, "1억1", "1억1"},
        {EOK + MAN + 1, false, false, "1억1만", "1억1만1"},
        {3 * JO + 7 * MAN + 9, false, false, "3조7만", "3조7만9"},
        {123456789012, false, true, "1234억5678만원", "1234억5678만9012원"},
        {5 * MAN, true, true, "+5만원", "+5만원"},
        {-7, true, true, "-7원", "-7원"},
        {-12345, false, false, "-1만2345", "-1만2345"},
        {MAX, false, true, "922경3372조원", "922경3372조368억5477만5807원"},
        {MIN, true, true, "-922경3372조원", "-922경3372조368억5477만5808원"},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.amount);
        char text[MONEY_TEXT_SIZE];
        // Both forms write into the same buffer, so the short text is compared before the next
        // call overwrites it.
        FormatMoneyShort(c.amount, c.plus, c.won, text);
        EXPECT_STREQ(text, c.shortText);
        FormatMoney(c.amount, c.plus, c.won, text);
        EXPECT_STREQ(text, c.fullText);
    }
}

// Here `plus` governs both signs: without it, -1000 becomes "1,000" and the minus is lost. The
// comma count is (digits - 1) / 3, so the 19 digits of the largest value give 6.
struct CommaCase {
    std::int64_t amount;
    bool plus;
    const char* text;
    int commas;
};

TEST(FormatMoney, Commas) {
    const CommaCase cases[] = {
        {0, false, "0", 0},
        {0, true, "+0", 0},
        {123, false, "123", 0},
        {999, false, "999", 0},
        {1000, false, "1,000", 1},
        {-1000, false, "1,000", 1},
        {-1000, true, "-1,000", 1},
        {-100, true, "-100", 0},
        {1234567, false, "1,234,567", 2},
        {1234567, true, "+1,234,567", 2},
        {-1234567, false, "1,234,567", 2},
        {-1234567, true, "-1,234,567", 2},
        {std::numeric_limits<std::int64_t>::max(), true, "+9,223,372,036,854,775,807", 6},
        {std::numeric_limits<std::int64_t>::min(), false, "9,223,372,036,854,775,808", 6},
        {std::numeric_limits<std::int64_t>::min(), true, "-9,223,372,036,854,775,808", 6},
    };
    for (const CommaCase& c : cases) {
        char text[MONEY_TEXT_SIZE];
        EXPECT_EQ(FormatMoneyComma(c.amount, text, c.plus), c.commas) << c.amount;
        EXPECT_STREQ(text, c.text);
    }
}

}  // namespace
