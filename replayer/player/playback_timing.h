#pragma once

// The player's pace: at x1 a bet waits the time its player took, held within 400 to 2,000 ms,
// every other step 800 ms; x2 and x4 divide those.
inline constexpr int kMinBetWaitMs = 400;
inline constexpr int kMaxBetWaitMs = 2000;
inline constexpr int kStepWaitMs = 800;

int BetWaitMs(int recordedTimeMs);
int WaitAtSpeed(int waitAtX1Ms, int speed);
