/*
 * Connects one room to its hand engine. Requests arrive by place, are held to seats where the
 * engine needs one, and go on with the hall's time; the engine answers through listener calls,
 * which become packets, lobby updates and trace lines. Arrivals and departures leave flags and
 * queued sessions that Tick settles around the engine's advance: bots first, then the hand, then
 * chips and new names, and last the waiting observers. While the engine has a seat occupied, its
 * chips are the ones that count and the room's places hold copies.
 */
#include "devserver/table/holdem_table.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "core/net/packet_ids.h"
#include "devserver/lobby/game_status.h"
#include "devserver/lobby/lobby.h"
#include "devserver/server_log.h"
#include "devserver/session.h"
#include "devserver/table/table_hall.h"

namespace {

constexpr int kSeats = table_wire::kSeats;
// Indexed by the value of BotStyle, so the order has to follow the enum and every style needs a
// name here.
constexpr const char* kBotNames[] = {"Rock", "Shark", "Fish", "Maniac", "Caller"};
// Bots' user numbers lie far above any account's.
constexpr std::int32_t kBotUserNumbers = 2000000000;

// Read once, when the table is constructed; a later change to the room does not reach the engine
// through here.
TableStakes StakesOf(const Room& room, const TableSettings& settings) {
    TableStakes stakes;
    stakes.ante = room.stakes.base;
    stakes.minimumMoney = room.stakes.betMoney;
    for (int i = 0; i < 4; ++i) stakes.thresholds[i] = room.streetThresholds[i];
    stakes.turnMs = (room.option & RoomBriefLayout::kOptionLongTurns) != 0 ? 20000 : 10000;
    stakes.botThinkMs = settings.botThinkMs;
    stakes.pauseMs = settings.botPauseMs;
    return stakes;
}

// The product wraps modulo 2^64, as unsigned arithmetic may. The same settings seed and room id
// give the same decks again.
std::uint64_t SeedOf(const Room& room, const TableSettings& settings) {
    // Every room its own decks, all fixed by the one seed.
    return settings.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(room.Id());
}

std::string BotName(BotStyle style, int count) {
    return std::string(kBotNames[static_cast<int>(style)]) + "-bot" + std::to_string(count);
}

// Joins the values with commas and no blanks, so a list stays one field of a trace line: 500, 0
// and 20 give "500,0,20".
std::string Money(const std::int64_t* values, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

// The engine receives *this while the members declared after it, such as m_joining and m_mode, are
// not yet built, so its constructor must not call the listener.
HoldemTable::HoldemTable(Room& room, TableHall& hall, Lobby& lobby)
    : m_room(room),
      m_hall(hall),
      m_lobby(lobby),
      m_engine(StakesOf(room, hall.Settings()), SeedOf(room, hall.Settings()), *this) {}

HoldemTable::~HoldemTable() {
    m_hall.Forget(this);
}

// ---- Places ----

void HoldemTable::OnSeated(Room&, int place) {
    if (IsSeat(place)) {
        const RoomPlace& taken = m_room.places[place];
        m_engine.SeatHuman(place, taken.userNo, taken.chips, m_hall.Now());
    }
    // Only notes the wish; the next Tick seats the bots. A table in a mode never asks for them.
    m_seatBots = m_mode == nullptr;
}

void HoldemTable::OnLeaving(Room&, int place) {
    // The queue holds plain pointers, so a leaving session has to go now, or SeatWaitingObservers
    // would later use a dangling one.
    std::erase(m_joining, m_room.places[place].session);
    // The place must still be filled here. It takes over the chips the engine hands back, which
    // the mode is given below.
    if (IsSeat(place)) m_room.places[place].chips = m_engine.RemoveSeat(place, m_hall.Now());
    m_checkPlayers = m_mode == nullptr;
    if (m_mode != nullptr) m_mode->OnPlaceLeft(*this, place, m_room.places[place].chips);
}

// The mode is not owned and has to live as long as it is set here. Fixed chips follow it, which
// also stops the engine from buying broke bots in again; null returns the table to ordinary play.
void HoldemTable::SetMode(TableMode* mode) {
    m_mode = mode;
    m_engine.SetFixedChips(mode != nullptr);
}

void HoldemTable::SeatEntrant(int place) {
    if (!IsSeat(place) || m_room.places[place].Empty()) return;
    const RoomPlace& taken = m_room.places[place];
    if (taken.bot) {
        m_engine.SeatBot(place, taken.userNo, taken.chips,
                         BotStyleFor(m_hall.Settings().botPlan, place), m_hall.Now());
    } else {
        m_engine.SeatHuman(place, taken.userNo, taken.chips, m_hall.Now());
    }
}

void HoldemTable::SendToTable(std::uint32_t id, const void* body, std::size_t size) const {
    m_room.SendToAll(id, body, size);
}

void HoldemTable::Tick(TableTime now) {
    // Dismissal comes before seating and asks for sessions again, so a player who left and was
    // replaced since the last tick costs the table no bots.
    if (m_checkPlayers && !m_room.HasSessions()) DismissBots(now);
    m_checkPlayers = false;
    if (m_seatBots && m_room.HasSessions()) SeatBots(now);
    m_seatBots = false;
    m_engine.Advance(now);
    // Advance may finish a hand and buy bots in after OnResult has already copied the chips, so
    // they are copied once more before the renamed bots are announced.
    SyncChips();
    RenameBoughtIn();
    // Observers sit down only between hands, so that none takes a seat in the middle of one.
    if (m_engine.CurrentPhase() == HandEngine::Phase::Idle) SeatWaitingObservers(now);
}

std::optional<TableTime> HoldemTable::NextDeadline() const {
    // An ordinary table without sessions reports no deadline, while one in a mode still does, with
    // or without anyone in the room.
    if (!m_room.HasSessions() && m_mode == nullptr) return std::nullopt;
    return m_engine.NextDeadline();
}

void HoldemTable::SeatBots(TableTime now) {
    int bots = 0;
    for (const RoomPlace& place : m_room.places) bots += place.bot;
    while (bots < m_hall.Settings().bots && m_room.FreeSeat() >= 0) {
        const int seat = m_room.FreeSeat();
        const BotStyle style = BotStyleFor(m_hall.Settings().botPlan, seat);
        RoomPlace bot;
        // Unique per room and seat: seat 2 of room 3 gets 2000000000 + 3 * 6 + 2 = 2000000020.
        // Room ids have to stay below about 24.5 million for the sum to fit 32 bits.
        bot.userNo = kBotUserNumbers + m_room.Id() * kSeats + seat;
        // The count only grows and is shared with RenameBoughtIn, so no two bots of this table get
        // the same number.
        bot.id = BotName(style, ++m_botsSeated);
        bot.chips = m_room.stakes.limitMoney / 2;
        // The lobby decides the place. Unless it is the expected seat, stop before the engine
        // seats a bot the room does not have there; going on could also repeat the same failure
        // forever.
        if (m_lobby.SeatBot(m_room, bot) != seat) break;
        m_engine.SeatBot(seat, bot.userNo, bot.chips, style, now);
        ++bots;
    }
}

void HoldemTable::DismissBots(TableTime now) {
    for (int seat = 0; seat < kRoomSeats; ++seat) {
        if (!m_room.places[seat].bot) continue;
        m_engine.RemoveSeat(seat, now);
        m_lobby.Unseat(m_room, seat);
    }
}

void HoldemTable::SeatWaitingObservers(TableTime now) {
    while (!m_joining.empty()) {
        Session* session = m_joining.front();
        // Taken off the queue before any check, so that a refusal also shortens it and the loop
        // ends.
        m_joining.erase(m_joining.begin());
        const int from = m_room.PlaceOf(*session);
        const int seat = m_room.FreeSeat();
        LobbyPlayer* player = m_lobby.FindPlayer(*session);
        // Checked again because the grant may be old: the seat that was free then can be taken by
        // now, and an observer who was told 0 gets -1 after all.
        if (from < kFirstObserverPlace || seat < 0 || player == nullptr) {
            const std::int8_t refused = -1;
            session->Send(PID_GAME2C_RESPOND_OBSERVER_JOIN_GAME, &refused, sizeof refused);
            continue;
        }
        // The whole place moves, session and chips included, and the old one is cleared. The
        // lobby's player must follow, or it would still name the emptied observer place.
        m_room.places[seat] = m_room.places[from];
        m_room.places[from] = RoomPlace{};
        player->place = seat;
        m_engine.SeatHuman(seat, m_room.places[seat].userNo, m_room.places[seat].chips, now);
        std::vector<unsigned char> status = GameStatusBody(m_room);
        // One body serves both sends. The others get it as built and the joining player gets it
        // with the join flag set, which is why this send leaves that session out.
        SendToAll(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, status.data(), status.size(), session);
        status[GameStatusLayout::kObserverJoinGame] = 1;
        session->Send(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, status.data(), status.size());
        m_lobby.RoomChanged(m_room);
        ServerLog("room %d: observer '%s' took seat %d", m_room.Number(),
                  LogText(m_room.places[seat].id).c_str(), seat);
    }
}

void HoldemTable::SyncChips() {
    for (int seat = 0; seat < kRoomSeats; ++seat) {
        // Both sides must be occupied. An entrant whom SeatEntrant has not yet put into the engine
        // keeps the chips of its place.
        if (!m_room.places[seat].Empty() && m_engine.Seat(seat).kind != TableSeat::Kind::Empty) {
            m_room.places[seat].chips = m_engine.Seat(seat).chips;
        }
    }
}

void HoldemTable::OnBoughtIn(int seat) {
    // Only a mark, since this call comes from inside the engine's end of hand; the new name and
    // status go out once Advance has returned.
    m_boughtIn[seat] = true;
}

void HoldemTable::RenameBoughtIn() {
    bool renamed = false;
    for (int seat = 0; seat < kRoomSeats; ++seat) {
        if (!m_boughtIn[seat]) continue;
        // Cleared even if the bot has left meanwhile, so that the mark cannot rename a later
        // occupant.
        m_boughtIn[seat] = false;
        if (!m_room.places[seat].bot) continue;
        m_room.places[seat].id = BotName(m_engine.Seat(seat).style, ++m_botsSeated);
        renamed = true;
    }
    // One status covers all the bots renamed in this tick.
    if (!renamed) return;
    m_lobby.SendGameStatus(m_room);
    m_lobby.RoomChanged(m_room);
}

// ---- Requests ----

void HoldemTable::OnStartRequest(int place) {
    if (IsSeat(place)) m_engine.Ready(place, m_hall.Now());
}

void HoldemTable::OnDealEnd(int place) {
    // Observers end their deal too; only the seats' ends count.
    if (IsSeat(place)) m_engine.DealEnd(place, m_hall.Now());
}

void HoldemTable::OnBet(int place, const C2GameRequestBetPacketDataHDM& request) {
    if (!IsSeat(place)) {
        // Reported, whereas the other seat requests from an observer place are dropped silently.
        OnRefused(place, "a bet from an observer place");
        return;
    }
    m_engine.Bet(place, request, m_hall.Now());
}

void HoldemTable::OnBetEnd(int place, int cardCount) {
    if (IsSeat(place)) m_engine.BetEnd(place, cardCount, m_hall.Now());
}

void HoldemTable::OnResultRequest(int place) {
    if (IsSeat(place)) m_engine.RequestResult(place, m_hall.Now());
}

void HoldemTable::OnExitReserve(int place, bool reserve) {
    if (!IsSeat(place)) return;
    m_engine.SetReserved(place, reserve);
    unsigned char body[kExitReserveNoticeSize];
    // The notice names the user, not the seat, and goes to the sender as well.
    table_wire::WriteI32(body, m_room.places[place].userNo);
    table_wire::WriteI32(body + 4, reserve ? 1 : 0);
    SendToAll(PID_GAME2C_NOTIFY_EXIT_RESERVE_HDM, body, sizeof body);
    TraceState(reserve ? "reserve" : "unreserve", std::to_string(place));
}

void HoldemTable::OnAllInStatusRequest(Session& session) {
    // The engine computes the result on its way into ResultWait, so only in that phase does the
    // pending result belong to the hand on show.
    if (m_engine.CurrentPhase() != HandEngine::Phase::ResultWait || !m_engine.AllIn()) {
        OnRefused(m_room.PlaceOf(session), "all-in status while no board runs out");
        return;
    }
    const CGameResultHDM& result = m_engine.PendingResult();
    unsigned char body[CGameResultHDM::kAllinSize];
    result.Write(body, true);
    session.Send(PID_GAME2C_PROVIDE_ALLIN_RESULT_HDM, body, sizeof body);
    // The stages still to show: one fewer than the run-out state.
    unsigned char stages[kCurGameStatusSize];
    // All in before the flop, state 5 sends 4; on the flop 4 sends 3, and on the turn 3 sends 2.
    table_wire::WriteI32(stages, result.allinState - 1);
    session.Send(PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM, stages, sizeof stages);
}

void HoldemTable::OnObserverJoinRequest(Session& session, int place) {
    // A session already waiting is answered with -1 but keeps its place in the queue.
    const bool granted = place >= kFirstObserverPlace && m_room.FreeSeat() >= 0 &&
                         std::find(m_joining.begin(), m_joining.end(), &session) == m_joining.end();
    const std::int8_t code = granted ? 0 : -1;
    session.Send(PID_GAME2C_RESPOND_OBSERVER_JOIN_GAME, &code, sizeof code);
    // A grant reserves nothing: with one free seat two observers can both be granted, and
    // SeatWaitingObservers refuses the later one.
    if (granted) m_joining.push_back(&session);
}

// ---- The game status ----

void HoldemTable::FillHand(const Room&, unsigned char* status) const {
    using table_wire::WriteI16;
    using table_wire::WriteI32;
    using table_wire::WriteI64;
    using table_wire::WriteI8;
    const HandEngine& e = m_engine;
    // Before the first hand there is no dealer to tell, and the field stays as the caller prepared
    // it.
    if (e.HandsPlayed() > 0) WriteI8(status + GameStatusLayout::kDealer, e.Dealer());
    WriteI64(status + GameStatusLayout::kSmallBlind, e.Stakes().SmallBlind());
    WriteI64(status + GameStatusLayout::kBigBlind, e.Stakes().BigBlind());
    for (int s = 0; s < kSeats; ++s) {
        if (e.Seat(s).kind == TableSeat::Kind::Empty) continue;
        WriteI64(status + GameStatusLayout::kSeatMoney + 8 * s, e.Seat(s).chips);
    }
    // Between hands only the blinds and the seats' money are filled in; the fields of a hand stay
    // untouched.
    if (e.CurrentPhase() == HandEngine::Phase::Idle) return;
    for (int s = 0; s < kSeats; ++s) {
        const HandSeat& hand = e.InHand(s);
        // Someone who sat down during the hand was not dealt in and gets no play record.
        if (e.Seat(s).kind == TableSeat::Kind::Empty || !hand.dealt) continue;
        PlayStatusRecord play;
        // Folded is tested first, so a folded seat never shows as the one to act.
        play.betStatus = hand.folded      ? table_codes::kSeatFolded
                         : e.Actor() == s ? table_codes::kSeatToAct
                                          : table_codes::kSeatPlaying;
        play.lastAction = hand.lastAction;
        play.streetCounter = hand.counter;
        // The status goes to everyone: a seat's cards only as their backs.
        if (hand.Live()) {
            play.cardCount = 2;
            play.cards[0] = play.cards[1] = table_codes::kFaceDownCard;
        }
        play.putIn = hand.putIn;
        play.owed = hand.owed;
        play.Write(status + GameStatusLayout::Play(s));
    }
    WriteI16(status + GameStatusLayout::kBettingStarted,
             e.CurrentPhase() == HandEngine::Phase::Dealing ? 0 : 1);
    WriteI16(status + GameStatusLayout::kCardCount, static_cast<std::int16_t>(e.CardCount()));
    for (int i = 0; i < table_wire::kBoardCards; ++i) {
        WriteI32(status + GameStatusLayout::kBoard + 4 * i, e.BoardCard(i));
    }
    WriteI8(status + GameStatusLayout::kSmallBlindSeat, e.SmallBlindSeat());
    WriteI8(status + GameStatusLayout::kBigBlindSeat, e.BigBlindSeat());
    WriteI8(status + GameStatusLayout::kAllIn, e.AllIn() ? 1 : 0);
    WriteI64(status + GameStatusLayout::kCallLevel, e.Level());
    WriteI64(status + GameStatusLayout::kPotTotal, e.PotTotal());
}

// ---- What the engine tells ----

void HoldemTable::SendToAll(std::uint32_t id, const unsigned char* body, std::size_t size,
                            const Session* except) const {
    m_room.SendToAll(id, body, size, except);
}

void HoldemTable::OnHandStart(const Game2CStartGamePacketDataHDM& start, const HandCards& cards) {
    m_room.status = kRoomStatusPlayingRoom;
    ++m_room.games;
    TraceState("start", std::to_string(start.dealer) + " " + std::to_string(start.smallBlind) +
                            " " + std::to_string(start.bigBlind));
    for (int place = 0; place < kRoomPlaces; ++place) {
        Session* session = m_room.places[place].session;
        if (session == nullptr) continue;
        // A fresh copy for each session keeps one player's hole cards out of the next one's
        // packet. Observers get the start as it came, so it must carry no cards itself.
        Game2CStartGamePacketDataHDM own = start;
        // The place is tested first because observer places lie beyond the seats' arrays.
        if (IsSeat(place) && start.seatState[place] != 0) {
            own.holeCards[0] = cards.hole[place][0];
            own.holeCards[1] = cards.hole[place][1];
        }
        unsigned char body[Game2CStartGamePacketDataHDM::kSize];
        own.Write(body);
        session->Send(PID_GAME2C_NOTIFY_START_GAME_HDM, body, sizeof body);
    }
    m_lobby.RoomChanged(m_room);
    // Told after every start packet is out, so whatever the mode sends now reaches the clients
    // behind them.
    if (m_mode != nullptr) m_mode->OnHandStarted(*this);
}

void HoldemTable::OnBetStart(int smallBlindSeat) {
    TraceState("betstart", std::to_string(smallBlindSeat));
    unsigned char body[kBetStartSize];
    table_wire::WriteI32(body, smallBlindSeat);
    SendToAll(PID_GAME2C_NOTIFY_BET_START_HDM, body, sizeof body);
}

void HoldemTable::OnBet(const Game2CNotifyBetPacketDataHDM& notice) {
    TraceState("bet", std::to_string(notice.actingSeat) + " " + std::to_string(notice.code) + " " +
                          std::to_string(notice.nextSeat));
    unsigned char body[Game2CNotifyBetPacketDataHDM::kSize];
    notice.Write(body);
    SendToAll(PID_GAME2C_NOTIFY_BET_HDM, body, sizeof body);
}

void HoldemTable::OnPotStatus(const Game2CPotStatusPacketDataHDM& pot) {
    TraceState("pot", std::to_string(pot.nextSeat));
    unsigned char body[Game2CPotStatusPacketDataHDM::kSize];
    pot.Write(body);
    SendToAll(PID_GAME2C_NOTIFY_POT_STATUS_HDM, body, sizeof body);
}

void HoldemTable::OnResult(const CGameResultHDM& result) {
    m_room.status = kRoomStatusWaitingRoom;
    for (int s = 0; s < kSeats; ++s) {
        RoomPlace& place = m_room.places[s];
        // Winning any part of a pot counts as a win, so a split pot gives several. Seats not dealt
        // in count neither way.
        if (place.Empty() || !m_engine.InHand(s).dealt) continue;
        (result.winner[s] ? place.wins : place.losses) += 1;
    }
    // The engine has paid the pots before this call, and the lobby and the mode below must see the
    // new chips in the places.
    SyncChips();
    TraceState("result", Money(result.seatMoney, kSeats) + " " + Money(result.resultMoney, kSeats) +
                             " " + std::to_string(result.allinShowdown));
    // The mode works on a copy: its changes reach the clients and OnHandFinished, while the
    // engine's result and the trace line keep the original figures.
    CGameResultHDM told = result;
    if (m_mode != nullptr) m_mode->OnResultReady(*this, told);
    unsigned char body[CGameResultHDM::kSize];
    told.Write(body, false);
    SendToAll(PID_GAME2C_PROVIDE_GAME_RESULT_HDM, body, sizeof body);
    m_lobby.RoomChanged(m_room);
    if (m_mode != nullptr) m_mode->OnHandFinished(*this, told);
}

void HoldemTable::OnSeatDropped(int seat, std::int32_t userNumber) {
    TraceState("drop", std::to_string(seat));
    unsigned char body[kDisconnectNoticeSize];
    table_wire::WriteI32(body, userNumber);
    // The dropped player's own session is left out, so the place must not be cleared before the
    // engine removes the seat.
    SendToAll(PID_GAME2C_NOTIFY_DISCONNECT_HDM, body, sizeof body, m_room.places[seat].session);
}

void HoldemTable::OnRefused(int seat, const char* why) {
    ServerLog("room %d: request of place %d refused: %s", m_room.Number(), seat, why);
    TraceState("refused", std::to_string(seat));
}

// One line of the hand trace: the event, then the table as it stands after it.
void HoldemTable::TraceState(const char* event, const std::string& detail) const {
    if (!m_hall.Tracing()) return;
    const HandEngine& e = m_engine;
    std::int64_t chips[kSeats];
    std::int64_t putIn[kSeats];
    // On a result line putIn is 0 for every seat and the chips include the winnings, because the
    // engine settles both before it reports.
    for (int s = 0; s < kSeats; ++s) {
        chips[s] = e.Seat(s).chips;
        putIn[s] = e.InHand(s).putIn;
    }
    char head[160];
    std::snprintf(head, sizeof head,
                  "room %d hand %d %s %s | turn %d cards %d pot %" PRId64 " level %" PRId64,
                  m_room.Id(), e.HandsPlayed(), event, detail.c_str(), e.Actor(), e.CardCount(),
                  e.PotTotal(), e.Level());
    std::string line = head;
    line += " board ";
    for (int i = 0; i < table_wire::kBoardCards; ++i) {
        line += std::to_string(e.BoardCard(i));
        if (i + 1 < table_wire::kBoardCards) line += ',';
    }
    line += " money " + Money(chips, kSeats) + " putin " + Money(putIn, kSeats);
    m_hall.Trace(line);
}
