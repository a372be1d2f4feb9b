#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/sound_buffer.h"

namespace plat {

// The game's sound files are RIFF WAVE files with the canonical 44-byte header: the format
// fields and the data size sit at fixed offsets and the chunk names are not looked at.
constexpr std::size_t kWaveHeaderSize = 44;

struct WaveView {
    PcmFormat format;
    // The sample data: the header's data size, cut to the bytes the file really holds.
    std::span<const std::uint8_t> samples;
};

// Nullopt for a file shorter than the header. Never reads past the file.
std::optional<WaveView> parseWave(std::span<const std::uint8_t> file);

// True when the tags of the canonical layout ("RIFF", "WAVE", "fmt ", a 16-byte PCM format
// chunk, "data") are where the fixed header expects them.
bool hasCanonicalWaveHeader(std::span<const std::uint8_t> file);

}  // namespace plat
