// The tournament's packets: the first dealer's draw, the blind levels of the chip board and
// the win; the flags they leave for the rows of the next hands.
#include <cinttypes>
#include <limits>

#include "core/net/packet_ids.h"
#include "table/rule/game_rule_hdm.h"

using namespace table_codes;

namespace {

constexpr int kDealerChoiceVoice = 200;
constexpr int kWinnerVoice = 212;
constexpr int kDealerChoiceWait = 1500;
constexpr int kDrawWaitFrames = 60;
constexpr int kOpenMs = 300;
constexpr int kOpenModeDealerChoice = 0;

}  // namespace

// Resets the tournament and match flags, records and effects together. m_bPendingExit is not among
// them, so IsTournamentStepHeld can still return true afterwards.
void CGameRuleHDM::ClearTournamentState(bool clearWon) {
    m_bChooseDealer = false;
    for (bool& active : m_bChooseDealerActive) active = false;
    m_ChooseDealer = {};
    m_ChipBoardInfo = {};
    m_bChipBoard = m_bIsGoingToSum = false;
    m_bSemiFinalCutOff = m_bFinalCutOff = false;
    m_ReadyPopUp.Clear();
    m_TournamentWinnerEffect.Clear();
    // The won flag survives the reset unless the caller asks for it to go.
    if (clearWon) m_bTournamentWon = false;
    m_bMatchGaming = m_bMatchWaiting = m_bMatchBlindUp = false;
    m_MatchPendingAnte = 0;
    m_bMatchResult = false;
    m_MatchMoney = 0;
    m_bExitLock = false;
    for (bool& notice : m_bFirstHandNotice) notice = false;
}

// The range check comes before the first write, so a refusal leaves all three old values in place.
// The room stores the ante in 32 bits: 2147483647 is accepted, 2147483648 and -1 are refused.
bool CGameRuleHDM::SetRoomBlinds(std::int64_t ante, std::int64_t smallBlind, std::int64_t bigBlind,
                                 const char* what) {
    if (ante < 0 || ante > std::numeric_limits<std::int32_t>::max()) {
        Drop("%s refused: ante %" PRId64 " does not fit the room's ante; the blinds stay", what,
             ante);
        return false;
    }
    m_GameStatusHDM.SetAnte(static_cast<std::int32_t>(ante));
    m_GameStatusHDM.smallBlindMoney = smallBlind;
    m_GameStatusHDM.bigBlindMoney = bigBlind;
    return true;
}

// Applies the stored board again. OnRecvChipBoard stores a board only after the same range check
// has accepted it.
void CGameRuleHDM::ApplyChipBoardBlinds() {
    SetRoomBlinds(m_ChipBoardInfo.ante, m_ChipBoardInfo.smallBlind, m_ChipBoardInfo.bigBlind,
                  "chip board");
}

bool CGameRuleHDM::IsTournamentStepHeld() const {
    return m_bIsGoingToSum || m_bSemiFinalCutOff || m_bFinalCutOff || m_bPendingExit;
}

// Queues the whole draw at once: cards face down to the active seats, a wait, the openings one by
// one, a second wait, then the end of the choice and the game start. A match packet sets
// m_bMatchGaming, but any other packet leaves that flag as it was. m_bChooseDealer, which
// OnRecvChipBoard requires, is not set here.
bool CGameRuleHDM::OnRecvChooseDealer(const unsigned char* body, bool match) {
    const char* id = m_Links.service->OwnUserId();
    if (match) m_bMatchGaming = true;
    m_ChooseDealer = ChooseDealerRecord::Read(body);
    g_nNextHandWait = kDealerChoiceWait;
    m_PokerStatus = POKER_STATUS_DEALER_CHOICE;
    m_Links.sound->PlayVoice(kDealerChoiceVoice);
    for (int s = 0; s < 6; ++s) {
        m_bChooseDealerActive[s] = m_ChooseDealer.active[s] != 0;
        if (m_bChooseDealerActive[s]) {
            Trace("[%s] m_bChooseDealerActive[%d]:%d  CardNum:%d", id, s, 1,
                  m_ChooseDealer.Card(s));
        }
    }
    Trace("딜러 선택 찍었다.");
    for (int seat : {1, 2, 3, 4, 5, 0}) {
        if (!m_bChooseDealerActive[seat]) continue;
        AddAction(ACTION_CODE_DEAL_SOUND, 1, -1);
        AddAction(ACTION_CODE_DEAL_CARD, 1, kFaceDownCard, 6, 0, seat, 0, 1, 0);
    }
    AddActionWait(kDrawWaitFrames);
    // Round the table by screen position, from the seat after seat 0, so seat 0 opens last.
    const int first = GetScreenPos(0);
    for (int k = 1; k <= 6; ++k) {
        // By the mapping in seat_map.h, a player in seat 2 sees seat 0 at position 4, so k = 1
        // looks at position 5, which is seat 1, and k = 6 comes back to position 4. Without a
        // screen position for seat 0 the order falls back to plain seat numbers 1 to 5, then 0.
        const int seat = first < 0 ? k % 6 : GetServerSeat((first + k) % 6);
        if (seat < 0 || !m_bChooseDealerActive[seat]) continue;
        Trace("[%s] AddAction OPEN_CARD Index:%d", id, seat);
        AddAction(ACTION_CODE_OPEN_CARD, 1, -1, seat, kOpenMs, kOpenModeDealerChoice);
    }
    AddActionWait(kDrawWaitFrames);
    AddAction(ACTION_CODE_END_DEALER_CHOICE, 1, -1);
    AddAction(ACTION_CODE_GAME_START, 1, -1);
    return true;
}

// Takes a chip board only at a tournament table whose dealer has been chosen. The packet is read
// into a local first, so a refusal at either check keeps the previous board and m_bChipBoard.
bool CGameRuleHDM::OnRecvChipBoard(const unsigned char* body) {
    if (!m_Links.lobby->IsTournamentChannel() || !m_bChooseDealer) {
        Drop("chip board refused: %s", m_Links.lobby->IsTournamentChannel()
                                           ? "no dealer chosen yet"
                                           : "not a tournament table");
        return false;
    }
    const CChipBoardInfo board = CChipBoardInfo::Read(body);
    if (!SetRoomBlinds(board.ante, board.smallBlind, board.bigBlind, "chip board")) return false;
    m_ChipBoardInfo = board;
    Trace("칩보드 Ante:%" PRId64 " BBMoney:%" PRId64 " SBMoney:%" PRId64, board.ante,
          board.bigBlind, board.smallBlind);
    m_bChipBoard = true;
    return true;
}

// The effect, the voice and the ready packet need a waiting table with exactly one player left.
// The won flag is set in every case, so a win that arrives in another state is still remembered.
void CGameRuleHDM::OnRecvTournamentWinner() {
    if (m_Links.lobby->IsTournamentChannel() && m_PokerStatus == POKER_STATUS_WAITING &&
        m_GameStatusHDM.Players() == 1) {
        m_TournamentWinnerEffect.Start(Now());
        m_Links.sound->PlayVoice(kWinnerVoice);
        Send(PID_C2GAME_NOTIFY_READY);
    }
    Trace("%s 1등했다는 패킷 받았다", m_Links.service->OwnUserId());
    m_bTournamentWon = true;
}
