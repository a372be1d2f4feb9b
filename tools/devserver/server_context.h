#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "devserver/accounts.h"
#include "devserver/lobby/lobby.h"
#include "devserver/lobby/report_log.h"
#include "devserver/match/match_director.h"
#include "devserver/packet_log.h"
#include "devserver/table/table_hall.h"
#include "devserver/tournament/tournament_director.h"

// What the packet handlers of every session share.
struct ServerContext {
    AccountBook accounts;
    // The port the server-address answer names.
    std::uint16_t gamePort = 0;
    // The version-check notice tells the client it is out of date.
    bool oldVersion = false;
    // Before the lobby: the lobby's rooms own tables that the hall keeps a list of.
    TableHall tables;
    Lobby lobby;
    // Closed unless the options name a file.
    PacketLog packetLog;
    // Player reports and the recharge page's salt; the report log is closed unless the options
    // name a file.
    ReportLog reportLog;
    std::string rechargeSalt;
    // The signatures of the recharge buy links that have credited: each link credits once.
    std::set<std::string> usedBuyLinks;
    // The tournament and the match games, when the lobby has them.
    std::unique_ptr<TournamentDirector> tournament;
    std::unique_ptr<MatchDirector> matches;
};
