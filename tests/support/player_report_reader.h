#pragma once
// Reading the viewer's player from a program test. The player reports a line to the test
// driver once it has painted a change of what it shows (replayer/player/player_report.h), so
// a "dump 136 <file>" sent after the line shows that step:
//   player <k> / <n> <playing|paused> x<speed> board <cards|-> winners <positions|->
// To play a replay to its end at x4: wait for "open 136", send "click 136 1103" twice (x1 ->
// x2 -> x4; replayer/player/player_ids.h names the buttons), then "click 136 1101" (Play),
// and WaitForPlayerEnd.
#include <optional>
#include <string_view>
#include <vector>

#include "dialog_driver.h"

struct PlayerReport {
    int step = 0;
    int count = 0;
    bool playing = false;
    int speed = 1;
    std::vector<int> board;    // the cards on the board, in the order dealt
    std::vector<int> winners;  // the winners' positions 0-5
};

// Nothing when the line is no player report (a refusal is "player refused ...").
std::optional<PlayerReport> ParsePlayerReport(std::string_view line);
// Reads the program's lines until the player reports its last step (k = n); nothing at the
// time limit or when the program goes.
std::optional<PlayerReport> WaitForPlayerEnd(DialogDriver& driver, int timeoutMs);
