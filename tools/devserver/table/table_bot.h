#pragma once
#include <cstdint>

#include "devserver/table/table_random.h"

// The four ways a bot plays: how many hands it goes on with and how often it bets them.
enum class BotStyle : std::uint8_t {
    Rock,    // tight and passive
    Shark,   // tight and aggressive
    Fish,    // loose and passive
    Maniac,  // loose and aggressive
    // Not a style of its own choosing: it always checks or calls (tests' fixed play).
    Caller,
};
// The four styles bots take by their seat.
inline constexpr int kBotStyles = 4;

// How the bots of the server play: each by its seat's style, or every one always calling.
enum class BotPlan : std::uint8_t {
    Styles,
    Call,
};

// The style of a bot seated at `seat` under the plan.
BotStyle BotStyleFor(BotPlan plan, int seat);

// What a bot sees when its turn comes: its cards, the board so far and the bet it faces.
struct BotView {
    int hole[2] = {};
    int board[5] = {};
    int boardCount = 0;
    std::int64_t chips = 0;
    // What a call costs, and the street's level and the bot's own stake on the street.
    std::int64_t owed = 0;
    std::int64_t level = 0;
    std::int64_t streetBet = 0;
    // The smallest raise-to the table takes, the pot and the big blind.
    std::int64_t minimumRaiseTo = 0;
    std::int64_t pot = 0;
    std::int64_t bigBlind = 0;
    std::int32_t ante = 0;
    int counter = 0;
    int opponents = 0;
};

// A bot's move, in the terms of a bet request: the code, and for a money bet the street total
// raised to.
struct BotMove {
    int code = 0;
    std::int64_t raiseTo = 0;
};

// Chooses among the moves the client's buttons would offer in the same place: die, check or
// call, the smallest raise and all-in.
BotMove ChooseBotMove(BotStyle style, const BotView& view, TableRandom& random);

// How good the bot's cards are now, 0 to 1: a rule of thumb before the flop, the evaluator's
// category after it, counting only what the hole cards add to the board.
double BotHandStrength(const BotView& view);

// Whether the client offers its smallest raise button here (it shows none while the raise base
// lies in the raise table's gap of 10 to 11 small blinds) and the bot's chips reach it.
bool ClientOffersRaise(const BotView& view);
