/*
 * Defines the row that CActionQueue stores by value, the codes that tell rows apart and the
 * conversion of waits into frames. The queue itself looks at `code`, `blocking` and `started`; the
 * other fields just travel with the row to whoever starts it. A code must be positive, because the
 * queue ends a batch before a row whose code is 0 or less.
 */
#pragma once
#include <cstdint>

// One queued table action.
struct CActionInfo {
    std::int32_t code = 0;
    // Starts at -1, unlike `args`, so an unset value differs from a 0.
    std::int32_t mainArgument = -1;
    // Non-zero closes a batch: the rows behind it wait until it and the rows started with it have
    // ended.
    std::int32_t blocking = 0;
    // Stored from index 0: Arg(1) reads args[0] and Arg(7) reads args[6].
    std::int32_t args[7] = {};
    // Must be false when the row is queued, since the copy keeps it and MarkStarted refuses a row
    // that has it set.
    bool started = false;
    // 64 bits wide, for values that the 32-bit `args` cannot hold.
    std::int64_t amount = 0;

    // Argument 1 to 7, by the number used in the action tables.
    std::int32_t Arg(int n) const { return args[n - 1]; }
};

// Action codes.
inline constexpr int ACTION_CODE_DEAL_CARD = 100;
inline constexpr int ACTION_CODE_BET_TURN = 102;
inline constexpr int ACTION_CODE_SHOW_PERCENT = 103;
inline constexpr int ACTION_CODE_TURN_TIMER = 104;
inline constexpr int ACTION_CODE_BET_END = 105;
inline constexpr int ACTION_CODE_GAME_RESULT = 106;
inline constexpr int ACTION_CODE_RESULT_CARDS = 107;
inline constexpr int ACTION_CODE_PLAY_VOICE = 108;
inline constexpr int ACTION_CODE_CHIP_MOVE = 109;
inline constexpr int ACTION_CODE_MONEY_MOVE = 110;
inline constexpr int ACTION_CODE_POT_AMOUNT = 111;
inline constexpr int ACTION_CODE_NOTHING = 112;
inline constexpr int ACTION_CODE_GAME_START = 113;
inline constexpr int ACTION_CODE_REQUEST_RESULT = 114;
inline constexpr int ACTION_CODE_WAIT = 120;
inline constexpr int ACTION_CODE_WAIT_NEXT_HAND = 125;
inline constexpr int ACTION_CODE_CLEAR_TABLE = 126;
inline constexpr int ACTION_CODE_COLLECT_ANTE = 127;
inline constexpr int ACTION_CODE_DEAL_END = 150;
inline constexpr int ACTION_CODE_CHECK_WIN_LOSE = 151;
inline constexpr int ACTION_CODE_SEND_BET = 152;
inline constexpr int ACTION_CODE_OPEN_CARD = 153;
inline constexpr int ACTION_CODE_END_STREET = 154;
inline constexpr int ACTION_CODE_TIMED_STEP = 155;
inline constexpr int ACTION_CODE_DEAL_HOLE_CARDS = 157;
inline constexpr int ACTION_CODE_BOARD_DELAY = 158;
inline constexpr int ACTION_CODE_MOVE_DEALER = 159;
inline constexpr int ACTION_CODE_RESTART_TURN_TIMER = 160;
inline constexpr int ACTION_CODE_SEAT_STAMP = 162;
inline constexpr int ACTION_CODE_CLEAR_PERCENT = 163;
inline constexpr int ACTION_CODE_STAMP = 164;
inline constexpr int ACTION_CODE_DEAL_SOUND = 165;
inline constexpr int ACTION_CODE_MAIN_POT_EFFECT = 166;
inline constexpr int ACTION_CODE_SIDE_POT_EFFECT = 167;
inline constexpr int ACTION_CODE_SEAT_EFFECT_B = 168;
inline constexpr int ACTION_CODE_SEAT_EFFECT_A = 169;
inline constexpr int ACTION_CODE_TIMED_EFFECT = 170;
inline constexpr int ACTION_CODE_FINISH_CHIP_MOVES = 171;
inline constexpr int ACTION_CODE_MATCH_CONTINUE = 174;
inline constexpr int ACTION_CODE_SHOW_PERCENT_ON = 178;
inline constexpr int ACTION_CODE_GAME_STATUS = 179;
inline constexpr int ACTION_CODE_MATCH_RESULT_POP_UP = 181;
inline constexpr int ACTION_CODE_START_GAME = 184;
inline constexpr int ACTION_CODE_EVENT_GAME_STATUS = 185;
inline constexpr int ACTION_CODE_SUM_ROOM_STATUS = 186;

// Tournament, match-game and merge rows.
inline constexpr int ACTION_CODE_BLIND_UP_POP_UP = 161;
// These numbers fill gaps in the list above (172 and 173 lie between its 171 and 174), so a new
// code has to be checked against both lists.
inline constexpr int ACTION_CODE_END_DEALER_CHOICE = 172;
inline constexpr int ACTION_CODE_MATCH_READY = 173;
inline constexpr int ACTION_CODE_SUM_ROOM_REQUEST = 175;
inline constexpr int ACTION_CODE_SHOW_READY_POP_UP = 176;
inline constexpr int ACTION_CODE_CUT_OFF_NOTICE = 177;
inline constexpr int ACTION_CODE_TOURNAMENT_NOTICE = 182;
inline constexpr int ACTION_CODE_TOURNAMENT_WINNER = 183;

// Waits given in ms become frames at 20 frames a second.
inline constexpr int MsToFrames(int ms) {
    // Multiplied first to keep part seconds: 1250 ms gives 25 frames, where dividing first would
    // give 20. The rest is cut off, so a wait under 50 ms becomes 0 frames.
    return ms * 20 / 1000;
}
