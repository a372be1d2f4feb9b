#pragma once
#include <string>

#include "replayer/player/playback_control.h"
#include "replayer/player/playback_state.h"

// The line the player reports to a test driving the program (platform/test_driver.h) once it
// has painted a change of what it shows, so that a dump taken after the line shows it:
//   player <k> / <n> <playing|paused> x<speed> board <cards|-> winners <positions|->
// cards and positions joined by ':' (board "2:15:28:40:52", winners "0" or "0:3"), "-" when
// there are none. A refused file reports "player refused <the reader's line and cause>".
std::string PlayerReportLine(const CPlaybackControl& control, const PlaybackState& state);
std::string PlayerRefusedLine(const std::string& why);
