/*
 * Takes each match room through entry, start count, play and aftermath. Join takes the fee and
 * fills seats; a full room, or the closing window in Announce, begins the count; Tick then has the
 * dealer drawn, which lets the table's engine deal. From there the table reports through
 * OnHandFinished, which lists busted seats and finishes the match once a single seat survives,
 * while Tick raises the blinds and clears seats between hands. A room's progress is kept in its
 * MatchTable, and m_moving makes OnPlaceLeft ignore removals that the director handles itself.
 */
#include "devserver/match/match_director.h"

#include <algorithm>

#include "core/net/packet_ids.h"
#include "devserver/lobby/lobby.h"
#include "devserver/lobby/lobby_bodies.h"
#include "devserver/server_log.h"
#include "devserver/session.h"
#include "devserver/table/table_hall.h"
#include "devserver/tournament/dealer_choice.h"
#include "devserver/tournament/tournament_bodies.h"

namespace {

constexpr TableTime kTickMs = 200;
// DrawDealer's array of active seats is sized 6 by hand, so this number cannot grow alone.
constexpr int kSeats = 6;
// A seat needs this many antes to stay in: at an ante of 20 the minimum is 100, so 100 chips play
// on and 99 are out.
constexpr std::int64_t kAntesToStay = 5;
// Bots' user numbers: apart from the tournament's and the tables' own.
constexpr std::int32_t kBotUserNumbers = 1800000000;
constexpr std::int8_t kMatchKind = 1;

}  // namespace

// The director's state for one match room. Room and table are borrowed from the lobby's channels
// and must outlive this object.
struct MatchDirector::MatchTable {
    // The states run in this order, and OpenEntry takes a room from Over back to Filling.
    enum class State : std::uint8_t { Filling, Counting, Playing, Over };

    Room* room = nullptr;
    HoldemTable* table = nullptr;
    State state = State::Filling;
    // When the current state began. In Playing it is the zero point of the blind clock; in
    // Counting it dates the timeout.
    TableTime since = 0;
    // Players whose start count has not ended yet.
    std::vector<std::int32_t> waiting;
    int level = 0;
    // Seats out of the match that are still seated, and since when.
    struct Out {
        int seat;
        TableTime at;
    };
    std::vector<Out> out;

    // Keeps a busted seat that is still occupied from being listed again after the next hand.
    bool IsOut(int seat) const {
        return std::any_of(out.begin(), out.end(), [seat](const Out& o) { return o.seat == seat; });
    }
    MatchRecord record;

    HandEngine& Engine() const { return table->ModeEngine(); }
    // Seats are cleared only while this holds, so nobody is pulled out of a running hand.
    bool Idle() const { return table->Engine().CurrentPhase() == HandEngine::Phase::Idle; }
};

MatchDirector::MatchDirector(const MatchSettings& settings, Lobby& lobby, TableHall& tables,
                             std::uint64_t seed)
    : m_settings(settings), m_lobby(lobby), m_tables(tables), m_random(seed ^ 0x3A7C4E5u) {}

// Defaulted here and not in the header, because destroying the unique_ptrs needs the complete
// MatchTable.
MatchDirector::~MatchDirector() = default;

// Closed until the first Tick sets m_opened. The window's length shrinks with the speed: 900000 ms
// at speed 10 lasts 90000 real ms.
bool MatchDirector::WindowOpen(TableTime now) const {
    return m_opened >= 0 && now - m_opened < m_settings.Scaled(m_settings.windowMs);
}

int MatchDirector::MinutesLeft(TableTime now) const {
    if (!WindowOpen(now)) return 0;
    // Real time left is multiplied back by the speed, so the announced minutes are those of the
    // unscaled window: 84000 ms left at speed 10 give 840000, which is 14 minutes.
    const TableTime left =
        (m_opened + m_settings.Scaled(m_settings.windowMs) - now) * std::max(1, m_settings.speed);
    // Rounds up: 60001 ms give 2 minutes, 60000 give 1.
    return static_cast<int>((left + 59999) / 60000);
}

int MatchDirector::Running() const {
    int running = 0;
    for (const auto& match : m_matches) {
        running += match->state == MatchTable::State::Counting ||
                   match->state == MatchTable::State::Playing;
    }
    return running;
}

MatchDirector::MatchTable* MatchDirector::TableOf(const HoldemTable& table) const {
    for (const auto& match : m_matches) {
        if (match->table == &table) return match.get();
    }
    return nullptr;
}

// A null room yields nullptr, since each match has a room; StartCountEnded relies on this for a
// player who sits nowhere.
MatchDirector::MatchTable* MatchDirector::TableOfRoom(const Room* room) const {
    for (const auto& match : m_matches) {
        if (match->room == room) return match.get();
    }
    return nullptr;
}

int MatchDirector::SeatsIn(const HoldemTable& table) {
    const HandEngine& engine = table.Engine();
    int in = 0;
    for (int s = 0; s < kSeats; ++s) {
        in += engine.Seat(s).kind != TableSeat::Kind::Empty &&
              engine.Seat(s).chips >= engine.Stakes().minimumMoney;
    }
    return in;
}

void MatchDirector::SendToLobby(const std::vector<unsigned char>& body) const {
    for (LobbyPlayer* player : m_lobby.Players()) {
        player->session->Send(PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, body.data(), body.size());
    }
}

// ---- Entry ----

void MatchDirector::FindRooms(TableTime now) {
    // Called once, by the first Tick, so the set of match rooms is fixed from then on.
    for (LobbyChannel& channel : m_lobby.Channels()) {
        for (const auto& room : channel.rooms) {
            if ((room->option & kRoomOptionMatchGame) == 0) continue;
            // A room with the match option but no hold'em table is passed over.
            auto* table = dynamic_cast<HoldemTable*>(room->table.get());
            if (table == nullptr) continue;
            auto match = std::make_unique<MatchTable>();
            match->room = room.get();
            match->table = table;
            match->since = now;
            room->modeChips = true;
            room->seatCount = kSeats;
            table->SetMode(this);
            // Listed before its entry opens, so TableOf and TableOfRoom already know the room
            // while OpenEntry seats bots and calls the lobby. The unique_ptr keeps the
            // MatchTable's address steady when the vector grows.
            m_matches.push_back(std::move(match));
            OpenEntry(*m_matches.back());
        }
    }
}

// Resets the room for a new match, both at the start and when a finished room has emptied. The old
// record can be dropped because Finish has stored a copy.
void MatchDirector::OpenEntry(MatchTable& match) {
    const std::int32_t ante = m_settings.blinds.AnteOf(0);
    match.state = MatchTable::State::Filling;
    match.level = 0;
    match.out.clear();
    match.record = MatchRecord{};
    match.record.roomNumber = match.room->Number();
    match.room->stakes.base = ante;
    match.room->stakes.betMoney = kAntesToStay * ante;
    match.room->stakes.limitMoney = m_settings.chips;
    match.room->stakes.joinMoney = m_settings.fee;
    HandEngine& engine = match.Engine();
    // Held until DrawDealer lets go, so seated bots do not start without the others.
    engine.SetHeld(true);
    engine.SetNextStakes(ante, kAntesToStay * ante);
    // Stops early when the room is full. With 5 bots one seat is left for a player; with 6 none
    // is, and the count starts at the end of this method.
    for (int b = 0; b < m_settings.bots && match.room->FreeSeat() >= 0; ++b) {
        const int seat = match.room->FreeSeat();
        RoomPlace& place = match.room->places[seat];
        place = RoomPlace{};
        place.bot = true;
        // The counter is never reset, so bots of later matches get fresh numbers and names: the
        // first is 1800000001, "Match-bot1".
        place.userNo = kBotUserNumbers + ++m_bots;
        place.id = "Match-bot" + std::to_string(m_bots);
        place.chips = m_settings.chips;
        match.table->SeatEntrant(seat);
    }
    m_lobby.SendGameStatus(*match.room);
    m_lobby.RoomChanged(*match.room);
    if (match.room->FreeSeat() < 0) StartCount(match, m_tables.Now());
}

void MatchDirector::Join(LobbyPlayer& player) {
    const TableTime now = m_tables.Now();
    MatchTable* chosen = nullptr;
    // On a tie the room found first stays chosen, because only a strictly fuller one replaces it.
    for (const auto& match : m_matches) {
        if (match->state != MatchTable::State::Filling || match->room->FreeSeat() < 0) continue;
        // The fullest room first, so that matches start.
        if (chosen == nullptr || match->room->Players() > chosen->room->Players()) {
            chosen = match.get();
        }
    }
    // The first check that fails decides the answer; 0 means none did, and then chosen is not
    // null.
    std::int32_t code = 0;
    if (!WindowOpen(now)) {
        code = kRefusedMatchGame;
    } else if (player.room != nullptr) {
        code = kRefusedUnknownRoom;
    } else if (player.CurrentMoney() < m_settings.fee) {
        code = kRefusedMoney;
    } else if (chosen == nullptr) {
        code = kRefusedRoomFull;
    }
    if (code != 0) {
        // Named as a room join: the client shows the match-game message for -48.
        const Body body = ImpossibleBody(PID_C2GAME_REQUEST_JOIN_ROOM, code, 0);
        player.session->Send(PID_GAME2C_NOTIFY_IMPOSSIBLE, body.data(), body.size());
        ServerLog("connection %d: match-game join of '%s' refused with %d",
                  player.session->Number(), LogText(player.id).c_str(), code);
        return;
    }
    // The fee leaves the player's money, while the seat gets the match's own chips, an amount
    // unrelated to the fee.
    player.money -= m_settings.fee;
    m_lobby.SeatPlayer(player, *chosen->room, chosen->room->FreeSeat(), m_settings.chips);
    if (chosen->room->FreeSeat() < 0) StartCount(*chosen, now);
}

// Reached from Join, OpenEntry and Announce. Only players with a session are waited for; with
// none, the list is empty and the next Tick draws the dealer at once.
void MatchDirector::StartCount(MatchTable& match, TableTime now) {
    match.state = MatchTable::State::Counting;
    match.since = now;
    match.waiting.clear();
    for (Session* session : match.room->Sessions()) {
        if (LobbyPlayer* player = m_lobby.FindPlayer(*session)) {
            match.waiting.push_back(player->userNo);
        }
    }
    match.table->SendToTable(PID_GAME2C_NOTIFY_MATCH_START_COUNT, nullptr, 0);
    match.table->SendToTable(PID_GAME2C_NOTIFY_MATCH_EXIT_LOCK, nullptr, 0);
    ServerLog("match room %d: the start count runs", match.room->Number());
}

// A repeated report erases nothing. Emptying the list does not start play here; the next Tick
// notices it.
void MatchDirector::StartCountEnded(LobbyPlayer& player) {
    if (MatchTable* match = TableOfRoom(player.room)) std::erase(match->waiting, player.userNo);
}

void MatchDirector::Confirmed(LobbyPlayer& player) {
    ServerLog("connection %d: match confirm taken", player.session->Number());
}

// Ends the count. The draw is sent and the dealer set before the engine is released, so the first
// hand already has both.
void MatchDirector::DrawDealer(MatchTable& match, TableTime now) {
    std::array<bool, 6> active{};
    for (int s = 0; s < kSeats; ++s) active[s] = !match.room->places[s].Empty();
    const DealerDraw draw = DrawForDealer(active, m_random);
    const ModeBody body = ChooseDealerBody(draw);
    match.table->SendToTable(PID_GAME2C_NOTIFY_MATCH_CHOOSE_DEALER, body.data(), body.size());
    HandEngine& engine = match.Engine();
    engine.SetNextDealer(draw.dealer);
    engine.SetHeld(false);
    match.state = MatchTable::State::Playing;
    // Restarted here so that the time spent counting does not bring the first raise nearer.
    match.since = now;
    ServerLog("match room %d: seat %d deals first", match.room->Number(), draw.dealer);
}

// ---- The clock ----

std::optional<TableTime> MatchDirector::Tick(TableTime now) {
    // The entry window opens with the first call, not with construction; a Join before it is
    // refused.
    if (m_opened < 0) {
        m_opened = now;
        FindRooms(now);
    }
    Announce(now);
    for (const auto& match : m_matches) {
        switch (match->state) {
            case MatchTable::State::Filling:
                break;
            case MatchTable::State::Counting:
                // Goes on when each awaited client has reported, or after 10000 + 15000 = 25000 ms
                // with the default count, so a silent client cannot hold up the match. This wait
                // is not shortened by the speed.
                if (match->waiting.empty() ||
                    now - match->since >= m_settings.startCountMs + kClientWaitMs) {
                    DrawDealer(*match, now);
                }
                break;
            case MatchTable::State::Playing:
                RaiseBlinds(*match, now);
                SendAwayBusted(*match, now);
                break;
            case MatchTable::State::Over:
                SendAwayBusted(*match, now);
                // Reopens only when the room is empty and entry is still possible; after the
                // window closes a finished room stays Over.
                if (!match->room->HasSessions() && match->room->Players() == 0 && WindowOpen(now)) {
                    OpenEntry(*match);
                }
                break;
        }
    }
    return now + kTickMs;
}

void MatchDirector::Announce(TableTime now) {
    if (WindowOpen(now)) {
        const int minutes = MinutesLeft(now);
        // Sends only when the minute changes. m_minutesAnnounced starts at -1, so the first call
        // announces; a 15-minute window shows 14 once 60000 ms have passed.
        if (minutes != m_minutesAnnounced) {
            m_minutesAnnounced = minutes;
            SendToLobby(MatchStatusBody(kWindowOpen, minutes, m_settings.fee));
        }
        return;
    }
    // The closing is handled once, as the window never opens a second time.
    if (m_startAnnounced) return;
    m_startAnnounced = true;
    SendToLobby(MatchStatusBody(kMatchStart, 0, m_settings.fee));
    for (const auto& match : m_matches) {
        if (match->state != MatchTable::State::Filling) continue;
        if (match->room->Players() >= 2) {
            StartCount(*match, now);
            continue;
        }
        // Alone when the window closes: the fee goes back and the player leaves.
        for (Session* session : match->room->Sessions()) {
            if (LobbyPlayer* player = m_lobby.FindPlayer(*session)) {
                player->money += m_settings.fee;
                // The room is still Filling, so without the flag an OnPlaceLeft during ExitRoom
                // would pay the fee back twice.
                m_moving = true;
                m_lobby.ExitRoom(*player);
                m_moving = false;
            }
        }
    }
}

// The blind clock runs at the match speed: 18000 real ms at speed 10 count as 180000.
void MatchDirector::RaiseBlinds(MatchTable& match, TableTime now) {
    const int level =
        m_settings.blinds.LevelAt((now - match.since) * std::max(1, m_settings.speed));
    if (level <= match.level) return;
    match.level = level;
    const std::int32_t ante = m_settings.blinds.AnteOf(level);
    const ModeBody body = AmountBody(ante);
    match.table->SendToTable(PID_GAME2C_NOTIFY_MATCH_GAME_BLIND, body.data(), body.size());
    // The room's own stakes are not touched here; OnHandFinished copies them from the engine after
    // a hand.
    match.Engine().SetNextStakes(ante, kAntesToStay * ante);
}

// Clears the seats in match.out, the winner's included, and waits for the hand to end first.
void MatchDirector::SendAwayBusted(MatchTable& match, TableTime now) {
    if (!match.Idle()) return;
    for (auto seat = match.out.begin(); seat != match.out.end();) {
        RoomPlace& place = match.room->places[seat->seat];
        if (place.Empty()) {
            seat = match.out.erase(seat);
            continue;
        }
        if (place.bot) {
            // The seat number is copied because erasing moves the iterator on to the next entry.
            const int s = seat->seat;
            seat = match.out.erase(seat);
            m_moving = true;
            match.Engine().RemoveSeat(s, now);
            m_lobby.Unseat(*match.room, s);
            m_moving = false;
            continue;
        }
        // A busted player's client leaves by itself; the winner's and a silent one are sent.
        const bool winner = place.userNo == match.record.winner;
        // Counted from when the seat was listed: 5000 ms for the winner, 15000 for a busted
        // player.
        const TableTime wait = winner ? kWinnerStayMs : kClientWaitMs;
        LobbyPlayer* player =
            place.session != nullptr ? m_lobby.FindPlayer(*place.session) : nullptr;
        if (player != nullptr && now - seat->at >= wait) {
            // Erased before ExitRoom, whose OnPlaceLeft also erases this seat from match.out;
            // finding nothing left, it keeps the iterator valid.
            seat = match.out.erase(seat);
            m_lobby.ExitRoom(*player);
            continue;
        }
        ++seat;
    }
}

void MatchDirector::Finish(MatchTable& match, int winnerSeat, TableTime now) {
    match.state = MatchTable::State::Over;
    match.since = now;
    // Stops further dealing until the room's next match has drawn its dealer.
    match.Engine().SetHeld(true);
    RoomPlace& winner = match.room->places[winnerSeat];
    match.record.winner = winner.userNo;
    match.record.prize = m_settings.prize;
    const ModeBody body =
        AmountBody(m_settings.prize > 0 ? m_settings.prize : kMatchMoneyOfNothing);
    match.table->SendToTable(PID_GAME2C_NOTIFY_MATCH_GAME_RESULT, body.data(), body.size());
    // A bot has no session, so its prize is recorded but paid to nobody.
    if (winner.session != nullptr) {
        if (LobbyPlayer* player = m_lobby.FindPlayer(*winner.session)) {
            player->money += m_settings.prize;
        }
    }
    // Listed like a busted seat so that SendAwayBusted clears the winner's place too.
    match.out.push_back({winnerSeat, now});
    m_finished.push_back(match.record);
    ServerLog("match room %d won by '%s'", match.room->Number(), LogText(winner.id).c_str());
}

// ---- What the tables tell ----

void MatchDirector::OnResultReady(HoldemTable& table, CGameResultHDM& result) {
    MatchTable* match = TableOf(table);
    if (match == nullptr || match->state != MatchTable::State::Playing) return;
    // The last hand names the match money (1 standing for none).
    if (SeatsIn(table) == 1) {
        result.matchMoney = m_settings.prize > 0 ? m_settings.prize : kMatchMoneyOfNothing;
    }
}

void MatchDirector::OnHandFinished(HoldemTable& table, const CGameResultHDM&) {
    MatchTable* match = TableOf(table);
    if (match == nullptr || match->state != MatchTable::State::Playing) return;
    const HandEngine& engine = table.Engine();
    // Brings the room's stakes up to those of the hand just played, after a raise in between.
    match->room->stakes.base = engine.Stakes().ante;
    match->room->stakes.betMoney = engine.Stakes().minimumMoney;
    std::vector<int> busted;
    int winnerSeat = -1;
    for (int s = 0; s < kSeats; ++s) {
        if (engine.Seat(s).kind == TableSeat::Kind::Empty) continue;
        if (match->IsOut(s)) continue;
        if (engine.Seat(s).chips < engine.Stakes().minimumMoney) {
            busted.push_back(s);
        } else {
            // Holds the last seat that can go on, which is the sole survivor in the one case where
            // it is used below.
            winnerSeat = s;
        }
    }
    // Out together: the fewer chips before the hand, the earlier out.
    std::sort(busted.begin(), busted.end(), [&](int a, int b) {
        // Of two seats that began with 300 and 500 chips, the 300 is listed first, so the 500 ends
        // up last and can be the runner-up.
        return engine.InHand(a).startChips < engine.InHand(b).startChips;
    });
    for (int s : busted) {
        match->out.push_back({s, m_tables.Now()});
        match->record.outOrder.push_back(match->room->places[s].userNo);
    }
    if (SeatsIn(table) <= 1 && winnerSeat >= 0) Finish(*match, winnerSeat, m_tables.Now());
}

void MatchDirector::OnPlaceLeft(HoldemTable& table, int place, std::int64_t) {
    MatchTable* match = TableOf(table);
    if (m_moving || match == nullptr) return;
    // The place must still hold the leaver here, since the user number is read from it.
    const RoomPlace& leaving = match->room->places[place];
    if (match->state == MatchTable::State::Filling) {
        // Before the match the fee goes back.
        if (LobbyPlayer* player = m_lobby.FindPlayerByNo(leaving.userNo)) {
            player->money += m_settings.fee;
        }
        return;
    }
    // Otherwise the old entry could be applied to whoever sits there next.
    std::erase_if(match->out, [place](const MatchTable::Out& o) { return o.seat == place; });
    auto& order = match->record.outOrder;
    // A busted player is already in the order, so leaving afterwards does not add them again.
    if (match->state == MatchTable::State::Playing && leaving.userNo != match->record.winner &&
        std::find(order.begin(), order.end(), leaving.userNo) == order.end()) {
        // Leaving a match gives it up.
        order.push_back(leaving.userNo);
    }
}

// ---- The lobby's answers ----

void MatchDirector::FillJoinAnswer(const LobbyChannel&, char* body) const {
    CTournamentBlock block;
    char* at = body + JoinChannelAnswer::kTournamentOffset;
    // Copied out and back because body is a plain byte buffer; the block's other fields keep what
    // they held.
    std::memcpy(&block, at, sizeof block);
    block.m_MatchGameFee = m_settings.fee;
    block.m_MatchGameKind = kMatchKind;
    block.m_MatchGameStatus =
        static_cast<std::int8_t>(WindowOpen(m_tables.Now()) ? kWindowOpen : 0);
    std::memcpy(at, &block, sizeof block);
}

int MatchDirector::AdmitRoomJoin(const LobbyPlayer&, const Room& room) const {
    // Match rooms are entered through the match-game join alone, which takes the fee.
    return TableOfRoom(&room) != nullptr ? kRefusedMatchGame : 0;
}

void MatchDirector::FillExitAnswer(const LobbyPlayer& player, const Room& room,
                                   unsigned char* body) const {
    const MatchTable* match = TableOfRoom(&room);
    // Before the count there is no match to report on, so the body stays as it came.
    if (match == nullptr || match->state == MatchTable::State::Filling) return;
    const auto& order = match->record.outOrder;
    std::int8_t reason = kReasonBusted;
    if (player.userNo == match->record.winner) {
        reason = kReasonWinner;
    } else if (match->state == MatchTable::State::Over && !order.empty() &&
               order.back() == player.userNo) {
        reason = kReasonRunnerUp;
    }
    table_wire::WriteI8(body + ReturnToLobbyLayout::kKind, 1);
    table_wire::WriteI8(body + ReturnToLobbyLayout::kDetail, reason);
}
