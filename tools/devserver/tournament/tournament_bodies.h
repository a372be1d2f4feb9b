#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/net/lobby_records.h"
#include "devserver/tournament/dealer_choice.h"

// The bodies of the tournament's and the match games' packets, laid out as the client reads
// them.
using ModeBody = std::vector<unsigned char>;

// PID_GAME2C_NOTIFY_TOURNAMENT_STATUS: the entry fee and the player's state.
ModeBody TournamentStatusBody(std::int64_t fee, std::int8_t state);
// PID_GAME2C_RESPOND_TOURNAMENT_JOIN: the result and, joined, the channel and the tournament
// money.
ModeBody TournamentJoinBody(std::int32_t result, std::int16_t serverId, std::int16_t channelId,
                            const std::string& channelName, std::int64_t money);
// PID_GAME2C_NOTIFY_CHOOSE_DEALER and its match twin: a card and the active flag per seat.
ModeBody ChooseDealerBody(const DealerDraw& draw);

// One line of the standings the chip board, the advancement and the final result show.
struct StandingRow {
    std::string id;
    std::int64_t chips = 0;
};

// PID_GAME2C_NOTIFY_CHIP_BOARD: the chip leaders (at most six) and the new ante, the blinds
// 2 x and 4 x it.
ModeBody ChipBoardBody(const std::vector<StandingRow>& leaders, std::int64_t ante);
// PID_S2C_NOTIFY_TOURNAMENT_ADVANCE: the six leaders, the player's chip place, the amount the
// pop-up shows and whether the player goes on.
ModeBody AdvancementBody(const std::vector<StandingRow>& leaders, int place, std::int64_t amount,
                         bool advanced);

// What the final result shows.
struct FinalResult {
    // The placed players, the first place first (at most six), with their prizes.
    std::vector<StandingRow> places;
    std::vector<std::int64_t> prizes;
    std::string title;
    int entrants = 0;
    std::int64_t pool = 0;
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
};
// PID_S2C_NOTIFY_TOURNAMENT_RESULT.
ModeBody FinalResultBody(const FinalResult& result);
// PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE.
ModeBody PrizeBody(std::int64_t prize, int place);

// PID_GAME2C_NOTIFY_MATCH_GAME_STATUS: the window's status, the minutes left and the fee.
ModeBody MatchStatusBody(std::int32_t status, std::int32_t minutes, std::int64_t fee);
// A single int64: PID_GAME2C_NOTIFY_MATCH_GAME_BLIND (the ante) and
// PID_GAME2C_NOTIFY_MATCH_GAME_RESULT (the match money, 1 standing for 0).
ModeBody AmountBody(std::int64_t amount);

// The tournament block's schedule states, in the client's own words.
extern const char* const kScheduleEnded;
extern const char* const kScheduleWaiting;
extern const char* const kScheduleRunning;

// Sizes of the bodies the client checks.
inline constexpr int kAdvancementSize = 257;
inline constexpr int kFinalResultSize = 744;
