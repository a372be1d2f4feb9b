#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "devserver/tournament/blind_schedule.h"

// The match games of the server's match-game rooms: six players each, entered inside a window
// that opens with the server and is announced in the lobby.
struct MatchSettings {
    std::int64_t fee = 5000;
    // The table money of every seat of a match.
    std::int64_t chips = 10000;
    // The entry window: open this long after the server starts, announced minute by minute.
    TableTime windowMs = 900000;
    // The match money the last player wins.
    std::int64_t prize = 30000;
    // Bots seated in every match room when its entry opens.
    int bots = 5;
    BlindSchedule blinds{{10, 20, 40, 80, 160}, 180000};
    // The seconds the clients' start countdown lasts before the server deals anyway.
    TableTime startCountMs = 10000;
    int speed = 1;

    TableTime Scaled(TableTime ms) const { return ms / (speed > 0 ? speed : 1); }
};

// Reads the KEY=VALUE words of a match line; keys: fee, chips, prize, bots, window, level and
// count (seconds), levels (antes), speed.
bool ParseMatchSettings(std::string_view words, MatchSettings& settings, std::string& error);
