/*
 * Turns the words of a tournament line into settings, checking each value's range as it is read.
 * ReadSettingWords hands each key and value to a lambda that fills a working copy and returns an
 * error text, empty when the value is accepted. A last check compares fields with each other, and
 * only then is the copy written back, so a faulty line changes nothing.
 */
#include "devserver/tournament/tournament_settings.h"

#include "devserver/tournament/setting_words.h"

namespace {

// Upper limit for both the fee and the starting chips.
constexpr std::int64_t kMaxMoney = 1000000000000LL;
// One week; in milliseconds that is 604800000.
constexpr std::int64_t kMaxSeconds = 7 * 24 * 3600;
// The name goes into the schedule lines of the tournament block.
constexpr std::size_t kMaxNameLength = 40;

}  // namespace

bool ParseTournamentSettings(std::string_view words, TournamentSettings& settings,
                             std::string& error) {
    // Starting from the caller's values lets keys that are not named keep what they had.
    TournamentSettings parsed = settings;
    auto take = [&parsed](std::string_view key, std::string_view value) -> std::string {
        auto number = [&](std::int64_t least, std::int64_t most) {
            return SettingNumber(value, least, most);
        };
        // Builds the whole message: fee=abc gives "fee= wants an amount, not 'abc'".
        auto bad = [&](const char* range) {
            return std::string(key) + "= wants " + range + ", not '" + std::string(value) + "'";
        };
        if (key == "name") {
            // The length is counted in bytes, so a UTF-8 letter outside ASCII takes more than one.
            if (value.empty() || value.size() > kMaxNameLength) return bad("1 to 40 bytes");
            parsed.name = std::string(value);
        } else if (key == "channel") {
            std::optional<std::int64_t> n = number(1, 32767);
            if (!n) return bad("a channel id 1 to 32767");
            parsed.channelId = static_cast<int>(*n);
        } else if (key == "fee" || key == "chips") {
            // A free tournament is allowed, but entrants must start with at least 1 chip.
            std::optional<std::int64_t> n = number(key == "fee" ? 0 : 1, kMaxMoney);
            if (!n) return bad("an amount");
            (key == "fee" ? parsed.fee : parsed.chips) = *n;
        } else if (key == "entrants" || key == "bots" || key == "merge" || key == "semi" ||
                   key == "final" || key == "speed") {
            const std::int64_t most = key == "speed" ? 100000 : 300;
            std::optional<std::int64_t> n = number(key == "bots" ? 0 : 1, most);
            if (!n) return bad(key == "speed" ? "1 to 100000" : "a count up to 300");
            // The range check above keeps the number within an int, and the last branch is reached
            // by speed alone.
            int& field = key == "entrants" ? parsed.maxEntrants
                         : key == "bots"   ? parsed.bots
                         : key == "merge"  ? parsed.mergeBelow
                         : key == "semi"   ? parsed.semiFinalPlayers
                         : key == "final"  ? parsed.finalPlayers
                                           : parsed.speed;
            field = static_cast<int>(*n);
        } else if (key == "start" || key == "round" || key == "level") {
            std::optional<std::int64_t> n = number(key == "start" ? 0 : 1, kMaxSeconds);
            if (!n) return bad("seconds");
            TableTime& field = key == "start"   ? parsed.startMs
                               : key == "round" ? parsed.roundMs
                                                : parsed.blinds.levelMs;
            // Words give seconds and the fields hold milliseconds: start=90 is stored as 90000.
            field = *n * 1000;
        } else if (key == "levels") {
            std::optional<std::vector<std::int64_t>> antes = SettingList(value, 1, 100000000);
            if (!antes) return bad("a comma list of antes 1 to 100000000");
            // The list replaces the default antes as a whole: levels=10,20 leaves two levels.
            parsed.blinds.antes.assign(antes->begin(), antes->end());
        } else if (key == "prizes") {
            std::optional<std::vector<std::int64_t>> shares = SettingList(value, 1, 100);
            if (!shares) return bad("a comma list of percentages");
            parsed.prizeShares.assign(shares->begin(), shares->end());
        } else {
            // A misspelt key is refused instead of being passed over.
            return "unknown tournament setting '" + std::string(key) + "'";
        }
        return {};
    };
    if (!ReadSettingWords(words, take, error)) return false;
    // Checked after all words, on the finished copy. final=7 passes its own range of 1 to 300 and
    // is refused here when a table seats 6.
    if (parsed.finalPlayers > parsed.seatsPerTable) {
        error = "the final is played at one table: final= takes at most 6";
        return false;
    }
    settings = parsed;
    return true;
}
