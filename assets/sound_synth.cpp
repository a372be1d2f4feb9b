/*
 * Mixes notes and noise into a buffer of float samples and turns it into 16-bit sound. Each call
 * adds to what is there, so sounds may overlap and their order hardly matters; what runs past the
 * end of the track is dropped. The sum may exceed full range until pcm16 brings it down, which
 * leaves the track itself unchanged.
 */
#include "assets/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "assets/writers/wav_writer.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

double shape(SynthTrack::Wave wave, double phase) {
    // Phase counts whole cycles, not radians; only its fraction matters.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case SynthTrack::Wave::Sine:
            return std::sin(kTwoPi * cycle);
        case SynthTrack::Wave::Triangle:
            return 4.0 * std::abs(cycle - 0.5) - 1.0;
        case SynthTrack::Wave::Square:
            return cycle < 0.5 ? 0.6 : -0.6;
    }
    return 0.0;
}

double envelope(double t, double length, double attack, double decay) {
    // An attack of zero starts at full level and avoids dividing by zero.
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // A short release at the end keeps every note free of clicks.
    const double release = std::min(1.0, (length - t) / 0.005);
    return rise * std::exp(-std::max(0.0, t - attack) / decay) * std::max(0.0, release);
}

}  // namespace

SynthTrack::SynthTrack(double seconds) : m_Samples(static_cast<std::size_t>(seconds * kRate)) {}

void SynthTrack::note(double start, double length, double from, double to, double level, Wave wave,
                      double attack, double decay) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < m_Samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Adds up the pitch sample by sample, so a glide bends the wave without a jump.
        phase += (from + (to - from) * t / length) / kRate;
        m_Samples[first + i] +=
            static_cast<float>(level * envelope(t, length, attack, decay) * shape(wave, phase));
    }
}

void SynthTrack::noise(double start, double length, double level, double decay, double smoothing) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    double filtered = 0.0;
    for (std::size_t i = 0; i < count && first + i < m_Samples.size(); ++i) {
        // The state carries on between bursts, so they differ, yet every new track starts from the
        // same seed and gives the same result each run.
        m_NoiseState = m_NoiseState * 1664525u + 1013904223u;
        // The upper 24 bits, brought into the range from -1 to just under 1.
        const double white = static_cast<double>(m_NoiseState >> 8) / (1 << 23) - 1.0;
        filtered = smoothing * filtered + (1.0 - smoothing) * white;
        const double t = static_cast<double>(i) / kRate;
        // The last factor makes up for level lost in smoothing: 0.5 doubles it.
        m_Samples[first + i] += static_cast<float>(level * envelope(t, length, 0.001, decay) *
                                                   filtered * (1.0 + 2.0 * smoothing));
    }
}

std::vector<std::uint8_t> SynthTrack::pcm16() const {
    float peak = 0.0f;
    for (float s : m_Samples) {
        peak = std::max(peak, std::abs(s));
    }
    // A peak of 1.9 halves everything; one of 0.95 or less is left alone.
    const float scale = peak > 0.95f ? 0.95f / peak : 1.0f;
    std::vector<std::int16_t> samples(m_Samples.size());
    std::transform(m_Samples.begin(), m_Samples.end(), samples.begin(),
                   [scale](float s) { return static_cast<std::int16_t>(s * scale * 32767.0f); });
    return Pcm16Bytes(samples);
}

plat::PcmFormat SynthTrack::format() {
    return MakePcmFormat(kRate, 1, 16);
}
