/*
 * Checks PCM formats and works out the silence byte and the linear gain for them.
 */
#include "platform/sound_buffer.h"

#include <algorithm>
#include <cmath>

namespace plat {

bool isPlayablePcm(const PcmFormat& format) {
    const bool channelsOk = format.channels == 1 || format.channels == 2;
    const bool bitsOk = format.bitsPerSample == 8 || format.bitsPerSample == 16;
    // 16-bit stereo needs a block of 2 * 16 / 8 = 4 bytes.
    return channelsOk && bitsOk && format.samplesPerSecond > 0 &&
           format.blockAlign == format.channels * format.bitsPerSample / 8;
}

std::uint8_t silenceByte(const PcmFormat& format) {
    return format.bitsPerSample == 8 ? 128 : 0;
}

float gainFromHundredthsDb(int volume) {
    const int clamped = std::clamp(volume, -10000, 0);
    if (clamped == -10000) {
        return 0.0f;
    }
    // 2000 units are a factor of ten: -2000 gives 0.1, -600 about 0.5.
    return static_cast<float>(std::pow(10.0, clamped / 2000.0));
}

}  // namespace plat
