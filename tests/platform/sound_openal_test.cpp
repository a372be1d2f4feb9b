#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "assets/writers/wav_writer.h"
#include "platform/sound_device.h"

// The real OpenAL Soft output with its "null" backend: a device that mixes and discards, so a
// clip plays for its real length.
namespace {

using namespace std::chrono_literals;

std::vector<std::uint8_t> tone(std::uint32_t rate, int milliseconds) {
    std::vector<std::int16_t> samples(rate * static_cast<std::uint32_t>(milliseconds) / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.1));
    }
    return Pcm16Bytes(samples);
}

template <typename Predicate>
bool becomes(Predicate predicate, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class SoundOpenAl : public testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        device = plat::openSoundDevice();
        ASSERT_TRUE(device) << "OpenAL's null backend did not open";
    }
    std::unique_ptr<plat::SoundDevice> device;
    const plat::PcmFormat format = MakePcmFormat(22050, 1, 16);
};

TEST_F(SoundOpenAl, AClipPlaysReportsPlayingAndStops) {
    auto buffer = device->createBuffer(format, tone(22050, 100));
    ASSERT_TRUE(buffer);
    EXPECT_FALSE(buffer->isPlaying());
    ASSERT_TRUE(buffer->play(false));
    EXPECT_TRUE(buffer->isPlaying());
    // The mixer runs: a clip played once ends by itself.
    EXPECT_TRUE(becomes([&] { return !buffer->isPlaying(); }));

    ASSERT_TRUE(buffer->play(true));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(buffer->isPlaying()) << "a looping clip keeps playing past its end";
    buffer->stop();
    EXPECT_FALSE(buffer->isPlaying());
    buffer->rewind();
    EXPECT_FALSE(buffer->isPlaying());
}

TEST_F(SoundOpenAl, DuplicatesPlayOnTheirOwn) {
    auto first = device->createBuffer(format, tone(22050, 2000));
    ASSERT_TRUE(first);
    auto copy = first->duplicate();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->play(false));
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_FALSE(first->isPlaying());
    // Playing again goes on where it is: the copy is still busy, the first starts.
    ASSERT_TRUE(copy->play(false));
    ASSERT_TRUE(first->play(false));
    EXPECT_TRUE(first->isPlaying());
    copy->stop();
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_TRUE(first->isPlaying());
    // A copy outlives the buffer it was made from.
    first.reset();
    EXPECT_TRUE(copy->play(false));
    EXPECT_TRUE(copy->isPlaying());
}

TEST_F(SoundOpenAl, ControlsCheckTheirRanges) {
    auto buffer =
        device->createBuffer(MakePcmFormat(11025, 2, 8), std::vector<std::uint8_t>(2000, 128));
    ASSERT_TRUE(buffer);
    EXPECT_TRUE(buffer->setVolume(-500));
    EXPECT_TRUE(buffer->setVolume(-10000));
    EXPECT_FALSE(buffer->setVolume(1));
    EXPECT_TRUE(buffer->setPan(plat::kPanLeft));
    EXPECT_TRUE(buffer->setPan(plat::kPanRight));
    EXPECT_FALSE(buffer->setPan(10001));
    EXPECT_TRUE(buffer->setFrequency(44100));
    EXPECT_TRUE(buffer->setFrequency(0));
    EXPECT_FALSE(buffer->setFrequency(99));
}

TEST_F(SoundOpenAl, RefusesDataItCannotPlay) {
    EXPECT_FALSE(device->createBuffer(format, {}));
    EXPECT_FALSE(device->createBuffer(format, std::vector<std::uint8_t>(3)))
        << "not a whole number of frames";
    EXPECT_FALSE(device->createBuffer(MakePcmFormat(22050, 1, 24), std::vector<std::uint8_t>(6)));
    EXPECT_TRUE(device->createBuffer(MakePcmFormat(8000, 2, 16), std::vector<std::uint8_t>(8)));
}

// What the mixer really wrote: OpenAL's wave-file backend plays one tone and writes 16-bit
// stereo at 22050 Hz. It runs in a new process, so that OpenAL reads its configuration afresh.
struct Peaks {
    int left = -1;
    int right = -1;
};

void WriteMix(const std::filesystem::path& conf, int volume, int pan) {
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    auto device = plat::openSoundDevice();
    auto buffer =
        device ? device->createBuffer(MakePcmFormat(22050, 1, 16), tone(22050, 200)) : nullptr;
    if (!buffer || !buffer->setVolume(volume) || !buffer->setPan(pan) || !buffer->play(false) ||
        !becomes([&] { return !buffer->isPlaying(); })) {
        _exit(1);
    }
    buffer.reset();
    device.reset();  // closing the output completes the file
    _exit(0);
}

Peaks MixedPeaks(const std::filesystem::path& folder, int volume, int pan) {
    const auto out = folder / "mixed.wav";
    const auto conf = folder / "alsoft.conf";
    std::ofstream(conf) << "[general]\nchannels = stereo\nsample-type = int16\n"
                        << "frequency = 22050\n[wave]\nfile = " << out.string() << "\n";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WriteMix(conf, volume, pan), testing::ExitedWithCode(0), "");
    std::ifstream in(out, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    // Walk the chunks to "data"; the backend writes an extensible format chunk.
    std::size_t at = 12;
    while (at + 8 <= file.size() && std::memcmp(&file[at], "data", 4) != 0) {
        at += 8 + (file[at + 4] | file[at + 5] << 8 | file[at + 6] << 16);
    }
    Peaks peaks{0, 0};
    for (std::size_t i = at + 8; i + 4 <= file.size(); i += 4) {
        peaks.left =
            std::max(peaks.left, std::abs(static_cast<std::int16_t>(file[i] | file[i + 1] << 8)));
        peaks.right = std::max(peaks.right,
                               std::abs(static_cast<std::int16_t>(file[i + 2] | file[i + 3] << 8)));
    }
    return peaks;
}

TEST(SoundOpenAlMix, VolumeAndPanReachTheOutput) {
    // A fixed folder of the build tree: the child process that mixes must find it too.
    const auto folder =
        std::filesystem::path(CORVANTILE_PROGRAM_DIR).parent_path() / "tests" / "sound-mix";
    std::filesystem::create_directories(folder);
    const Peaks full = MixedPeaks(folder, 0, plat::kPanCenter);
    const Peaks quiet = MixedPeaks(folder, -2000, plat::kPanCenter);
    const Peaks left = MixedPeaks(folder, 0, plat::kPanLeft);
    ASSERT_GT(full.left, 1000);
    EXPECT_NEAR(full.left, full.right, full.left / 20);
    // -20 dB is a tenth of the amplitude.
    EXPECT_NEAR(quiet.left * 10, full.left, full.left / 5);
    EXPECT_GT(left.left, full.left);
    EXPECT_LT(left.right, left.left / 4);
    std::filesystem::remove_all(folder);
}

}  // namespace
