#pragma once
#include <cstdint>

#include "lobby/tournament/tx_message.h"

// What the own tournament state asks for in a tournament channel: a tournament message of a
// type, or a request to the server.
struct TournamentStateStep {
    static constexpr int kNoMessage = -1;

    int messageType = kNoMessage;
    std::uint32_t request = 0;  // a packet id without body, 0 none
    friend bool operator==(const TournamentStateStep&, const TournamentStateStep&) = default;
};

// Message types of the tournament message pop-up the lobby's messages show.
inline constexpr int kTXMessageWait = CTXMessage::kEliminated;
inline constexpr int kTXMessageGameEnd = CTXMessage::kEliminatedQuit;
inline constexpr int kTXMessageEntryFee = CTXMessage::kJoinQuestion;
inline constexpr int kTXMessageFeeBalance = CTXMessage::kEntryFeeLacking;
inline constexpr int kTXMessageNotice = CTXMessage::kNoTournament;
inline constexpr int kTXMessageText = CTXMessage::kConditionsNotMet;
inline constexpr int kTXMessagePrize = CTXMessage::kPlaced;

// For a tournament status (doubleClick false) or a double click on a tournament channel.
TournamentStateStep TournamentStateAction(int state, bool doubleClick);
