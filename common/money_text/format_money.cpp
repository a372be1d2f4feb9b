/*
 * Writes money amounts as text, either in Korean units or with commas. FormatMoney and
 * FormatMoneyShort differ only in the number of groups they allow FormatUnits, which takes the
 * magnitude apart from the largest unit down and appends the pieces through MoneyText.
 * FormatMoneyComma writes its digits straight into out.
 */
#include "money_text/format_money.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

// Appends to a MONEY_TEXT_SIZE buffer; never writes past it.
class MoneyText {
public:
    explicit MoneyText(char* out) : m_out(out) { m_out[0] = '\0'; }
    void Add(const char* text) { Put(std::snprintf(m_out + m_length, Room(), "%s", text)); }
    void AddNumber(std::uint64_t value, const char* unit) {
        Put(std::snprintf(m_out + m_length, Room(), "%" PRIu64 "%s", value, unit));
    }

private:
    int Room() const { return MONEY_TEXT_SIZE - m_length; }
    // snprintf returns the length it wanted, so a cut text counts only up to its closing zero;
    // Room() thus stays at least 1.
    void Put(int written) {
        if (written > 0) m_length += written < Room() ? written : Room() - 1;
    }

    char* m_out;
    int m_length = 0;
};

// The magnitude as unsigned, so that the most negative amount has one too.
std::uint64_t Magnitude(std::int64_t amount) {
    // Negating after the cast avoids signed overflow: the lowest amount, -2^63, gives 2^63.
    return amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
}

void FormatUnits(std::int64_t amount, bool plusSign, bool wonSuffix, char* out, int maxGroups) {
    struct Unit {
        std::uint64_t value;
        const char* name;
    };
    static const Unit UNITS[] = {{10000000000000000ull, "경"},
                                 {1000000000000ull, "조"},
                                 {100000000ull, "억"},
                                 {10000ull, "만"}};
    MoneyText text(out);
    if (amount < 0)
        text.Add("-");
    else if (plusSign)
        text.Add("+");
    std::uint64_t rest = Magnitude(amount);
    if (rest == 0) {
        text.Add("0");
    } else {
        int groups = 0;
        for (const Unit& unit : UNITS) {
            // A unit with nothing in it uses up no group: with two groups 100000005 becomes "1억5",
            // while 123456789 becomes "1억2345만" and loses its 6789.
            if (groups < maxGroups && rest >= unit.value) {
                text.AddNumber(rest / unit.value, unit.name);
                ++groups;
            }
            rest %= unit.value;
        }
        if (groups < maxGroups && rest > 0) text.AddNumber(rest, "");
    }
    if (wonSuffix) text.Add("원");
}

}  // namespace

void FormatMoney(std::int64_t amount, bool plusSign, bool wonSuffix, char* out) {
    // Four units and the remainder below 만 make five groups, so nothing is dropped.
    FormatUnits(amount, plusSign, wonSuffix, out, 5);
}

void FormatMoneyShort(std::int64_t amount, bool plusSign, bool wonSuffix, char* out) {
    FormatUnits(amount, plusSign, wonSuffix, out, 2);
}

int FormatMoneyComma(std::int64_t amount, char* out, bool plusSign) {
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%" PRIu64, Magnitude(amount));
    char* p = out;
    if (plusSign) *p++ = amount < 0 ? '-' : '+';
    int commas = 0;
    for (int i = 0; i < length; ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one before i =
        // 1 and i = 4.
        if (i > 0 && (length - i) % 3 == 0) {
            *p++ = ',';
            ++commas;
        }
        *p++ = digits[i];
    }
    *p = '\0';
    return commas;
}
