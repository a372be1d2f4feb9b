// The tournament's rows: the end of the dealer's draw, the step after each hand (blind rise,
// merge answer, cut-off notices) and the win that holds the table.
#include "core/net/packet_ids.h"
#include "table/actions/table_action_handler.h"
#include "table/rule/seat_map.h"

namespace {

// Runs the tournament rows and also routes the match and merge rows. After a hand MatchContinue
// either queues MatchReady, when the tournament is won, or applies pending blinds and queues
// SumRoomRequest. That step answers the merge request, checks whether the player has chips enough
// to go on, and queues the cut-off or merge notices that CutOffNotice later shows. Handlers add
// their follow-up rows before they end their own.
constexpr int kWinnerVoice = 212;
constexpr int kMergeVoice = 208;
constexpr int kSemiFinalVoice = 210;
constexpr int kFinalVoice = 211;
constexpr int kBlindRiseWaitFrames = 200;
constexpr int kCutOffWaitFrames = 130;
constexpr int kCutOffHandWait = 3500;
constexpr std::uint32_t kNoticeColor = 0xFFCCCCCC;
constexpr int kTournamentNoticeKind = 2;

}  // namespace

// Returns true once the code is recognised, even if its row is still open; false lets StartAction
// trace the row and end it.
bool CTableActionHandler::StartTournamentAction(const CActionInfo& row) {
    switch (row.code) {
        case ACTION_CODE_END_DEALER_CHOICE:
            EndDealerChoice();
            return true;
        case ACTION_CODE_MATCH_READY:
            MatchReady();
            return true;
        case ACTION_CODE_MATCH_CONTINUE:
            MatchContinue();
            return true;
        case ACTION_CODE_SUM_ROOM_REQUEST:
            SumRoomRequest();
            return true;
        case ACTION_CODE_CUT_OFF_NOTICE:
            CutOffNotice(row);
            return true;
        case ACTION_CODE_BLIND_UP_POP_UP:
            BlindUpPopUp();
            return true;
        case ACTION_CODE_MATCH_RESULT_POP_UP:
            MatchResultPopUp();
            return true;
        case ACTION_CODE_TOURNAMENT_NOTICE:
            TournamentNotice();
            return true;
        case ACTION_CODE_TOURNAMENT_WINNER:
            TournamentWinner();
            return true;
        case ACTION_CODE_SHOW_READY_POP_UP:
            m_Effects.StartMergedReadyPanel();
            return true;
        case ACTION_CODE_SUM_ROOM_STATUS:
            SumRoomStatus();
            return true;
        default:
            return false;
    }
}

void CTableActionHandler::EndDealerChoice() {
    for (bool& active : m_Rule.m_bChooseDealerActive) active = false;
    m_Rule.m_bChooseDealer = true;
    m_Rule.m_PokerStatus = POKER_STATUS_AFTER_DEALER_CHOICE;
    End();
}

// The table is won: it stays as it is, every later packet waits, until the server's answer to
// the leave (applied outside the queue) returns the player to the lobby.
void CTableActionHandler::MatchReady() {
    m_Rule.m_TournamentWinnerEffect.Start(m_Links.service->FrameTime());
    m_Links.sound->PlayVoice(kWinnerVoice);
    m_Links.service->SendPacket(PID_C2GAME_NOTIFY_READY, nullptr, 0);
}

void CTableActionHandler::MatchContinue() {
    CGameRuleHDM& r = m_Rule;
    if (r.m_bTournamentWon) {
        r.AddAction(ACTION_CODE_MATCH_READY, 1, -1);
        End();
        return;
    }
    if (r.m_bChipBoard) {
        // A held step gets no pop-up and no wait, but the blinds below are applied all the same.
        if (!r.IsTournamentStepHeld()) {
            r.AddAction(ACTION_CODE_BLIND_UP_POP_UP, 1, -1);
            r.AddActionWait(kBlindRiseWaitFrames);
        }
        r.ApplyChipBoardBlinds();
    }
    // Cleared here and not sooner, since the CheckWinLose row queued before this one reads the
    // flag to choose its voice.
    r.m_bChipBoard = false;
    r.AddAction(ACTION_CODE_SUM_ROOM_REQUEST, 1, -1);
    End();
}

// Sends the notice through the queue: the values after -1 are read back by CutOffNotice as Arg(1)
// to Arg(3), that is 1, the system time and the mode.
void CTableActionHandler::QueueCutOffNotice(int mode) {
    // This also changes the wait that QueueNextHand and WaitNextHand read from now on.
    g_nNextHandWait = kCutOffHandWait;
    m_Rule.AddAction(ACTION_CODE_CUT_OFF_NOTICE, 1, -1, 1,
                     static_cast<int>(m_Links.service->SystemTime()), mode);
    m_Rule.AddActionWait(kCutOffWaitFrames);
}

void CTableActionHandler::SumRoomRequest() {
    CGameRuleHDM& r = m_Rule;
    if (r.m_bIsGoingToSum) {
        Trace("%s 방합치기 요청", m_Links.service->OwnUserId());
        // The answer goes out before the chips are checked, so a player who turns out to be out of
        // the tournament has still sent it.
        m_Links.service->SendPacket(PID_C2GAME_RESPOND_SUM_ROOM, nullptr, 0);
    }
    const int me = r.m_MyIndex;
    // A player without a valid seat counts as having 0 chips, and so is out with any positive
    // ante.
    const std::int64_t money = IsSeatIndex(me) ? r.m_GameStatusHDM.seatMoney[me] : 0;
    // With an ante of 100 the limit is 500: 499 chips stop here, 500 go on. The cast keeps the
    // product in 64 bits.
    if (money < 5 * static_cast<std::int64_t>(r.m_GameStatusHDM.Ante())) {
        // The player is out of the tournament: no merge to wait for.
        r.m_bIsGoingToSum = false;
        End();
        return;
    }
    if (r.m_bSemiFinalCutOff)
        QueueCutOffNotice(CReadyPopUp::kSemiFinalCutOff);
    else if (r.m_bFinalCutOff)
        QueueCutOffNotice(CReadyPopUp::kFinalCutOff);
    // This can follow a cut-off notice from above, so one hand may queue two notices, each with
    // its own wait.
    if (r.m_bIsGoingToSum) {
        if (r.m_nIdleCount > 0) --r.m_nIdleCount;
        r.RestampHandWait();
        QueueCutOffNotice(CReadyPopUp::kWaitingForMerge);
    }
    End();
}

void CTableActionHandler::CutOffNotice(const CActionInfo& row) {
    CReadyPopUp& panel = m_Rule.m_ReadyPopUp;
    panel = {row.Arg(1) == 1, row.Arg(3), 0, static_cast<std::uint32_t>(row.Arg(2))};
    switch (row.Arg(3)) {
        case CReadyPopUp::kSemiFinalCutOff:
            m_Links.screen->AddNoticeMessage(
                "세미파이널 컷오프를 위한 자료를 수집중입니다. 잠시만 기다려주세요", kNoticeColor,
                kTournamentNoticeKind);
            m_Links.sound->PlayVoice(kSemiFinalVoice);
            break;
        case CReadyPopUp::kFinalCutOff:
            m_Links.screen->AddNoticeMessage(
                "파이널 컷오프를 위한 자료를 수집중입니다. 잠시만 기다려주세요", kNoticeColor,
                kTournamentNoticeKind);
            m_Links.sound->PlayVoice(kFinalVoice);
            break;
        case CReadyPopUp::kWaitingForMerge:
            m_Links.sound->PlayVoice(kMergeVoice);
            break;
        default:
            break;
    }
    End();
}

void CTableActionHandler::BlindUpPopUp() {
    m_Effects.ShowChipBoard(m_Rule.m_ChipBoardInfo);
    m_Rule.ApplyChipBoardBlinds();
    End();
}
