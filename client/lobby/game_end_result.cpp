/*
 * Turns a last game's kind and end reason into what the player is to be told, as plain data,
 * without showing or sending anything itself. Notice, tournament message and acknowledgement
 * depend on kind and reason together. The pop-up mode is worked out apart from them, from reason
 * and channel alone, so a kind of 0 can still give a pop-up.
 */
#include "lobby/game_end_result.h"

#include "core/net/packet_ids.h"

namespace {

// Reasons the server ends a game with.
constexpr int kReasonNone = 0;
constexpr int kReasonWin = 1;
constexpr int kReasonBetMoney = 2;
constexpr int kReasonTournament = 4;
constexpr int kReasonGameEnd = 5;
constexpr int kReasonGameEndToo = 6;
constexpr int kReasonTournamentEnd = 10;
// Below it the result pop-up shows in its plain mode; the two after it are match games.
constexpr int kReasonPlainPopUpBelow = 20;
constexpr int kReasonMatchGame1 = 21;
constexpr int kReasonMatchGame2 = 22;

int ResultPopUpMode(int reason, bool tournamentChannel) {
    // These reasons are also below 20, so they must be ruled out before the plain test. Reason 6
    // is not among them: it is acknowledged like 5 but gets the plain pop-up.
    if (reason == kReasonNone || reason == kReasonTournament || reason == kReasonGameEnd) {
        return GameEndDecision::kNoPopUp;
    }
    if (tournamentChannel) return GameEndDecision::kNoPopUp;
    // Outside a tournament channel reason 2 gives mode 0, 21 gives 1 and 22 gives 2, while 20 or
    // 23 gives no pop-up.
    if (reason < kReasonPlainPopUpBelow) return 0;
    if (reason == kReasonMatchGame1) return 1;
    if (reason == kReasonMatchGame2) return 2;
    return GameEndDecision::kNoPopUp;
}

}  // namespace

GameEndDecision DecideGameEndResult(int kind, int reason, bool tournamentChannel) {
    GameEndDecision decision;
    if (kind != 0) {
        switch (reason) {
            case kReasonWin:
                decision.notice = GameEndNotice::Win;
                break;
            case kReasonBetMoney:
                decision.notice = GameEndNotice::BannedForBetMoney;
                break;
            case kReasonTournament:
                decision.tournamentMessage = true;
                break;
            case kReasonGameEnd:
            case kReasonGameEndToo:
                decision.ack = PID_C2S_NOTIFY_GAME_END_ACK;
                break;
            case kReasonTournamentEnd:
                decision.ack = PID_C2GAME_NOTIFY_TOURNAMENT_END_ACK;
                break;
            default:
                break;
        }
    } else if (reason == kReasonBetMoney) {
        // The same reason gives the ban notice for any other kind.
        decision.notice = GameEndNotice::HalfEntryFeeLost;
    }
    decision.resultPopUpMode = ResultPopUpMode(reason, tournamentChannel);
    return decision;
}
