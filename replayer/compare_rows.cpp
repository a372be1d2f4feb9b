/*
 * Orders two cell texts by a kind that the first text alone decides: number, date or plain bytes.
 * The kind is settled before a descending sort exchanges the texts, so it belongs to the caller's
 * first argument in both directions. Numbers and date parts go through the same digit reader, and
 * the sign of the difference is the answer.
 */
#include "replayer/compare_rows.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading digits' value, as atoi reads it, without overflow.
std::int64_t NumberOf(std::string_view text) {
    std::int64_t value = 0;
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    // Digits stop counting once the value reaches 2^40, so the last multiplication and the
    // caller's subtraction stay far inside 64 bits.
    for (; at < text.size() && IsDigit(text[at]) && value < (std::int64_t{1} << 40); ++at) {
        value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

bool IsDayMonthYear(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
    for (int at : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!IsDigit(text[static_cast<std::size_t>(at)])) return false;
    }
    return true;
}

int Sign(std::int64_t difference) {
    return (difference > 0) - (difference < 0);
}

// A part of a text that may be shorter than the part's place: what there is of it.
std::string_view Part(std::string_view text, std::size_t at, std::size_t length) {
    return at < text.size() ? text.substr(at, length) : std::string_view();
}

}  // namespace

int CompareRowTexts(std::string_view text1, std::string_view text2, bool ascending) {
    // all_of also holds for an empty text, which then reads as 0.
    const bool numbers = std::all_of(text1.begin(), text1.end(), IsDigit);
    const bool date = !numbers && IsDayMonthYear(text1);
    if (!ascending) std::swap(text1, text2);
    if (numbers) return Sign(NumberOf(text1) - NumberOf(text2));
    if (date) {
        // 05/03/2024 against 20/02/2024 ties on the year and is decided by month 3 against 2,
        // giving 1. A second text that is too short gives empty parts, read as 0.
        for (const auto& [at, length] : {std::pair{6, 4}, std::pair{3, 2}, std::pair{0, 2}}) {
            const int order = Sign(NumberOf(Part(text1, static_cast<std::size_t>(at),
                                                 static_cast<std::size_t>(length))) -
                                   NumberOf(Part(text2, static_cast<std::size_t>(at),
                                                 static_cast<std::size_t>(length))));
            if (order != 0) return order;
        }
        return 0;
    }
    return text1.compare(text2);
}
