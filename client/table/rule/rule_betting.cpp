// The table's requests and the betting rules: which buttons the player may press, the raise
// amounts, the automatic leaves.
#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/money.h"
#include "table/rule/seat_map.h"

using namespace table_codes;

namespace {

// a + b - c <= money, false where the sum would not fit.
bool Affords(std::int64_t money, std::int64_t a, std::int64_t b, std::int64_t c) {
    std::int64_t sum = 0;
    std::int64_t need = 0;
    // The builtins return true on overflow. The subtraction runs only when the addition fitted, so
    // need is never built from a wrapped sum.
    if (__builtin_add_overflow(a, b, &sum) || __builtin_sub_overflow(sum, c, &need)) return false;
    return money >= need;
}

// The control ids of one button layout. Raise buttons have consecutive ids, so raise k is
// firstRaise + k for k below raiseCount.
struct ButtonSet {
    int firstRaise;
    int raiseCount;
    int check;
    int call;
    int die;
    int allIn;
};

constexpr ButtonSet kTwelve{bet_button::kTwelveRaise, 6,
                            bet_button::kTwelveCheck, bet_button::kTwelveCall,
                            bet_button::kTwelveDie,   bet_button::kTwelveAllIn};
constexpr ButtonSet kSeven{bet_button::kSevenRaise, 3,
                           bet_button::kSevenCheck, bet_button::kSevenCall,
                           bet_button::kSevenDie,   bet_button::kSevenAllIn};

// A value other than kTwelveButtonSet selects the seven-button layout.
const ButtonSet& SetOf(int set) {
    return set == kTwelveButtonSet ? kTwelve : kSeven;
}

}  // namespace

// An index outside the table gives false, so callers may pass a seat they have not checked.
bool CGameRuleHDM::SeatHasMoney(int seat) const {
    return IsSeatIndex(seat) && m_GameStatusHDM.seatMoney[seat] > 0;
}

// Sends at most one request per call: the dealer choice before a tournament's first game, or else
// the start of a hand. Observers, a table with one player and a hand already under way send
// nothing.
void CGameRuleHDM::SendGameStart() {
    const bool tournament = m_Links.lobby->IsTournamentChannel();
    Trace(
        "SendGameStart() TournamentChannel:%d m_nGame:%d m_bChooseDealer:%d m_ReadyPopUp:%d "
        "m_PokerStatus:%d m_bIsGoingToSum:%d",
        tournament, m_GameStatusHDM.GameCount(), m_bChooseDealer, m_ReadyPopUp.active,
        m_PokerStatus, m_bIsGoingToSum);
    if (m_bObserver || m_GameStatusHDM.Players() <= 1 || m_PokerStatus == POKER_STATUS_PLAYING ||
        m_PokerStatus == POKER_STATUS_DEALER_CHOICE) {
        return;
    }
    // The return below is taken even when m_bIsGoingToSum holds the dealer request back. Otherwise
    // the call would go on and ask for a hand start before a dealer is chosen.
    if (tournament && m_GameStatusHDM.GameCount() == 0 && !m_bChooseDealer &&
        !m_ReadyPopUp.active && !m_bChipBoard) {
        if (!m_bIsGoingToSum) {
            Trace("[%s] 딜러 선택 보냈음", m_Links.service->OwnUserId());
            Send(PID_C2GAME_REQUEST_CHOOSE_DEALER);
            g_nNextHandWait = 1500;
        }
        return;
    }
    const bool matchRoom = IsMatchGameRoom();
    if (matchRoom && !m_bMatchGaming) {
        Trace("IsMatchGameRoom() 여기서 걸렸다");
        return;
    }
    if (!matchRoom) m_bMatchGaming = false;
    const bool held = matchRoom || m_Links.screen->IsChipBoardShown() || m_ReadyPopUp.active ||
                      m_TournamentWinnerEffect.active || m_bChipBoard || m_bPendingExit ||
                      m_bIsGoingToSum;
    // A match room gets this far only with m_bMatchGaming set, so it always passes. The chip
    // board, the popup, the winner effect and a pending exit therefore hold back other rooms only.
    if (held && !(matchRoom && m_bMatchGaming)) return;
    Trace("PID_C2GAME_REQUEST_START_HDM 보냈다");
    Send(PID_C2GAME_REQUEST_START_HDM);
    g_nNextHandWait = 1500;
}

// The bet carries the card count and bet number it was made at, next to its code. type holds the
// button set, and raiseStep is passed on for the twelve-button set only; the other set sends 0.
void CGameRuleHDM::SendBet(int code, int raiseStep) {
    C2GameRequestBetPacketDataHDM bet;
    bet.index = m_MyIndex;
    bet.cardNum = m_nTableCardNum;
    bet.betNumber = m_nBetNumber;
    bet.bet = code;
    bet.type = m_nBetButtonSet;
    bet.freeBetIndex = m_nBetButtonSet == kTwelveButtonSet ? raiseStep : 0;
    unsigned char body[C2GameRequestBetPacketDataHDM::kSize] = {};
    bet.Write(body);
    Send(PID_C2GAME_REQUEST_BET_HDM, body, sizeof body);
    Trace(
        "### UPGRADE ### SendBet() Bet : %d, Index : %d, CardNum : %d, BetNumber : %d  "
        "FReeBetIndex:%d TYPE:%d",
        bet.bet, bet.index, bet.cardNum, bet.betNumber, bet.freeBetIndex, bet.type);
}

// Here the amount itself travels in money, and type is kTypeMoney instead of the button set that
// SendBet puts there.
void CGameRuleHDM::SendMoneyBet(std::int64_t amount) {
    C2GameRequestBetPacketDataHDM bet;
    bet.index = m_MyIndex;
    bet.cardNum = m_nTableCardNum;
    bet.betNumber = m_nBetNumber;
    bet.bet = kBetMoney;
    bet.type = C2GameRequestBetPacketDataHDM::kTypeMoney;
    bet.money = amount;
    unsigned char body[C2GameRequestBetPacketDataHDM::kSize] = {};
    bet.Write(body);
    Send(PID_C2GAME_REQUEST_BET_HDM, body, sizeof body);
    Trace("머니 배팅이 갔다아아아");
}

// The bet counts are cleared before the seat test, so a client without a playing seat starts the
// next street from zero too. Only a playing seat sends the request and clears the current bettor.
void CGameRuleHDM::SendBetEnd() {
    Trace("### UPGRADE ### SendBetEnd()");
    m_nMyBetCount = 0;
    m_nBetNumber = 0;
    if (!IsPlayingSeat(m_MyIndex)) return;
    unsigned char body[kBetEndRequestSize] = {};
    table_wire::WriteI32(body, m_nTableCardNum);
    Send(PID_C2GAME_REQUEST_BET_END_HDM, body, sizeof body);
    m_CurBetIndex = -1;
}

void CGameRuleHDM::SendRequestGameResult() {
    if (!IsPlayingSeat(m_MyIndex) || m_bObserver) return;
    Send(PID_C2GAME_REQUEST_GAME_RESULT_HDM);
    Trace("SendRequestGameResult()");
}

// Returns true when the player may leave at once, with nothing changed or sent. Otherwise it flips
// the reservation, reports the new state and returns false, so a second call cancels the first.
bool CGameRuleHDM::ToggleExitReserve() {
    if (m_bFreeToLeave) return true;
    m_bMyExitReserve = !m_bMyExitReserve;
    unsigned char body[kExitReserveRequestSize] = {};
    table_wire::WriteI32(body, m_bMyExitReserve ? 1 : 0);
    Send(PID_C2GAME_REQUEST_EXIT_RESERVE_HDM, body, sizeof body);
    return false;
}

// The order of the test matters: an observer skips ToggleExitReserve and so never reserves. With a
// reason other than 0 the exit request is sent even if the toggle returned false.
void CGameRuleHDM::RequestExitRoom(int reason) {
    if (gScreenState != 2) return;
    // During a hand the player's own request only reserves the leave.
    if (!m_bObserver && !ToggleExitReserve() && reason == 0) return;
    m_Links.lobby->SetReturnPending(1);
    const unsigned char body[4] = {static_cast<unsigned char>(reason), 0,
                                   static_cast<unsigned char>(m_bExitFlag ? 1 : 0), 0};
    Send(PID_C2GAME_REQUEST_EXIT_ROOM, body, sizeof body);
}

// Works on the set that m_nBetButtonSet names at the time of the call, so it must run while that
// is still the set on the screen.
void CGameRuleHDM::ResetBetButtons() {
    const ButtonSet& set = SetOf(m_nBetButtonSet);
    auto off = [this](int id) {
        m_Links.screen->EnableControl(id, false);
        m_Links.screen->SetControlPlain(id);
    };
    for (int k = 0; k < set.raiseCount; ++k) off(set.firstRaise + k);
    for (int id : {set.check, set.call, set.die, set.allIn}) off(id);
    if (m_nBetButtonSet == kTwelveButtonSet) {
        off(bet_button::kStepDown);
        off(bet_button::kStepUp);
    }
    // OnBtnRaiseUp and OnBtnRaiseDown test these flags, not the controls, so they must fall
    // together with the buttons.
    m_bStepUpEnabled = m_bStepDownEnabled = false;
}

// This method enables bet buttons but never disables one. OnBetTurn and the raise step handlers
// therefore call ResetBetButtons first; without that, a raise that is no longer affordable would
// stay pressable.
void CGameRuleHDM::UpdateBetButtons() {
    if (m_bObserver || m_bAwayMode || m_PokerStatus == POKER_STATUS_WAITING ||
        m_PokerStatus == POKER_STATUS_RESULT || !IsSeatIndex(m_MyIndex) ||
        m_bAllinMark[m_MyIndex] || !SeatHasMoney(m_MyIndex)) {
        return;
    }
    CTableScreenLink& screen = *m_Links.screen;
    if (!IsMyTurn()) {
        if (IsPlayingSeat(m_MyIndex) && !m_bPreFold) screen.ShowControl(bet_button::kPreFold, true);
        return;
    }
    screen.ShowControl(bet_button::kPreFold, false);
    // A pre-fold is carried out before any bet button is enabled. It goes out as the player's own
    // action, not as an automatic one.
    if (m_bPreFold) {
        OnBtnDie(false);
        return;
    }
    PlayStatusRecord& me = m_GameStatusHDM.play[m_MyIndex];
    me.lastAction = kBetNone;
    const ButtonSet& set = SetOf(m_nBetButtonSet);
    const std::int64_t owed = me.owed;
    const std::int64_t money = m_GameStatusHDM.seatMoney[m_MyIndex];
    const bool twelve = m_nBetButtonSet == kTwelveButtonSet;
    const bool anteOne = m_GameStatusHDM.Ante() == 1;
    screen.EnableControl(set.die, true);
    // With money equal to or below the debt a call already takes everything, so all-in is offered
    // only above it: 501 against 500 owed, but not 500 against 500.
    if (money > owed && !(twelve && anteOne)) screen.EnableControl(set.allIn, true);
    screen.EnableControl(owed == 0 ? set.check : set.call, true);
    const int counter = me.streetCounter;
    auto offer = [&](int id, std::int64_t amount) {
        // The amount is weighed as amount + owed - m_CallLevel. With amount 600, owed 200 and
        // level 500 the player needs 300. An amount of 0 is not offered, and a counter of 0 means
        // the seat has no raise left on this street.
        if (amount > 0 && counter > 0 && Affords(money, amount, owed, m_CallLevel)) {
            screen.EnableControl(id, true);
            screen.SetControlAmount(id, amount);
        }
    };
    if (twelve) {
        for (int k = 0; k < 6; ++k) offer(set.firstRaise + k, m_RaiseTable.amount[k]);
        if (anteOne) return;
        // The table holds one amount more than there are buttons. amount[6] is never shown; it
        // only decides whether the player has enough money to step the amounts up.
        if (money >= m_RaiseTable.amount[6] && m_RaiseTable.amount[0] > 0 && counter > 0) {
            screen.EnableControl(bet_button::kStepUp, true);
            m_bStepUpEnabled = true;
        }
        if (m_nRaiseStep >= 1 && counter >= 1) {
            screen.EnableControl(bet_button::kStepDown, true);
            m_bStepDownEnabled = true;
        }
    } else {
        // These three amounts are not calculated here: GiveTurn copies them from the bet notice
        // that passed the turn.
        for (int j = 0; j < 3; ++j) offer(set.firstRaise + j, m_SevenSet[j]);
    }
}

void CGameRuleHDM::OnBetTurn() {
    ResetBetButtons();
    if (IsMyTurn() && m_bAwayMode) {
        OnBtnDie(false);
        // OnBtnDie leaves the count alone and the other bet buttons clear it, so it counts away
        // folds since the last such bet. ExitReserved leaves the table at 3; a match game keeps it
        // at 0.
        m_nAwayFoldCount = m_bMatchGaming ? 0 : m_nAwayFoldCount + 1;
    }
    // Keeps the buttons off while the blinds are posted. OnRecvBetStart sets the number to 1 and
    // each accepted notice adds one: 2 after the small blind, 3 after the big blind, when the
    // buttons may appear.
    if (m_nTableCardNum <= 2 && m_nBetNumber >= 0 && m_nBetNumber <= 2) return;
    UpdateBetButtons();
}

void CGameRuleHDM::CalcRaiseMoney(std::int64_t x, int step, std::int64_t base) {
    // The leading :: is needed. Without it the name would find this member instead of the free
    // function.
    m_RaiseTable = ::CalcRaiseMoney(x, step, base, m_GameStatusHDM.Ante());
}

void CGameRuleHDM::OnBtnRaiseUp() {
    if (!m_bStepUpEnabled) return;
    ++m_nRaiseStep;
    // The amounts must be worked out again before UpdateBetButtons, which writes them on the
    // buttons. Base and paid total stay as GiveTurn left them; only the step moves.
    CalcRaiseMoney(m_RaiseBase, m_nRaiseStep, m_PaidTotal);
    ResetBetButtons();
    if (!(m_nTableCardNum <= 2 && (m_nBetNumber == 1 || m_nBetNumber == 2))) UpdateBetButtons();
}

void CGameRuleHDM::OnBtnRaiseDown() {
    if (!m_bStepDownEnabled || m_nRaiseStep <= 0) return;
    --m_nRaiseStep;
    CalcRaiseMoney(m_RaiseBase, m_nRaiseStep, m_PaidTotal);
    ResetBetButtons();
    if (!(m_nTableCardNum <= 2 && (m_nBetNumber == 1 || m_nBetNumber == 2))) UpdateBetButtons();
}

void CGameRuleHDM::CollectAnte() {
    const std::int64_t ante = m_GameStatusHDM.Ante();
    std::int64_t pot = 0;
    for (int s = 0; s < 6; ++s) {
        if (!IsPlayingSeat(s)) continue;
        std::int64_t& money = m_GameStatusHDM.seatMoney[s];
        // A joint blind seat owes five antes. With an ante of 100 and 300 in hand it owes 500,
        // pays 300 and is left with 0, never below.
        const std::int64_t due = m_bJointBlind[s] ? 5 * ante : ante;
        const std::int64_t paid = money < due ? (money > 0 ? money : 0) : due;
        money -= paid;
        pot = SaturatingAdd(pot, paid);
    }
    // Assigned, not added: the pot starts from the antes alone, and SetBetMoney adds the bets to
    // it later.
    m_GameStatusHDM.potTotal = pot;
}

void CGameRuleHDM::CheckNextStreet() {
    // The first unused marker records the last bettor. With none free the marker is skipped, but
    // the actions below are still queued.
    for (StreetEndMarker& marker : m_StreetEnd) {
        if (marker.used) continue;
        marker = {true, Now(), m_LastBetIndex, 200};
        m_CurBetIndex = -1;
        m_LastBetIndex = marker.seat;
        break;
    }
    int withMoney = 0;
    for (int s = 0; s < 6; ++s) withMoney += IsPlayingSeat(s) && SeatHasMoney(s) ? 1 : 0;
    // Betting needs two seats with money. If three players hold 0, 0 and 800, the result is
    // requested at once although cards are still to come. On the last street the bet end is queued
    // first, then the result.
    if (m_nTableCardNum < m_MaxCardNum) {
        AddAction(withMoney >= 2 ? ACTION_CODE_BET_END : ACTION_CODE_REQUEST_RESULT, 1, -1);
    } else {
        AddAction(ACTION_CODE_BET_END, 1, -1);
        AddAction(ACTION_CODE_REQUEST_RESULT, 1, -1);
    }
}

void CGameRuleHDM::ExitReserved() {
    const bool tournament = m_Links.lobby->IsTournamentChannel();
    const bool matchRoom = IsMatchGameRoom();
    auto leave = [this]() { m_Links.screen->ExitRoom(0, m_bExitFlag); };
    if (m_bObserver) return;
    if (m_nIdleCount >= 3) {
        if (!tournament && !matchRoom) {
            Trace("ExitReserved() 통하여 나가진다.");
            m_Links.lobby->NoteIdleLeave();
            leave();
            return;
        }
    } else if ((m_bMyExitReserve || m_bBanned) && !tournament) {
        Trace("나가기 예약으로 나가진다.");
        leave();
        return;
    }
    // Three away folds lead to a leave. The count is cleared first, so that it cannot trigger
    // another.
    if (!matchRoom && !tournament && m_nAwayFoldCount >= 3) {
        m_nAwayFoldCount = 0;
        leave();
        return;
    }
    // The tests above all exclude tournaments, so this idle time is the one way a tournament
    // player leaves from here.
    if (tournament && static_cast<int>(Now() - m_TournamentIdleStamp) >= 240000) {
        Trace("ExitReserved() 통하여 나가진다.");
        leave();
    }
}
