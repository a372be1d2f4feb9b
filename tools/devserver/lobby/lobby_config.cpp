/*
 * Turns the text of a lobby file into a LobbyConfig, or supplies a built-in one. Load reads a file
 * and hands its text to Parse, which cuts comments, gives the lines to one Parser and then calls
 * Finish for the checks that need the whole file. The Parser writes straight into the config and
 * keeps the channel ids and the last error itself. The first failure ends the parse: the
 * half-filled config is dropped and the caller gets nullopt with the reason in `error`. Demo fills
 * its config directly and passes through none of these checks.
 */
#include "devserver/lobby/lobby_config.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>

// Kept in step with the Parser by hand: the keywords, options and ranges told here are written
// again in its methods, so a change there needs one here.
const std::string_view kLobbyFileHelp =
    "lobby file: one entry a line, '#' starts a comment\n"
    "  server NAME                       the server's name in the channel list\n"
    "  money AMOUNT                      every player's starting money (1,000,000)\n"
    "  money ID AMOUNT                   one member's starting money\n"
    "  channel ID LIMIT OPTIONS NAME [| DESCRIPTION]\n"
    "                                    OPTIONS: - or a comma list of highlight, under=AMOUNT,\n"
    "                                    tournament (the tournament's channel)\n"
    "  room CHANNEL BASE OPTIONS TITLE   OPTIONS: - or a comma list of seats=1..6,\n"
    "                                    observers=0..3, noquick, match (a match-game room)\n"
    "  tournament KEY=VALUE ...          the tournament in the tournament channel: fee, chips,\n"
    "                                    entrants, bots, merge (merge below), start, round,\n"
    "                                    level (seconds), levels (antes), semi, final (players),\n"
    "                                    prizes (percentages), speed (clock factor), name\n"
    "  match KEY=VALUE ...               the match games: fee, chips, prize, bots, window,\n"
    "                                    level, count (seconds), levels (antes), speed\n";

namespace {

constexpr std::int64_t kDefaultStartMoney = 1000000;
// The error message in Parser::Channel spells this number out again.
constexpr int kMaxUserLimit = 300;

// Reads the whole text as a number from `least` to `most`, both included. from_chars skips no
// blanks and takes no '+', and a parse that stops early is refused, so "12x", "1,000" and the
// empty text of a missing word give nothing, as does a value too large for T.
template <typename T>
std::optional<T> Number(std::string_view text, T least, T most) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

std::string_view Trim(std::string_view text) {
    // The carriage return counts as blank because Load opens the file in binary mode, which leaves
    // it at the end of a CRLF line.
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// Splits off the first word of `rest`.
std::string_view NextWord(std::string_view& rest) {
    // `rest` shrinks to what follows the word, so repeated calls walk along the line: "1 300 -
    // Free" gives "1", "300", "-" and "Free", and after that empty words, which the callers treat
    // as a missing value.
    rest = Trim(rest);
    const std::size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
}

std::vector<std::string_view> Options(std::string_view list) {
    std::vector<std::string_view> options;
    // The "-" has to be written because a name or title follows: in "channel 1 300 Free Channel"
    // the word "Free" would be taken for the option list and refused.
    if (list == "-") return options;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // "a,,b" yields an empty option in the middle, which the callers refuse as unknown; a
        // comma at the end adds nothing.
        options.push_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return options;
}

// The value of "name=value", or nothing when the option has another name.
std::optional<std::string_view> OptionValue(std::string_view option, std::string_view name) {
    // For the name "under", "under=5" gives "5" and "under=" gives an empty value, which then
    // fails as a number. "under" alone and "undertow=5" do not match.
    if (option.size() <= name.size() || !option.starts_with(name) || option[name.size()] != '=') {
        return std::nullopt;
    }
    return option.substr(name.size() + 1);
}

// Holds the state of one file, so each parse needs a fresh one: the ids seen so far would
// otherwise clash. Line is called for the lines in order and Finish once after the last; when
// either returns false, Error() has the reason.
class Parser {
public:
    bool Line(std::string_view line, LobbyConfig& config) {
        std::string_view rest = line;
        const std::string_view key = NextWord(rest);
        // Blank lines, and lines that held only a comment, are accepted.
        if (key.empty()) return true;
        // The server name is the whole rest of the line, so it may contain spaces.
        if (key == "server") return Server(Trim(rest), config);
        if (key == "money") return Money(rest, config);
        if (key == "channel") return Channel(rest, config);
        if (key == "room") return Room(rest, config);
        if (key == "tournament") return Tournament(rest, config);
        if (key == "match") return Match(rest, config);
        return Fail("expected server, money, channel, room, tournament or match");
    }

    // These checks wait for the last line because a room or the tournament may be listed before
    // its channel.
    bool Finish(LobbyConfig& config) {
        if (config.channels.empty()) return Fail("the file names no channel");
        if (!FinishTournament(config)) return false;
        for (const RoomConfig& room : config.rooms) {
            std::size_t inChannel = 0;
            // The count includes the room itself, so a channel exactly at the limit passes.
            for (const RoomConfig& other : config.rooms) {
                inChannel += other.channelId == room.channelId ? 1 : 0;
            }
            if (!m_channelIds.contains(room.channelId)) {
                return Fail("room '" + room.title + "' is in channel " +
                            std::to_string(room.channelId) + ", which the file does not name");
            }
            if (inChannel > LobbyConfig::kMaxRoomsPerChannel) {
                return Fail("channel " + std::to_string(room.channelId) +
                            " has more than 50 rooms");
            }
        }
        return true;
    }

    const std::string& Error() const { return m_error; }

private:
    // Always returns false, so a check can record its reason and leave in one statement.
    bool Fail(std::string error) {
        m_error = std::move(error);
        return false;
    }

    bool Server(std::string_view name, LobbyConfig& config) {
        if (name.empty() || name.size() > LobbyConfig::kMaxNameLength) {
            return Fail("the server name takes 1 to 31 bytes");
        }
        config.serverName = std::string(name);
        return true;
    }

    bool Money(std::string_view rest, LobbyConfig& config) {
        // The number of words decides the meaning: "money 500" sets everyone's amount, "money bob
        // 500" only bob's, and a third word is an error. A later line for the same ID replaces the
        // earlier one.
        const std::string_view first = NextWord(rest);
        const std::string_view second = NextWord(rest);
        if (!Trim(rest).empty() || first.empty()) return Fail("expected money [ID] AMOUNT");
        const std::string_view amountText = second.empty() ? first : second;
        std::optional<std::int64_t> amount =
            Number<std::int64_t>(amountText, 0, std::numeric_limits<std::int64_t>::max() / 2);
        if (!amount) return Fail("the amount must be a whole number, 0 or more");
        if (second.empty()) {
            config.startMoney = *amount;
        } else if (first.size() > LobbyConfig::kMaxNameLength) {
            return Fail("an ID takes at most 31 bytes");
        } else {
            config.memberMoney[std::string(first)] = *amount;
        }
        return true;
    }

    bool Channel(std::string_view rest, LobbyConfig& config) {
        ChannelConfig channel;
        // Each NextWord call moves `rest`, so the order of these two statements is the order of
        // the words on the line. Both are read before either is checked.
        std::optional<int> id = Number<int>(NextWord(rest), 1, LobbyConfig::kMaxChannelId);
        std::optional<int> limit = Number<int>(NextWord(rest), 1, kMaxUserLimit);
        if (!id) return Fail("the channel id must be 1 to 32767");
        if (!limit) return Fail("the user limit must be 1 to 300");
        channel.id = *id;
        channel.userLimit = *limit;
        for (std::string_view option : Options(NextWord(rest))) {
            if (option == "highlight") {
                channel.highlighted = true;
            } else if (option == "tournament") {
                channel.tournament = true;
            } else if (std::optional<std::string_view> under = OptionValue(option, "under")) {
                std::optional<std::int64_t> amount =
                    Number<std::int64_t>(*under, 1, std::numeric_limits<std::int64_t>::max() / 2);
                if (!amount) return Fail("under= wants an amount above 0");
                channel.moneyLimit = *amount;
            } else {
                return Fail("unknown channel option '" + std::string(option) + "'");
            }
        }
        // The first bar ends the name, so a name cannot contain one, while further bars stay in
        // the description. Without a bar the description is empty.
        const std::size_t bar = rest.find('|');
        const std::string_view name = Trim(rest.substr(0, bar));
        const std::string_view description =
            bar == std::string_view::npos ? std::string_view() : Trim(rest.substr(bar + 1));
        // The length is counted in bytes, so a name with multi-byte characters reaches the limit
        // with fewer than 31 of them.
        if (name.empty() || name.size() > LobbyConfig::kMaxNameLength) {
            return Fail("the channel name takes 1 to 31 bytes");
        }
        if (description.size() > LobbyConfig::kMaxDescriptionLength) {
            return Fail("the channel description takes at most 15 bytes");
        }
        // Tested before the channel is added, so the list stops at the limit and equality is
        // enough.
        if (config.channels.size() == LobbyConfig::kMaxChannels) {
            return Fail("more than 100 channels");
        }
        // insert tells by its second value whether the id was new. Finish later uses the same set
        // to check the channels that rooms name.
        if (!m_channelIds.insert(channel.id).second) return Fail("the channel id is used twice");
        channel.name = std::string(name);
        channel.description = std::string(description);
        config.channels.push_back(channel);
        return true;
    }

    bool Room(std::string_view rest, LobbyConfig& config) {
        RoomConfig room;
        // Only the range of the channel id is checked here; whether the file has that channel is
        // settled in Finish.
        std::optional<int> channel = Number<int>(NextWord(rest), 1, LobbyConfig::kMaxChannelId);
        std::optional<std::int32_t> base =
            Number<std::int32_t>(NextWord(rest), 1, LobbyConfig::kMaxBaseStake);
        if (!channel) return Fail("the room's channel id must be 1 to 32767");
        if (!base) return Fail("the base stake must be 1 to 100000000");
        room.channelId = *channel;
        room.baseStake = *base;
        for (std::string_view option : Options(NextWord(rest))) {
            if (option == "noquick") {
                room.noQuickJoin = true;
            } else if (option == "match") {
                room.matchGame = true;
            } else if (std::optional<std::string_view> seats = OptionValue(option, "seats")) {
                // A repeated option overwrites the earlier one: "seats=2,seats=4" leaves 4.
                std::optional<int> n = Number<int>(*seats, 1, 6);
                if (!n) return Fail("seats= wants 1 to 6");
                room.seats = *n;
            } else if (std::optional<std::string_view> observers =
                           OptionValue(option, "observers")) {
                std::optional<int> n = Number<int>(*observers, 0, 3);
                if (!n) return Fail("observers= wants 0 to 3");
                room.observers = *n;
            } else {
                return Fail("unknown room option '" + std::string(option) + "'");
            }
        }
        const std::string_view title = Trim(rest);
        if (title.empty() || title.size() > LobbyConfig::kMaxTitleLength) {
            return Fail("the room title takes 1 to 32 bytes");
        }
        room.title = std::string(title);
        config.rooms.push_back(room);
        return true;
    }

    bool Tournament(std::string_view rest, LobbyConfig& config) {
        // Starts from what earlier tournament lines set, so the settings can be spread over
        // several lines. The work is done on a copy, and the config takes it only when the line
        // parsed.
        TournamentSettings settings = config.tournament.value_or(TournamentSettings{});
        std::string error;
        if (!ParseTournamentSettings(rest, settings, error)) return Fail(error);
        config.tournament = settings;
        return true;
    }

    bool Match(std::string_view rest, LobbyConfig& config) {
        // Match lines add up in the same way as tournament lines.
        MatchSettings settings = config.match.value_or(MatchSettings{});
        std::string error;
        if (!ParseMatchSettings(rest, settings, error)) return Fail(error);
        config.match = settings;
        return true;
    }

    // The tournament plays in the first tournament channel unless its line names one.
    bool FinishTournament(LobbyConfig& config) {
        const ChannelConfig* first = nullptr;
        for (const ChannelConfig& channel : config.channels) {
            if (channel.tournament && first == nullptr) first = &channel;
        }
        // Without a tournament line there is nothing to place, and channels marked with the option
        // keep their mark.
        if (!config.tournament) return true;
        TournamentSettings& settings = *config.tournament;
        // Channel ids start at 1, so 0 means that no channel was named. If channels 4 and 6 are
        // marked, in that order, the tournament goes to 4.
        if (settings.channelId == 0 && first != nullptr) settings.channelId = first->id;
        for (ChannelConfig& channel : config.channels) {
            if (channel.id == settings.channelId) {
                // Marks the channel as well, so one that only the settings name needs no
                // tournament option on its own line.
                channel.tournament = true;
                return true;
            }
        }
        // Also reached when the settings name an id that no channel line has.
        return Fail("the tournament has no channel: mark one with the option tournament");
    }

    std::set<int> m_channelIds;
    std::string m_error;
};

}  // namespace

// Finish never sees this config, so the rules it checks must be kept by hand here: unique channel
// ids, and rooms only in channels of the list. The Beginners description repeats its money limit
// as text, so the two change together.
LobbyConfig LobbyConfig::Demo() {
    LobbyConfig config;
    config.serverName = "Corvantile";
    config.startMoney = kDefaultStartMoney;
    config.channels = {
        {1, "Free Channel 1", "For everyone", 300, false, 0},
        {2, "Free Channel 2", "For everyone", 300, false, 0},
        {3, "High Stakes", "Big money", 100, true, 0},
        {4, "Beginners", "Under $500,000", 100, false, 500000},
        {5, "Sponsor Lounge", "Our sponsor", 100, false, 0},
        {6, "Tournament", "Corvantile Cup", 100, false, 0, true},
    };
    config.rooms = {
        {1, "Welcome table", 50, 6, 3, false},  {1, "Small blinds", 10, 6, 3, false},
        {1, "Heads-up", 100, 2, 1, false},      {1, "Big game", 1000, 6, 3, false},
        {2, "Evening table", 50, 6, 3, false},  {3, "High rollers", 5000, 6, 3, false},
        {4, "First steps", 5, 6, 3, false},     {4, "Learning table", 1, 6, 3, false},
        {5, "Sponsor table", 100, 6, 3, false}, {2, "Match game", 50, 6, 3, true, true},
    };
    config.tournament = TournamentSettings{};
    // Must be the id of the channel marked for the tournament above.
    config.tournament->channelId = 6;
    config.match = MatchSettings{};
    return config;
}

std::optional<LobbyConfig> LobbyConfig::Parse(std::string_view text, std::string& error) {
    LobbyConfig config;
    // Defaults for a file without a server or money line. The tournament and the match games get
    // none and stay unset unless the file has a line for them.
    config.serverName = "Corvantile";
    config.startMoney = kDefaultStartMoney;
    Parser parser;
    std::istringstream in{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number in an error is the line's place in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // A '#' cuts the line wherever it stands, so no name, title or ID can contain one.
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (!parser.Line(line, config)) {
            error = "line " + std::to_string(number) + ": " + parser.Error();
            return std::nullopt;
        }
    }
    // A failure here concerns the file as a whole, so its message carries no line number.
    if (!parser.Finish(config)) {
        error = parser.Error();
        return std::nullopt;
    }
    return config;
}

std::optional<LobbyConfig> LobbyConfig::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::optional<LobbyConfig> config = Parse(text, error);
    if (!config) error = path + ": " + error;
    return config;
}

std::int64_t LobbyConfig::StartMoney(const std::string& id) const {
    // A member's own amount wins by being listed, even when it is 0. The lookup happens on
    // request, so the order of the money lines in the file does not matter.
    auto found = memberMoney.find(id);
    return found != memberMoney.end() ? found->second : startMoney;
}
