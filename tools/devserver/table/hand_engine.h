#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "core/net/table_records.h"
#include "devserver/table/hand_cards.h"
#include "devserver/table/hand_listener.h"
#include "devserver/table/pot_split.h"
#include "devserver/table/table_bot.h"
#include "devserver/table/table_random.h"
#include "devserver/table/table_stakes.h"

// A seat of the table between hands and during them.
struct TableSeat {
    enum class Kind : std::uint8_t { Empty, Human, Bot };

    Kind kind = Kind::Empty;
    std::int32_t userNumber = 0;
    BotStyle style = BotStyle::Rock;
    std::int64_t chips = 0;
    // A bot buys in again with this much once it falls below the table's minimum.
    std::int64_t buyIn = 0;
    // Sent its start request since the last hand.
    bool ready = false;
    // Reserved to leave: not dealt in.
    bool reserved = false;
    // Taken since the last hand: pays the joint blind unless it posts a blind.
    bool newcomer = false;
};

// A seat's part in the running hand, kept the way the client keeps its play record.
struct HandSeat {
    bool dealt = false;
    bool folded = false;
    // Left the table during the hand (and folded).
    bool left = false;
    // The hand start's seat state: 0 out, 1 in, 2 paying the joint blind.
    int state = 0;
    std::int64_t startChips = 0;
    std::int64_t ante = 0;
    // Bets of the hand (antes apart), of this street, and what the client counts as owed.
    std::int64_t putIn = 0;
    std::int64_t streetBet = 0;
    std::int64_t owed = 0;
    int counter = 0;
    int lastAction = table_codes::kBetNone;
    bool acted = false;
    // The human's deal end, street end and result request have come.
    bool answered = false;

    bool Live() const { return dealt && !folded; }
};

// The development server's hold'em table: seats with chips, the hand from the deal to the
// result, bots, turn limits and waits. It reads no clock and no socket: the caller passes the
// time and the requests, and hears everything through the listener, so that a seed and the
// requests fix every hand.
class HandEngine {
public:
    enum class Phase : std::uint8_t {
        Idle,        // between hands
        Dealing,     // waiting for the humans' deal end
        Betting,     // a seat is to act (the blinds first)
        StreetEnd,   // waiting for the humans' street end
        ResultWait,  // waiting for the humans' result request
    };

    HandEngine(const TableStakes& stakes, std::uint64_t seed, HandListener& listener);

    // Seats: false when the seat is taken or out of range.
    bool SeatHuman(int seat, std::int32_t userNumber, std::int64_t chips, TableTime now);
    bool SeatBot(int seat, std::int32_t userNumber, std::int64_t chips, BotStyle style,
                 TableTime now);
    // The seat leaves; in the hand it is folded first. Returns the chips it takes along.
    std::int64_t RemoveSeat(int seat, TableTime now);
    void SetReserved(int seat, bool reserved);

    // A human seat's requests.
    void Ready(int seat, TableTime now);
    void DealEnd(int seat, TableTime now);
    void Bet(int seat, const C2GameRequestBetPacketDataHDM& request, TableTime now);
    void BetEnd(int seat, int cardCount, TableTime now);
    void RequestResult(int seat, TableTime now);

    // Runs what is due: bots, time-outs, waits that ended, the next hand.
    void Advance(TableTime now);
    // When Advance has something to do next; nothing while only requests can move the table.
    std::optional<TableTime> NextDeadline() const;

    // The next hand is dealt from these cards instead of a shuffle.
    void StackNextHand(const HandCards& cards) { m_stacked = cards; }

    // ---- Hooks of the tournament and match modes ----
    // No hand starts while held: a merge, a cut-off or the first dealer's draw is on.
    void SetHeld(bool held) { m_held = held; }
    bool Held() const { return m_held; }
    // The next hand's dealer is `seat` instead of the seat after the last dealer.
    void SetNextDealer(int seat) { m_nextDealer = seat; }
    // From the next hand on (at once between hands) the table plays for this ante and deals
    // in only seats with at least `minimumMoney`.
    void SetNextStakes(std::int32_t ante, std::int64_t minimumMoney);
    // Chips change only by the hands: broke bots buy in no more and a seat taken between
    // hands pays no joint blind.
    void SetFixedChips(bool fixed) { m_fixedChips = fixed; }

    Phase CurrentPhase() const { return m_phase; }
    const TableSeat& Seat(int seat) const { return m_seats[seat]; }
    const HandSeat& InHand(int seat) const { return m_hand[seat]; }
    const TableStakes& Stakes() const { return m_stakes; }
    int Dealer() const { return m_dealer; }
    int SmallBlindSeat() const { return m_smallBlind; }
    int BigBlindSeat() const { return m_bigBlind; }
    // The seat to act, -1 for none.
    int Actor() const { return m_phase == Phase::Betting ? m_actor : -1; }
    // The actor owes a blind (1 small, 2 big); 0 once both are in.
    int BlindDue() const { return m_phase == Phase::Betting ? m_blindToPost : 0; }
    int CardCount() const { return m_cardCount; }
    int BetNumber() const { return m_betNumber; }
    std::int64_t Level() const { return m_level; }
    std::int64_t PotTotal() const;
    std::int64_t MinimumRaiseTo() const;
    // The board cards shown so far (0 for those not yet out).
    int BoardCard(int i) const { return i < m_cardCount - 2 ? m_cards.board[i] : 0; }
    const HandCards& Cards() const { return m_cards; }
    // Fewer than two seats can bet: the board runs out to the result.
    bool AllIn() const { return m_allIn; }
    // The result being waited for (seat money after it, winners, the whole board).
    const CGameResultHDM& PendingResult() const { return m_result; }
    int HandsPlayed() const { return m_handsPlayed; }
    // Money of the seats, of the pots and of the seats that left with theirs, less what bots
    // bought in again with: constant.
    std::int64_t MoneyOnTable() const;

private:
    bool ValidSeat(int seat) const { return seat >= 0 && seat < table_wire::kSeats; }
    bool Human(int seat) const { return m_seats[seat].kind == TableSeat::Kind::Human; }
    bool CanAct(int seat) const { return m_hand[seat].Live() && m_seats[seat].chips > 0; }
    bool NeedsToAct(int seat) const;
    // Would be dealt in if a hand started now.
    bool DealtIn(int seat) const;
    int Eligible() const;
    bool HumanDealtIn() const;
    bool StartDue(TableTime now) const;
    bool Step(TableTime now);
    void Refuse(int seat, const char* format, ...) __attribute__((format(printf, 3, 4)));

    void StartHand(TableTime now);
    void CollectAntes();
    void StartBetting(TableTime now);
    void GiveTurn(int seat, TableTime now);
    bool TakeRequest(int seat, const C2GameRequestBetPacketDataHDM& request, TableTime now);
    void PostBlind(int seat, TableTime now);
    void FoldBlind(int seat, TableTime now);
    void Act(int seat, int code, std::int64_t raiseTo, TableTime now);
    void Book(int seat, std::int64_t paid, std::int64_t raise);
    void AfterAction(Game2CNotifyBetPacketDataHDM& notice, TableTime now);
    int NextActor(int after) const;
    int ClosingSeat(int actor) const;
    void FillSevenSet(std::int64_t (&amounts)[table_wire::kSevenSetAmounts]) const;
    int NextDealt(int after) const;
    int LiveCount() const;
    unsigned LiveMask() const;
    // The pots as they stand, the stake that nobody matched left out.
    PotLayers CurrentPots() const;
    void EndStreet(TableTime now);
    void DealStreet(TableTime now);
    void AwaitResult(TableTime now);
    void ComputeResult();
    void FinishHand(TableTime now);
    void ApplyNextStakes();
    void WaitForHumans(Phase phase, TableTime now, TableTime wait);
    bool HumansAnswered() const;
    void PlayBot(TableTime now);
    BotView ViewOf(int seat) const;
    void TimeOut(TableTime now);
    void FoldOutOfTurn(int seat);

    TableStakes m_stakes;
    TableRandom m_random;
    TableRandom m_botRandom;
    HandListener& m_listener;

    TableSeat m_seats[table_wire::kSeats];
    HandSeat m_hand[table_wire::kSeats];
    HandCards m_cards;
    std::optional<HandCards> m_stacked;
    CGameResultHDM m_result;
    // What the pending result pays each seat, and the uncalled stake it returns first.
    std::int64_t m_won[table_wire::kSeats] = {};
    std::int64_t m_returned = 0;
    int m_returnedSeat = -1;

    Phase m_phase = Phase::Idle;
    TableTime m_phaseStart = 0;
    TableTime m_deadline = 0;
    int m_dealer = -1;
    int m_smallBlind = -1;
    int m_bigBlind = -1;
    int m_actor = -1;
    // The blind to post next (1 small, 2 big), 0 once both are in.
    int m_blindToPost = 0;
    int m_cardCount = 0;
    int m_betNumber = 0;
    std::int64_t m_level = 0;
    std::int64_t m_lastFullRaise = 0;
    std::int64_t m_carriedAway = 0;
    std::int64_t m_boughtIn = 0;
    bool m_allIn = false;
    int m_handsPlayed = 0;
    // The modes' hooks.
    bool m_held = false;
    int m_nextDealer = -1;
    std::optional<std::pair<std::int32_t, std::int64_t>> m_nextStakes;
    bool m_fixedChips = false;
};
