/*
 * Two polled timers for the table: one for the waits around a hand's result and one for a player's
 * turn. Neither reads a clock; the caller passes the current millisecond count when arming and
 * when checking. A check that finds the time over disarms what it reported, so the next one
 * returns false until it is armed again.
 */
#include "table/rule/hand_timers.h"

namespace {
// With start 0xFFFFFFF0 and now 0x10 the subtraction gives 32, although the clock has passed zero.
int Since(std::uint32_t now, std::uint32_t start) {
    // Wrap-safe: the clock is an unsigned millisecond count.
    return static_cast<int>(now - start);
}
}  // namespace

void CHandWaitTimer::StartResultTimer(int durationMs, std::uint32_t now) {
    m_bStartWait = true;
    m_bResultWait = true;
    m_nDuration = durationMs;
    m_nElapsed = 0;
    m_nStart = now;
}

// A pending countdown flag survives this. With the duration now 0, the next IsResultTimeOver then
// reports if that flag is set.
void CHandWaitTimer::ClearResultTimer() {
    m_bStartWait = false;
    m_bResultWait = false;
    m_nDuration = 0;
    m_nElapsed = 0;
}

bool CHandWaitTimer::IsStartTimeOver(std::uint32_t now) {
    if (!m_bStartWait) return false;
    m_nElapsed = Since(now, m_nStart);
    if (m_nElapsed < m_nDuration) return false;
    m_bStartWait = false;
    return true;
}

bool CHandWaitTimer::IsResultTimeOver(std::uint32_t now) {
    // Reports once per arming of the result wait or of the countdown, never frame after frame.
    if (!m_bResultWait && !m_bCountdownPending) return false;
    m_nElapsed = Since(now, m_nStart);
    // A 10,000 ms duration reports from 7,000 ms on; one of 3,000 ms or less reports at the first
    // check.
    if (m_nElapsed < m_nDuration - kResultLead) return false;
    m_bResultWait = false;
    m_bCountdownPending = false;
    return true;
}

void CTurnTimer::StartTurnTimer(int durationMs, std::uint32_t now) {
    m_bActive = true;
    m_nDuration = durationMs;
    m_nElapsed = 0;
    m_nStart = now;
    m_nSeat = -1;
}

void CTurnTimer::StopTurnTimer() {
    m_bActive = false;
    m_nElapsed = 0;
    m_nSeat = -1;
}

bool CTurnTimer::CheckTurnTimer(std::uint32_t now, const CTimedEffect& increase,
                                int* elapsedOfBar) {
    if (!m_bActive) return false;
    bool over = false;
    if (increase.active) {
        const int elapsed = Since(now, increase.start);
        // Written just while the long bar is active; otherwise the caller's value stays as it was.
        if (elapsedOfBar != nullptr) *elapsedOfBar = elapsed;
        over = elapsed >= increase.duration;
    } else {
        m_nElapsed = Since(now, m_nStart);
        over = m_nElapsed >= m_nDuration;
    }
    if (over) StopTurnTimer();
    return over;
}
