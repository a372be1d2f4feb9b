// The packets of one hand: the start, the blinds and bets, the streets, the result and the
// all-in run-out.
#include <cstring>

#include "table/poker_hand.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

using namespace table_codes;

namespace {

int StreetIndex(int cardCount) {
    switch (cardCount) {
        case 2:
            return 0;
        case 5:
            return 1;
        case 6:
            return 2;
        case 7:
            return 3;
        default:
            return -1;
    }
}

int CardOrNone(int card) {
    return IsCard(card) ? card : 0;
}

const char* ActionName(int code, int cardCount, int blindNumber) {
    switch (code) {
        case kBetSmallBlind:
            return "small-blind";
        case kBetRaise:
            return "raise";
        case kBetBigBlind:
            return "big-blind";
        case kBetCall:
            return "call";
        case kBetCheck:
            return "check";
        case kBetDie:
            return "fold";
        case kBetAllIn:
            return "all-in";
        case kBetMoney:
            if (cardCount == 2 && blindNumber == 1) return "small-blind";
            if (cardCount == 2 && blindNumber == 2) return "big-blind";
            return "raise";
        case kBetAllInCheck:
            return "all-in-check";
        case kBetAllInCall:
            return "all-in-call";
        default:
            return "";
    }
}

}  // namespace

int CGameRuleHDM::StreetThreshold() const {
    return m_GameStatusHDM.Threshold(StreetIndex(m_nTableCardNum));
}

void CGameRuleHDM::CalcMyHand(int mode) {
    if (IsSeatIndex(m_MyIndex) && !m_bObserver) {
        const auto start = Game2CStartGamePacketDataHDM::Read(m_StoredStart.data());
        int cards[7] = {CardOrNone(start.holeCards[0]), CardOrNone(start.holeCards[1])};
        for (int i = 0; i < 5; ++i) cards[2 + i] = CardOrNone(m_GameStatusHDM.board[i]);
        const int count = m_nTableCardNum < 2 ? 2 : (m_nTableCardNum > 7 ? 7 : m_nTableCardNum);
        int best[5] = {};
        m_MyScore = CalcPokerHand(count, cards, best, m_MyHandName, mode != 0 ? 0 : 1);
    }
    if (mode != 0) {
        for (int s = 0; s < 6; ++s) {
            if (!IsPlayingSeat(s)) continue;
            m_PokerScore[s] =
                CalcPokerHand(m_nTableCardNum, m_SevenCards[s], m_Best5[s], m_PokerString[s], 0);
        }
        return;
    }
    const int threshold = StreetThreshold();
    for (int s = 0; s < 6; ++s) {
        if (IsPlayingSeat(s)) m_GameStatusHDM.play[s].streetCounter = threshold;
    }
    if (IsPlayingSeat(m_CurBetIndex)) m_GameStatusHDM.play[m_CurBetIndex].betStatus = kSeatToAct;
}

// ---- Hand start ----

void CGameRuleHDM::OnRecvStartGame() {
    const auto start = Game2CStartGamePacketDataHDM::Read(m_StoredStart.data());
    m_Links.recorder->BeginHand();
    m_bFirstBetOfStreet = false;
    for (bool& active : m_bChooseDealerActive) active = false;
    for (bool& joint : m_bJointBlind) joint = false;
    m_GameStatusHDM.bettingStarted = 0;
    m_nBetVoiceState = 0;
    m_bChooseDealer = true;
    g_nNextHandWait = 1500;
    if (!m_bAwayMode && !m_bObserver) {
        m_Links.screen->ShowControl(bet_button::kPreFold, true);
        m_Links.screen->ShowControl(bet_button::kPreFoldOn, false);
    }
    if (start.dealer != m_DealerIndex) {
        AddAction(ACTION_CODE_MOVE_DEALER, 0, -1, m_DealerIndex, start.dealer);
    }
    m_Links.sound->PlayEffect(6);
    AddAction(ACTION_CODE_STAMP, 0, -1);
    const std::int64_t ante = m_GameStatusHDM.Ante();
    int inHand = 0;
    for (int s = 0; s < 6; ++s) {
        if (start.seatState[s] == 2) {
            Trace("새로 들어와서 빅블라인드 낼놈 Index:%d", s);
            m_bJointBlind[s] = true;
            m_Links.recorder->JointBlind(s, 5 * ante);
        }
        inHand += start.seatState[s] != 0 ? 1 : 0;
    }
    auto startVoice = [this]() {
        m_Links.sound->PlayVoice(m_bNewcomer ? 4 : 5);
        m_bNewcomer = false;
    };
    if (inHand < 3) {
        startVoice();
    } else {
        AddAction(ACTION_CODE_COLLECT_ANTE, 1, -1);
        static constexpr int kNoticeVoices[4] = {201, 202, 203, 204};
        bool noticed = false;
        for (int k = 0; k < 4 && !noticed; ++k) {
            if (!m_bFirstHandNotice[k]) continue;
            m_Links.sound->PlayVoices(kNoticeVoices[k], 205);
            m_bFirstHandNotice[k] = false;
            noticed = true;
        }
        if (!noticed) startVoice();
        m_bNewcomer = false;
        AddActionWait(8);
        AddAction(ACTION_CODE_FINISH_CHIP_MOVES, 1, -1);
    }
    AddAction(ACTION_CODE_DEAL_HOLE_CARDS, 1, -1);
    m_PokerStatus = POKER_STATUS_PLAYING;
    m_Links.screen->HideChipBoard();
    m_Links.screen->HideGameInfoPanel();
}

void CGameRuleHDM::OnRecvBetStart(const unsigned char* body) {
    const int smallBlind = table_wire::ReadI32(body);
    m_nTableCardNum = 2;
    m_GameStatusHDM.bettingStarted = 1;
    m_CurBetIndex = smallBlind;
    Trace("OnRecvBetStart SBliendIndex : %d", smallBlind);
    CalcMyHand(0);
    m_nBetNumber = 1;
    if (smallBlind == m_MyIndex && !m_bObserver) {
        AddActionWait(32);
        QueueAutoBet(m_nBetButtonSet == kTwelveButtonSet ? kBetMoney : kBetSmallBlind);
    }
}

// ---- Bets ----

void CGameRuleHDM::SetBetMoney(int seat, std::int64_t callChips, std::int64_t raiseChips,
                               std::int64_t owedOverride, int code) {
    if (!IsSeatIndex(seat)) return;
    PlayStatusRecord& play = m_GameStatusHDM.play[seat];
    std::int64_t& money = m_GameStatusHDM.seatMoney[seat];
    const std::int64_t due = owedOverride > 0 ? owedOverride : play.owed;
    const std::int64_t raise = callChips != 0 ? raiseChips : 0;
    std::int64_t want = 0;
    if (__builtin_add_overflow(due, raise, &want)) want = money;
    const std::int64_t paid = money >= want ? want : (money > 0 ? money : 0);
    m_GameStatusHDM.potTotal += paid;
    play.putIn += paid;
    money -= paid;
    if (money < 0) money = 0;
    if (GetScreenPos(seat) >= 0)
        AddMoveChipAction(seat, paid, code == kBetAllIn ? kBetAllIn : kBetNone);
    play.owed = 0;
    if (raise == 0) return;
    for (int s = 0; s < 6; ++s) {
        if (s != seat && IsPlayingSeat(s)) m_GameStatusHDM.play[s].owed += raise;
    }
}

std::int64_t CGameRuleHDM::HalfLimitMoney() const {
    const std::int64_t limit = m_Links.lobby->IsTournamentChannel()
                                   ? m_Links.lobby->GetTableMoneyAtEntry()
                                   : m_GameStatusHDM.RoomStake(1);
    return limit / 2;
}

bool CGameRuleHDM::OnRecvBet(const unsigned char* body) {
    const auto bet = Game2CNotifyBetPacketDataHDM::Read(body);
    // A notice of another street is refused before it changes anything.
    if (bet.cardCount != m_nTableCardNum) return false;
    g_nTurnTime = TurnTimeOfRoom();
    m_IncreaseTimeBar = {};
    m_LastBetIndex = bet.actingSeat;
    m_NextBetIndex = bet.nextSeat;
    m_CurBetIndex = bet.actingSeat;
    StopTurnTimer();
    ++m_nBetNumber;
    if (bet.actingSeat == m_MyIndex && !m_bObserver) ++m_nMyBetCount;
    m_Links.recorder->BetAction(bet.actingSeat,
                                ActionName(bet.code, bet.cardCount, bet.blindNumber), bet.callChips,
                                bet.raiseChips);
    const int seat = bet.actingSeat;
    PlayStatusRecord& play = m_GameStatusHDM.play[seat];
    const bool blindStage = bet.cardCount == 2 && (bet.blindNumber == 1 || bet.blindNumber == 2);
    const bool blindPost = bet.code == kBetSmallBlind || bet.code == kBetMoney;
    if (blindStage && blindPost) {
        play.betStatus = kSeatPlaying;
        play.lastAction = bet.blindNumber == 1 ? kBetSmallBlind : kBetBigBlind;
        SetBetMoney(seat, bet.callChips, bet.raiseChips, 0, bet.code);
        m_CallLevel = bet.callChips;
        if (bet.blindNumber == 1) {
            m_Links.sound->PlayVoice(6);
            if (bet.nextSeat == m_MyIndex && !m_bObserver) {
                m_CurBetIndex = bet.nextSeat;
                AddActionWait(36);
                QueueAutoBet(m_nBetButtonSet == kTwelveButtonSet ? kBetMoney : kBetSmallBlind);
            }
        } else {
            AddActionWait(36);
            QueueVoice(7);
        }
    } else {
        ApplyBetCode(bet);
    }
    m_bActed[seat] = true;
    GiveTurn(bet);
    m_Links.recorder->StampActionClock();
    return true;
}

void CGameRuleHDM::ApplyRaise(int seat, const Game2CNotifyBetPacketDataHDM& bet, int lastAction,
                              int effect) {
    PlayStatusRecord& play = m_GameStatusHDM.play[seat];
    play.betStatus = kSeatPlaying;
    play.lastAction =
        m_bFirstBetOfStreet && bet.code != kBetSmallBlind ? kBetFirstOfStreet : lastAction;
    --play.streetCounter;
    SetBetMoney(seat, bet.callChips, bet.raiseChips, 0, bet.code);
    m_CallLevel = bet.callChips;
    m_Links.sound->PlayEffect(m_bFirstBetOfStreet ? 115 : effect);
    m_bFirstBetOfStreet = false;
    ApplyBetVoice();
}

void CGameRuleHDM::ApplyBetVoice() {
    if (m_nBetVoiceState == 1 || m_nBetVoiceState == 3) {
        AddActionWait(24);
        QueueVoice(144);
        m_nBetVoiceState = 2;
        AddActionWait(36);
    } else if (m_nBetVoiceState == 2) {
        AddActionWait(24);
        QueueVoice(144);
        AddActionWait(36);
    }
}

void CGameRuleHDM::ApplyAllinVoice() {
    int voice = 0;
    switch (m_nBetVoiceState) {
        case 0:
            voice = 133;
            m_nBetVoiceState = 1;
            break;
        case 1:
        case 2:
            voice = 136;
            m_nBetVoiceState = 3;
            break;
        default:
            voice = 138;
            m_nBetVoiceState = 3;
            break;
    }
    AddActionWait(24);
    QueueVoice(voice);
    AddActionWait(36);
}

void CGameRuleHDM::ApplyBetCode(const Game2CNotifyBetPacketDataHDM& bet) {
    const int seat = bet.actingSeat;
    PlayStatusRecord& play = m_GameStatusHDM.play[seat];
    const bool canBet = !m_bAllinMark[seat] && SeatHasMoney(seat);
    const bool potShown = m_ShownPot.status != 0;
    switch (bet.code) {
        case kBetSmallBlind:
            ApplyRaise(seat, bet, kBetSmallBlind, 95);
            break;
        case kBetRaise:
            ApplyRaise(seat, bet, kBetRaise, 98);
            break;
        case kBetBigBlind:
        case kBetMoney:
            ApplyRaise(seat, bet, kBetBigBlind, 101);
            break;
        case kBetCall:
            if (canBet) {
                SetBetMoney(seat, bet.callChips, 0, 0, bet.code);
                m_CallReached[seat] = bet.callChips;
                play.lastAction = kBetCall;
                m_Links.sound->PlayEffect(59);
                const bool big = m_AllinAmount >= HalfLimitMoney();
                if ((m_nBetVoiceState == 1 || m_nBetVoiceState == 3) && big) {
                    AddActionWait(24);
                    QueueVoice(139);
                    m_nBetVoiceState = 2;
                    AddActionWait(36);
                } else if (m_nBetVoiceState == 2 && big) {
                    AddActionWait(24);
                    QueueVoice(142);
                    AddActionWait(36);
                }
            } else if (potShown) {
                play.lastAction = kBetAllInCall;
            }
            play.betStatus = kSeatPlaying;
            play.streetCounter = 0;
            break;
        case kBetCheck: {
            --play.streetCounter;
            if (canBet) {
                bool checked = false;
                for (const PlayStatusRecord& other : m_GameStatusHDM.play)
                    checked = checked || other.lastAction == kBetCheck;
                play.lastAction = kBetCheck;
                m_Links.sound->PlayEffect(checked ? 71 : 56);
            } else if (potShown) {
                play.lastAction = kBetAllInCheck;
            }
            play.betStatus = kSeatPlaying;
            break;
        }
        case kBetDie:
            if (IsMyTurn()) {
                m_Links.screen->ShowControl(bet_button::kPreFold, false);
                m_Links.screen->ShowControl(bet_button::kPreFoldOn, false);
                m_bFreeToLeave = true;
            }
            m_Links.sound->PlayEffect(40);
            play.streetCounter = 0;
            m_Links.sound->PlayEffect(53);
            play.betStatus = kSeatFolded;
            play.lastAction = kBetDie;
            break;
        case kBetAllIn:
            play.betStatus = kSeatPlaying;
            play.lastAction = kBetAllIn;
            m_bAllinMark[seat] = true;
            m_AllinAmount = bet.callChips;
            play.streetCounter = 0;
            SetBetMoney(seat, bet.callChips, bet.raiseChips, 0, kBetAllIn);
            m_CallLevel = bet.callChips;
            m_Links.sound->PlayEffect(113);
            ApplyAllinVoice();
            break;
        default:
            break;
    }
}

void CGameRuleHDM::GiveTurn(const Game2CNotifyBetPacketDataHDM& bet) {
    if (GetPlayingCount() == 1) {
        RequestGameResult();
        return;
    }
    const int n = bet.nextSeat;
    if (!IsSeatIndex(n)) return;
    PlayStatusRecord& next = m_GameStatusHDM.play[n];
    if (next.owed == 0 && next.streetCounter < StreetThreshold()) {
        m_NextBetIndex = 100;
        AddActionWait(10);
        AddAction(ACTION_CODE_NOTHING, 1, -1);
        CheckNextStreet();
        return;
    }
    const bool mine = n == m_MyIndex && !m_bObserver;
    m_CurBetIndex = n;
    next.lastAction = kBetNone;
    next.betStatus = kSeatToAct;
    for (int i = 0; i < 3; ++i) m_SevenSet[i] = bet.sevenSet[i];
    if (mine) m_PaidTotal += m_GameStatusHDM.play[m_MyIndex].owed;
    const bool raisedByMe = bet.actingSeat == m_MyIndex && !m_bObserver &&
                            (bet.code == kBetSmallBlind || bet.code == kBetRaise ||
                             bet.code == kBetBigBlind || bet.code == kBetMoney);
    if (raisedByMe) m_PaidTotal += bet.raiseChips;
    m_RaiseBase = bet.total - m_PaidTotal;
    m_nRaiseStep = 0;
    CalcRaiseMoney(m_RaiseBase, 0, m_PaidTotal);
    if (mine && !m_Links.screen->IsWindowActive()) m_Links.screen->FlashWindow();
    if (mine) m_Links.sound->PlayEffect(9);
    const bool afterFirstBlind =
        bet.cardCount == 2 && bet.blindNumber == 1 &&
        (bet.code == kBetSmallBlind || bet.code == kBetMoney || bet.code == kBetDie);
    if (afterFirstBlind) return;
    if (mine && (m_bAllinMark[n] || !SeatHasMoney(n))) {
        const bool checked = m_GameStatusHDM.play[bet.actingSeat].lastAction == kBetCheck;
        QueueAutoBet(checked ? kBetCheck : kBetCall);
    } else {
        AddAction(ACTION_CODE_RESTART_TURN_TIMER, 1, -1);
    }
}

// ---- Streets ----

void CGameRuleHDM::TakePotStatus(const CPotStatusHDM& pot) {
    m_RecvPot = pot;
    const std::int64_t shown = m_ShownPot.status;
    const bool lowOnly = (static_cast<std::uint64_t>(pot.status) >> 32) == 0;
    const std::int64_t now = pot.status;
    if (lowOnly && ((shown == 0 && (now == 1 || now == 2)) || (shown == 1 && now == 2))) {
        m_Links.recorder->ChangePot();
        if (shown == 0) {
            AddAction(ACTION_CODE_MAIN_POT_EFFECT, 1, -1);
            if (now == 2) AddAction(ACTION_CODE_SIDE_POT_EFFECT, 1, -1);
        } else {
            AddAction(ACTION_CODE_SIDE_POT_EFFECT, 1, -1);
        }
    }
    Trace("PotStatus %lld: %lld %lld %lld", static_cast<long long>(pot.status),
          static_cast<long long>(pot.potMoney[0]), static_cast<long long>(pot.potMoney[1]),
          static_cast<long long>(pot.potMoney[2]));
}

void CGameRuleHDM::QueueBoardCard(int card, int place, int effect, int boardState, bool blocking) {
    AddAction(ACTION_CODE_DEAL_SOUND, 1, -1);
    AddAction(ACTION_CODE_DEAL_CARD, blocking ? 1 : 0, card, 6, 0, 8, place, effect, boardState);
}

void CGameRuleHDM::QueueFlop(const int* board) {
    AddAction(ACTION_CODE_END_STREET, 1, -1, 0, 420, 126);
    AddActionWait(24);
    for (int i = 0; i < 3; ++i) QueueBoardCard(CardOrNone(board[i]), i, 5, 3, i == 2);
    AddActionWait(24);
    AddAction(ACTION_CODE_BOARD_DELAY, 1, -1, 500);
}

void CGameRuleHDM::QueueTurn(const int* board) {
    AddAction(ACTION_CODE_END_STREET, 1, -1, 1, 420, 126);
    AddActionWait(24);
    QueueBoardCard(CardOrNone(board[3]), 3, 6, 4, true);
    AddActionWait(24);
    AddAction(ACTION_CODE_TIMED_STEP, 1, -1, 3, 400);
}

void CGameRuleHDM::QueueRiver(const int* board) {
    AddAction(ACTION_CODE_END_STREET, 1, -1, 2, 415, 126);
    AddActionWait(24);
    QueueBoardCard(CardOrNone(board[4]), 4, 7, 5, true);
    AddActionWait(24);
    AddAction(ACTION_CODE_TIMED_STEP, 1, -1, 4, 400);
}

void CGameRuleHDM::OnRecvPotStatus(const unsigned char* body) {
    const auto pot = Game2CPotStatusPacketDataHDM::Read(body);
    m_bFirstBetOfStreet = true;
    m_nBetNumber = 1;
    m_nBetVoiceState = 0;
    for (int s = 0; s < 6; ++s) {
        m_GameStatusHDM.play[s].owed = 0;
        m_GameStatusHDM.play[s].lastAction = kBetNone;
        m_bActed[s] = false;
        m_CallReached[s] = 0;
    }
    m_nRaiseStep = 0;
    m_RaiseBase = pot.RaiseUnit();
    m_PaidTotal = 0;
    CalcRaiseMoney(m_RaiseBase, 0, 0);
    m_CallLevel = 0;
    TakePotStatus(pot.pot);
    static constexpr int kEndStreet[3][3] = {{0, 420, 126}, {1, 420, 126}, {2, 415, 126}};
    const int street = m_nBoardState == 0 ? 0 : m_nBoardState - 2;
    if (street >= 0 && street <= 2) {
        AddAction(ACTION_CODE_END_STREET, 1, -1, kEndStreet[street][0], kEndStreet[street][1],
                  kEndStreet[street][2]);
    }
    const int before = m_nTableCardNum;
    int dealt = 0;
    for (int i = 0; i < 3; ++i) {
        if (IsCard(pot.board[i])) ++dealt;
    }
    for (int i = 0, k = 0; i < 3; ++i) {
        const int card = pot.board[i];
        if (!IsCard(card)) continue;
        const int place = m_nTableCardNum - 2;
        if (place < 0 || place > 4) break;
        const int effect = place < 3 ? 5 : (place == 3 ? 6 : 7);
        m_nBoardState = place < 3 ? 3 : place + 1;
        m_GameStatusHDM.board[place] = card;
        QueueBoardCard(card, place, effect, m_nBoardState, ++k == dealt || place >= 3);
        ++m_nTableCardNum;
    }
    AddActionWait(18);
    if (before <= 2 && m_nTableCardNum > 2) {
        AddAction(ACTION_CODE_BOARD_DELAY, 1, -1, 500);
    } else if (m_nTableCardNum == 6 || m_nTableCardNum == 7) {
        AddAction(ACTION_CODE_TIMED_STEP, 1, -1, m_nTableCardNum - 3, 400);
    }
    switch (m_nTableCardNum) {
        case 5:
            QueueVoice(35);
            break;
        case 6:
            QueueVoice(37);
            break;
        case 7:
            QueueVoice(92);
            break;
        default:
            break;
    }
    if (m_nTableCardNum <= m_MaxCardNum) {
        AddAction(ACTION_CODE_BET_TURN, 1, -1, pot.nextSeat);
        g_nTurnTime = TurnTimeOfRoom();
        AddAction(ACTION_CODE_TURN_TIMER, 1, -1, g_nTurnTime);
        for (int i = 0; i < 3; ++i) m_SevenSet[i] = pot.sevenSet[i];
    }
}

// ---- Result ----

int CGameRuleHDM::SeatsFromDealer(int* seats) const {
    const int dealerPos = GetScreenPos(m_DealerIndex);
    int count = 0;
    for (int i = 1; i <= 6; ++i) {
        const int seat = GetServerSeat((dealerPos + i + 6) % 6);
        if (IsPlayingSeat(seat)) seats[count++] = seat;
    }
    return count;
}

void CGameRuleHDM::TakeResultRows(const CGameResultHDM& result, bool writeGrades) {
    m_StoredResult = result;
    for (ResultRow& row : m_Result) row = ResultRow{};
    for (int& w : m_Winners) w = -1;
    m_nWinners = 0;
    m_bAllinShowdown = result.allinShowdown != 0;
    for (int s = 0; s < 6; ++s) {
        m_NewGrade[s] = result.grade[s];
        if (writeGrades && result.grade[s] >= 1 && result.grade[s] <= 10) {
            m_GameStatusHDM.SetSeatGrade(s, result.grade[s]);
            if (s == m_MyIndex && !m_bObserver) m_Links.lobby->SetOwnGrade(result.grade[s]);
        }
        if (!IsSeatOccupied(s)) continue;
        m_Result[s] = {result.seatMoney[s], result.resultMoney[s], result.winner[s] != 0,
                       result.holdemWinner[s] != 0};
        Trace("m_bHoldemWinner[%d] : %d", s, result.holdemWinner[s]);
        if (result.winner[s] != 0) m_Winners[m_nWinners++] = s;
    }
    for (int i = 0; i < 5; ++i) m_GameStatusHDM.board[i] = CardOrNone(result.board[i]);
}

void CGameRuleHDM::ComputeResultHands(const CGameResultHDM& result) {
    for (int s = 0; s < 6; ++s) {
        m_SevenCards[s][0] = CardOrNone(result.holeCards[s][0]);
        m_SevenCards[s][1] = CardOrNone(result.holeCards[s][1]);
        for (int i = 0; i < 5; ++i) m_SevenCards[s][2 + i] = CardOrNone(result.board[i]);
    }
    CalcMyHand(1);
    for (int s = 0; s < 6; ++s) {
        if (!IsPlayingSeat(s)) continue;
        Trace("OnRecvGameResult m_PokerString[%d] : %s, CardNum : %d", s, m_PokerString[s],
              m_nTableCardNum);
    }
}

void CGameRuleHDM::QueuePercentages(bool withShowFlag) {
    if (withShowFlag) AddAction(ACTION_CODE_SHOW_PERCENT_ON, 1, -1);
    AddAction(ACTION_CODE_CLEAR_PERCENT, 1, -1);
    AddAction(ACTION_CODE_SHOW_PERCENT, 1, -1);
    int seats[6];
    const int n = SeatsFromDealer(seats);
    for (int i = 0; i < n; ++i) {
        AddAction(ACTION_CODE_SEAT_STAMP, 1, -1, seats[i]);
        AddActionWait(6);
    }
}

void CGameRuleHDM::QueueReveals(bool blocking) {
    AddActionWait(36);
    int seats[6];
    const int n = SeatsFromDealer(seats);
    for (int i = 0; i < n; ++i) {
        AddAction(ACTION_CODE_OPEN_CARD, blocking ? 1 : 0, -1, seats[i], 300, i == n - 1 ? 2 : 1);
        AddActionWait(18);
    }
}

void CGameRuleHDM::QueueChipMoveToWinners() {
    int pos[6];
    for (int i = 0; i < 6; ++i) pos[i] = i < m_nWinners ? GetScreenPos(m_Winners[i]) : -1;
    AddAction(ACTION_CODE_CHIP_MOVE, 1, -1, -1, pos[0], pos[1], pos[2], pos[3], pos[4], pos[5]);
}

void CGameRuleHDM::OnRecvGameResult(const unsigned char* body) {
    const auto result = CGameResultHDM::Read(body, false);
    m_PokerStatus = POKER_STATUS_RESULT;
    m_Links.screen->ShowControl(bet_button::kPreFold, false);
    m_Links.screen->ShowControl(bet_button::kPreFoldOn, false);
    if (result.matchMoney > 0) {
        m_MatchMoney = result.matchMoney == 1 ? 0 : result.matchMoney;
        m_bMatchResult = true;
    }
    ResetBetButtons();
    StopTurnTimer();
    m_CurBetIndex = -1;
    TakeResultRows(result, false);
    if (GetPlayingCount() > 1) {
        if (m_bAllinShowdown) m_nTableCardNum = 7;
        ComputeResultHands(result);
        if (!m_bAllinShowdown) m_Links.sound->PlayVoice(94);
        AddActionWait(36);
        AddAction(ACTION_CODE_RESULT_CARDS, 1, -1);
        TakePotStatus(result.pot);
        if (m_bAllinShowdown) {
            m_Links.recorder->AllinStatus();
            QueueVoice(146);
            AddActionWait(60);
            int seats[6];
            const int n = SeatsFromDealer(seats);
            for (int i = 0; i < n; ++i) {
                AddAction(ACTION_CODE_OPEN_CARD, 0, -1, seats[i], 300, 3);
                if (m_nKnownCards + 2 <= 24) {
                    m_KnownCards[m_nKnownCards++] = m_SevenCards[seats[i]][0];
                    m_KnownCards[m_nKnownCards++] = m_SevenCards[seats[i]][1];
                }
            }
            AddActionWait(1);
            QueuePercentages(false);
            AddActionWait(36);
            const int* board = m_GameStatusHDM.board;
            const int state = m_nBoardState;
            if (state == 0) {
                QueueFlop(board);
                QueuePercentages(false);
            }
            if (state == 0 || state == 3) {
                AddAction(ACTION_CODE_SHOW_PERCENT_ON, 1, -1);
                QueueTurn(board);
                QueuePercentages(false);
            } else if (state == 4) {
                AddAction(ACTION_CODE_SHOW_PERCENT_ON, 1, -1);
            }
            if (state == 0 || state == 3 || state == 4) {
                QueueRiver(board);
                AddAction(ACTION_CODE_CLEAR_PERCENT, 1, -1);
            }
        }
        QueueReveals(true);
        QueueChipMoveToWinners();
    }
    AddAction(ACTION_CODE_GAME_RESULT, 1, -1);
}

void CGameRuleHDM::OnRecvAllinResult(const unsigned char* body) {
    const auto result = CGameResultHDM::Read(body, true);
    m_PokerStatus = POKER_STATUS_RESULT;
    ResetBetButtons();
    StopTurnTimer();
    TakeResultRows(result, true);
    m_nTableCardNum = 7;
    for (int s = 0; s < 6; ++s) {
        PlayStatusRecord& play = m_GameStatusHDM.play[s];
        play.cards[0] = CardOrNone(result.holeCards[s][0]);
        play.cards[1] = CardOrNone(result.holeCards[s][1]);
    }
    ComputeResultHands(result);
    for (int i = 0; i < 5; ++i) {
        m_bCardShown[i] = true;
        m_AllinBoard[i] = CardOrNone(result.board[i]);
    }
    switch (result.allinState) {
        case 2:
            m_nBoardState = 5;
            break;
        case 3:
            m_nBoardState = 4;
            break;
        case 4:
            m_nBoardState = 3;
            break;
        default:
            m_nBoardState = 0;
            break;
    }
    m_AllinResultStatus = result.allinState;
}

void CGameRuleHDM::OnRecvNotifyCurGameStatus(const unsigned char* body) {
    const int stages = table_wire::ReadI32(body);
    Trace("OnRecvNotifyCurGameStatus() m_AllinResultStatus : %d, CurGameStatus : %d",
          m_AllinResultStatus, stages);
    if (IsSeatIndex(m_MyIndex)) Trace("BetStatus : %d", m_GameStatusHDM.play[m_MyIndex].betStatus);
    if (m_AllinResultStatus < 0) return;
    m_AllinResultStatus = -1;
    if (stages == 4) {
        QueueFlop(m_AllinBoard);
        AddActionWait(1);
    }
    if (stages == 4 || stages == 3) {
        QueueTurn(m_AllinBoard);
        AddActionWait(72);
    }
    if (stages >= 2 && stages <= 4) {
        QueueRiver(m_AllinBoard);
        QueueReveals(false);
        QueueChipMoveToWinners();
    }
    AddAction(ACTION_CODE_GAME_RESULT, 1, -1);
    m_Links.screen->HideGameInfoPanel();
}
