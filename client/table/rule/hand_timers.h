#pragma once
#include <cstdint>

// The hand wait timer: a start wait and a result wait sharing one duration and start. The
// result wait reports 3,000 ms before its duration.
class CHandWaitTimer {
public:
    static constexpr int kResultLead = 3000;

    void StartResultTimer(int durationMs, std::uint32_t now);
    void ClearResultTimer();
    // True once per arming.
    bool IsStartTimeOver(std::uint32_t now);
    // Also evaluated once after each arming of the start countdown, which reuses the wait.
    bool IsResultTimeOver(std::uint32_t now);
    void NoteCountdownArmed(bool armed) { m_bCountdownPending = armed; }
    bool IsResultWaiting() const { return m_bStartWait; }
    // Stamps the start anew (the merge wait counts from now).
    void Restamp(std::uint32_t now) { m_nStart = now; }

private:
    bool m_bStartWait = false;
    bool m_bResultWait = false;
    bool m_bCountdownPending = false;
    int m_nDuration = 0;
    int m_nElapsed = 0;
    std::uint32_t m_nStart = 0;
};

// A timed effect record: active, started at, lasting.
struct CTimedEffect {
    bool active = false;
    std::uint32_t start = 0;
    int duration = 0;
    int m_nElapseTime = 0;
};

// The turn timer; `increase` is the long time bar, which replaces the duration while active.
class CTurnTimer {
public:
    void StartTurnTimer(int durationMs, std::uint32_t now);
    void StopTurnTimer();
    bool IsTimeBarShown() const { return m_bActive; }
    // True once when the time has run out; the timer then stops. `elapsedOfBar` receives the
    // long bar's elapsed time when it decided.
    bool CheckTurnTimer(std::uint32_t now, const CTimedEffect& increase, int* elapsedOfBar);
    int GetDuration() const { return m_nDuration; }
    std::uint32_t GetStart() const { return m_nStart; }
    int GetSeat() const { return m_nSeat; }

private:
    bool m_bActive = false;
    int m_nDuration = 0;
    int m_nElapsed = 0;
    std::uint32_t m_nStart = 0;
    int m_nSeat = -1;
};

// The start countdown before the next hand's start request: 0 off, 1 armed, 2 counting.
struct CStartCountdown {
    int state = 0;
    std::uint32_t start = 0;
    int wait = 0;
    bool IsArmed() const { return state != 0; }
};
