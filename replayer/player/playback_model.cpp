/*
 * Builds a full table state for each step of a recorded hand in advance, so that showing a step is
 * a plain lookup. The constructor makes the starting state, applies the events in order to one
 * running state and stores a copy after each, then adds a closing state with the result. Each
 * state builds on the one before, so the order of events matters. The wait before each step is
 * kept beside the states.
 */
#include "replayer/player/playback_model.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

#include "replayer/player/playback_timing.h"

namespace {

// Amounts come from a file: sums saturate instead of overflowing.
std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // The sign of b is enough: a sum can overflow upward only when b is positive.
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

std::int64_t Subtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Taking away a positive b can only overflow downward, so the limits are the reverse of those
    // in Add.
    return b > 0 ? std::numeric_limits<std::int64_t>::min()
                 : std::numeric_limits<std::int64_t>::max();
}

struct ActionName {
    std::string_view recorded, shown;
};
constexpr ActionName kActionNames[] = {
    {"small-blind", "Small Blind"},
    {"big-blind", "Big Blind"},
    {"raise", "Raise"},
    {"call", "Call"},
    {"check", "Check"},
    {"fold", "Fold"},
    {"all-in", "All-in"},
    {"all-in-check", "All-in Check"},
    {"all-in-call", "All-in Call"},
    {"Disconnect", "Disconnect"},
    {"unknown", "Unknown"},
};

std::string ShownAction(const std::string& recorded) {
    // The match is exact, including case; a name outside the table is shown as recorded.
    for (const ActionName& name : kActionNames)
        if (name.recorded == recorded) return std::string(name.shown);
    return recorded;
}

// "%d Table" from the recorded "3 Table "; a room text without a number stands as it is.
std::string RoomText(const std::string& room) {
    std::size_t digits = 0;
    while (digits < room.size() && std::isdigit(static_cast<unsigned char>(room[digits]))) ++digits;
    if (digits == 0) return room;
    return room.substr(0, digits) + " Table";
}

SeatShown& SeatOf(PlaybackState& state, int number) {
    // A seat number out of range lands on the first or last seat instead of outside the array.
    return state.seats[static_cast<std::size_t>(std::clamp(number, 0, kPlayerSeats - 1))];
}

PlaybackState FirstState(const Replay& replay) {
    const ReplayInfo& info = replay.info;
    PlaybackState state;
    state.channel = info.channel;
    state.room = RoomText(info.room);
    state.smallBlind = info.smallBlind;
    state.bigBlind = info.bigBlind;
    state.ante = info.ante;
    state.observer = info.observer;
    for (const ReplayPlayer& player : info.players) {
        SeatShown& seat = SeatOf(state, player.number);
        seat.occupied = true;
        seat.id = player.id;
        seat.chips = player.chips;
    }
    SeatOf(state, replay.dealer).dealer = true;
    return state;
}

// A street's bets go to the middle when it ends; the labels of its actions go with them,
// but a fold stays.
void EndStreet(PlaybackState& state) {
    for (SeatShown& seat : state.seats) {
        // Bets of 100, 200 and 200 add 500 to the pot. Each bet is then set to 0, so it cannot be
        // counted twice.
        state.pot = Add(state.pot, seat.bet);
        seat.bet = 0;
        if (!seat.folded) {
            seat.action.clear();
            seat.actionAmount = 0;
        }
    }
}

void PutIn(SeatShown& seat, std::int64_t amount, std::string action) {
    seat.occupied = true;
    // The chips stop at 0 while the bet takes the whole amount: 500 chips and an amount of 800
    // leave 0 chips and a bet of 800.
    seat.chips = std::max<std::int64_t>(Subtract(seat.chips, amount), 0);
    seat.bet = Add(seat.bet, amount);
    seat.action = std::move(action);
    seat.actionAmount = amount;
    seat.actor = true;
}

void Apply(PlaybackState& state, const ReplayEvent& event) {
    // Only PutIn marks an actor, so after the other kinds of event no seat is marked.
    for (SeatShown& seat : state.seats) seat.actor = false;
    // The old street is closed before the event is applied; otherwise the new street's first bet
    // would be swept into the pot with the old ones.
    if (event.street > state.street) {
        EndStreet(state);
        state.street = event.street;
    }
    SeatShown& seat = SeatOf(state, event.number);
    switch (event.kind) {
        case ReplayEventKind::Bet:
            PutIn(seat, Add(event.callChips, event.raiseChips), ShownAction(event.action));
            // With this flag set, EndStreet leaves the label that PutIn has just written in place
            // on later streets.
            if (event.action == "fold") seat.folded = true;
            break;
        case ReplayEventKind::JointBlind:
            PutIn(seat, event.chips, "Joint Blind");
            break;
        case ReplayEventKind::OpenHand:
        case ReplayEventKind::Result:
            seat.occupied = true;
            seat.cards = {event.cards[0], event.cards[1]};
            // A first card of 0 leaves the seat's cards marked as not shown.
            seat.cardsShown = event.cards[0] != 0;
            seat.handName = event.hands;
            break;
        case ReplayEventKind::ShowPercent:
            seat.percent = event.value;
            seat.handName = event.hands;
            break;
        case ReplayEventKind::ChangePot:
            // The recorded pots replace the earlier ones as a whole; they are separate from
            // state.pot, which EndStreet adds up.
            state.pots = event.pots;
            break;
        case ReplayEventKind::Deal:
            // Cards are added to those already on the board, at most three for one event.
            for (int i = 0; i < event.cardCount && i < 3; ++i)
                state.board.push_back(event.cards[static_cast<std::size_t>(i)]);
            break;
        case ReplayEventKind::AllInStatus:
            break;
    }
}

void ShowResult(PlaybackState& state, const Replay& replay) {
    for (SeatShown& seat : state.seats) seat.actor = false;
    // No later event closes the last street, so its bets go to the pot here.
    EndStreet(state);
    const ReplayResult& result = replay.result;
    state.result = true;
    state.raisedCards = result.handCards;
    state.ranking = result.ranking;
    for (int p = 0; p < kPlayerSeats; ++p) {
        SeatShown& seat = state.seats[static_cast<std::size_t>(p)];
        seat.resultMoney = result.money[static_cast<std::size_t>(p)];
        // The test for an empty id keeps a seat without one from matching an empty entry among the
        // winners.
        seat.winner = seat.occupied && !seat.id.empty() &&
                      std::find(result.winners.begin(), result.winners.end(), seat.id) !=
                          result.winners.end();
    }
}

}  // namespace

CPlaybackModel::CPlaybackModel(const Replay& replay) {
    PlaybackState state = FirstState(replay);
    m_States.push_back(state);
    for (const ReplayEvent& event : replay.events) {
        Apply(state, event);
        // A copy is stored, so later events do not change the steps already recorded.
        m_States.push_back(state);
        // Only a bet's wait comes from its recorded time; the other kinds share one fixed wait.
        m_Waits.push_back(event.kind == ReplayEventKind::Bet ? BetWaitMs(event.time) : kStepWaitMs);
    }
    ShowResult(state, replay);
    m_States.push_back(std::move(state));
    // Three events give five states, numbered 0 to 4, and four waits, the last one before the
    // result.
    m_Waits.push_back(kStepWaitMs);
}

const PlaybackState& CPlaybackModel::StateAt(int step) const {
    // A step outside the range shows the first or last state.
    return m_States[static_cast<std::size_t>(std::clamp(step, 0, StepCount()))];
}

int CPlaybackModel::WaitBeforeStepMs(int step) const {
    if (step < 1 || step > StepCount()) return 0;
    // Step 0 has no wait, so the wait before step 1 lies at index 0.
    return m_Waits[static_cast<std::size_t>(step - 1)];
}
