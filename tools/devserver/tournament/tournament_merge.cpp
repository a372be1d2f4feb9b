// Merging tables between hands: the short table is asked, its players answer, and they move
// to the table with room, which is told of them.
#include <algorithm>

#include "core/net/packet_ids.h"
#include "devserver/lobby/game_status.h"
#include "devserver/lobby/lobby.h"
#include "devserver/server_log.h"
#include "devserver/session.h"
#include "devserver/table/table_hall.h"
#include "devserver/tournament/merge_choice.h"
#include "devserver/tournament/tournament_director.h"
#include "devserver/tournament/tournament_table.h"

// Only one merge runs at a time, and none is chosen while a cut-off waits, a winner is set or a
// reseating is due. Both tables are held at once; RunMerge does the move once their hands are
// over.
void TournamentDirector::CheckMerges(TableTime) {
    if (m_merge || m_cutPending || m_winnerTable >= 0 || m_reseatAt >= 0) return;
    const std::optional<MergeMove> move =
        ChooseMerge(PlayersPerTable(), m_settings.seatsPerTable, m_settings.mergeBelow);
    if (!move) return;
    m_merge = std::make_unique<PendingMerge>();
    m_merge->from = move->from;
    m_merge->to = move->to;
    // Both tables finish the hand they play and start no other.
    m_tableList[static_cast<std::size_t>(move->from)]->Engine().SetHeld(true);
    m_tableList[static_cast<std::size_t>(move->to)]->Engine().SetHeld(true);
    ServerLog("tournament: table %d merges into table %d",
              m_tableList[static_cast<std::size_t>(move->from)]->number,
              m_tableList[static_cast<std::size_t>(move->to)]->number);
}

// Each call takes the merge one step further or returns to wait, so it has to be called again and
// again until FinishMerge runs.
void TournamentDirector::RunMerge(TableTime now) {
    if (!m_merge) {
        CheckMerges(now);
        return;
    }
    TournamentTable& from = *m_tableList[static_cast<std::size_t>(m_merge->from)];
    TournamentTable& to = *m_tableList[static_cast<std::size_t>(m_merge->to)];
    if (!from.Idle() || !to.Idle()) return;
    // Those put out at the short table leave it first.
    for (const TournamentEntrant& entrant : m_entrants) {
        // An out player still at the table blocks the merge until OnPlaceLeft or SendAwayOut sets
        // their table to -1.
        if (entrant.out && !entrant.bot && entrant.table == m_merge->from) return;
    }
    // An askedAt below 0 means the request has not gone out, so it is sent once per merge.
    if (m_merge->askedAt < 0) {
        m_merge->askedAt = now;
        for (const TournamentEntrant& entrant : m_entrants) {
            if (entrant.out || entrant.table != m_merge->from) continue;
            // Bots answer at once.
            if (PlayerOf(entrant) != nullptr) m_merge->waiting.push_back(entrant.userNo);
        }
        from.table->SendToTable(PID_GAME2C_REQUEST_SUM_ROOM, nullptr, 0);
    }
    // With bots alone the list is empty and the merge finishes in the same call. Otherwise missing
    // answers hold it for kClientWaitMs at most.
    if (!m_merge->waiting.empty() && now - m_merge->askedAt < kClientWaitMs) return;
    FinishMerge();
}

// Movers and free seats are counted afresh, since players may have left either table after the
// merge was chosen.
void TournamentDirector::FinishMerge() {
    TournamentTable& from = *m_tableList[static_cast<std::size_t>(m_merge->from)];
    TournamentTable& to = *m_tableList[static_cast<std::size_t>(m_merge->to)];
    std::vector<TournamentEntrant*> movers;
    for (TournamentEntrant& entrant : m_entrants) {
        if (!entrant.out && entrant.table == m_merge->from) movers.push_back(&entrant);
    }
    int free = 0;
    for (int s = 0; s < to.room->seatCount; ++s) free += to.room->places[s].Empty() ? 1 : 0;
    m_merge.reset();
    // Two movers and four taken seats of six leave 2 free, so they move; with five taken only 1 is
    // free and both tables play on as they were.
    if (movers.empty() || free < static_cast<int>(movers.size())) {
        from.table->SendToTable(PID_GAME2C_NOTIFY_SUM_ROOM_CANCEL, nullptr, 0);
        from.Engine().SetHeld(false);
        to.Engine().SetHeld(false);
        return;
    }
    std::vector<Session*> moved;
    // While this is set OnPlaceLeft ignores emptied seats, so a mover is not put out for leaving
    // the short table.
    m_moving = true;
    for (TournamentEntrant* entrant : movers) {
        if (LobbyPlayer* player = PlayerOf(*entrant)) moved.push_back(player->session);
        MoveEntrant(*entrant, to);
    }
    m_moving = false;
    // The movers get the new table as a merge's status; the players there an update.
    const std::vector<unsigned char> status = GameStatusBody(*to.room);
    for (Session* session : to.room->Sessions()) {
        const bool mover = std::find(moved.begin(), moved.end(), session) != moved.end();
        session->Send(mover ? PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT
                            : PID_GAME2C_PROVIDE_GAME_STATUS_HDM,
                      status.data(), status.size());
    }
    // This comes after the moves because it sends whoever is still in the room to the lobby.
    // Afterwards from has no engine to call.
    CloseTable(from);
    to.Engine().SetHeld(false);
    m_lobby.RoomChanged(*to.room);
}

// The target needs a free seat, which FinishMerge has checked for the whole group.
void TournamentDirector::MoveEntrant(TournamentEntrant& entrant, TournamentTable& to) {
    TournamentTable& from = *m_tableList[static_cast<std::size_t>(entrant.table)];
    const int seat = to.room->FreeSeat();
    RoomPlace place = from.room->places[entrant.seat];
    // The engine's chip count replaces the one in the copied place, so the entrant, the new place
    // and the engine start out agreeing.
    entrant.chips = from.Engine().RemoveSeat(entrant.seat, m_tables.Now());
    from.room->places[entrant.seat] = RoomPlace{};
    place.chips = entrant.chips;
    to.room->places[seat] = place;
    if (LobbyPlayer* player = PlayerOf(entrant)) {
        player->room = to.room;
        player->place = seat;
    }
    entrant.table = static_cast<int>(std::find_if(m_tableList.begin(), m_tableList.end(),
                                                  [&](const auto& t) { return t.get() == &to; }) -
                                     m_tableList.begin());
    entrant.seat = seat;
    to.table->SeatEntrant(seat);
}
