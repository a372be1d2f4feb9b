// The match game's rows after a hand: the result or the blind rise.
#include "table/actions/table_action_handler.h"

namespace {

// Runs the rows that follow a match hand. MatchResultPopUp queues the winner row when the match is
// decided, otherwise a notice row and a wait if a blind rise is pending; those rows then come back
// here to play their voice.
constexpr int kBlindNoticeVoice = 206;
constexpr int kWinnerVoice = 214;
constexpr int kBlindNoticeWaitFrames = 200;

}  // namespace

void CTableActionHandler::MatchResultPopUp() {
    CGameRuleHDM& r = m_Rule;
    if (r.m_bMatchResult) {
        r.AddAction(ACTION_CODE_TOURNAMENT_WINNER, 1, -1);
    } else if (r.m_bMatchBlindUp) {
        r.AddAction(ACTION_CODE_TOURNAMENT_NOTICE, 1, -1);
        r.AddActionWait(kBlindNoticeWaitFrames);
        // Cleared so that one rise is announced once.
        r.m_bMatchBlindUp = false;
    }
    End();
}

void CTableActionHandler::TournamentNotice() {
    m_Effects.StartBlindNotice(m_Rule.m_MatchPendingAnte);
    m_Links.sound->PlayVoice(kBlindNoticeVoice);
    End();
}

void CTableActionHandler::TournamentWinner() {
    m_Links.sound->StopVoice();
    m_Links.sound->PlayVoice(kWinnerVoice);
    End();
}
