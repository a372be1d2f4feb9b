// The match game's packets: its status notices, the start count and exit lock, the blind
// rises and the result.
#include "core/net/lobby_records.h"
#include "core/net/packet_ids.h"
#include "core/util/match_game_notice.h"
#include "table/rule/game_rule_hdm.h"

namespace {

constexpr std::uint32_t kMatchNoticeColor = 0xFFCCCCCC;
constexpr int kMatchNoticeKind = 5;
constexpr int kMatchConfirmControl = 16073;
constexpr int kMatchWaitingControl = 16074;
constexpr int kMatchRoomSeats = 6;

}  // namespace

// Passes the status to the lobby and the notice list, then continues for a started match. In a
// match room without long turns, two or more players start the count unless m_bMatchGaming is set,
// and fewer go to EnterMatchWaiting.
void CGameRuleHDM::OnRecvMatchGameStatus(const unsigned char* body) {
    using L = MatchGameStatusNotice;
    const int status = table_wire::ReadI32(body + L::kStatusOffset);
    const int minutes = table_wire::ReadI32(body + L::kMinutesOffset);
    const std::int64_t fee = table_wire::ReadI64(body + L::kFeeOffset);
    Trace("[%s] 매치 게임 상태 받음 Status:%d", m_Links.service->OwnUserId(), status);
    m_Links.lobby->SetMatchGameStatus(status, fee);
    for (const std::string& line : MatchGameStatusNotices(status, minutes).lines)
        m_Links.screen->AddNoticeMessage(line.c_str(), kMatchNoticeColor, kMatchNoticeKind);
    // Leaving here keeps the received status with the lobby. A started match runs on to the last
    // line, which puts it back to 0 with the same fee.
    if (status != kMatchStatusStarted) return;
    if (IsMatchGameRoom() && !m_GameStatusHDM.HasLongTurns()) {
        const int players = m_GameStatusHDM.Players();
        if (players >= 2 && !m_bMatchGaming) {
            m_EffectMatchGameStartCount.Start(0, 0, m_Links.service->SystemTime());
        } else if (players < 2) {
            EnterMatchWaiting();
        }
    }
    m_Links.lobby->SetMatchGameStatus(0, fee);
}

// m_MyIndex must be a real seat here; OnRecvGameStatusHDM ensures that by calling this for players
// and not for observers.
void CGameRuleHDM::ApplyMatchRoomSeating(const GameStatusHead& status, bool first) {
    const bool matchFlag = status.GetSeatMatchFlag(m_MyIndex);
    if (first) {
        // Later statuses leave m_bMatchGaming alone, so the start test below checks it beside the
        // fresh flag.
        m_bMatchGaming = matchFlag;
        m_Links.screen->ShowControl(kMatchConfirmControl, true);
    }
    if (m_GameStatusHDM.HasLongTurns()) return;
    const int players = m_GameStatusHDM.Players();
    if (players == kMatchRoomSeats && !matchFlag && !m_bMatchGaming) {
        // Every later status of the full room would otherwise start it again.
        if (!m_EffectMatchGameStartCount.active)
            m_EffectMatchGameStartCount.Start(0, 0, m_Links.service->SystemTime());
    } else if (players == 1 && m_EffectMatchGameStartCount.active) {
        // A running count survives a fall to between two and five players and is cancelled at one.
        EnterMatchWaiting();
    }
}

void CGameRuleHDM::EnterMatchWaiting() {
    m_bMatchWaiting = true;
    m_Links.screen->ShowControl(kMatchWaitingControl, true);
    // Clearing the count lets the next full room start it again, since ApplyMatchRoomSeating tests
    // its active flag.
    m_EffectMatchGameStartCount.Clear();
}

bool CGameRuleHDM::OnRecvMatchGameBlind(const unsigned char* body) {
    // An ante of 100 asks for 100, 200 and 400. If SetRoomBlinds refuses them, the pending ante
    // and the flag stay as they were.
    const std::int64_t ante = table_wire::ReadI64(body);
    // 2 x and 4 x an ante that fits 32 bits cannot overflow.
    if (!SetRoomBlinds(ante, 2 * ante, 4 * ante, "match blind")) return false;
    m_MatchPendingAnte = ante;
    m_bMatchBlindUp = true;
    return true;
}

void CGameRuleHDM::OnRecvMatchGameResult(const unsigned char* body) {
    AddAction(ACTION_CODE_TOURNAMENT_WINNER, 1, -1);
    const std::int64_t money = table_wire::ReadI64(body);
    // One reserved amount stands for no money and is stored as 0; other amounts pass unchanged.
    m_MatchMoney = money == kMatchMoneyOfNothing ? 0 : money;
    m_bMatchResult = m_bMatchOver = true;
}

void CGameRuleHDM::OnRecvMatchExitLock() {
    m_bExitLock = true;
}

void CGameRuleHDM::OnRecvMatchStartCount() {
    // Starts in mode 1 where the other starts use 0, and does not check whether a count is already
    // running.
    m_EffectMatchGameStartCount.Start(1, 0, m_Links.service->SystemTime());
    m_bExitLock = true;
}
