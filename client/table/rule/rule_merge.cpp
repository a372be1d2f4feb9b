// Merging tournament tables: the server's request, its cancel and the merged table's status.
#include "core/net/packet_ids.h"
#include "table/rule/game_rule_hdm.h"

namespace {

constexpr int kMergeVoice = 208;
constexpr int kMergeWaitFrames = 130;
// In milliseconds: ApplyNextHandRows converts g_nNextHandWait with MsToFrames.
constexpr int kMergedHandWait = 7000;

}  // namespace

void CGameRuleHDM::OnRecvSumRoomRequest() {
    const char* id = m_Links.service->OwnUserId();
    Trace("방합치기 상태 [%s] m_PokerStatus:%d", id, m_PokerStatus);
    // During a hand the answer waits for row 175 after the result.
    if (m_PokerStatus == POKER_STATUS_WAITING) {
        Trace("%s 방합치기 요청", id);
        Send(PID_C2GAME_RESPOND_SUM_ROOM);
        m_ReadyPopUp.Start(CReadyPopUp::kWaitingForMerge, m_Links.service->SystemTime());
        m_Links.sound->PlayVoice(kMergeVoice);
        AddActionWait(kMergeWaitFrames);
    }
    // Set in both cases, so a request that arrives during a hand is remembered although nothing
    // has been sent yet.
    m_bIsGoingToSum = true;
}

void CGameRuleHDM::OnRecvSumRoomCancel() {
    Trace("[%s] 방합치기 해체했다.", m_Links.service->OwnUserId());
    // The pop-up is shared with other waits, so it is closed only when it shows the merge.
    if (m_ReadyPopUp.active && m_ReadyPopUp.mode == CReadyPopUp::kWaitingForMerge)
        m_ReadyPopUp.Clear();
    m_bIsGoingToSum = false;
}

void CGameRuleHDM::OnRecvSumRoomGameStatus(const char* body) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(body);
    Trace("PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT. RoomNo %d",
          table_wire::ReadI32(bytes + RoomBriefLayout::kRoomNumber));
    // The body is copied because it is applied later. The buffer is the one ordinary statuses use,
    // so a newer status stored first replaces this one.
    StoreGameStatus(body);
    AddAction(ACTION_CODE_SUM_ROOM_STATUS, 1, -1);
}

void CGameRuleHDM::ApplySumRoomStatus() {
    g_nNextHandWait = kMergedHandWait;
    // The first argument keeps the queued actions and packets, which a normal entry would throw
    // away.
    InitGameRule(true, false);
    NewGame();
    // Applied as a first status, but with the options kept: away mode stays and the game info
    // panel is not shown again.
    OnRecvGameStatusHDM(true, true);
    AddAction(ACTION_CODE_SHOW_READY_POP_UP, 1, -1);
    // Must follow the status, whose playing flag could have set POKER_STATUS_PLAYING.
    m_PokerStatus = POKER_STATUS_WAITING;
    m_bFirstHandNotice[3] = true;
}
