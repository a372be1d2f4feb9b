/*
 * Cuts a settings line into keys and values and checks numbers and lists of numbers.
 * ReadSettingWords hands each pair to `take` in line order and stops at the first error, so the
 * pairs before it have already been taken. SettingList relies on SettingNumber for each item, so
 * one bad item refuses the whole list.
 */
#include "devserver/tournament/setting_words.h"

#include <charconv>

std::optional<std::int64_t> SettingNumber(std::string_view text, std::int64_t least,
                                          std::int64_t most) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text, so "12x" is refused, as are empty text and a
    // leading blank or plus sign.
    if (ec != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<std::int64_t>> SettingList(std::string_view text, std::int64_t least,
                                                     std::int64_t most) {
    std::vector<std::int64_t> values;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::optional<std::int64_t> value = SettingNumber(text.substr(0, comma), least, most);
        if (!value) return std::nullopt;
        values.push_back(*value);
        // An empty item inside the list, as in "10,,20", fails as a number on the next round.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    if (values.empty()) return std::nullopt;
    return values;
}

bool ReadSettingWords(
    std::string_view words,
    const std::function<std::string(std::string_view key, std::string_view value)>& take,
    std::string& error) {
    while (!words.empty()) {
        const std::size_t start = words.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) break;
        words = words.substr(start);
        const std::size_t equals = words.find('=');
        const std::size_t blank = words.find_first_of(" \t\r");
        // A blank before the equals sign means the first word has no value of its own: "fast
        // bots=3" is refused, quoting 'fast'.
        if (equals == std::string_view::npos ||
            (blank != std::string_view::npos && blank < equals)) {
            error = "expected KEY=VALUE, not '" + std::string(words.substr(0, blank)) + "'";
            return false;
        }
        const std::string_view key = words.substr(0, equals);
        // The name takes the rest of the line, blanks and all.
        const std::size_t end =
            key == "name" ? std::string_view::npos : words.find_first_of(" \t\r", equals);
        // For "bots=3 seed=7", `equals` is 4 and `end` is 6, so the value is the one character
        // "3".
        std::string_view value = words.substr(
            equals + 1, end == std::string_view::npos ? std::string_view::npos : end - equals - 1);
        if (key == "name") {
            const std::size_t last = value.find_last_not_of(" \t\r");
            value = last == std::string_view::npos ? std::string_view() : value.substr(0, last + 1);
        }
        error = take(key, value);
        if (!error.empty()) return false;
        words = end == std::string_view::npos ? std::string_view() : words.substr(end);
    }
    return true;
}
