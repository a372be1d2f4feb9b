/*
 * Reads a WAVE header by fixed offsets and hands back the format with a view of the samples.
 * parseWave checks only the length; hasCanonicalWaveHeader checks the tags separately. The view
 * borrows the caller's bytes and must not outlive them.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

// Little-endian, with no bounds check, so callers test the length first. Bytes 44 AC give 0xAC44,
// which is 44100.
std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(readU16(bytes, offset)) |
           static_cast<std::uint32_t>(readU16(bytes, offset + 2)) << 16;
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t offset, const char (&tag)[5]) {
    return std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

}  // namespace

std::optional<WaveView> parseWave(std::span<const std::uint8_t> file) {
    if (file.size() < kWaveHeaderSize) {
        return std::nullopt;
    }
    WaveView wave;
    wave.format.channels = readU16(file, 22);
    wave.format.samplesPerSecond = readU32(file, 24);
    wave.format.avgBytesPerSecond = readU32(file, 28);
    wave.format.blockAlign = readU16(file, 32);
    wave.format.bitsPerSample = readU16(file, 34);
    const std::size_t held = file.size() - kWaveHeaderSize;
    const std::size_t claimed = readU32(file, 40);
    // In a 100-byte file 56 bytes follow the header: a claimed 80 is cut to 56, a claimed 40
    // leaves the last 16 out.
    wave.samples = file.subspan(kWaveHeaderSize, std::min(claimed, held));
    return wave;
}

bool hasCanonicalWaveHeader(std::span<const std::uint8_t> file) {
    return file.size() >= kWaveHeaderSize && tagAt(file, 0, "RIFF") && tagAt(file, 8, "WAVE") &&
           tagAt(file, 12, "fmt ") && readU32(file, 16) == 16 && readU16(file, 20) == 1 &&
           tagAt(file, 36, "data");
}

}  // namespace plat
