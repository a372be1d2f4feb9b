/*
 * Maps a tournament state to one step, a pop-up type or a packet id, and leaves showing or sending
 * it to the caller.
 */
#include "lobby/tournament_state.h"

#include "core/net/packet_ids.h"

TournamentStateStep TournamentStateAction(int state, bool doubleClick) {
    switch (state) {
        case 0:
            // Only state 0 looks at doubleClick.
            if (doubleClick)
                return {TournamentStateStep::kNoMessage, PID_C2GAME_REQUEST_TOURNAMENT_ENTER};
            return {kTXMessageNotice, 0};
        case 1:
            return {kTXMessageEntryFee, 0};
        case 2:
            return {kTXMessageWait, 0};
        case 3:
        case 5:
            return {TournamentStateStep::kNoMessage, PID_C2GAME_REQUEST_TOURNAMENT_JOIN};
        case 4:
            return {kTXMessageFeeBalance, 0};
        case 6:
            return {kTXMessageText, 0};
        // Other states give {-1, 0}: no message, no request.
        default:
            return {};
    }
}
