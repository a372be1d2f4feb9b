// The blinds, the bets and whose turn it is.
#include <algorithm>

#include "devserver/table/hand_engine.h"

namespace {

constexpr int kSeats = table_wire::kSeats;
using Notice = Game2CNotifyBetPacketDataHDM;

}  // namespace

// Looks from the seat after `after` round to `after` itself, so a lone dealt seat finds itself.
// Adding kSeats keeps the index from going negative: with `after` at -1, the first step gives seat
// 0.
int HandEngine::NextDealt(int after) const {
    for (int step = 1; step <= kSeats; ++step) {
        const int s = (after + step + kSeats) % kSeats;
        if (m_hand[s].dealt) return s;
    }
    return -1;
}

int HandEngine::LiveCount() const {
    return __builtin_popcount(LiveMask());
}

// One bit for each live seat: seats 0 and 3 give 1001 in binary, which LiveCount counts as 2.
unsigned HandEngine::LiveMask() const {
    unsigned mask = 0;
    for (int s = 0; s < kSeats; ++s) mask |= static_cast<unsigned>(m_hand[s].Live()) << s;
    return mask;
}

// Sets up the seats, the button, the cards and the antes, then waits in the dealing phase; the
// blinds are not posted before StartBetting. The listener is called last, when the state is
// complete.
void HandEngine::StartHand(TableTime now) {
    int count = 0;
    for (int s = 0; s < kSeats; ++s) {
        m_hand[s] = HandSeat{};
        m_hand[s].dealt = DealtIn(s);
        // Taken before the antes, so it is the whole stack the seat brought into the hand.
        m_hand[s].startChips = m_seats[s].chips;
        count += m_hand[s].dealt;
    }
    // A chosen dealer counts for one hand, and only if that seat is dealt in; otherwise the button
    // moves to the next dealt seat.
    const bool chosen = m_nextDealer >= 0 && m_nextDealer < kSeats && m_hand[m_nextDealer].dealt;
    m_dealer = chosen ? m_nextDealer : NextDealt(m_dealer);
    m_nextDealer = -1;
    // Heads-up the dealer posts the small blind.
    m_smallBlind = count == 2 ? m_dealer : NextDealt(m_dealer);
    // With seats 0, 1 and 3 dealt and the button at 1, seat 3 is the small blind and seat 0 the
    // big one. With only 0 and 3 dealt and the button at 3, seat 3 is small and seat 0 big.
    m_bigBlind = NextDealt(m_smallBlind);
    Game2CStartGamePacketDataHDM start;
    for (int s = 0; s < kSeats; ++s) {
        if (!m_hand[s].dealt) continue;
        const bool blind = s == m_smallBlind || s == m_bigBlind;
        // State 2 makes CollectAntes charge a newcomer the joint blind in place of the ante, so
        // the states must be set before it runs. The newcomer mark is used up here, whether or not
        // the seat is a blind.
        m_hand[s].state = m_seats[s].newcomer && !blind ? 2 : 1;
        m_seats[s].newcomer = false;
        start.seatState[s] = m_hand[s].state;
    }
    // A stacked deck serves a single hand; the next one is shuffled again.
    m_cards = m_stacked ? *m_stacked : HandCards::Shuffled(m_random);
    m_stacked.reset();
    m_cardCount = 2;
    m_betNumber = 0;
    m_level = 0;
    m_lastFullRaise = 0;
    m_blindToPost = 0;
    m_actor = -1;
    m_allIn = false;
    m_result = CGameResultHDM{};
    // With two players nobody pays an ante, not even a newcomer.
    if (count >= 3) CollectAntes();
    ++m_handsPlayed;
    start.dealer = m_dealer;
    start.smallBlind = m_smallBlind;
    start.bigBlind = m_bigBlind;
    // The seven-button amounts once the big blind is in.
    const std::int64_t big = m_stakes.BigBlind();
    // At a big blind of 100 these are 200, 300 and 500, the same amounts FillSevenSet gives at a
    // level of 100 before any raise.
    start.sevenSet[0] = 2 * big;
    start.sevenSet[1] = 3 * big;
    start.sevenSet[2] = 5 * big;
    WaitForHumans(Phase::Dealing, now, m_stakes.dealWaitMs);
    m_listener.OnHandStart(start, m_cards);
}

// Antes go into neither the street bet nor the level, so they do not lessen what a seat owes
// later. A stack smaller than the ante is taken whole.
void HandEngine::CollectAntes() {
    for (int s = 0; s < kSeats; ++s) {
        if (!m_hand[s].dealt) continue;
        const std::int64_t due = m_hand[s].state == 2 ? m_stakes.JointBlind() : m_stakes.ante;
        m_hand[s].ante = std::min(due, m_seats[s].chips);
        m_seats[s].chips -= m_hand[s].ante;
    }
}

void HandEngine::StartBetting(TableTime now) {
    if (LiveCount() < 2) {
        AwaitResult(now);
        return;
    }
    m_cardCount = 2;
    m_betNumber = 1;
    // The counter limits a seat's bets on the street: a check or a raise takes one off, a call
    // sets it to 0, and at 0 a money bet is refused.
    for (HandSeat& seat : m_hand) seat.counter = seat.Live() ? m_stakes.Threshold(2) : 0;
    // A blind seat that left during the deal posts nothing.
    m_blindToPost = m_hand[m_smallBlind].Live() ? 1 : 2;
    GiveTurn(m_blindToPost == 1 ? m_smallBlind : m_bigBlind, now);
    m_listener.OnBetStart(m_smallBlind);
}

// The blind to post must be set before this call, because a human's deadline depends on it.
void HandEngine::GiveTurn(int seat, TableTime now) {
    m_phase = Phase::Betting;
    m_actor = seat;
    m_phaseStart = now;
    if (m_seats[seat].kind == TableSeat::Kind::Bot) {
        m_deadline = now + m_stakes.botThinkMs;
    } else {
        // A human's blind is posted for it at the turn limit; a bet waits the grace too.
        m_deadline = now + m_stakes.turnMs + (m_blindToPost != 0 ? 0 : m_stakes.turnGraceMs);
    }
}

void HandEngine::Bet(int seat, const C2GameRequestBetPacketDataHDM& request, TableTime now) {
    if (TakeRequest(seat, request, now)) Advance(now);
}

bool HandEngine::TakeRequest(int seat, const C2GameRequestBetPacketDataHDM& request,
                             TableTime now) {
    using namespace table_codes;
    if (m_phase != Phase::Betting || seat != m_actor) {
        Refuse(seat, "bet out of turn: the turn is seat %d's", Actor());
        return false;
    }
    if (request.index != seat) {
        Refuse(seat, "bet names seat %d", request.index);
        return false;
    }
    // The bet number rises with each action, so a request sent twice is refused the second time:
    // once the bet with number 4 is taken, the table is at 5.
    if (request.cardNum != m_cardCount || request.betNumber != m_betNumber) {
        Refuse(seat, "bet for %d cards and bet number %d; the table is at %d and %d",
               request.cardNum, request.betNumber, m_cardCount, m_betNumber);
        return false;
    }
    // The amount in the request is ignored while a blind is due; PostBlind takes it from the
    // stakes.
    if (m_blindToPost != 0) {
        if (request.bet == kBetMoney || request.bet == kBetSmallBlind) {
            PostBlind(seat, now);
        } else if (request.bet == kBetDie) {
            FoldBlind(seat, now);
        } else {
            Refuse(seat, "code %d while the blind is due", request.bet);
            return false;
        }
        return true;
    }
    const HandSeat& hand = m_hand[seat];
    const std::int64_t chips = m_seats[seat].chips;
    // What the seat lacks to the level on this street: at a level of 300 with 100 in, 200.
    const std::int64_t owing = m_level - hand.streetBet;
    switch (request.bet) {
        // Neither needs a test here: Act works out the all-in amount from the stack, not from the
        // request.
        case kBetDie:
        case kBetAllIn:
            break;
        case kBetCheck:
            if (owing > 0) {
                Refuse(seat, "check while owing %lld", static_cast<long long>(owing));
                return false;
            }
            break;
        case kBetCall:
            if (owing <= 0) {
                Refuse(seat, "call while owing nothing");
                return false;
            }
            break;
        case kBetMoney: {
            // The requested money is the seat's total for the street, not what it adds: a bet to
            // 500 with 100 already in costs 400.
            const std::int64_t cost = request.money - hand.streetBet;
            if (hand.counter <= 0) {
                Refuse(seat, "raise with a street counter of %d", hand.counter);
                return false;
            }
            if (cost > chips) {
                Refuse(seat, "bet to %lld costs %lld, beyond the stack of %lld",
                       static_cast<long long>(request.money), static_cast<long long>(cost),
                       static_cast<long long>(chips));
                return false;
            }
            // A bet below the minimum passes only when it takes the whole stack. With a minimum of
            // 500, 100 in and 250 left, a bet to 350 is taken and one to 340 is refused.
            if (cost < chips && request.money < MinimumRaiseTo()) {
                Refuse(seat, "raise to %lld below the minimum %lld",
                       static_cast<long long>(request.money),
                       static_cast<long long>(MinimumRaiseTo()));
                return false;
            }
            break;
        }
        default:
            Refuse(seat, "code %d is no bet request", request.bet);
            return false;
    }
    Act(seat, request.bet, request.money, now);
    return true;
}

void HandEngine::PostBlind(int seat, TableTime now) {
    HandSeat& hand = m_hand[seat];
    Notice notice;
    notice.actingSeat = seat;
    notice.cardCount = m_cardCount;
    notice.blindNumber = m_blindToPost;
    notice.code = table_codes::kBetMoney;
    const std::int64_t blind = m_blindToPost == 1 ? m_stakes.SmallBlind() : m_stakes.BigBlind();
    // A short blind is all in.
    const std::int64_t paid = std::min(blind, m_seats[seat].chips);
    const std::int64_t before = m_level;
    // A short blind must not lower the level: after a small blind of 50, a big blind with only 30
    // chips pays 30 and the level stays at 50.
    m_level = std::max(m_level, hand.streetBet + paid);
    Book(seat, paid, m_level - before);
    // The acted flag stays false on purpose of the turn order: a blind seat that can still bet
    // gets a turn even if everyone only calls.
    hand.lastAction = table_codes::kBetSmallBlind;
    notice.callChips = m_level;
    notice.raiseChips = m_level - before;
    m_blindToPost = m_blindToPost == 1 ? 2 : 0;
    AfterAction(notice, now);
}

void HandEngine::FoldBlind(int seat, TableTime now) {
    Notice notice;
    notice.actingSeat = seat;
    notice.cardCount = m_cardCount;
    notice.blindNumber = m_blindToPost;
    notice.code = table_codes::kBetDie;
    notice.callChips = m_level;
    m_hand[seat].folded = true;
    m_hand[seat].counter = 0;
    m_hand[seat].lastAction = table_codes::kBetDie;
    // Folding the small blind still leaves the big blind due; the level does not change.
    m_blindToPost = m_blindToPost == 1 ? 2 : 0;
    AfterAction(notice, now);
}

// Applies an action without checking it. TakeRequest does the checks for requests, while the
// forced folds of TimeOut and PlayBot come here directly.
void HandEngine::Act(int seat, int code, std::int64_t raiseTo, TableTime now) {
    using namespace table_codes;
    HandSeat& hand = m_hand[seat];
    const std::int64_t chips = m_seats[seat].chips;
    const std::int64_t before = m_level;
    Notice notice;
    notice.actingSeat = seat;
    notice.cardCount = m_cardCount;
    notice.code = code;
    switch (code) {
        case kBetDie:
            hand.folded = true;
            hand.counter = 0;
            break;
        case kBetCheck:
            --hand.counter;
            break;
        case kBetCall:
            // A stack too small for the call pays what it has. The raise is 0, so nobody else owes
            // more.
            Book(seat, std::min(m_level - hand.streetBet, chips), 0);
            hand.counter = 0;
            break;
        default: {
            const std::int64_t target = code == kBetAllIn ? hand.streetBet + chips : raiseTo;
            // An all-in below the level is no raise: at a level of 300 with 100 in and 150 left,
            // the target is 250, the level stays and 150 is paid.
            const std::int64_t raise = std::max<std::int64_t>(0, target - m_level);
            // Only a full raise sets the step of the next one.
            if (raise >= std::max(m_lastFullRaise, m_stakes.BigBlind())) m_lastFullRaise = raise;
            m_level += raise;
            Book(seat, target - hand.streetBet, raise);
            --hand.counter;
            break;
        }
    }
    // Spending the last chip is all in, whatever the button.
    if (code != kBetDie && m_seats[seat].chips == 0) {
        notice.code = kBetAllIn;
        hand.counter = 0;
    }
    hand.lastAction = notice.code;
    hand.acted = true;
    notice.callChips = m_level;
    notice.raiseChips = m_level - before;
    AfterAction(notice, now);
}

void HandEngine::Book(int seat, std::int64_t paid, std::int64_t raise) {
    HandSeat& hand = m_hand[seat];
    m_seats[seat].chips -= paid;
    hand.putIn += paid;
    hand.streetBet += paid;
    // The client's owed money: cleared by the seat's own bet, raised by everyone else's.
    hand.owed = 0;
    if (m_level == 0) return;
    for (int s = 0; s < kSeats; ++s) {
        if (s != seat && m_hand[s].Live()) m_hand[s].owed += raise;
    }
}

// Works out the next seat and the amounts first, from the level this action left, and only then
// moves the table on. The blind still due must already be updated by the caller, as it decides who
// is next.
void HandEngine::AfterAction(Notice& notice, TableTime now) {
    ++m_betNumber;
    const int seat = notice.actingSeat;
    // A big blind that left during the small blind's post posts nothing.
    if (m_blindToPost == 2 && !m_hand[m_bigBlind].Live()) m_blindToPost = 0;
    int next = -1;
    bool streetOver = false;
    if (LiveCount() == 1) {
        // The mask has a single bit left, and its position is the seat: a mask of 8 gives seat 3.
        next = __builtin_ctz(LiveMask());
    } else if (m_blindToPost == 2) {
        next = m_bigBlind;
    } else {
        next = NextActor(seat);
        if (next < 0) {
            // Nobody is left to act, so the notice names the seat at which the client ends the
            // street.
            next = ClosingSeat(seat);
            streetOver = true;
        }
    }
    notice.nextSeat = next;
    FillSevenSet(notice.sevenSet);
    notice.total = MinimumRaiseTo();
    // The notice is told once the table has moved on, so that it describes the table after it.
    if (LiveCount() == 1) {
        AwaitResult(now);
    } else if (streetOver) {
        EndStreet(now);
    } else {
        GiveTurn(next, now);
    }
    m_listener.OnBet(notice);
}

// A raise brings back seats that have acted, because their street bet is below the level again. At
// an even level each seat gets one turn.
bool HandEngine::NeedsToAct(int seat) const {
    return CanAct(seat) && (m_level > m_hand[seat].streetBet || !m_hand[seat].acted);
}

int HandEngine::NextActor(int after) const {
    // The last step comes back to `after` itself: a big blind whose only opponent is all in on the
    // small blind still gets its turn.
    for (int step = 1; step <= kSeats; ++step) {
        const int s = (after + step) % kSeats;
        if (NeedsToAct(s)) return s;
    }
    return -1;
}

// Searches once round the table, the actor last, and remembers the first all-in seat and the first
// live seat as fallbacks.
int HandEngine::ClosingSeat(int actor) const {
    // The client ends the street at a named seat that owes nothing and whose counter is below
    // the street's threshold: a seat that can still bet first, else one that is all in.
    const int threshold = m_stakes.Threshold(m_cardCount);
    int allInClosing = -1;
    int anyLive = -1;
    for (int step = 1; step <= kSeats; ++step) {
        const int s = (actor + step) % kSeats;
        const HandSeat& hand = m_hand[s];
        if (!hand.Live()) continue;
        if (anyLive < 0) anyLive = s;
        if (hand.owed != 0 || hand.counter >= threshold) continue;
        if (CanAct(s)) return s;
        if (allInClosing < 0) allInClosing = s;
    }
    // Only when every seat went all in on its blind or ante: the result follows at once.
    return allInClosing >= 0 ? allInClosing : anyLive;
}

// At a big blind of 100, a level of 300 and a last full raise of 200, this is 500; with no raise
// yet, the big blind is the step.
std::int64_t HandEngine::MinimumRaiseTo() const {
    return m_level + std::max(m_lastFullRaise, m_stakes.BigBlind());
}

void HandEngine::FillSevenSet(std::int64_t (&amounts)[table_wire::kSevenSetAmounts]) const {
    const std::int64_t step = MinimumRaiseTo() - m_level;
    // At a level of 300 and a step of 200 the amounts are 500, 700 and 1100.
    amounts[0] = m_level + step;
    amounts[1] = m_level + 2 * step;
    amounts[2] = m_level + 4 * step;
}

// A due blind is posted for the seat, but any other turn that runs out is a fold, also where a
// check would have cost nothing.
void HandEngine::TimeOut(TableTime now) {
    if (m_blindToPost != 0) {
        PostBlind(m_actor, now);
    } else {
        Act(m_actor, table_codes::kBetDie, 0, now);
    }
}

// Sends no notice and leaves the turn and the bet number alone, so a request the acting seat has
// under way still matches the table.
void HandEngine::FoldOutOfTurn(int seat) {
    m_hand[seat].folded = true;
    m_hand[seat].counter = 0;
    m_hand[seat].lastAction = table_codes::kBetDie;
}

// Gives the bot its own two cards and the board cards already open, so that its choice cannot rest
// on other hands or on cards to come.
BotView HandEngine::ViewOf(int seat) const {
    const HandSeat& hand = m_hand[seat];
    BotView view;
    view.hole[0] = m_cards.hole[seat][0];
    view.hole[1] = m_cards.hole[seat][1];
    // The card count includes the two hole cards: at 5, three board cards are shown.
    view.boardCount = m_cardCount - 2;
    for (int i = 0; i < view.boardCount; ++i) view.board[i] = m_cards.board[i];
    view.chips = m_seats[seat].chips;
    view.level = m_level;
    view.streetBet = hand.streetBet;
    view.owed = std::max<std::int64_t>(0, m_level - hand.streetBet);
    view.minimumRaiseTo = MinimumRaiseTo();
    view.pot = PotTotal();
    view.bigBlind = m_stakes.BigBlind();
    view.ante = m_stakes.ante;
    view.counter = hand.counter;
    view.opponents = LiveCount() - 1;
    return view;
}

// The seat, card count and bet number are copied from the table, so the request passes the turn
// checks, and only the move itself can be refused. Unlike Bet, this does not call Advance.
void HandEngine::PlayBot(TableTime now) {
    C2GameRequestBetPacketDataHDM request;
    request.index = m_actor;
    request.cardNum = m_cardCount;
    request.betNumber = m_betNumber;
    if (m_blindToPost != 0) {
        request.bet = table_codes::kBetMoney;
        request.type = C2GameRequestBetPacketDataHDM::kTypeTwelveButtons;
    } else {
        const BotMove move = ChooseBotMove(m_seats[m_actor].style, ViewOf(m_actor), m_botRandom);
        request.bet = move.code;
        request.type = C2GameRequestBetPacketDataHDM::kTypeMoney;
        request.money = move.raiseTo;
    }
    // A bot goes the way of every request; one the table refuses folds rather than stalls.
    if (!TakeRequest(m_actor, request, now)) Act(m_actor, table_codes::kBetDie, 0, now);
}
