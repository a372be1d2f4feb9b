#pragma once
#include <cstdint>
#include <vector>

// Which step is shown and when the next one comes: Play/Pause, Step and Speed. Time is given
// by the caller (milliseconds of a clock that may wrap), so that tests step it by hand.
class CPlaybackControl {
public:
    // The wait of each step 1 to n at x1.
    explicit CPlaybackControl(std::vector<int> waitsAtX1);

    int Step() const { return m_nStep; }
    int Count() const { return static_cast<int>(m_Waits.size()); }
    bool Playing() const { return m_bPlaying; }
    int Speed() const { return m_nSpeed; }
    bool AtEnd() const { return m_nStep == Count(); }

    // Play pauses while playing; otherwise it plays on, from step 0 again once at the end.
    void PlayPause(std::uint32_t now);
    // One step further, paused.
    void StepOnce();
    // x1, x2, x4, then x1 again.
    void CycleSpeed();
    // Shows the next step once its wait has passed; true when the step changed. Playing
    // stops at the last step.
    bool Tick(std::uint32_t now);
    // The next step's wait at the current speed; 0 at the end.
    int NextWaitMs() const;

private:
    std::vector<int> m_Waits;
    int m_nStep = 0;
    bool m_bPlaying = false;
    int m_nSpeed = 1;
    std::uint32_t m_nShownAt = 0;  // when the current step was shown, or play pressed
};
