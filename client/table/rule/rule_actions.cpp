// The action queue's producers and executor, and the rows the rule plays itself.
#include "core/net/packet_ids.h"
#include "table/poker_hand.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

namespace {

// Codes whose rows the table screen plays out (sprites, chips, flips, effects, panels, the
// result chain) or the tournament, match and merge code.
constexpr bool IsDelegatedCode(int code) {
    switch (code) {
        case 100:
        case 106:
        case 109:
        case 110:
        case 111:
        case 125:
        case 126:
        case 151:
        case 153:
        case 154:
        case 155:
        case 158:
        case 159:
        case 161:
        case 162:
        case 164:
        case 165:
        case 166:
        case 167:
        case 168:
        case 169:
        case 170:
        case 171:
        case 172:
        case 173:
        case 174:
        case 175:
        case 176:
        case 177:
        case 181:
        case 182:
        case 183:
        case 186:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The frame wait is dropped together with the rows; left running, it would later call OnActionEnd
// for a row it doesn't belong to.
void CGameRuleHDM::ClearActions() {
    m_Actions.ClearActions();
    m_WaitFrames = {};
}

// A full queue loses the row and leaves a log line. The caller gets no result, so what it queues
// next may run without this step.
void CGameRuleHDM::PushRow(const CActionInfo& row) {
    if (!m_Actions.PushAction(row)) Drop("action %d dropped: the queue is full", row.code);
}

// Parameters a1 to a7 fill args[0] to args[6], while the handlers read them back with Arg(1)
// onwards: the frame count AddActionWait passes as a1 is what the wait row reads as Arg(1).
void CGameRuleHDM::AddAction(int code, int blocking, int mainArgument, int a1, int a2, int a3,
                             int a4, int a5, int a6, int a7) {
    CActionInfo row;
    row.code = code;
    row.blocking = blocking;
    row.mainArgument = mainArgument;
    const int args[7] = {a1, a2, a3, a4, a5, a6, a7};
    for (int i = 0; i < 7; ++i) row.args[i] = args[i];
    PushRow(row);
}

// Built by hand because AddAction takes int parameters, which can't carry a 64-bit amount.
void CGameRuleHDM::AddMoveChipAction(int seat, std::int64_t amount, int betCode) {
    CActionInfo row;
    row.code = ACTION_CODE_MONEY_MOVE;
    row.blocking = 1;
    row.args[0] = seat;
    row.args[1] = betCode;
    row.amount = amount;
    PushRow(row);
}

void CGameRuleHDM::AddMoneyAction(std::int64_t amount) {
    CActionInfo row;
    row.code = ACTION_CODE_POT_AMOUNT;
    row.blocking = 1;
    row.amount = amount;
    // Set by the next batch, and again when the queue reaches its end.
    PushRow(row);
    if (!m_Actions.InsertAction(row)) Drop("pot amount not inserted: the queue is full");
}

// The row blocks for this many calls of CountWaitFrames, not for a span of milliseconds.
void CGameRuleHDM::AddActionWait(int frames) {
    AddAction(ACTION_CODE_WAIT, 1, -1, frames);
}

void CGameRuleHDM::DoActions() {
    m_Actions.DoActions([this](int index) { DoAction(index); });
}

void CGameRuleHDM::OnActionEnd() {
    m_Actions.OnActionEnd();
}

void CGameRuleHDM::CountWaitFrames() {
    if (!m_WaitFrames.active) return;
    // A target of 24 ends on the 24th call; a target of 0 or 1 ends on the first.
    if (++m_WaitFrames.counter < m_WaitFrames.target) return;
    // Reset before the row is ended, so a wait that starts from within OnActionEnd isn't wiped.
    m_WaitFrames = {};
    OnActionEnd();
}

// Rows the rule plays itself are tried first. A delegated row is just started here; ending it is
// left to whoever plays it.
void CGameRuleHDM::DoAction(int index) {
    // A copy: the row may leave the queue while its handler runs.
    const CActionInfo row = m_Actions.Row(index);
    if (RunOwnAction(row)) return;
    if (IsDelegatedCode(row.code)) m_Links.actions->StartAction(row);
    // Any other code has no handler: the row stays started.
}

// Returns true when the code was handled here, whether or not the row has ended. Handlers that
// finish at once call OnActionEnd themselves; a path that forgets it leaves the row started.
bool CGameRuleHDM::RunOwnAction(const CActionInfo& row) {
    switch (row.code) {
        case ACTION_CODE_WAIT:
            // No OnActionEnd here: CountWaitFrames ends the row once the frames have passed.
            m_WaitFrames = {true, 0, row.Arg(1)};
            return true;
        case ACTION_CODE_SHOW_PERCENT_ON:
            m_bShowPercent = true;
            OnActionEnd();
            return true;
        case ACTION_CODE_GAME_STATUS:
            OnRecvGameStatusHDM(false, false);
            // Checked after the status has been handled. With no game counted yet, tournament
            // status 3, 5 or 8 raises first-hand notice 0, 1 or 2.
            if (m_Links.lobby->IsTournamentChannel() && m_GameStatusHDM.GameCount() == 0) {
                switch (m_Links.lobby->GetTournamentStatus()) {
                    case 3:
                        m_bFirstHandNotice[0] = true;
                        break;
                    case 5:
                        m_bFirstHandNotice[1] = true;
                        break;
                    case 8:
                        m_bFirstHandNotice[2] = true;
                        break;
                    default:
                        break;
                }
            }
            OnActionEnd();
            return true;
        case ACTION_CODE_START_GAME:
            // This row is ended before the start is handled, unlike most rows here, which do their
            // work first.
            OnActionEnd();
            OnRecvStartGame();
            return true;
        case ACTION_CODE_EVENT_GAME_STATUS:
            OnActionEnd();
            return true;
        case ACTION_CODE_BET_TURN: {
            const int seat = row.Arg(1);
            // A seat outside the table leaves the previous bettor in place, but the rest of the
            // turn handling still runs.
            if (IsSeatIndex(seat)) m_CurBetIndex = seat;
            m_bFirstChipMove = true;
            CalcMyHand(0);
            OnActionEnd();
            if (IsMyTurn()) m_Links.sound->PlayEffect(9);
            // A player who is all in or has no money left can't act, so a check is queued for them
            // after 36 frames. The IsSeatIndex test must come before m_bAllinMark is indexed,
            // since the own index may itself be no seat.
            if (seat == m_MyIndex && !m_bObserver && IsSeatIndex(seat) &&
                (m_bAllinMark[seat] || !SeatHasMoney(seat))) {
                AddActionWait(36);
                QueueAutoBet(table_codes::kBetCheck);
            }
            OnBetTurn();
            return true;
        }
        case ACTION_CODE_SHOW_PERCENT:
            ShowPercent();
            OnActionEnd();
            return true;
        case ACTION_CODE_TURN_TIMER:
            StartTurnTimer(row.Arg(1));
            OnActionEnd();
            return true;
        case ACTION_CODE_BET_END:
            SendBetEnd();
            OnActionEnd();
            return true;
        case ACTION_CODE_RESULT_CARDS:
            for (auto& play : m_GameStatusHDM.play)
                for (int i = 0; i < 5; ++i) play.cards[2 + i] = m_GameStatusHDM.board[i];
            OnActionEnd();
            return true;
        case ACTION_CODE_PLAY_VOICE:
            m_Links.sound->PlayVoice(row.Arg(1));
            OnActionEnd();
            return true;
        case ACTION_CODE_NOTHING:
            OnActionEnd();
            return true;
        case ACTION_CODE_GAME_START:
            SendGameStart();
            OnActionEnd();
            return true;
        case ACTION_CODE_REQUEST_RESULT:
            SendRequestGameResult();
            OnActionEnd();
            return true;
        case ACTION_CODE_COLLECT_ANTE:
            CollectAnte();
            OnActionEnd();
            return true;
        case ACTION_CODE_DEAL_END:
            Send(PID_C2GAME_NOTIFY_DEAL_END_HDM);
            OnActionEnd();
            return true;
        case ACTION_CODE_SEND_BET: {
            C2GameRequestBetPacketDataHDM bet;
            // The arguments follow the order QueueAutoBet gives them: bet code, seat, raise step,
            // button set. Card count and bet number are taken when the row runs, not when it was
            // queued, so they reflect the rows played in between.
            bet.index = row.Arg(2);
            bet.cardNum = m_nTableCardNum;
            bet.betNumber = m_nBetNumber;
            bet.bet = row.Arg(1);
            bet.type = row.Arg(4);
            bet.freeBetIndex = row.Arg(3);
            unsigned char body[C2GameRequestBetPacketDataHDM::kSize] = {};
            bet.Write(body);
            Send(PID_C2GAME_REQUEST_BET_HDM, body, sizeof body);
            Trace(
                "### UPGRADE ### SendBet() Bet : %d, Index : %d, CardNum : %d, BetNumber : %d "
                "FreeBetIndex:%d  TYPE: %d",
                bet.bet, bet.index, bet.cardNum, bet.betNumber, bet.freeBetIndex, bet.type);
            OnActionEnd();
            return true;
        }
        case ACTION_CODE_DEAL_HOLE_CARDS:
            DealHoleCards();
            OnActionEnd();
            return true;
        case ACTION_CODE_RESTART_TURN_TIMER:
            OnBetTurn();
            // The turn time is taken from the room again and stored in the global before the timer
            // starts with it.
            g_nTurnTime = TurnTimeOfRoom();
            StartTurnTimer(g_nTurnTime);
            OnActionEnd();
            return true;
        case ACTION_CODE_CLEAR_PERCENT:
            m_WinPercent.ClearWinPercent();
            OnActionEnd();
            return true;
        default:
            return false;
    }
}

void CGameRuleHDM::QueueAutoBet(int code) {
    AddAction(ACTION_CODE_SEND_BET, 1, -1, code, m_MyIndex, m_nRaiseStep, m_nBetButtonSet);
}

void CGameRuleHDM::QueueVoice(int voice) {
    AddAction(ACTION_CODE_PLAY_VOICE, 1, -1, voice);
}

// Starts the hand from the stored start packet: resets the seats, takes over the positions, then
// queues the deal as rows. No card moves here; the sounds, cards and waits play later in queue
// order, so the order of the AddAction calls is the order on screen.
void CGameRuleHDM::DealHoleCards() {
    const auto start = Game2CStartGamePacketDataHDM::Read(m_StoredStart.data());
    m_ReadyPopUp.Clear();
    if (m_StartCountdown.state == 1) {
        // Its wait counts as passed.
        m_StartCountdown.state = 2;
        // Setting the start back by the whole wait makes the elapsed time equal to it at once. The
        // unsigned subtraction stays right even if the clock has just wrapped.
        m_StartCountdown.start = Now() - static_cast<std::uint32_t>(m_StartCountdown.wait);
    }
    int inHand = 0;
    for (int s = 0; s < 6; ++s) {
        PlayStatusRecord& play = m_GameStatusHDM.play[s];
        play.lastAction = table_codes::kBetNone;
        play.streetCounter = 0;
        play.owed = 0;
        m_bActed[s] = false;
        m_CallReached[s] = 0;
        // Any non-zero state puts the seat in the hand; the count decides the length of the wait
        // after the deal.
        if (start.seatState[s] != 0) {
            play.betStatus = table_codes::kSeatPlaying;
            ++inHand;
        } else {
            play.betStatus = table_codes::kSeatOut;
        }
    }
    ClearResultTimer();
    // The seats were checked when the packet was taken.
    m_DealerIndex = start.dealer;
    m_SBIndex = start.smallBlind;
    m_BBIndex = start.bigBlind;
    for (int i = 0; i < 3; ++i) m_SevenSet[i] = start.sevenSet[i];
    // One card goes round to everybody before the second round starts. Place 0 comes first, and
    // within a round the order is 1 to 5 and then 0.
    for (int place = 0; place < 2; ++place) {
        for (int n : {1, 2, 3, 4, 5, 0}) {
            const int seat = GetNthPlayingSeat(n);
            // With fewer players some numbers have no seat and are passed over. If all six have
            // one, two rounds of a sound row and a card row make 24 rows.
            if (seat < 0) continue;
            if (seat == m_MyIndex && !m_bObserver) {
                const int card = start.holeCards[place];
                // An own card that is neither a real card nor the face-down code is left out,
                // sound included, and isn't counted.
                if (!table_codes::IsCard(card) && card != table_codes::kFaceDownCard) continue;
                AddAction(ACTION_CODE_DEAL_SOUND, 1, -1);
                AddAction(ACTION_CODE_DEAL_CARD, 1, card, 6, 0, seat, place, 1, 0);
                // Counts the player's own cards, not those of the others; a bet request sends this
                // number along.
                ++m_nTableCardNum;
            } else {
                AddAction(ACTION_CODE_DEAL_SOUND, 1, -1);
                // Other seats get the face-down code, as do all seats for an observer, so their
                // cards aren't revealed by the deal.
                AddAction(ACTION_CODE_DEAL_CARD, 1, table_codes::kFaceDownCard, 6, 0, seat, place,
                          0, 0);
            }
        }
    }
    m_PokerStatus = POKER_STATUS_PLAYING;
    // Two players get half the wait of a larger table: 24 frames instead of 48.
    AddActionWait(inHand == 2 ? 24 : 48);
    if (!IsPlayingSeat(m_MyIndex) || m_bObserver) {
        Trace("%s 게임 시작 요청 안했다", m_Links.service->OwnUserId());
    } else {
        // From here the player is bound to the hand. The deal-end row follows the wait, so the
        // server is told after the card rows ahead of it have been passed.
        m_bFreeToLeave = false;
        AddAction(ACTION_CODE_DEAL_END, 1, -1);
    }
    if (!m_bObserver) {
        AddAction(ACTION_CODE_OPEN_CARD, 0, -1, m_MyIndex, 300);
        AddActionWait(10);
    }
}

// Works out the winning chances from the cards face up so far, then names each playing seat's best
// hand and passes its chance to the recorder.
void CGameRuleHDM::ShowPercent() {
    CWinPercentInput input{};
    input.nHoldCardNum = 0;
    for (int i = 0; i < 5; ++i) {
        // A board card counts once it is valid and already shown, so the numbers don't give away
        // cards still to be turned. The accepted ones are packed to the front, and nHoldCardNum
        // ends as their count.
        if (table_codes::IsCard(m_GameStatusHDM.board[i]) && m_bCardShown[i]) {
            input.boardCards[input.nHoldCardNum++] = m_GameStatusHDM.board[i];
        }
    }
    for (int s = 0; s < 6; ++s) {
        input.playing[s] = IsPlayingSeat(s);
        input.holeCards[s][0] = m_SevenCards[s][0];
        input.holeCards[s][1] = m_SevenCards[s][1];
    }
    m_WinPercent.CalcWinPercent(input, m_nKnownCards, m_KnownCards, m_WinPercent.m_WinPercent);
    const int street = m_Links.recorder->GetStreet();
    // Before the first street there is no five-card hand to score; the chances have been
    // calculated by then but aren't passed on.
    if (street <= 0) return;
    for (int pos = 0; pos < 6; ++pos) {
        // The recorder is addressed by position, while the cards, scores and chances are indexed
        // by server seat, so both numbers are needed.
        const int seat = GetServerSeat(pos);
        if (!IsPlayingSeat(seat)) continue;
        int best[5] = {};
        // Street 1 gives 5 cards, street 2 gives 6 and street 3 gives 7.
        m_PokerScore[seat] =
            CalcPokerHand(street + 4, m_SevenCards[seat], best, m_PokerString[seat], 0);
        m_Links.recorder->ShowPercent(pos, m_WinPercent.m_WinPercent[seat]);
    }
}
