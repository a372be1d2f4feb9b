#pragma once
#include <cstdint>
#include <vector>

#include "platform/sound_buffer.h"

// A small synthesiser for the game's own effects, music and fallback voices: notes and noise
// bursts mixed into one mono track, written as 16-bit samples at 22050 Hz.
class SynthTrack {
public:
    static constexpr std::uint32_t kRate = 22050;
    enum class Wave { Sine, Triangle, Square };

    explicit SynthTrack(double seconds);

    // A note from start (seconds) lasting length, its pitch gliding from `from` to `to` Hz,
    // rising over attack seconds and then fading away exponentially with `decay` (seconds to
    // fall to about a third).
    void note(double start, double length, double from, double to, double level, Wave wave,
              double attack, double decay);
    // A burst of noise, darkened by `smoothing` (0 bright to 0.99 dull).
    void noise(double start, double length, double level, double decay, double smoothing);

    double seconds() const { return static_cast<double>(m_Samples.size()) / kRate; }
    // Samples scaled to full range only when they would clip.
    std::vector<std::uint8_t> pcm16() const;
    static plat::PcmFormat format();

private:
    std::vector<float> m_Samples;
    std::uint32_t m_NoiseState = 0x1234567;
};
