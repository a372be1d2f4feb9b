#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/match/match_settings.h"
#include "devserver/tournament/tournament_settings.h"

// One channel: its list row and who it lets in.
struct ChannelConfig {
    int id = 0;
    std::string name;
    std::string description;
    int userLimit = 0;
    bool highlighted = false;
    // Only players with less money than this may join; 0: no limit.
    std::int64_t moneyLimit = 0;
    // The tournament's channel: entered through the tournament's join only.
    bool tournament = false;
};

// A room that is open from the start and stays open.
struct RoomConfig {
    int channelId = 0;
    std::string title;
    std::int32_t baseStake = 0;
    int seats = 6;
    int observers = 3;
    bool noQuickJoin = false;
    // A match-game room (room option 0x04).
    bool matchGame = false;
};

// The channels and rooms of the server and the players' starting money.
struct LobbyConfig {
    std::string serverName;
    std::vector<ChannelConfig> channels;
    std::vector<RoomConfig> rooms;
    std::int64_t startMoney = 0;
    // Starting money of single members, by ID.
    std::map<std::string, std::int64_t> memberMoney;
    // The tournament and the match games, when the lobby has them.
    std::optional<TournamentSettings> tournament;
    std::optional<MatchSettings> match;

    // Channels 1 to 4: two normal ones, a highlighted one and one for small money; channel 5,
    // which the client shows with the sponsor banner; a few rooms in each.
    static LobbyConfig Demo();
    // Reads the text of a lobby file; on a fault, nothing and `error` names the line.
    static std::optional<LobbyConfig> Parse(std::string_view text, std::string& error);
    static std::optional<LobbyConfig> Load(const std::string& path, std::string& error);

    std::int64_t StartMoney(const std::string& id) const;

    // What the records and the client's tables hold.
    static constexpr std::size_t kMaxChannels = 100;
    static constexpr std::size_t kMaxRoomsPerChannel = 50;
    static constexpr std::size_t kMaxNameLength = 31;
    static constexpr std::size_t kMaxDescriptionLength = 15;
    static constexpr std::size_t kMaxTitleLength = 32;
    // Channel ids travel as int16.
    static constexpr int kMaxChannelId = 32767;
    // Stakes are 4 x the base and a room's figure 400 x it.
    static constexpr std::int32_t kMaxBaseStake = 100000000;
};

extern const std::string_view kLobbyFileHelp;
