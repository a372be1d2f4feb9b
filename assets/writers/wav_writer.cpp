/*
 * Builds a PCM wave file in memory: the derived format sizes, the header fields appended in file
 * order, then the sample bytes unchanged. Numbers are split by shifts, so they come out
 * little-endian whatever the byte order of the host.
 */
#include "assets/writers/wav_writer.h"

#include <cstring>

namespace {

void putU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

// The parameter type admits only arrays of five, that is four letters and the closing zero, which
// is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

plat::PcmFormat MakePcmFormat(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits) {
    plat::PcmFormat format;
    format.channels = channels;
    format.samplesPerSecond = rate;
    format.bitsPerSample = bits;
    // Bytes for one sample on every channel: 16-bit stereo gives 2 * 16 / 8 = 4, and at 44100 Hz
    // the next line gives 176400.
    format.blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    format.avgBytesPerSecond = rate * format.blockAlign;
    return format;
}

std::vector<std::uint8_t> EncodeWave(const plat::PcmFormat& format,
                                     std::span<const std::uint8_t> samples) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size());
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so 44 header bytes count as 36.
    putU32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2. The 1 after it marks plain
    // PCM.
    putU32(out, 16);
    putU16(out, 1);
    putU16(out, format.channels);
    putU32(out, format.samplesPerSecond);
    putU32(out, format.avgBytesPerSecond);
    putU16(out, format.blockAlign);
    putU16(out, format.bitsPerSample);
    putTag(out, "data");
    putU32(out, dataSize);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

std::vector<std::uint8_t> Pcm16Bytes(std::span<const std::int16_t> samples) {
    std::vector<std::uint8_t> out;
    out.reserve(samples.size() * 2);
    for (std::int16_t sample : samples) {
        putU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}
