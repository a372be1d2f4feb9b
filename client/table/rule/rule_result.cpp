// The end of a hand: the result, the showdown's reveals and the all-in run-out.
#include "table/poker_hand.h"
#include "table/rule/cards.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

// Fills seats with the playing seats in screen order, starting after the dealer and ending with
// the dealer. With the dealer at position 4 the order is 5, 0, 1, 2, 3, 4. The added 6 keeps the
// sum from going negative, so position -1 gives 0 to 5. The caller's array needs room for six.
int CGameRuleHDM::SeatsFromDealer(int* seats) const {
    const int dealerPos = GetScreenPos(m_DealerIndex);
    int count = 0;
    for (int i = 1; i <= 6; ++i) {
        const int seat = GetServerSeat((dealerPos + i + 6) % 6);
        if (IsPlayingSeat(seat)) seats[count++] = seat;
    }
    return count;
}

// Shared by both result packets. Rows and winners are emptied first, so nothing of the last hand
// remains; unused winner slots hold -1. OnRecvAllinResult passes writeGrades as true,
// OnRecvGameResult as false.
void CGameRuleHDM::TakeResultRows(const CGameResultHDM& result, bool writeGrades) {
    m_StoredResult = result;
    for (ResultRow& row : m_Result) row = ResultRow{};
    for (int& w : m_Winners) w = -1;
    m_nWinners = 0;
    m_bAllinShowdown = result.allinShowdown != 0;
    for (int s = 0; s < 6; ++s) {
        // Kept even when writeGrades is false, so the new grade is at hand without changing the
        // seat yet.
        m_NewGrade[s] = result.grade[s];
        if (writeGrades && result.grade[s] >= 1 && result.grade[s] <= 10) {
            m_GameStatusHDM.SetSeatGrade(s, result.grade[s]);
            if (s == m_MyIndex && !m_bObserver) m_Links.lobby->SetOwnGrade(result.grade[s]);
        }
        // An unoccupied seat keeps its empty row and cannot enter the winner list, even if the
        // packet marks it.
        if (!IsSeatOccupied(s)) continue;
        m_Result[s] = {result.seatMoney[s], result.resultMoney[s], result.winner[s] != 0,
                       result.holdemWinner[s] != 0};
        Trace("m_bHoldemWinner[%d] : %d", s, result.holdemWinner[s]);
        if (result.winner[s] != 0) m_Winners[m_nWinners++] = s;
    }
    for (int i = 0; i < 5; ++i) m_GameStatusHDM.board[i] = CardOrNone(result.board[i]);
}

// Lays out seven cards per seat, the hole cards in 0 and 1 and the board in 2 to 6, then evaluates
// them. Callers set m_nTableCardNum to 7 beforehand for an all-in showdown.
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

// Clears the old percentages before showing new ones, then stamps the playing seats 6 frames
// apart: three seats take 18 frames.
void CGameRuleHDM::QueuePercentages() {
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
        // The last seat carries 2 instead of 1, which marks the end of the series. Three seats
        // take 36 + 3 x 18 = 90 frames in all.
        AddAction(ACTION_CODE_OPEN_CARD, blocking ? 1 : 0, -1, seats[i], 300, i == n - 1 ? 2 : 1);
        AddActionWait(18);
    }
}

void CGameRuleHDM::QueueChipMoveToWinners() {
    int pos[6];
    // The action takes six positions, so places past the last winner are filled with -1. Two
    // winners give two screen positions and four times -1.
    for (int i = 0; i < 6; ++i) pos[i] = i < m_nWinners ? GetScreenPos(m_Winners[i]) : -1;
    AddAction(ACTION_CODE_CHIP_MOVE, 1, -1, -1, pos[0], pos[1], pos[2], pos[3], pos[4], pos[5]);
}

void CGameRuleHDM::OnRecvGameResult(const unsigned char* body) {
    const auto result = CGameResultHDM::Read(body, false);
    m_PokerStatus = POKER_STATUS_RESULT;
    m_Links.screen->ShowControl(bet_button::kPreFold, false);
    m_Links.screen->ShowControl(bet_button::kPreFoldOn, false);
    if (result.matchMoney > 0) {
        // An amount of 1 means a match result without money and is stored as 0; 5000 stays 5000.
        // Zero or less is no match result and changes nothing.
        m_MatchMoney = result.matchMoney == 1 ? 0 : result.matchMoney;
        m_bMatchResult = true;
    }
    ResetBetButtons();
    StopTurnTimer();
    m_CurBetIndex = -1;
    TakeResultRows(result, false);
    // With one player left there is no showdown, so no cards are opened and only the closing
    // result row is queued.
    if (GetPlayingCount() > 1) {
        // Must precede ComputeResultHands, so that the hands are worked out over the full board.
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
                // Two cards per seat are added while they fit the limit of 24; NewGame sets the
                // count back to 0.
                if (m_nKnownCards + 2 <= 24) {
                    m_KnownCards[m_nKnownCards++] = m_SevenCards[seats[i]][0];
                    m_KnownCards[m_nKnownCards++] = m_SevenCards[seats[i]][1];
                }
            }
            AddActionWait(1);
            QueuePercentages();
            AddActionWait(36);
            const int* board = m_GameStatusHDM.board;
            // The state is the number of board cards already out. From 0 the flop, turn and river
            // are queued, from 3 the turn and river, from 4 the river, and from 5 nothing. The
            // local copy keeps the three tests on the same starting point whatever the queue calls
            // do to the member.
            const int state = m_nBoardState;
            if (state == 0) {
                QueueFlop(board);
                QueuePercentages();
            }
            if (state == 0 || state == 3) {
                AddAction(ACTION_CODE_SHOW_PERCENT_ON, 1, -1);
                QueueTurn(board);
                QueuePercentages();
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

// Stores an all-in result without queueing any action. The cards and the board wait until
// OnRecvNotifyCurGameStatus tells which streets are still to be dealt.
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
        // The run-out is dealt from this copy, so a status that replaces the board in between does
        // not disturb it.
        m_AllinBoard[i] = CardOrNone(result.board[i]);
    }
    // Turns the server's value into the number of board cards out: 2, 3 and 4 give 5, 4 and 3,
    // which is 7 minus the value. Other values start from an empty board.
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
    // Below zero no all-in result is waiting. Setting it back to -1 makes each stored result play
    // once, even if the packet comes again.
    if (m_AllinResultStatus < 0) return;
    m_AllinResultStatus = -1;
    // Four deals the flop, turn and river, three the turn and river, two the river. Any other
    // value skips the board and the reveals and goes straight to the result row.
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
    // Called directly, so the panel goes away while the rows above are still queued.
    m_Links.screen->HideGameInfoPanel();
}
