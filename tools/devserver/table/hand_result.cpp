// The streets after the flop's deal, the result and the end of a hand.
#include <algorithm>

#include "devserver/table/hand_engine.h"
#include "table/poker_score.h"

namespace {

constexpr int kSeats = table_wire::kSeats;

}  // namespace

PotLayers HandEngine::CurrentPots() const {
    std::int64_t stakes[kSeats];
    for (int s = 0; s < kSeats; ++s) stakes[s] = m_hand[s].ante + m_hand[s].putIn;
    int uncalled = -1;
    TakeUncalledBet(stakes, LiveMask(), uncalled);
    return PotLayers::Build(stakes, LiveMask());
}

void HandEngine::EndStreet(TableTime now) {
    if (m_cardCount >= 7) {
        AwaitResult(now);
        return;
    }
    int canBet = 0;
    for (int s = 0; s < kSeats; ++s) canBet += CanAct(s);
    if (canBet < 2) {
        m_allIn = true;
        AwaitResult(now);
        return;
    }
    WaitForHumans(Phase::StreetEnd, now, m_stakes.streetWaitMs);
}

void HandEngine::DealStreet(TableTime now) {
    int canBet = 0;
    for (int s = 0; s < kSeats; ++s) canBet += CanAct(s);
    // Seats that left while the street ended may leave no one to bet against.
    if (LiveCount() < 2 || canBet < 2) {
        m_allIn = LiveCount() >= 2;
        AwaitResult(now);
        return;
    }
    Game2CPotStatusPacketDataHDM pot;
    const int newCards = m_cardCount == 2 ? 3 : 1;
    for (int i = 0; i < newCards; ++i) pot.board[i] = m_cards.board[m_cardCount - 2 + i];
    m_cardCount += newCards;
    m_level = 0;
    m_lastFullRaise = 0;
    m_betNumber = 1;
    for (HandSeat& seat : m_hand) {
        seat.streetBet = 0;
        seat.owed = 0;
        seat.acted = false;
        seat.lastAction = table_codes::kBetNone;
        seat.counter = seat.Live() ? m_stakes.Threshold(m_cardCount) : 0;
    }
    const int next = NextActor(m_dealer);
    pot.nextSeat = next;
    FillSevenSet(pot.sevenSet);
    pot.pot = CurrentPots().Status();
    GiveTurn(next, now);
    m_listener.OnPotStatus(pot);
}

void HandEngine::AwaitResult(TableTime now) {
    m_actor = -1;
    ComputeResult();
    WaitForHumans(Phase::ResultWait, now, m_stakes.resultWaitMs);
}

void HandEngine::ComputeResult() {
    const unsigned live = LiveMask();
    const bool showdown = __builtin_popcount(live) >= 2;
    std::int64_t stakes[kSeats];
    for (int s = 0; s < kSeats; ++s) stakes[s] = m_hand[s].ante + m_hand[s].putIn;
    m_returned = TakeUncalledBet(stakes, live, m_returnedSeat);
    const PotLayers pots = PotLayers::Build(stakes, live);
    int score[kSeats] = {};
    for (int s = 0; s < kSeats && showdown; ++s) {
        if (!m_hand[s].Live()) continue;
        const int cards[7] = {m_cards.hole[s][0], m_cards.hole[s][1], m_cards.board[0],
                              m_cards.board[1],   m_cards.board[2],   m_cards.board[3],
                              m_cards.board[4]};
        score[s] = CalcPokerScore(7, cards);
    }
    SplitPots(pots, score, m_dealer, m_won);

    CGameResultHDM& result = m_result;
    result = CGameResultHDM{};
    // The whole board once it is run out or shown down, else what was dealt.
    const int boardShown = showdown ? table_wire::kBoardCards : m_cardCount - 2;
    for (int i = 0; i < boardShown; ++i) result.board[i] = m_cards.board[i];
    for (int s = 0; s < kSeats; ++s) {
        const HandSeat& hand = m_hand[s];
        // Folded cards, and the cards of a hand won without a showdown, stay hidden.
        if (showdown && hand.Live()) {
            result.holeCards[s][0] = m_cards.hole[s][0];
            result.holeCards[s][1] = m_cards.hole[s][1];
        }
        result.winner[s] = m_won[s] > 0;
        if (m_seats[s].kind == TableSeat::Kind::Empty) continue;
        const std::int64_t after =
            m_seats[s].chips + m_won[s] + (s == m_returnedSeat ? m_returned : 0);
        result.seatMoney[s] = after;
        if (hand.dealt) result.resultMoney[s] = after - hand.startChips;
    }
    result.allinShowdown = m_allIn;
    result.pot = pots.Status();
    // The board already shown when the run-out began: 5 none, 4 the flop, 3 the turn.
    result.allinState = m_cardCount == 2 ? 5 : 9 - m_cardCount;
}

void HandEngine::FinishHand(TableTime now) {
    for (int s = 0; s < kSeats; ++s) {
        if (m_seats[s].kind == TableSeat::Kind::Empty) continue;
        m_seats[s].chips += m_won[s] + (s == m_returnedSeat ? m_returned : 0);
    }
    for (HandSeat& seat : m_hand) seat.ante = seat.putIn = 0;
    for (TableSeat& seat : m_seats) seat.ready = seat.kind == TableSeat::Kind::Bot;
    m_phase = Phase::Idle;
    m_phaseStart = now;
    m_actor = -1;
    // The stakes set during the hand hold from the next one, whose seats they decide.
    ApplyNextStakes();
    m_listener.OnResult(m_result);
    // A bot that went broke buys in again, so that a table of bots plays on.
    for (int s = 0; s < kSeats; ++s) {
        TableSeat& seat = m_seats[s];
        if (m_fixedChips || seat.kind != TableSeat::Kind::Bot ||
            seat.chips >= m_stakes.minimumMoney) {
            continue;
        }
        m_boughtIn += seat.buyIn - seat.chips;
        seat.chips = seat.buyIn;
        m_listener.OnBoughtIn(s);
    }
}
