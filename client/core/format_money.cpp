/*
 * Turns a signed 64-bit amount into text in the caller's buffer, in two styles. The unit style
 * splits the magnitude at powers of ten thousand and appends through MoneyText, which stops at
 * MONEY_TEXT_SIZE. The comma style writes digits straight into the buffer and relies on the caller
 * for room.
 */
#include "core/format_money.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

// Appends to a MONEY_TEXT_SIZE buffer; never writes past it.
class MoneyText {
public:
    explicit MoneyText(char* out) : m_out(out) { m_out[0] = '\0'; }
    template <typename... Args>
    void Add(const char* format, Args... args) {
        const int room = MONEY_TEXT_SIZE - m_length;
        const int n = std::snprintf(m_out + m_length, room, format, args...);
        // snprintf returns the length the whole piece needed, so a cut piece moves m_length only
        // to the terminator; room is then 1 and later pieces add nothing.
        if (n > 0) m_length += n < room ? n : room - 1;
    }

private:
    char* m_out;
    int m_length = 0;
};

// The magnitude as unsigned, so that the most negative amount has one too.
std::uint64_t Magnitude(std::int64_t amount) {
    return amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
}

void FormatUnits(std::int64_t amount, bool plusSign, bool wonSuffix, char* out, int maxGroups) {
    struct Unit {
        std::uint64_t value;
        const char* format;
    };
    static const Unit UNITS[] = {{10000000000000000ull, "%" PRIu64 "경"},
                                 {1000000000000ull, "%" PRIu64 "조"},
                                 {100000000ull, "%" PRIu64 "억"},
                                 {10000ull, "%" PRIu64 "만"}};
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
            // Only non-zero units count as groups. With maxGroups 2, 1234567890 gives 12억3456만 and
            // the remaining 7890 is dropped.
            if (groups < maxGroups && rest >= unit.value) {
                text.Add(unit.format, rest / unit.value);
                ++groups;
            }
            rest %= unit.value;
        }
        if (groups < maxGroups && rest > 0) text.Add("%" PRIu64, rest);
    }
    if (wonSuffix) text.Add("원");
}

}  // namespace

void FormatMoney(std::int64_t amount, bool plusSign, bool wonSuffix, char* out) {
    FormatUnits(amount, plusSign, wonSuffix, out, 5);
}

void FormatMoneyShort(std::int64_t amount, bool plusSign, bool wonSuffix, char* out) {
    FormatUnits(amount, plusSign, wonSuffix, out, 2);
}

// The sign, a minus included, is written only with plusSign. The longest result takes 27 bytes:
// sign, 19 digits, 6 commas and the terminator.
int FormatMoneyComma(std::int64_t amount, char* out, bool plusSign) {
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%" PRIu64, Magnitude(amount));
    char* p = out;
    if (plusSign) *p++ = amount < 0 ? '-' : '+';
    int commas = 0;
    for (int i = 0; i < length; ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 gets one at i = 1 and i =
        // 4, and 2 is returned.
        if (i > 0 && (length - i) % 3 == 0) {
            *p++ = ',';
            ++commas;
        }
        *p++ = digits[i];
    }
    *p = '\0';
    return commas;
}
