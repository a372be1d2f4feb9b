#pragma once
// The director's own records of its tables and of a merge under way; only its files see them.
#include <cstdint>
#include <vector>

#include "devserver/tournament/tournament_director.h"

struct TournamentDirector::TournamentTable {
    int number = 0;
    // Null once the table has closed.
    Room* room = nullptr;
    HoldemTable* table = nullptr;
    bool dealerDrawn = false;
    // A new blind level waits for the table's next hand, which carries the chip board.
    bool boardDue = false;
    TableTime seatedAt = 0;

    bool Open() const { return room != nullptr; }
    HandEngine& Engine() const { return table->ModeEngine(); }
    bool Idle() const { return Engine().CurrentPhase() == HandEngine::Phase::Idle; }
};

struct TournamentDirector::PendingMerge {
    int from = -1;
    int to = -1;
    // When the short table was asked; -1 while the tables still finish their hands.
    TableTime askedAt = -1;
    // The players whose answer is still missing.
    std::vector<std::int32_t> waiting;
};
