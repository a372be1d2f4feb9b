/*
 * Turns the playback position, the board and the winning seats into one line of text for a test
 * driver. PlayerReportLine reads the control and the state separately, so the caller must pass the
 * state of the control's current step.
 */
#include "replayer/player/player_report.h"

namespace {

// The separator goes before a number once there is text, so {0, 3} gives "0:3".
std::string Joined(const std::vector<int>& numbers) {
    if (numbers.empty()) return "-";
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : ":") + std::to_string(n);
    return text;
}

}  // namespace

std::string PlayerReportLine(const CPlaybackControl& control, const PlaybackState& state) {
    std::vector<int> winners;
    for (int p = 0; p < kPlayerSeats; ++p)
        if (state.seats[static_cast<std::size_t>(p)].winner) winners.push_back(p);
    return "player " + std::to_string(control.Step()) + " / " + std::to_string(control.Count()) +
           (control.Playing() ? " playing x" : " paused x") + std::to_string(control.Speed()) +
           " board " + Joined(state.board) + " winners " + Joined(winners);
}

std::string PlayerRefusedLine(const std::string& why) {
    return "player refused " + why;
}
