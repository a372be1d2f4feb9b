// The end: the winner's notice, the prizes, the final result and the winner's way back.
#include <algorithm>

#include "core/net/packet_ids.h"
#include "devserver/lobby/lobby.h"
#include "devserver/server_log.h"
#include "devserver/session.h"
#include "devserver/tournament/standings.h"
#include "devserver/tournament/tournament_bodies.h"
#include "devserver/tournament/tournament_director.h"
#include "devserver/tournament/tournament_table.h"

void TournamentDirector::CheckWinner(TableTime now) {
    TournamentTable& table = *m_tableList[static_cast<std::size_t>(m_winnerTable)];
    // The last hand ends first; a winner's client that never answers is not waited for.
    if (table.Open() && !table.Idle()) return;
    if (!m_winnerReady && now - m_winnerToldAt < kClientWaitMs) return;
    // Those put out by the last hand leave first, so that the prizes find them in the lobby.
    for (const TournamentEntrant& entrant : m_entrants) {
        if (entrant.out && entrant.table >= 0 && !entrant.bot &&
            now - entrant.outAt < kClientWaitMs) {
            return;
        }
    }
    for (TournamentEntrant& entrant : m_entrants) {
        if (!entrant.out) {
            entrant.out = true;
            entrant.place = 1;
        }
    }
    PayOut();
    CloseTables();
    m_winnerTable = -1;
    m_phase = TournamentPhase::Finished;
}

void TournamentDirector::PayOut() {
    // The winner's table answer takes them back to the lobby first: a client at a table hands
    // the lobby's messages (the prize, the final result) to its table, which drops them.
    for (const TournamentEntrant& entrant : m_entrants) {
        LobbyPlayer* player = PlayerOf(entrant);
        if (entrant.place == 1 && player != nullptr && player->room != nullptr) {
            m_moving = true;
            m_lobby.ExitRoom(*player);
            m_moving = false;
        }
    }
    const std::vector<const TournamentEntrant*> places = Places();
    std::vector<int> shares = m_settings.prizeShares;
    if (shares.size() > places.size()) shares.resize(places.size());
    const std::vector<std::int64_t> prizes = SplitPool(Pool(), shares);
    FinalResult result;
    result.title = m_settings.name + " final result";
    result.entrants = static_cast<int>(m_entrants.size());
    result.pool = Pool();
    result.smallBlind = 2 * static_cast<std::int64_t>(Ante());
    result.bigBlind = 4 * static_cast<std::int64_t>(Ante());
    result.prizes = prizes;
    for (const TournamentEntrant* placed : places) {
        if (result.places.size() < 6) result.places.push_back({placed->id, placed->chips});
    }
    for (TournamentEntrant& entrant : m_entrants) {
        const auto p = static_cast<std::size_t>(entrant.place - 1);
        entrant.prize = p < prizes.size() ? prizes[p] : 0;
        LobbyPlayer* player = PlayerOf(entrant);
        if (player == nullptr || entrant.prize == 0) continue;
        player->money += entrant.prize;
        const ModeBody body = PrizeBody(entrant.prize, entrant.place);
        player->session->Send(PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE, body.data(), body.size());
    }
    const ModeBody final = FinalResultBody(result);
    for (const TournamentEntrant& entrant : m_entrants) {
        if (LobbyPlayer* player = PlayerOf(entrant)) {
            player->session->Send(PID_S2C_NOTIFY_TOURNAMENT_RESULT, final.data(), final.size());
        }
    }
    ServerLog("tournament '%s' won by '%s'", m_settings.name.c_str(),
              places.empty() ? "" : LogText(places.front()->id).c_str());
}
