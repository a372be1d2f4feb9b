// A street's end: the pot status, the board cards and the next street's first turn.
#include "table/rule/cards.h"
#include "table/rule/game_rule_hdm.h"

using namespace table_codes;

// Queues pot effects for a forward step of the status: 0 to 1 gives the main-pot row, 1 to 2 the
// side-pot row, and a jump from 0 to 2 gives both, main first. A repeated or falling status is
// still stored and traced but queues nothing. m_ShownPot is read here and not moved on.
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

// Queues rows from a whole board array and leaves m_nTableCardNum, m_nBoardState and the stored
// board alone, unlike OnRecvPotStatus, which updates them as it deals. Only the third card is
// queued as blocking.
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

// Resets the betting state for the new street, then queues the end-of-street row, the new cards,
// the voice and the next turn in that order. m_nTableCardNum runs two ahead of the board: 2 before
// the flop, 5 after it, 7 after the river.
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
    // Must be taken before the dealing loop moves m_nBoardState, because the row belongs to the
    // street that is ending. State 0 gives 0, state 3 gives 1 and state 4 gives 2; state 5, the
    // full board, gives 3 and queues no row.
    const int street = m_nBoardState == 0 ? 0 : m_nBoardState - 2;
    if (street >= 0 && street <= 2) {
        AddAction(ACTION_CODE_END_STREET, 1, -1, kEndStreet[street][0], kEndStreet[street][1],
                  kEndStreet[street][2]);
    }
    const int before = m_nTableCardNum;
    int dealt = 0;
    // Counted ahead so that the dealing loop can recognise the packet's last card and make it the
    // blocking one.
    for (int i = 0; i < 3; ++i) {
        if (IsCard(pot.board[i])) ++dealt;
    }
    for (int i = 0, k = 0; i < 3; ++i) {
        const int card = pot.board[i];
        if (!IsCard(card)) continue;
        // At a count of 2 the flop starts at place 0; at 5 the next card takes place 3, at 6 place
        // 4. A count below 2 or above 6 stops the dealing before the board is indexed out of
        // range.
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
    // Above m_MaxCardNum no seat gets a turn, and g_nTurnTime and m_SevenSet keep their values.
    if (m_nTableCardNum <= m_MaxCardNum) {
        AddAction(ACTION_CODE_BET_TURN, 1, -1, pot.nextSeat);
        g_nTurnTime = TurnTimeOfRoom();
        AddAction(ACTION_CODE_TURN_TIMER, 1, -1, g_nTurnTime);
        for (int i = 0; i < 3; ++i) m_SevenSet[i] = pot.sevenSet[i];
    }
}
