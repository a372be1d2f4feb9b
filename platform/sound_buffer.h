#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace plat {

// The layout of PCM sample data: unsigned 8-bit or signed 16-bit little-endian samples,
// one or two interleaved channels, any rate.
struct PcmFormat {
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t avgBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

// True for the formats a sound buffer can hold: 1 or 2 channels, 8 or 16 bits, a rate above 0
// and a block size that matches the channels and the sample size.
bool isPlayablePcm(const PcmFormat& format);

// The byte a buffer of this format is filled with to be silent.
std::uint8_t silenceByte(const PcmFormat& format);

// Volume in hundredths of a decibel (0 full, -10000 silent) as a linear gain.
float gainFromHundredthsDb(int volume);

constexpr int kPanLeft = -10000;
constexpr int kPanCenter = 0;
constexpr int kPanRight = 10000;

// One playable copy of a sound. Copies made by duplicate() share the sample data but play,
// stop and change volume on their own.
class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;

    virtual std::unique_ptr<SoundBuffer> duplicate() = 0;

    // Starts playing from the current position; a buffer that already plays keeps playing
    // where it is (only the looping choice changes).
    virtual bool play(bool looping) = 0;
    // Stops and keeps the position, so play() resumes.
    virtual void stop() = 0;
    // Moves the position back to the start.
    virtual void rewind() = 0;
    virtual bool isPlaying() const = 0;

    // Hundredths of a decibel, -10000 to 0.
    virtual bool setVolume(int volume) = 0;
    // -10000 (left) to 10000 (right).
    virtual bool setPan(int pan) = 0;
    // Playback rate in Hz, 100 to 200000; 0 restores the data's own rate.
    virtual bool setFrequency(std::uint32_t frequency) = 0;
};

}  // namespace plat
