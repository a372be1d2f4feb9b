/*
 * Checks the arithmetic and format rules that sound buffers rest on, without opening a device.
 */
#include "platform/sound_buffer.h"

#include <gtest/gtest.h>

#include "assets/writers/wav_writer.h"

namespace {

TEST(SoundBuffer, PlayableFormats) {
    EXPECT_TRUE(plat::isPlayablePcm(MakePcmFormat(8000, 1, 8)));
    EXPECT_TRUE(plat::isPlayablePcm(MakePcmFormat(11025, 2, 8)));
    EXPECT_TRUE(plat::isPlayablePcm(MakePcmFormat(22050, 1, 16)));
    EXPECT_TRUE(plat::isPlayablePcm(MakePcmFormat(192000, 2, 16)));
    EXPECT_FALSE(plat::isPlayablePcm(MakePcmFormat(22050, 0, 16)));
    EXPECT_FALSE(plat::isPlayablePcm(MakePcmFormat(22050, 6, 16)));
    EXPECT_FALSE(plat::isPlayablePcm(MakePcmFormat(22050, 1, 24)));
    EXPECT_FALSE(plat::isPlayablePcm(MakePcmFormat(0, 1, 16)));
    auto badAlign = MakePcmFormat(22050, 2, 16);
    // A frame of two 16-bit channels takes 4 bytes; 2 would be a mono frame.
    badAlign.blockAlign = 2;
    EXPECT_FALSE(plat::isPlayablePcm(badAlign));
}

TEST(SoundBuffer, SilenceIsTheMidpointOfUnsignedSamples) {
    // Unsigned 8-bit samples run from 0 to 255 around 128, while 16-bit samples are signed and
    // rest at 0.
    EXPECT_EQ(plat::silenceByte(MakePcmFormat(22050, 1, 8)), 128);
    EXPECT_EQ(plat::silenceByte(MakePcmFormat(22050, 2, 16)), 0);
}

TEST(SoundBuffer, VolumeInHundredthsOfDecibels) {
    EXPECT_FLOAT_EQ(plat::gainFromHundredthsDb(0), 1.0f);
    // The gain is 10 to the power of the value / 2000, so -500 gives 10^-0.25, about 0.5623.
    EXPECT_NEAR(plat::gainFromHundredthsDb(-2000), 0.1f, 1e-6);
    EXPECT_NEAR(plat::gainFromHundredthsDb(-500), 0.5623f, 1e-4);
    // The formula would give 0.00001 here, but from -10000 down the result is full silence.
    EXPECT_FLOAT_EQ(plat::gainFromHundredthsDb(-10000), 0.0f);
    EXPECT_FLOAT_EQ(plat::gainFromHundredthsDb(-20000), 0.0f);
    EXPECT_FLOAT_EQ(plat::gainFromHundredthsDb(300), 1.0f);
}

}  // namespace
