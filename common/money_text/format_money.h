#pragma once
#include <cstdint>

// Size of the buffers the money formatters write; every result fits with room to spare.
constexpr int MONEY_TEXT_SIZE = 64;

// Money in Korean units (경 10^16, 조 10^12, 억 10^8, 만 10^4): FormatMoney writes every unit
// group, FormatMoneyShort the first two groups written and drops the rest. plusSign puts "+"
// before an amount of 0 or more, wonSuffix appends "원". out holds MONEY_TEXT_SIZE bytes.
void FormatMoney(std::int64_t amount, bool plusSign, bool wonSuffix, char* out);
void FormatMoneyShort(std::int64_t amount, bool plusSign, bool wonSuffix, char* out);

// Money with commas between groups of three digits. Without plusSign the amount is written
// without any sign; with it, "-" before a negative and "+" before any other amount. out holds
// MONEY_TEXT_SIZE bytes. Returns the number of commas written.
int FormatMoneyComma(std::int64_t amount, char* out, bool plusSign);
