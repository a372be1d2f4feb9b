/*
 * Clamps recorded bet times and divides waits by the speed, leaving them whole for speeds below 1.
 */
#include "replayer/player/playback_timing.h"

#include <algorithm>

int BetWaitMs(int recordedTimeMs) {
    return std::clamp(recordedTimeMs, kMinBetWaitMs, kMaxBetWaitMs);
}

int WaitAtSpeed(int waitAtX1Ms, int speed) {
    return speed > 0 ? waitAtX1Ms / speed : waitAtX1Ms;
}
