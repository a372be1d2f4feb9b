/*
 * Runs sound clips against a fake output that records data blocks, buffers and plays, so no sound
 * device is needed. A created CSoundDevice makes a clip from raw samples, and the clip spreads its
 * plays over a number of buffers that share one data block. The tests look at return codes and
 * then at the fake's records, where buffers are numbered in the order they were made across all
 * clips of a test.
 */
#include "core/sound/sound_clip.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/writers/wav_writer.h"
#include "core/sound/sound_device.h"
#include "sound_fake_output.h"

namespace {

using namespace dsound;
using test_support::FakeSoundOutput;

class SoundClip : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(device.Create(), DS_OK); }

    std::unique_ptr<CSoundClip> make(
        std::uint32_t flags, std::uint32_t count,
        std::vector<std::uint8_t> data = std::vector<std::uint8_t>(8)) {
        std::unique_ptr<CSoundClip> clip;
        EXPECT_EQ(device.CreateClip(clip, data, format, flags, count), DS_OK);
        return clip;
    }

    // Declared before device, whose initialiser already uses it; members are built in this order.
    std::shared_ptr<FakeSoundOutput> output = FakeSoundOutput::make();
    CSoundDevice device{output->factory()};
    plat::PcmFormat format = MakePcmFormat(22050, 1, 16);
};

TEST_F(SoundClip, CreateClipRefusesWhatItCannotMake) {
    const std::vector<std::uint8_t> data(8);
    std::unique_ptr<CSoundClip> clip;
    // Create is never called on this one, so it must refuse even valid arguments.
    CSoundDevice closed{output->factory()};
    EXPECT_EQ(closed.CreateClip(clip, data, format, 0, 1), CO_E_NOTINITIALIZED);
    EXPECT_EQ(device.CreateClip(clip, {}, format, 0, 1), E_INVALIDARG);
    EXPECT_EQ(device.CreateClip(clip, data, format, 0, 0), E_INVALIDARG);
    EXPECT_EQ(device.CreateClip(clip, data, MakePcmFormat(22050, 1, 24), 0, 1), DSERR_BADFORMAT);
    EXPECT_FALSE(clip);
    EXPECT_TRUE(output->buffers.empty());

    // The device was created in SetUp; a second Create that fails must not leave it looking
    // created.
    output->available = false;
    EXPECT_EQ(device.Create(), DSERR_NODRIVER);
    EXPECT_FALSE(device.IsCreated());
}

TEST_F(SoundClip, CopiesShareOneBlockOfData) {
    auto clip = make(0, 3);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->BufferCount(), 3u);
    ASSERT_EQ(output->data.size(), 1u);
    ASSERT_EQ(output->buffers.size(), 3u);
    // Each copy refers to block 0, so more copies do not cost more sample memory.
    for (const auto& buffer : output->buffers) {
        EXPECT_EQ(buffer.data, 0);
    }
}

TEST_F(SoundClip, DataEndingInsideAFrameIsPaddedWithSilence) {
    struct Case {
        plat::PcmFormat format;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {MakePcmFormat(22050, 2, 8), {1, 2, 3, 128}},
        {MakePcmFormat(22050, 1, 16), {1, 2, 3, 0}},
        {MakePcmFormat(22050, 2, 16), {1, 2, 3, 0}},
        {MakePcmFormat(22050, 1, 8), {1, 2, 3}},
    };
    for (const Case& c : cases) {
        output->data.clear();
        const std::vector<std::uint8_t> data{1, 2, 3};
        std::unique_ptr<CSoundClip> clip;
        ASSERT_EQ(device.CreateClip(clip, data, c.format, 0, 1), DS_OK);
        EXPECT_EQ(clip->DataSize(), 3u);
        ASSERT_EQ(output->data.size(), 1u);
        EXPECT_EQ(output->data[0].samples, c.expected) << c.format.bitsPerSample;
    }
}

TEST_F(SoundClip, FillBufferRepeatsOrPads) {
    const std::vector<std::uint8_t> data{1, 2, 3};
    CWaveReader reader;
    reader.OpenMemory(data, MakePcmFormat(22050, 1, 8));
    EXPECT_EQ(CSoundClip::FillBuffer(reader, 8, true),
              (std::vector<std::uint8_t>{1, 2, 3, 1, 2, 3, 1, 2}));
    // Each call starts again at the first sample, wherever the one before stopped.
    EXPECT_EQ(CSoundClip::FillBuffer(reader, 5, false),
              (std::vector<std::uint8_t>{1, 2, 3, 128, 128}));
    EXPECT_EQ(CSoundClip::FillBuffer(reader, 2, false), (std::vector<std::uint8_t>{1, 2}));
    CWaveReader empty;
    empty.OpenMemory({}, MakePcmFormat(22050, 1, 16));
    // Repeating an empty source could never fill the buffer, so it must end in silence instead of
    // looping on.
    EXPECT_EQ(CSoundClip::FillBuffer(empty, 4, true), (std::vector<std::uint8_t>(4, 0)));
}

TEST_F(SoundClip, PlayTakesAFreeCopyAndABusyOneContinues) {
    auto single = make(0, 1);
    // The last three arguments are volume, frequency and pan; a frequency of -1 leaves the clip's
    // own.
    EXPECT_EQ(single->Play(0, 0, 0, -1, 0), DS_OK);
    EXPECT_EQ(single->Play(0, 0, 0, -1, 0), DS_OK);
    ASSERT_EQ(output->plays.size(), 2u);
    EXPECT_EQ(output->plays[1].buffer, 0);
    EXPECT_TRUE(output->plays[1].wasPlaying) << "the one copy goes on, nothing restarts";

    output->plays.clear();
    auto triple = make(0, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(triple->Play(0, 0, 0, -1, 0), DS_OK);
    }
    ASSERT_EQ(output->plays.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The single clip already holds buffer 0, so these three copies are 1 to 3.
        EXPECT_EQ(output->plays[static_cast<std::size_t>(i)].buffer, 1 + i);
        EXPECT_FALSE(output->plays[static_cast<std::size_t>(i)].wasPlaying);
    }
    EXPECT_TRUE(triple->IsPlaying());
    // Frees only the middle copy; the next play must find it while 1 and 3 are still busy.
    output->finish(2);
    EXPECT_EQ(triple->Play(0, DSBPLAY_LOOPING, 0, -1, 0), DS_OK);
    EXPECT_EQ(output->plays.back().buffer, 2);
    EXPECT_TRUE(output->plays.back().looping);
}

TEST_F(SoundClip, ControlsAreSetOnlyWhereTheFlagsAllow) {
    struct Case {
        std::uint32_t flags;
        int frequency;
        int volume, pan;
        std::uint32_t expectedFrequency;
    };
    // Each case asks for volume -500 and pan 3000, and a value whose flag is missing stays at 0.
    // The fifth case allows the frequency but passes -1, so it is not set either.
    const Case cases[] = {
        {0, 44100, 0, 0, 0},
        {DSBCAPS_CTRLVOLUME, 44100, -500, 0, 0},
        {DSBCAPS_CTRLPAN, 44100, 0, 3000, 0},
        {DSBCAPS_CTRLFREQUENCY, 44100, 0, 0, 44100},
        {DSBCAPS_CTRLFREQUENCY, -1, 0, 0, 0},
        {DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY, 11025, -500, 3000, 11025},
    };
    for (const Case& c : cases) {
        output->buffers.clear();
        output->data.clear();
        auto clip = make(c.flags, 1);
        EXPECT_EQ(clip->Play(0, 0, -500, c.frequency, 3000), DS_OK);
        const auto& buffer = output->buffers.front();
        EXPECT_EQ(buffer.volume, c.volume) << c.flags;
        EXPECT_EQ(buffer.pan, c.pan) << c.flags;
        EXPECT_EQ(buffer.frequency, c.expectedFrequency) << c.flags;
    }
}

TEST_F(SoundClip, StopAndRewindReachEveryCopy) {
    auto clip = make(0, 2);
    clip->Play(0, 0, 0, -1, 0);
    // The first copy is busy, so this starts the second, and Stop and Rewind have two running
    // copies to reach.
    clip->Play(0, 0, 0, -1, 0);
    EXPECT_EQ(clip->Stop(), DS_OK);
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_EQ(output->buffers[0].position, 1u) << "stop keeps the position";
    EXPECT_EQ(clip->Rewind(), DS_OK);
    EXPECT_EQ(output->buffers[0].position, 0u);
    EXPECT_EQ(output->buffers[1].position, 0u);
}

}  // namespace
