// The rounds: the start, the seating, the first dealer, the blind levels, the players put out
// and the cut-offs.
#include <algorithm>

#include "core/net/packet_ids.h"
#include "devserver/lobby/game_status.h"
#include "devserver/lobby/lobby.h"
#include "devserver/server_log.h"
#include "devserver/session.h"
#include "devserver/table/table_hall.h"
#include "devserver/tournament/dealer_choice.h"
#include "devserver/tournament/seating.h"
#include "devserver/tournament/tournament_bodies.h"
#include "devserver/tournament/tournament_director.h"
#include "devserver/tournament/tournament_table.h"

namespace {

// Bots' user numbers: below the tables' own bots, far above any account's.
constexpr std::int32_t kBotUserNumbers = 1900000000;
// Seats below this many antes are out, as the client's limit rule has it.
constexpr std::int64_t kAntesToStay = 5;
// Seat slots walked in each TableSeating; a slot below 0 is an empty seat.
constexpr int kSeats = 6;

}  // namespace

// Bots enter after the registered players and only up to maxEntrants: with 33 entrants, a limit of
// 36 and 5 bots set, three get in.
void TournamentDirector::Start(TableTime now) {
    for (int i = 0; i < m_settings.bots; ++i) {
        if (static_cast<int>(m_entrants.size()) >= m_settings.maxEntrants) break;
        TournamentEntrant bot;
        bot.bot = true;
        // The counter is raised before use, so the first bot gets 1900000001 when m_bots starts at
        // 0, and its name carries the same count.
        bot.userNo = kBotUserNumbers + ++m_bots;
        bot.id = "Cup-bot" + std::to_string(m_bots);
        bot.chips = m_settings.chips;
        m_entrants.push_back(bot);
    }
    // RaiseLevel measures the blinds from m_started, which a cut-off leaves alone, while
    // m_phaseStart is set anew for each phase.
    m_started = now;
    m_phaseStart = now;
    // Bots are already counted here, so one player and one bot are enough to start.
    if (m_entrants.size() < 2) {
        // Nobody to play against: the fees go back.
        for (const TournamentEntrant& entrant : m_entrants) {
            if (LobbyPlayer* player = PlayerOf(entrant)) player->money += m_settings.fee;
        }
        m_entrants.clear();
        m_phase = TournamentPhase::Finished;
        ServerLog("tournament '%s' called off: too few entrants", m_settings.name.c_str());
        return;
    }
    m_phase = TournamentPhase::FirstRound;
    ServerLog("tournament '%s' starts with %zu entrants", m_settings.name.c_str(),
              m_entrants.size());
    SeatRound(now);
}

// SeatAtRandom deals out positions in the list of those still in, not entrant indexes. With
// entrants 0, 2 and 5 left, position 1 is translated to entrant 2 before the table opens.
void TournamentDirector::SeatRound(TableTime now) {
    // Clearing the time ends the break and lets CheckMerges choose merges again.
    m_reseatAt = -1;
    std::vector<int> in;
    for (std::size_t e = 0; e < m_entrants.size(); ++e) {
        if (!m_entrants[e].out) in.push_back(static_cast<int>(e));
    }
    const std::vector<TableSeating> seating =
        SeatAtRandom(static_cast<int>(in.size()), m_settings.seatsPerTable, m_random);
    for (const TableSeating& table : seating) {
        TableSeating entrants;
        for (int s = 0; s < kSeats; ++s) entrants[s] = table[s] < 0 ? -1 : in[table[s]];
        // CloseTable leaves its entry in m_tableList, so numbering goes on across rounds: after
        // six entries the next table is number 7.
        OpenTable(entrants, static_cast<int>(m_tableList.size()) + 1, now);
    }
}

// Sets up a room and its engine, seats bots and then players, and leaves the table held until a
// dealer is drawn. A missing channel or room returns before anything is added to m_tableList.
void TournamentDirector::OpenTable(const TableSeating& entrants, int number, TableTime now) {
    LobbyChannel* channel = Channel();
    if (channel == nullptr) return;
    RoomConfig config;
    config.channelId = channel->config.id;
    config.title = m_settings.name + " table " + std::to_string(number);
    config.baseStake = Ante();
    config.observers = 0;
    config.noQuickJoin = true;
    Room* room = m_lobby.OpenModeRoom(*channel, config);
    // The cast also gives null when the room's table is of another kind, so both failures end in
    // the same check.
    auto* holdem = room != nullptr ? dynamic_cast<HoldemTable*>(room->table.get()) : nullptr;
    if (holdem == nullptr) {
        ServerLog("tournament: no room for table %d", number);
        return;
    }
    room->modeChips = true;
    // At an ante of 10 the least a seat needs to stay is 50. The engine gets the same figure
    // below, and OnHandFinished compares chips against it.
    room->stakes.betMoney = kAntesToStay * Ante();
    room->stakes.limitMoney = m_settings.chips;
    room->stakes.joinMoney = 0;
    auto table = std::make_unique<TournamentTable>();
    table->number = number;
    table->room = room;
    table->table = holdem;
    table->seatedAt = now;
    holdem->SetMode(this);
    HandEngine& engine = holdem->ModeEngine();
    // No hand may start while seats are being filled; DrawDealer lifts the hold.
    engine.SetHeld(true);
    engine.SetNextStakes(Ante(), kAntesToStay * Ante());
    const int index = static_cast<int>(m_tableList.size());
    m_tableList.push_back(std::move(table));
    TournamentTable& seated = *m_tableList.back();
    // Seating is the director's own move, so OnPlaceLeft must not act on it.
    m_moving = true;
    // Bots first, straight into their seats; the players then get the status with them in it.
    std::vector<std::pair<LobbyPlayer*, int>> players;
    for (int s = 0; s < kSeats; ++s) {
        if (entrants[s] < 0) continue;
        TournamentEntrant& entrant = m_entrants[static_cast<std::size_t>(entrants[s])];
        LobbyPlayer* player = PlayerOf(entrant);
        if (!entrant.bot && (player == nullptr || player->room != nullptr)) {
            // Gone, or at another table: out where they stand.
            PutOut({entrants[s]}, now);
            continue;
        }
        // Table and seat are recorded before the lobby seats anyone, so a lookup made during
        // SeatPlayer finds the entrant in place.
        entrant.table = index;
        entrant.seat = s;
        if (entrant.bot) {
            RoomPlace& place = room->places[s];
            place = RoomPlace{};
            place.bot = true;
            place.userNo = entrant.userNo;
            place.id = entrant.id;
            place.chips = entrant.chips;
            holdem->SeatEntrant(s);
        } else {
            players.emplace_back(player, s);
        }
    }
    for (auto [player, s] : players) {
        m_lobby.SeatPlayer(*player, *room, s, EntrantOf(player->userNo)->chips);
    }
    m_moving = false;
    m_lobby.RoomChanged(*room);
    // A table of bots has no client to wait for and draws at once. With players seated it is still
    // held on return.
    if (players.empty()) DrawDealer(seated);
}

void TournamentDirector::CloseTables() {
    for (const auto& table : m_tableList) {
        if (table->Open()) CloseTable(*table);
    }
}

// Closing ends with m_moving cleared, so a caller must have finished its own move first, as
// FinishMerge and CutOff do.
void TournamentDirector::CloseTable(TournamentTable& table) {
    Room* room = table.room;
    m_moving = true;
    // Players still seated get their leave answer.
    for (Session* session : room->Sessions()) {
        if (LobbyPlayer* player = m_lobby.FindPlayer(*session)) m_lobby.ExitRoom(*player);
    }
    // Open() turns false before the lobby drops the room, so the record no longer points at it;
    // the local pointer serves for the last call.
    table.room = nullptr;
    table.table = nullptr;
    m_lobby.CloseRoom(*room);
    m_moving = false;
    // Entrants hold indexes into m_tableList. The closed entry stays in the list so that the other
    // indexes keep their meaning, and only those pointing here are reset.
    for (TournamentEntrant& entrant : m_entrants) {
        if (entrant.table >= 0 &&
            m_tableList[static_cast<std::size_t>(entrant.table)].get() == &table) {
            entrant.table = entrant.seat = -1;
        }
    }
}

// The draw is made among seats whose entrants are still in; someone put out but not yet gone from
// the table takes no part.
void TournamentDirector::DrawDealer(TournamentTable& table) {
    std::array<bool, 6> active{};
    for (const TournamentEntrant& entrant : m_entrants) {
        if (!entrant.out && entrant.table >= 0 && m_tableList[entrant.table].get() == &table) {
            active[static_cast<std::size_t>(entrant.seat)] = true;
        }
    }
    const DealerDraw draw = DrawForDealer(active, m_random);
    const ModeBody body = ChooseDealerBody(draw);
    table.table->SendToTable(PID_GAME2C_NOTIFY_CHOOSE_DEALER, body.data(), body.size());
    table.dealerDrawn = true;
    HandEngine& engine = table.Engine();
    // The dealer is set before the hold is lifted, as the engine may start a hand from then on.
    engine.SetNextDealer(draw.dealer);
    engine.SetHeld(false);
    ServerLog("tournament table %d: seat %d deals first", table.number, draw.dealer);
}

// Callers pass the worst placed first. With six remaining and entrants 3 and 1 given in that
// order, 3 gets place 6 and 1 gets place 5. Table and seat are left for SendAwayOut or OnPlaceLeft
// to clear.
void TournamentDirector::PutOut(std::vector<int> entrants, TableTime now) {
    // Of players put out together, the one who had fewer chips before the hand places lower.
    int place = Remaining();
    for (int e : entrants) {
        TournamentEntrant& entrant = m_entrants[static_cast<std::size_t>(e)];
        // Someone already out keeps their place and uses up no number.
        if (entrant.out) continue;
        entrant.out = true;
        entrant.place = place--;
        entrant.outAt = now;
        ServerLog("tournament: '%s' out in place %d", LogText(entrant.id).c_str(), entrant.place);
    }
}

// Empties the seats of those who are out, but only at an idle table, so no seat is taken from a
// running hand.
void TournamentDirector::SendAwayOut(TableTime now) {
    for (TournamentEntrant& entrant : m_entrants) {
        if (!entrant.out || entrant.table < 0) continue;
        TournamentTable& table = *m_tableList[static_cast<std::size_t>(entrant.table)];
        if (!table.Open() || !table.Idle()) continue;
        if (entrant.bot) {
            // The bot's table and seat are reset by hand below, because OnPlaceLeft does nothing
            // while this is set.
            m_moving = true;
            table.Engine().RemoveSeat(entrant.seat, now);
            m_lobby.Unseat(*table.room, entrant.seat);
            m_moving = false;
            entrant.table = entrant.seat = -1;
            continue;
        }
        // A player's client leaves by itself; one that does not is sent away.
        LobbyPlayer* player = PlayerOf(entrant);
        if (player == nullptr) {
            entrant.table = entrant.seat = -1;
        } else if (now - entrant.outAt >= kClientWaitMs) {
            // m_moving stays off here so that OnPlaceLeft can clear the table and seat; as the
            // player is already out, no second place is given.
            m_lobby.ExitRoom(*player);
        }
    }
}

// Elapsed server time is multiplied by the speed: at speed 10, one minute counts as 600000 ms, two
// lengths of the default 300000 ms level. A speed below 1 counts as 1.
void TournamentDirector::RaiseLevel(TableTime now) {
    const TableTime clock = (now - m_started) * std::max(1, m_settings.speed);
    const int level = m_settings.blinds.LevelAt(clock);
    // The level never drops, and a late call may jump over several at once.
    if (level <= m_level) return;
    m_level = level;
    ServerLog("tournament: blind level %d, ante %d", level + 1, Ante());
    // Open tables are only marked here; each takes the new stakes from OnHandStarted at its next
    // hand.
    for (const auto& table : m_tableList) table->boardDue = table->Open();
}

// Passes a raised blind level to one table. The flag is cleared first, so the board and stakes go
// out once per raise, and the stakes are set as those of the next hand.
void TournamentDirector::OnHandStarted(HoldemTable& holdem) {
    const int index = TableIndexOf(holdem);
    if (index < 0) return;
    TournamentTable& table = *m_tableList[static_cast<std::size_t>(index)];
    if (!table.boardDue) return;
    table.boardDue = false;
    // The board goes out during the hand: between hands it would hold the clients' start.
    const ModeBody body = ChipBoardBody(Leaders(Ranked()), Ante());
    holdem.SendToTable(PID_GAME2C_NOTIFY_CHIP_BOARD, body.data(), body.size());
    holdem.ModeEngine().SetNextStakes(Ante(), kAntesToStay * Ante());
}

// Copies the engine's results to the room and the entrants, puts out those short of chips, then
// either ends play at this table or looks for a merge.
void TournamentDirector::OnHandFinished(HoldemTable& holdem, const CGameResultHDM&) {
    const int index = TableIndexOf(holdem);
    if (index < 0) return;
    TournamentTable& table = *m_tableList[static_cast<std::size_t>(index)];
    const HandEngine& engine = holdem.Engine();
    table.room->stakes.base = engine.Stakes().ante;
    table.room->stakes.betMoney = engine.Stakes().minimumMoney;
    std::vector<int> busted;
    for (std::size_t e = 0; e < m_entrants.size(); ++e) {
        TournamentEntrant& entrant = m_entrants[e];
        if (entrant.out || entrant.table != index) continue;
        entrant.chips = engine.Seat(entrant.seat).chips;
        // The minimum is the engine's own, not one worked out from Ante(), which may have risen
        // during the hand. With a minimum of 100, 99 chips are out and 100 stay.
        if (entrant.chips < engine.Stakes().minimumMoney) busted.push_back(static_cast<int>(e));
    }
    // PutOut gives out places from the bottom in list order, hence smallest stack first: of starts
    // of 300 and 800, the 300 places lower.
    std::sort(busted.begin(), busted.end(), [&](int a, int b) {
        return engine.InHand(m_entrants[a].seat).startChips <
               engine.InHand(m_entrants[b].seat).startChips;
    });
    PutOut(busted, m_tables.Now());
    // The table stays held when the tournament is decided or a cut-off waits, and the return keeps
    // a merge from being chosen then.
    if (Remaining() <= 1 || m_cutPending) {
        holdem.ModeEngine().SetHeld(true);
        if (Remaining() <= 1 && m_winnerTable < 0) {
            m_winnerTable = index;
            m_winnerToldAt = m_tables.Now();
            holdem.SendToTable(PID_GAME2C_NOTIFY_TOURNAMENT_WINNER, nullptr, 0);
            for (const TournamentEntrant& entrant : m_entrants) {
                // A winning bot has no client to answer the message, so it counts as ready at
                // once.
                if (!entrant.out && entrant.bot) m_winnerReady = true;
            }
        }
        return;
    }
    CheckMerges(m_tables.Now());
}

// Handles seats emptied by the players themselves; the director's own moves set m_moving and are
// skipped.
void TournamentDirector::OnPlaceLeft(HoldemTable& holdem, int place, std::int64_t chips) {
    if (m_moving) return;
    const int index = TableIndexOf(holdem);
    for (std::size_t e = 0; e < m_entrants.size(); ++e) {
        TournamentEntrant& entrant = m_entrants[e];
        if (entrant.table != index || entrant.seat != place) continue;
        // This is done for players already out too, which is what lets RunMerge go on once they
        // have left the short table.
        entrant.table = entrant.seat = -1;
        // A player who leaves, or whose connection closes, gives up their chips and is out.
        if (!entrant.out) {
            entrant.chips = chips;
            PutOut({static_cast<int>(e)}, m_tables.Now());
        }
    }
}

// The ranking is taken before anyone leaves and used throughout, so exits and PutOut cannot change
// who advances or in what order.
void TournamentDirector::CutOff(TableTime now) {
    m_cutPending = false;
    const std::vector<ChipCount> ranked = Ranked();
    const int target = m_phase == TournamentPhase::FirstRound ? m_settings.semiFinalPlayers
                                                              : m_settings.finalPlayers;
    // With fewer players left than the target nobody is cut: 9 left for 12 places means 9 advance.
    const std::size_t advancing = std::min(ranked.size(), static_cast<std::size_t>(target));
    // Every player goes back to the lobby first, where the cut-off's messages can show.
    m_moving = true;
    for (const ChipCount& count : ranked) {
        if (LobbyPlayer* player = PlayerOf(m_entrants[static_cast<std::size_t>(count.entrant)])) {
            if (player->room != nullptr) m_lobby.ExitRoom(*player);
        }
    }
    m_moving = false;
    CloseTables();
    std::vector<int> cut;
    // Runs from the last rank upwards, the order PutOut needs. With 14 ranked and 12 advancing,
    // ranks 14 and 13 are cut and get those places.
    for (std::size_t r = ranked.size(); r > advancing; --r) cut.push_back(ranked[r - 1].entrant);
    PutOut(cut, now);
    // The phase must change before AnnounceCut, whose join answer carries it.
    m_phase = m_phase == TournamentPhase::FirstRound ? TournamentPhase::SemiFinal
                                                     : TournamentPhase::Final;
    m_phaseStart = now;
    ServerLog("tournament: cut-off, %zu of %zu go on", advancing, ranked.size());
    AnnounceCut(ranked, advancing);
    // SeatRound is left for after the break; until then the time set here also stops new merges.
    m_reseatAt = now + kBreakMs;
}

// Each row keeps the entrant's index in m_entrants, so callers can get back from a rank to the
// entrant. Those out are left out.
std::vector<ChipCount> TournamentDirector::Ranked() const {
    std::vector<ChipCount> in;
    for (std::size_t e = 0; e < m_entrants.size(); ++e) {
        if (!m_entrants[e].out) in.push_back({static_cast<int>(e), m_entrants[e].chips});
    }
    return RankByChips(in);
}

// At most six rows, fewer when fewer are ranked.
std::vector<StandingRow> TournamentDirector::Leaders(const std::vector<ChipCount>& ranked) const {
    std::vector<StandingRow> leaders;
    for (std::size_t r = 0; r < ranked.size() && r < 6; ++r) {
        const TournamentEntrant& entrant = m_entrants[static_cast<std::size_t>(ranked[r].entrant)];
        leaders.push_back({entrant.id, entrant.chips});
    }
    return leaders;
}

// Works from the ranking made before the cut, since a fresh one would leave out the players who
// must be told they are out.
void TournamentDirector::AnnounceCut(const std::vector<ChipCount>& ranked, std::size_t advancing) {
    const std::vector<StandingRow> leaders = Leaders(ranked);
    LobbyChannel* channel = Channel();
    for (std::size_t r = 0; r < ranked.size(); ++r) {
        const TournamentEntrant& entrant = m_entrants[static_cast<std::size_t>(ranked[r].entrant)];
        LobbyPlayer* player = PlayerOf(entrant);
        if (player == nullptr) continue;
        // The channel's answer names the new phase, which picks the client's advancement
        // pop-up; the status then takes the player back into the tournament channel.
        if (channel != nullptr) {
            const std::vector<char> join = m_lobby.JoinAnswerFor(*channel);
            player->session->Send(PID_GAME2C_RESPOND_JOIN, join.data(), join.size());
        }
        // Ranks sent start at 1. With 12 advancing, index 11 is told rank 12 and goes on, while
        // index 12 is told rank 13 and does not.
        const ModeBody advance =
            AdvancementBody(leaders, static_cast<int>(r) + 1, entrant.chips, r < advancing);
        player->session->Send(PID_S2C_NOTIFY_TOURNAMENT_ADVANCE, advance.data(), advance.size());
        Enter(*player);
    }
}
