#pragma once
#include <string>
#include <vector>

#include "platform/painter.h"
#include "replayer/player/playback_control.h"
#include "replayer/player/playback_state.h"
#include "replayer/player/player_art.h"

// Draws what the player shows in its client coordinates: the table, the header, the seats,
// the middle and the bar's "k / n"; the buttons paint themselves.
void PaintPlayback(plat::Painter& painter, const CPlayerArt& art, const PlaybackState& state,
                   const CPlaybackControl& control);
// A refused file: the table, the refusal and why.
void PaintRefused(plat::Painter& painter, const CPlayerArt& art,
                  const std::vector<std::string>& lines);
// The header's texts: channel and room (and "Observer"), the stakes, the street.
std::vector<std::string> HeaderLines(const PlaybackState& state);
// "k / n".
std::string StepText(const CPlaybackControl& control);
