// The packets that open a hand and carry its bets: the hand start, the start of betting, the
// bet notices and their booking.
#include <algorithm>
#include <cstring>

#include "table/poker_hand.h"
#include "table/rule/cards.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/money.h"
#include "table/rule/seat_map.h"

using namespace table_codes;

namespace {

// The board goes from two cards straight to five, so 3 and 4 belong to no street and give -1 like
// other counts.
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

// Gives the word under which the hand recorder notes a bet. An unknown code gives an empty string,
// not a null pointer.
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
            // A blind may arrive as a plain money bet, so the stage decides its name: two cards
            // and blind number 1 is the small blind, number 2 the big blind, and the rest are
            // raises.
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

// Mode 0 opens a street: it rates the own hand, refills the raise counters and marks the seat to
// act. Another mode rates the hands of all playing seats and returns before the counters are
// touched.
void CGameRuleHDM::CalcMyHand(int mode) {
    if (IsSeatIndex(m_MyIndex) && !m_bObserver) {
        const auto start = Game2CStartGamePacketDataHDM::Read(m_StoredStart.data());
        int cards[7] = {CardOrNone(start.holeCards[0]), CardOrNone(start.holeCards[1])};
        for (int i = 0; i < 5; ++i) cards[2 + i] = CardOrNone(m_GameStatusHDM.board[i]);
        // Keeps the count between the two hole cards and the seven entries of the array.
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
    // Each bet, check, call or fold on the street lowers the counter or sets it to 0. GiveTurn
    // therefore reads a value below this threshold as a seat that has already acted.
    const int threshold = StreetThreshold();
    for (int s = 0; s < 6; ++s) {
        if (IsPlayingSeat(s)) m_GameStatusHDM.play[s].streetCounter = threshold;
    }
    if (IsPlayingSeat(m_CurBetIndex)) m_GameStatusHDM.play[m_CurBetIndex].betStatus = kSeatToAct;
}

// ---- Hand start ----

void CGameRuleHDM::OnRecvStartGame() {
    // The packet must be in m_StoredStart before this runs. It has to stay there for the hand,
    // because CalcMyHand takes the own hole cards from the same buffer.
    const auto start = Game2CStartGamePacketDataHDM::Read(m_StoredStart.data());
    m_Links.recorder->BeginHand();
    m_bFirstBetOfStreet = false;
    for (bool& active : m_bChooseDealerActive) active = false;
    // Cleared before the seat loop sets this hand's flags, which CollectAnte reads when its queued
    // action runs. A flag left over would charge a seat five antes again.
    for (bool& joint : m_bJointBlind) joint = false;
    m_GameStatusHDM.bettingStarted = 0;
    m_nBetVoiceState = 0;
    // From now on SendGameStart no longer asks for a dealer choice.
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
        // Every state but 0 counts as in the hand, the joint blind's 2 included.
        inHand += start.seatState[s] != 0 ? 1 : 0;
    }
    auto startVoice = [this]() {
        m_Links.sound->PlayVoice(m_bNewcomer ? 4 : 5);
        m_bNewcomer = false;
    };
    // With fewer than three in the hand no ante collection is queued and the first-hand notices
    // keep their flags.
    if (inHand < 3) {
        startVoice();
    } else {
        AddAction(ACTION_CODE_COLLECT_ANTE, 1, -1);
        static constexpr int kNoticeVoices[4] = {201, 202, 203, 204};
        bool noticed = false;
        // At most one notice plays per hand and only its own flag is used up. With flags 1 and 3
        // set, this hand plays 202, and 204 waits for a later one.
        for (int k = 0; k < 4 && !noticed; ++k) {
            if (!m_bFirstHandNotice[k]) continue;
            m_Links.sound->PlayVoices(kNoticeVoices[k], 205);
            m_bFirstHandNotice[k] = false;
            noticed = true;
        }
        if (!noticed) startVoice();
        // A notice takes the place of the newcomer's greeting, so the flag is dropped here too and
        // the greeting does not come a hand late.
        m_bNewcomer = false;
        AddActionWait(8);
        AddAction(ACTION_CODE_FINISH_CHIP_MOVES, 1, -1);
    }
    AddAction(ACTION_CODE_DEAL_HOLE_CARDS, 1, -1);
    // Set at once, not through the action queue, so SendGameStart is blocked while the queued
    // actions are still to run.
    m_PokerStatus = POKER_STATUS_PLAYING;
    m_Links.screen->HideChipBoard();
    m_Links.screen->HideGameInfoPanel();
}

void CGameRuleHDM::OnRecvBetStart(const unsigned char* body) {
    const int smallBlind = table_wire::ReadI32(body);
    m_nTableCardNum = 2;
    // An all-in run-out leaves its board state; this hand's board is empty, so that its first
    // pot status ends the pre-flop.
    m_nBoardState = 0;
    m_GameStatusHDM.bettingStarted = 1;
    m_CurBetIndex = smallBlind;
    Trace("OnRecvBetStart SBliendIndex : %d", smallBlind);
    // Needs the two values set above: the card count picks the street's threshold, and the current
    // bettor is the seat marked as to act.
    CalcMyHand(0);
    m_nBetNumber = 1;
    if (smallBlind == m_MyIndex && !m_bObserver) {
        AddActionWait(32);
        // The small blind is posted without a button press. The two layouts send it under
        // different codes, and OnRecvBet accepts both as a blind.
        QueueAutoBet(m_nBetButtonSet == kTwelveButtonSet ? kBetMoney : kBetSmallBlind);
    }
}

// ---- Bets ----

std::int64_t CGameRuleHDM::SetBetMoney(int seat, std::int64_t callChips, std::int64_t raiseChips,
                                       std::int64_t owedOverride, int code) {
    // Books one bet: what the seat owes plus its raise, moved from its money to the pot. Returns
    // what was really paid, which can be less than asked. An owedOverride above 0 replaces the
    // recorded debt.
    if (!IsSeatIndex(seat)) return 0;
    PlayStatusRecord& play = m_GameStatusHDM.play[seat];
    std::int64_t& money = m_GameStatusHDM.seatMoney[seat];
    // Amounts below 0 from the server pay nothing and raise nothing.
    const std::int64_t due = std::max<std::int64_t>(owedOverride > 0 ? owedOverride : play.owed, 0);
    // With callChips at 0 a raise is ignored, and only the debt is paid.
    const std::int64_t raise = callChips != 0 ? std::max<std::int64_t>(raiseChips, 0) : 0;
    const std::int64_t want = SaturatingAdd(due, raise);
    // A short seat pays what it has. Owing 200 and raising 300 with 400 in hand, it should pay 500
    // but pays 400 and is left with 0.
    const std::int64_t paid = money >= want ? want : std::max<std::int64_t>(money, 0);
    m_GameStatusHDM.potTotal = SaturatingAdd(m_GameStatusHDM.potTotal, paid);
    play.putIn = SaturatingAdd(play.putIn, paid);
    money = std::max<std::int64_t>(money - paid, 0);
    if (GetScreenPos(seat) >= 0)
        AddMoveChipAction(seat, paid, code == kBetAllIn ? kBetAllIn : kBetNone);
    // The debt is settled even when the seat paid short, so an all-in player is not asked for the
    // rest.
    play.owed = 0;
    if (raise == 0) return paid;
    for (int s = 0; s < 6; ++s) {
        if (s != seat && IsPlayingSeat(s)) {
            std::int64_t& owed = m_GameStatusHDM.play[s].owed;
            // The others owe the full raise on top of what they already owed: a seat owing 200
            // owes 500 after a raise of 300.
            owed = SaturatingAdd(owed, raise);
        }
    }
    return paid;
}

std::int64_t CGameRuleHDM::LimitMoney() const {
    return m_Links.lobby->IsTournamentChannel() ? m_Links.lobby->GetTableMoneyAtEntry()
                                                : m_GameStatusHDM.RoomStake(1);
}

// An all-in of at least this amount is what makes a later call earn a voice line in ApplyBetCode.
std::int64_t CGameRuleHDM::HalfLimitMoney() const {
    return LimitMoney() / 2;
}

bool CGameRuleHDM::OnRecvBet(const unsigned char* body) {
    const auto bet = Game2CNotifyBetPacketDataHDM::Read(body);
    // A notice of another street is refused before it changes anything.
    if (bet.cardCount != m_nTableCardNum) return false;
    g_nTurnTime = TurnTimeOfRoom();
    m_IncreaseTimeBar = {};
    m_LastBetIndex = bet.actingSeat;
    m_NextBetIndex = bet.nextSeat;
    // The notice is booked with the acting seat as the current one; GiveTurn moves the turn on
    // afterwards.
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
    // Blinds bypass ApplyBetCode, so posting one does not lower the street counter. That is what
    // lets the big blind act later: when all have called it owes 0, but its counter still equals
    // the threshold, so GiveTurn does not end the street.
    if (blindStage && blindPost) {
        play.betStatus = kSeatPlaying;
        play.lastAction = bet.blindNumber == 1 ? kBetSmallBlind : kBetBigBlind;
        SetBetMoney(seat, bet.callChips, bet.raiseChips, 0, bet.code);
        m_CallLevel = bet.callChips;
        if (bet.blindNumber == 1) {
            m_Links.sound->PlayVoice(6);
            if (bet.nextSeat == m_MyIndex && !m_bObserver) {
                // After the small blind the next seat posts the big blind. If that is this player,
                // it is queued automatically, just as the small blind was.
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
    // Must follow the booking, because the debts and counters it has just changed decide whether
    // the turn passes on or the street ends.
    GiveTurn(bet);
    m_Links.recorder->StampActionClock();
    return true;
}

void CGameRuleHDM::ApplyRaise(int seat, const Game2CNotifyBetPacketDataHDM& bet, int lastAction,
                              int effect) {
    PlayStatusRecord& play = m_GameStatusHDM.play[seat];
    play.betStatus = kSeatPlaying;
    // The first bet of a street is shown as such whatever its code, except for a small blind code.
    play.lastAction =
        m_bFirstBetOfStreet && bet.code != kBetSmallBlind ? kBetFirstOfStreet : lastAction;
    --play.streetCounter;
    const std::int64_t paid = SetBetMoney(seat, bet.callChips, bet.raiseChips, 0, bet.code);
    m_BetEffectB.Start(seat, paid, play.lastAction == kBetFirstOfStreet,
                       m_Links.service->SystemTime());
    m_CallLevel = bet.callChips;
    m_Links.sound->PlayEffect(m_bFirstBetOfStreet ? 115 : effect);
    // Cleared only here, after the last action and the sound have both been chosen by it. Later
    // raises on the street then get their own action and effect.
    m_bFirstBetOfStreet = false;
    ApplyBetVoice();
}

// State 0 means no all-in in this hand yet, and a raise stays silent. After an all-in, state 1 or
// 3, a raise plays the voice and moves to 2, where further raises repeat it.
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

// The voice depends on what came before. All-in, raise, all-in, all-in plays 133, then 144 from
// ApplyBetVoice, then 136 and 138, with the state going 1, 2, 3, 3. OnRecvStartGame sets it back
// to 0.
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
    // A seat that is all-in or out of money still gets turns, answered by the bets GiveTurn queues
    // for it. Such a call or check moves no chips and only changes the last action if a pot split
    // is on show.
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
                // A raise of 0 pays the debt alone and leaves what the others owe unchanged.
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
            // At 0 UpdateBetButtons offers no raise, so a seat that has called can only call again
            // or fold, or go all-in, if the betting comes back to it on this street.
            play.streetCounter = 0;
            break;
        case kBetCheck: {
            --play.streetCounter;
            if (canBet) {
                bool checked = false;
                // Looked up before this seat's own check is written, which would otherwise be
                // found. The first check plays 56; one made while another seat's check still
                // stands plays 71.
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
                // Having folded, the player no longer needs a reservation: ToggleExitReserve now
                // returns true at once.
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
            // The chips are booked inside this argument list, so the effect shows what the seat
            // really paid. Calling SetBetMoney again for the same bet would charge it twice.
            m_BetEffectA.Start(seat, SetBetMoney(seat, bet.callChips, bet.raiseChips, 0, kBetAllIn),
                               false, m_Links.service->SystemTime());
            m_CallLevel = bet.callChips;
            m_Links.sound->PlayEffect(113);
            ApplyAllinVoice();
            break;
        default:
            break;
    }
}

void CGameRuleHDM::GiveTurn(const Game2CNotifyBetPacketDataHDM& bet) {
    // With one player left there is nobody to bet against, so the result is requested without
    // finishing the street.
    if (GetPlayingCount() == 1) {
        RequestGameResult();
        return;
    }
    const int n = bet.nextSeat;
    if (!IsSeatIndex(n)) return;
    PlayStatusRecord& next = m_GameStatusHDM.play[n];
    // The street ends when the next seat owes nothing and has already acted. With a threshold of
    // 3, a seat that checked stands at 2 and ends it; one still at 3 gets its turn.
    if (next.owed == 0 && next.streetCounter < StreetThreshold()) {
        // A value outside the six seats, so no seat matches as next.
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
    // The own debt is counted as paid when the turn arrives, before the player has called. With
    // 200 paid, 100 owed and a notice total of 1000, m_PaidTotal becomes 300 and the raise base
    // 700.
    if (mine) m_PaidTotal = SaturatingAdd(m_PaidTotal, m_GameStatusHDM.play[m_MyIndex].owed);
    const bool raisedByMe = bet.actingSeat == m_MyIndex && !m_bObserver &&
                            (bet.code == kBetSmallBlind || bet.code == kBetRaise ||
                             bet.code == kBetBigBlind || bet.code == kBetMoney);
    if (raisedByMe) m_PaidTotal = SaturatingAdd(m_PaidTotal, bet.raiseChips);
    m_RaiseBase = SaturatingSub(bet.total, m_PaidTotal);
    // Each new turn starts from the lowest raise step, whatever was chosen on the turn before.
    m_nRaiseStep = 0;
    CalcRaiseMoney(m_RaiseBase, 0, m_PaidTotal);
    if (mine && !m_Links.screen->IsWindowActive()) m_Links.screen->FlashWindow();
    if (mine) m_Links.sound->PlayEffect(9);
    const bool afterFirstBlind =
        bet.cardCount == 2 && bet.blindNumber == 1 &&
        (bet.code == kBetSmallBlind || bet.code == kBetMoney || bet.code == kBetDie);
    // The big blind is still to be posted at this point, so neither the turn timer nor an
    // automatic check or call may be queued.
    if (afterFirstBlind) return;
    // A seat that can no longer bet is answered for at once: with a check if the last player
    // checked, otherwise with a call. No turn timer is started for it.
    if (mine && (m_bAllinMark[n] || !SeatHasMoney(n))) {
        const bool checked = m_GameStatusHDM.play[bet.actingSeat].lastAction == kBetCheck;
        QueueAutoBet(checked ? kBetCheck : kBetCall);
    } else {
        AddAction(ACTION_CODE_RESTART_TURN_TIMER, 1, -1);
    }
}
