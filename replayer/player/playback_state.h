#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/replay_model.h"

inline constexpr int kPlayerSeats = 6;

// One seat plate as the player shows it after a step.
struct SeatShown {
    bool occupied = false;  // a listed player sits here
    std::string id;
    std::int64_t chips = 0;         // after every chip this seat has put in so far
    std::string action;             // the last action's shown name; empty before any
    std::int64_t actionAmount = 0;  // what that action put in; 0 shows no amount
    bool folded = false;
    bool actor = false;  // acted in the step just shown
    bool dealer = false;
    // Hole cards: 0 a card not seen (drawn as its back), 1-52 a face once shown.
    std::array<int, 2> cards{};
    bool cardsShown = false;  // position 0's own cards, or opened by an all-in or the result
    std::string handName;
    int percent = -1;      // the last show-percent value; -1 none
    std::int64_t bet = 0;  // this street's chips in front of the seat
    bool winner = false;
    std::int64_t resultMoney = 0;  // shown, signed, when not 0 at the result
};

// What the player shows after a step: the header, the seats, the middle of the table and, at
// the last step, the result.
struct PlaybackState {
    std::string channel;
    std::string room;  // "%d Table"
    std::int64_t smallBlind = 0, bigBlind = 0, ante = 0;
    bool observer = false;
    ReplayStreet street = ReplayStreet::Preflop;
    std::array<SeatShown, kPlayerSeats> seats{};
    std::vector<int> board;
    std::int64_t pot = 0;                // every chip swept to the middle at the streets' ends
    std::array<std::int64_t, 3> pots{};  // main and side pots as the last changepot gave them
    bool result = false;
    std::vector<int> raisedCards;  // the winners' five cards, raised where they lie
    std::string ranking;
};
