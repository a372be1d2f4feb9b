/*
 * Reads a match line into MatchSettings: ReadSettingWords passes each key and value to one lambda,
 * which checks the range and stores the number. All changes go to a copy that replaces the
 * caller's settings only at the end, so a bad word leaves them untouched.
 */
#include "devserver/match/match_settings.h"

#include "devserver/tournament/setting_words.h"

namespace {

constexpr std::int64_t kMaxMoney = 1000000000000LL;
constexpr std::int64_t kMaxSeconds = 7 * 24 * 3600;

}  // namespace

bool ParseMatchSettings(std::string_view words, MatchSettings& settings, std::string& error) {
    MatchSettings parsed = settings;
    // Returns an empty string for success, or the message that rejects the word.
    auto take = [&parsed](std::string_view key, std::string_view value) -> std::string {
        auto bad = [&](const char* range) {
            return std::string(key) + "= wants " + range + ", not '" + std::string(value) + "'";
        };
        if (key == "fee" || key == "chips" || key == "prize") {
            // Fee and prize may be 0, but chips must be at least 1.
            std::optional<std::int64_t> n = SettingNumber(value, key == "chips" ? 1 : 0, kMaxMoney);
            if (!n) return bad("an amount");
            (key == "fee" ? parsed.fee : key == "chips" ? parsed.chips : parsed.prize) = *n;
        } else if (key == "window" || key == "level" || key == "count") {
            std::optional<std::int64_t> n = SettingNumber(value, 1, kMaxSeconds);
            if (!n) return bad("seconds");
            TableTime& field = key == "window"  ? parsed.windowMs
                               : key == "level" ? parsed.blinds.levelMs
                                                : parsed.startCountMs;
            // Seconds become milliseconds: level=180 stores 180000.
            field = *n * 1000;
        } else if (key == "levels") {
            // The cap keeps each ante within the std::int32_t that the director reads it into.
            std::optional<std::vector<std::int64_t>> antes = SettingList(value, 1, 100000000);
            if (!antes) return bad("a comma list of antes 1 to 100000000");
            parsed.blinds.antes.assign(antes->begin(), antes->end());
        } else if (key == "bots") {
            std::optional<std::int64_t> n = SettingNumber(value, 0, 6);
            if (!n) return bad("0 to 6");
            parsed.bots = static_cast<int>(*n);
        } else if (key == "speed") {
            std::optional<std::int64_t> n = SettingNumber(value, 1, 100000);
            if (!n) return bad("1 to 100000");
            parsed.speed = static_cast<int>(*n);
        } else {
            return "unknown match setting '" + std::string(key) + "'";
        }
        return {};
    };
    if (!ReadSettingWords(words, take, error)) return false;
    // Keys that were not given keep the values the caller passed in.
    settings = parsed;
    return true;
}
