/*
 * Seats players and drives a hand through its phases by the time and the requests passed in. A
 * request checks the phase, records its answer and calls Advance, which repeats Step until nothing
 * more is due at that time. The waiting phases share m_deadline and the answered flags: they end
 * when the last human asked has answered or when the deadline is reached. Between hands the start
 * depends on m_phaseStart, the ready flags and the number of seats that can be dealt in.
 */
#include "devserver/table/hand_engine.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr int kSeats = table_wire::kSeats;
// Bots draw from their own stream, so that how they play never changes the decks.
constexpr std::uint64_t kBotStream = 0xB07B07B07B07B07Bull;

}  // namespace

// The listener is kept by reference and must outlive the engine.
HandEngine::HandEngine(const TableStakes& stakes, std::uint64_t seed, HandListener& listener)
    : m_stakes(stakes), m_random(seed), m_botRandom(seed ^ kBotStream), m_listener(listener) {}

bool HandEngine::SeatHuman(int seat, std::int32_t userNumber, std::int64_t chips, TableTime now) {
    if (!ValidSeat(seat) || m_seats[seat].kind != TableSeat::Kind::Empty) return false;
    // Tested before the seat is filled: if too few seats could play until now, the start wait
    // counts from this arrival. A player alone since 0 who is joined at 50000 still gets the full
    // wait from 50000.
    if (m_phase == Phase::Idle && Eligible() < 2) m_phaseStart = now;
    TableSeat& taken = m_seats[seat];
    taken = TableSeat{};
    taken.kind = TableSeat::Kind::Human;
    taken.userNumber = userNumber;
    taken.chips = chips;
    taken.newcomer = m_handsPlayed > 0 && !m_fixedChips;
    return true;
}

void HandEngine::SetNextStakes(std::int32_t ante, std::int64_t minimumMoney) {
    // A second call during the same hand replaces the first; the running hand keeps its ante.
    m_nextStakes.emplace(ante, minimumMoney);
    if (m_phase == Phase::Idle) ApplyNextStakes();
}

void HandEngine::ApplyNextStakes() {
    if (!m_nextStakes) return;
    m_stakes.ante = m_nextStakes->first;
    m_stakes.minimumMoney = m_nextStakes->second;
    m_nextStakes.reset();
}

bool HandEngine::SeatBot(int seat, std::int32_t userNumber, std::int64_t chips, BotStyle style,
                         TableTime now) {
    // SeatHuman does the checks and resets the seat; no Advance runs before the kind changes, so
    // the table never waits for the bot as a human.
    if (!SeatHuman(seat, userNumber, chips, now)) return false;
    m_seats[seat].kind = TableSeat::Kind::Bot;
    m_seats[seat].style = style;
    m_seats[seat].buyIn = chips;
    // A bot is ready for every hand.
    m_seats[seat].ready = true;
    return true;
}

std::int64_t HandEngine::RemoveSeat(int seat, TableTime now) {
    if (!ValidSeat(seat) || m_seats[seat].kind == TableSeat::Kind::Empty) return 0;
    // Once the hand is decided, leaving takes the winnings along.
    if (m_phase == Phase::ResultWait) FinishHand(now);
    if (m_phase != Phase::Idle && m_hand[seat].Live()) {
        // The actor's fold has to go through the betting so that the turn passes on; any other
        // seat folds without touching the turn, and only a single seat left ends the hand.
        if (m_phase == Phase::Betting && m_actor == seat) {
            if (m_blindToPost != 0) {
                FoldBlind(seat, now);
            } else {
                Act(seat, table_codes::kBetDie, 0, now);
            }
        } else {
            FoldOutOfTurn(seat);
            if (LiveCount() == 1) AwaitResult(now);
        }
        m_hand[seat].left = true;
        m_listener.OnSeatDropped(seat, m_seats[seat].userNumber);
    }
    // Read after the fold and before the seat is cleared. The ante and bets stay in m_hand, so the
    // pot keeps them.
    const std::int64_t chips = m_seats[seat].chips;
    m_carriedAway += chips;
    m_seats[seat] = TableSeat{};
    // The seat that left may have been the last one the table was waiting for.
    Advance(now);
    return chips;
}

void HandEngine::SetReserved(int seat, bool reserved) {
    if (ValidSeat(seat)) m_seats[seat].reserved = reserved;
}

void HandEngine::Ready(int seat, TableTime now) {
    if (!ValidSeat(seat) || !Human(seat)) return;
    m_seats[seat].ready = true;
    Advance(now);
}

void HandEngine::DealEnd(int seat, TableTime now) {
    if (m_phase != Phase::Dealing || !ValidSeat(seat) || !m_hand[seat].dealt) {
        Refuse(seat, "deal end outside the deal");
        return;
    }
    m_hand[seat].answered = true;
    Advance(now);
}

void HandEngine::BetEnd(int seat, int cardCount, TableTime now) {
    // At the river the client ends the street and asks for the result at once.
    if (m_phase == Phase::ResultWait) return;
    if (m_phase != Phase::StreetEnd || !ValidSeat(seat) || !m_hand[seat].Live()) {
        Refuse(seat, "street end while no street has ended");
        return;
    }
    // The count includes the two hole cards, so a late end of the flop (5) cannot end the turn
    // (6).
    if (cardCount != m_cardCount) {
        Refuse(seat, "street end for %d cards, the hand is at %d", cardCount, m_cardCount);
        return;
    }
    m_hand[seat].answered = true;
    Advance(now);
}

void HandEngine::RequestResult(int seat, TableTime now) {
    if (m_phase != Phase::ResultWait || !ValidSeat(seat)) {
        Refuse(seat, "result request while the hand goes on");
        return;
    }
    m_hand[seat].answered = true;
    Advance(now);
}

void HandEngine::Advance(TableTime now) {
    // Every step moves the hand on, and a hand has a bounded number of them; the bound only
    // guards against a fault looping.
    for (int steps = 0; steps < 1000 && Step(now); ++steps) {
    }
}

// Returns true when it moved the hand on, which makes Advance look again with the same time.
bool HandEngine::Step(TableTime now) {
    switch (m_phase) {
        case Phase::Idle:
            if (m_held || !StartDue(now)) return false;
            StartHand(now);
            return true;
        case Phase::Dealing:
            // With no human dealt in, HumansAnswered is true at once and the deal is not waited
            // for.
            if (!HumansAnswered() && now < m_deadline) return false;
            StartBetting(now);
            return true;
        case Phase::Betting:
            // For a bot the deadline is the moment it plays, for a human the moment its time runs
            // out.
            if (m_seats[m_actor].kind == TableSeat::Kind::Bot) {
                if (now < m_deadline) return false;
                PlayBot(now);
                return true;
            }
            if (now < m_deadline) return false;
            TimeOut(now);
            return true;
        case Phase::StreetEnd:
            if (!HumansAnswered() && now < m_deadline) return false;
            DealStreet(now);
            return true;
        case Phase::ResultWait:
            if (!HumansAnswered() && now < m_deadline) return false;
            FinishHand(now);
            return true;
    }
    return false;
}

// Step and StartDue count the returned time itself as due, so calling Advance exactly then is
// enough. Answers from the humans can move the table earlier.
std::optional<TableTime> HandEngine::NextDeadline() const {
    if (m_phase != Phase::Idle) return m_deadline;
    if (m_held || Eligible() < 2) return std::nullopt;
    return m_phaseStart + (HumanDealtIn() ? m_stakes.readyWaitMs : m_stakes.pauseMs);
}

bool HandEngine::HumanDealtIn() const {
    for (int s = 0; s < kSeats; ++s) {
        if (Human(s) && DealtIn(s)) return true;
    }
    return false;
}

bool HandEngine::DealtIn(int seat) const {
    const TableSeat& taken = m_seats[seat];
    // The test for chips above 0 still keeps out a broke seat when the minimum is 0.
    return taken.kind != TableSeat::Kind::Empty && !taken.reserved && taken.chips > 0 &&
           taken.chips >= m_stakes.minimumMoney;
}

int HandEngine::Eligible() const {
    int count = 0;
    for (int s = 0; s < kSeats; ++s) count += DealtIn(s);
    return count;
}

bool HandEngine::StartDue(TableTime now) const {
    if (Eligible() < 2) return false;
    // Humans start the hand with their start requests; a table of bots after its pause.
    if (!HumanDealtIn()) return now - m_phaseStart >= m_stakes.pauseMs;
    // After this wait the hand starts even if some humans have sent no start request.
    if (now - m_phaseStart >= m_stakes.readyWaitMs) return true;
    for (int s = 0; s < kSeats; ++s) {
        if (Human(s) && DealtIn(s) && !m_seats[s].ready) return false;
    }
    return true;
}

void HandEngine::WaitForHumans(Phase phase, TableTime now, TableTime wait) {
    m_phase = phase;
    m_phaseStart = now;
    m_deadline = now + wait;
    // Answers to the previous wait must not count for this one.
    for (HandSeat& seat : m_hand) seat.answered = false;
}

bool HandEngine::HumansAnswered() const {
    for (int s = 0; s < kSeats; ++s) {
        // The deal end comes from every seat dealt in; the others only from seats still in.
        const bool asked = m_phase == Phase::Dealing ? m_hand[s].dealt : m_hand[s].Live();
        // The left flag still matters after the seat is emptied: a human who sits down there
        // during the hand was not asked and must not hold it up.
        if (asked && !m_hand[s].left && Human(s) && !m_hand[s].answered) return false;
    }
    return true;
}

std::int64_t HandEngine::PotTotal() const {
    std::int64_t total = 0;
    // Folded and departed seats count too, as their money stays in the pot.
    for (const HandSeat& seat : m_hand) total += seat.ante + seat.putIn;
    return total;
}

std::int64_t HandEngine::MoneyOnTable() const {
    // Two seats start with 1000 each; one loses 100 to the other and leaves: 900 carried away plus
    // 1100 on the seat is still 2000.
    std::int64_t total = m_carriedAway - m_boughtIn;
    for (const TableSeat& seat : m_seats) total += seat.chips;
    return total + PotTotal();
}

void HandEngine::Refuse(int seat, const char* format, ...) {
    // Longer text is cut to 159 characters. The buffer lives only during the call, and the seat
    // may be out of range, since callers also refuse invalid seats.
    char why[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(why, sizeof why, format, args);
    va_end(args);
    m_listener.OnRefused(seat, why);
}
