#pragma once
#include <cstdint>

// What the own tournament state asks for in a tournament channel: a tournament message of a
// type, or a request to the server.
struct TournamentStateStep {
    static constexpr int kNoMessage = -1;

    int messageType = kNoMessage;
    std::uint32_t request = 0;  // a packet id without body, 0 none
    friend bool operator==(const TournamentStateStep&, const TournamentStateStep&) = default;
};

// Message types of the tournament message pop-up.
inline constexpr int kTXMessageWait = 0;
inline constexpr int kTXMessageGameEnd = 1;
inline constexpr int kTXMessageEntryFee = 3;
inline constexpr int kTXMessageFeeBalance = 4;
inline constexpr int kTXMessageNotice = 5;
inline constexpr int kTXMessageText = 6;
inline constexpr int kTXMessagePrize = 7;

// For a tournament status (doubleClick false) or a double click on a tournament channel.
TournamentStateStep TournamentStateAction(int state, bool doubleClick);
