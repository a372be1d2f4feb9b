#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/tournament/blind_schedule.h"

// One tournament of the server: when it runs, what it costs and pays, and how it plays. Times
// are in the tournament's own clock, which runs `speed` times as fast as the server's for
// tests and demos.
struct TournamentSettings {
    // The tournament channel (its tournament byte is 1).
    int channelId = 0;
    std::string name = "Corvantile Cup";
    std::int64_t fee = 10000;
    // The tournament money every entrant starts with.
    std::int64_t chips = 10000;
    // Entrants at most, and bots that enter beside the players.
    int maxEntrants = 36;
    int bots = 5;
    int seatsPerTable = 6;
    // A table with fewer players merges into another between hands.
    int mergeBelow = 3;
    // Registration closes and the players are seated this long after the server starts.
    TableTime startMs = 120000;
    // The first round and the semi-final last this long; then the players are cut to the
    // semi-final's and the final's counts by their chips.
    TableTime roundMs = 1200000;
    int semiFinalPlayers = 12;
    int finalPlayers = 6;
    BlindSchedule blinds{{10, 20, 40, 80, 160, 320, 640}, 300000};
    // The pool's split by place, first place first.
    std::vector<int> prizeShares{50, 30, 20};
    int speed = 1;

    // Server milliseconds of a time of the tournament's clock.
    TableTime Scaled(TableTime ms) const { return ms / (speed > 0 ? speed : 1); }
};

// Reads the KEY=VALUE words of a tournament line into `settings`; false with `error` on a fault.
// Keys: channel, fee, chips, entrants, bots, merge, start, round, semi, final (seconds for the
// times), levels (a comma list of antes), level (seconds), prizes (a comma list of
// percentages), speed, name (the rest of the line).
bool ParseTournamentSettings(std::string_view words, TournamentSettings& settings,
                             std::string& error);
