#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "platform/sound_buffer.h"

namespace plat {

// The sound output: makes buffers that it mixes to the speakers.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // A buffer holding a copy of the samples; null when the format cannot be played, the data
    // is not a whole number of sample frames, or the output refuses it.
    virtual std::unique_ptr<SoundBuffer> createBuffer(const PcmFormat& format,
                                                      std::span<const std::uint8_t> samples) = 0;
};

// Opens the default output through OpenAL Soft. Null when the machine has no usable output
// (no sound card, no sound server): the caller then runs silent. ALSOFT_DRIVERS chooses the
// backend; its "null" backend is an output that mixes and discards. One output at a time: the
// newest one is the current one for every buffer.
std::unique_ptr<SoundDevice> openSoundDevice();

}  // namespace plat
