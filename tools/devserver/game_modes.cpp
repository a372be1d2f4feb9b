/*
 * Connects the tournament and the match games to the lobby, the tables and the packet handlers.
 * OpenGameModes builds a director for each mode the configuration has and leaves it in the
 * context. A packet then goes from the handler table through ToTournament or ToMatches, which find
 * the player and the director and call the method given as template argument. The handlers are
 * registered whether or not a mode is open, so a request for a missing mode is logged and dropped.
 */
#include "devserver/game_modes.h"

#include "core/net/packet_ids.h"
#include "devserver/lobby/lobby.h"
#include "devserver/server_log.h"
#include "devserver/session.h"

// The context owns the directors, while the lobby and the tickers are handed plain pointers to
// them. A second call on the same context would destroy the first directors under those pointers,
// so call it once per context.
void OpenGameModes(ServerContext& context, const LobbyConfig& config, std::uint64_t seed,
                   int speed) {
    if (config.tournament) {
        TournamentSettings settings = *config.tournament;
        // The settings are a copy, so the override does not reach the configuration; with a speed
        // of 0 or below the configured factor stands.
        if (speed > 0) settings.speed = speed;
        context.tournament =
            std::make_unique<TournamentDirector>(settings, context.lobby, context.tables, seed);
        context.lobby.AddMode(context.tournament.get());
        TournamentDirector* director = context.tournament.get();
        context.tables.AddTicker([director](TableTime now) { return director->Tick(now); });
    }
    if (config.match) {
        MatchSettings settings = *config.match;
        if (speed > 0) settings.speed = speed;
        context.matches =
            std::make_unique<MatchDirector>(settings, context.lobby, context.tables, seed);
        context.lobby.AddMode(context.matches.get());
        MatchDirector* director = context.matches.get();
        context.tables.AddTicker([director](TableTime now) { return director->Tick(now); });
    }
}

namespace {

using TournamentRequest = void (TournamentDirector::*)(LobbyPlayer& player);
using MatchRequest = void (MatchDirector::*)(LobbyPlayer& player);

// Null means the session has not logged in. Otherwise the lobby makes the player on first use, so
// a mode request may be the first thing a client sends after its login.
LobbyPlayer* PlayerFor(Session& session, const ReceivedPacket& packet) {
    LobbyPlayer* player = session.Context().lobby.PlayerOf(session);
    if (player == nullptr) {
        ServerLog("connection %d: request %u before the login; dropped", session.Number(),
                  packet.id);
    }
    return player;
}

// The method is a template argument rather than a captured value, so each instantiation is a plain
// function that fits the handle pointer of PacketHandler.
template <TournamentRequest request>
void ToTournament(Session& session, const ReceivedPacket& packet) {
    LobbyPlayer* player = PlayerFor(session, packet);
    if (player == nullptr) return;
    if (!session.Context().tournament) {
        ServerLog("connection %d: tournament request %u with no tournament; dropped",
                  session.Number(), packet.id);
        return;
    }
    (session.Context().tournament.get()->*request)(*player);
}

// The player is checked before the director, so a request ahead of the login is logged as such
// even when no match games are open.
template <MatchRequest request>
void ToMatches(Session& session, const ReceivedPacket& packet) {
    LobbyPlayer* player = PlayerFor(session, packet);
    if (player == nullptr) return;
    if (!session.Context().matches) {
        ServerLog("connection %d: match request %u with no match games; dropped", session.Number(),
                  packet.id);
        return;
    }
    (session.Context().matches.get()->*request)(*player);
}

// Acknowledgements the client sends once it has shown a message; nothing follows them.
void Acknowledged(Session& session, const ReceivedPacket& packet) {
    ServerLog("connection %d: acknowledgement %u taken", session.Number(), packet.id);
}

}  // namespace

// The 0 in each row is the minimum body: these handlers use the packet's id and not its body.
// Adding an id twice would silently replace the earlier handler.
void AddGameModeHandlers(HandlerTable& table) {
    table.Add(PID_C2GAME_REQUEST_TOURNAMENT_ENTER,
              {"tournament enter", 0, ToTournament<&TournamentDirector::Enter>});
    table.Add(PID_C2GAME_REQUEST_TOURNAMENT_JOIN,
              {"tournament join", 0, ToTournament<&TournamentDirector::Join>});
    table.Add(PID_C2GAME_REQUEST_CHOOSE_DEALER,
              {"dealer choice request", 0, ToTournament<&TournamentDirector::ChooseDealer>});
    table.Add(PID_C2GAME_RESPOND_SUM_ROOM,
              {"merge answer", 0, ToTournament<&TournamentDirector::MergeAnswered>});
    table.Add(PID_C2GAME_NOTIFY_READY,
              {"winner ready", 0, ToTournament<&TournamentDirector::WinnerReady>});
    table.Add(PID_C2GAME_NOTIFY_TOURNAMENT_END_ACK, {"tournament end ack", 0, Acknowledged});
    table.Add(PID_C2GAME_NOTIFY_POPUP_CONFIRM, {"tournament confirm", 0, Acknowledged});
    table.Add(PID_C2S_NOTIFY_GAME_END_ACK, {"game end ack", 0, Acknowledged});
    table.Add(PID_C2GAME_REQUEST_MATCH_GAME_JOIN,
              {"match-game join", 0, ToMatches<&MatchDirector::Join>});
    table.Add(PID_C2GAME_NOTIFY_MATCH_START_COUNT_END,
              {"match start count end", 0, ToMatches<&MatchDirector::StartCountEnded>});
    table.Add(PID_C2GAME_NOTIFY_MATCH_CONFIRM,
              {"match confirm", 0, ToMatches<&MatchDirector::Confirmed>});
}
