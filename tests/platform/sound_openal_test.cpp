#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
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

}  // namespace
