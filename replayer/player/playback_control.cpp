/*
 * Moves a step counter through a list of waits, on ticks whose clock the caller supplies. Play
 * marks the time, and a tick compares the time passed since then with the next step's wait.
 */
#include "replayer/player/playback_control.h"

#include "platform/clock.h"
#include "replayer/player/playback_timing.h"

CPlaybackControl::CPlaybackControl(std::vector<int> waitsAtX1) : m_Waits(std::move(waitsAtX1)) {}

void CPlaybackControl::PlayPause(std::uint32_t now) {
    if (m_bPlaying) {
        m_bPlaying = false;
        return;
    }
    if (AtEnd()) m_nStep = 0;
    // Without any steps the start is also the end, so play has no effect.
    m_bPlaying = !AtEnd();
    m_nShownAt = now;
}

void CPlaybackControl::StepOnce() {
    m_bPlaying = false;
    if (!AtEnd()) ++m_nStep;
}

void CPlaybackControl::CycleSpeed() {
    m_nSpeed = m_nSpeed >= 4 ? 1 : m_nSpeed * 2;
}

int CPlaybackControl::NextWaitMs() const {
    if (AtEnd()) return 0;
    return WaitAtSpeed(m_Waits[static_cast<std::size_t>(m_nStep)], m_nSpeed);
}

bool CPlaybackControl::Tick(std::uint32_t now) {
    if (!m_bPlaying || AtEnd()) return false;
    if (plat::elapsed(m_nShownAt, now) < static_cast<std::uint32_t>(NextWaitMs())) return false;
    ++m_nStep;
    // The next wait counts from this tick, so a late tick moves one step and causes no burst.
    m_nShownAt = now;
    if (AtEnd()) m_bPlaying = false;
    return true;
}
