#pragma once

// The player's own buttons, children of the playback dialog's player control (1000); a test
// driving the program clicks them as "click 136 <id>".
inline constexpr int IDC_PLAYER_PLAY = 1101;   // Play / Pause
inline constexpr int IDC_PLAYER_STEP = 1102;   // one step, paused
inline constexpr int IDC_PLAYER_SPEED = 1103;  // x1 -> x2 -> x4 -> x1
