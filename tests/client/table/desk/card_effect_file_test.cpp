// The card effect files are checked whole before they count as loaded.
#include "table/desk/card_effect_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

void PutI32(std::vector<std::uint8_t>& f, std::size_t at, std::int32_t v) {
    for (int k = 0; k < 4; ++k)
        f[at + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k));
}

// A file of `frames` frame records and an image of `imageSize` bytes, of which `present`
// are in the file.
std::vector<std::uint8_t> Effect(std::int32_t frames, std::int32_t imageSize, std::size_t present) {
    const std::size_t framesRoom = frames > 0 ? static_cast<std::size_t>(frames) * 32 : 0;
    const std::size_t image = 16 + framesRoom + 260;
    std::vector<std::uint8_t> f(image + 12 + present);
    PutI32(f, 8, 1);
    PutI32(f, 12, frames);
    PutI32(f, image, 82);
    PutI32(f, image + 4, 109);
    PutI32(f, image + 8, imageSize);
    return f;
}

TEST(CardEffectFile, ReadsAWholeFile) {
    CardEffectFile e;
    ASSERT_TRUE(CardEffectFile::Read(Effect(30, 100, 100), e));
    EXPECT_EQ(e.frames, 30);
    EXPECT_EQ(e.width, 82);
    EXPECT_EQ(e.height, 109);
    EXPECT_EQ(e.imageSize, 100);
}

TEST(CardEffectFile, RefusesTooManyFramesAnImagePastTheEndAndShortFiles) {
    CardEffectFile e;
    EXPECT_FALSE(CardEffectFile::Read(Effect(31, 100, 100), e));
    EXPECT_FALSE(CardEffectFile::Read(Effect(-1, 100, 100), e));
    EXPECT_FALSE(CardEffectFile::Read(Effect(5, 101, 100), e));
    EXPECT_FALSE(CardEffectFile::Read(Effect(5, -1, 100), e));
    std::vector<std::uint8_t> cut = Effect(5, 100, 100);
    cut.resize(16 + 5 * 32 + 260 + 8);
    EXPECT_FALSE(CardEffectFile::Read(cut, e));
    EXPECT_FALSE(CardEffectFile::Read({}, e));
}

}  // namespace
