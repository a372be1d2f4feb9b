#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One recorded hand as the player plays it back. Texts are CP949, entities replaced. Numbers
// are screen positions 0 to 5, position 0 the recording player's own seat.

enum class ReplayStreet { Preflop, Flop, Turn, River };

struct ReplayPlayer {
    std::string id;
    int number = 0;
    int sex = 0;
    int grade = 0;
    std::int64_t chips = 0;
    std::string comment;
};

struct ReplayInfo {
    std::string type, channel, title, room, msg;
    std::string ruleType, betting;
    std::int64_t ante = 0, smallBlind = 0, bigBlind = 0;
    std::string handOpen;  // "me", or "none" for an observer
    bool observer = false;
    std::vector<ReplayPlayer> players;
};

enum class ReplayEventKind {
    Bet,          // a betting action, also "Disconnect"
    JointBlind,   // a late player's blind
    OpenHand,     // hole cards shown: position 0's own, or an all-in reveal
    Result,       // a showdown reveal
    ShowPercent,  // a win percentage on an all-in road
    ChangePot,
    Deal,
    AllInStatus,
};

struct ReplayEvent {
    ReplayEventKind kind = ReplayEventKind::Bet;
    ReplayStreet street = ReplayStreet::Preflop;
    int line = 0;
    int number = 0;
    std::string action;  // the bet's action name
    std::int64_t callChips = 0, raiseChips = 0, chips = 0;
    int time = 0;
    std::array<int, 3> cards{};  // hole cards, or the dealt cards
    int cardCount = 0;
    std::string hands;  // the hand name, when given
    int value = 0;      // the percentage
    std::array<std::int64_t, 3> pots{};
};

struct ReplayResult {
    std::vector<std::string> winners;  // one ID, or several joined by ':' in the file
    std::vector<int> handCards;        // the first winner's five cards; none when no one won
    std::array<std::int64_t, 6> money{};
    std::string ranking;
};

struct Replay {
    std::string xmlns;
    ReplayInfo info;
    int dealer = 0;
    std::vector<ReplayEvent> events;
    ReplayResult result;
};
