/*
 * Checks the WAV reader against files built in memory by EncodeWave, so each test knows the exact
 * bytes it hands to plat::parseWave. Reading is kept apart from judging: parseWave needs only
 * enough bytes for the header, while hasCanonicalWaveHeader also looks at the tags. Tests damage
 * one field or cut the file short, then compare what the two functions say.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/writers/wav_writer.h"
#include "platform/wave_file.h"

namespace {

// Overwrites four bytes, lowest byte first, as WAV stores its numbers. There is no bounds check,
// so offset + 3 must lie inside the file.
void setU32(std::vector<std::uint8_t>& file, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        file[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

TEST(SoundWaveFile, ReadsTheFormatAtTheFixedOffsets) {
    const std::vector<std::uint8_t> samples(40, 7);
    const auto file = EncodeWave(MakePcmFormat(96000, 2, 16), samples);
    const auto wave = plat::parseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.channels, 2);
    // The whole rate field counts, not only its low 16 bits.
    EXPECT_EQ(wave->format.samplesPerSecond, 96000u);
    // 96000 samples a second times 2 channels times 2 bytes gives 384000.
    EXPECT_EQ(wave->format.avgBytesPerSecond, 384000u);
    EXPECT_EQ(wave->format.blockAlign, 4);
    EXPECT_EQ(wave->format.bitsPerSample, 16);
    EXPECT_EQ(wave->samples.size(), 40u);
    // The samples are a view into the file's own buffer, not a copy, so the file must outlive
    // them.
    EXPECT_EQ(wave->samples.data(), file.data() + 44);
    EXPECT_TRUE(plat::hasCanonicalWaveHeader(file));
}

TEST(SoundWaveFile, NeverTrustsTheDataSize) {
    struct Case {
        std::size_t held;
        std::uint32_t claimed;
        std::size_t expected;
    };
    // The expected size is the smaller of the bytes held and the bytes claimed: 100 held with 60
    // claimed gives 60, and 0 held with 1000 claimed gives 0.
    const Case cases[] = {
        {100, 100, 100}, {100, 60, 60}, {100, 0xFFFFFFFF, 100}, {0, 1000, 0}, {10, 0, 0}};
    for (const Case& c : cases) {
        auto file = EncodeWave(MakePcmFormat(22050, 1, 8), std::vector<std::uint8_t>(c.held));
        // Offset 40 is the data chunk's size field, the last four bytes before the samples.
        setU32(file, 40, c.claimed);
        const auto wave = plat::parseWave(file);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->samples.size(), c.expected) << c.held << " held, " << c.claimed;
    }
}

TEST(SoundWaveFile, RefusesAFileShorterThanItsHeader) {
    const auto file = EncodeWave(MakePcmFormat(22050, 1, 8), {});
    for (std::size_t size = 0; size < plat::kWaveHeaderSize; ++size) {
        EXPECT_FALSE(plat::parseWave(std::span(file).first(size))) << size;
        EXPECT_FALSE(plat::hasCanonicalWaveHeader(std::span(file).first(size)));
    }
    // A header with no samples behind it is still a whole file.
    EXPECT_TRUE(plat::parseWave(file));
}

TEST(SoundWaveFile, CanonicalHeaderNeedsEveryTag) {
    const auto good = EncodeWave(MakePcmFormat(22050, 1, 16), std::vector<std::uint8_t>(8));
    for (std::size_t offset : {0u, 8u, 12u, 16u, 20u, 36u}) {
        auto file = good;
        // The XOR changes the byte whatever it held, so each pass breaks exactly one field.
        file[offset] ^= 0x20;
        EXPECT_FALSE(plat::hasCanonicalWaveHeader(file)) << offset;
        // The fixed header is read whatever the tags say.
        EXPECT_TRUE(plat::parseWave(file));
    }
}

}  // namespace
