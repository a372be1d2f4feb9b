#pragma once
#include <vector>

#include "replay/replay_model.h"
#include "replayer/player/playback_state.h"

// Playback of one replay, nothing drawn: the state before the first event (step 0), after
// each event (steps 1 to n - 1) and with the result (step n).
class CPlaybackModel {
public:
    explicit CPlaybackModel(const Replay& replay);

    // n: the events and the result.
    int StepCount() const { return static_cast<int>(m_States.size()) - 1; }
    // The state after step k, 0 <= k <= StepCount().
    const PlaybackState& StateAt(int step) const;
    // How long step k (1 to n) waits at speed x1 before it is shown.
    int WaitBeforeStepMs(int step) const;
    // Those waits, of steps 1 to n.
    const std::vector<int>& Waits() const { return m_Waits; }

private:
    std::vector<PlaybackState> m_States;
    std::vector<int> m_Waits;  // m_Waits[k - 1] for step k
};
