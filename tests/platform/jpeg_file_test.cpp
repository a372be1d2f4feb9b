// The JPEG writer: colours in place and rows in order at every depth and width.
#include "platform/jpeg_file.h"

#include <gtest/gtest.h>

#include "jpeg_decode.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
// JPEG is lossy, so decoded colours are compared with some slack instead of exactly.
constexpr int kTolerance = 16;

// Red over the top half, blue below.
plat::Surface RedOverBlue(int width, int height, int bitsPerPixel) {
    plat::Surface s;
    EXPECT_TRUE(s.create(width, height, bitsPerPixel));
    // The halves meet at height / 2, so an odd row would go to blue. rgbToPixel fits the colour to
    // the depth, since 15 and 16 bits cannot hold a 24-bit value.
    plat::fillRect(s, {0, 0, width, height / 2}, plat::rgbToPixel(kRed, bitsPerPixel));
    plat::fillRect(s, {0, height / 2, width, height}, plat::rgbToPixel(kBlue, bitsPerPixel));
    return s;
}

struct Shape {
    int width;
    int height;
    int bitsPerPixel;
};

// Runs the same test for each size and depth listed in the suite below.
class JpegShapes : public testing::TestWithParam<Shape> {};

TEST_P(JpegShapes, DecodesToTheSameSizeWithRedOverBlue) {
    const Shape shape = GetParam();
    const std::vector<std::uint8_t> jpeg =
        plat::encodeJpeg(RedOverBlue(shape.width, shape.height, shape.bitsPerPixel), 90);
    const std::optional<DecodedJpeg> decoded = DecodeJpeg(jpeg);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, shape.width);
    EXPECT_EQ(decoded->height, shape.height);
    // The first, middle and last columns show whether the picture holds across the full width. At
    // 333 pixels of 3 bytes a row is 999 bytes, so a wrong row length would shift the colour
    // bytes.
    for (int x : {0, shape.width / 2, shape.width - 1}) {
        // Rows 2 and height - 3 keep away from the border between the halves, where compression
        // blurs the colours.
        EXPECT_TRUE(NearColor(decoded->Rgb(x, 2), kRed, kTolerance)) << x;
        EXPECT_TRUE(NearColor(decoded->Rgb(x, shape.height - 3), kBlue, kTolerance)) << x;
    }
}

// The screen's own size, and widths whose rows are not a multiple of four bytes.
INSTANTIATE_TEST_SUITE_P(Depths, JpegShapes,
                         testing::Values(Shape{1024, 768, 32}, Shape{1023, 40, 32},
                                         Shape{333, 40, 24}, Shape{1021, 40, 24}, Shape{97, 40, 16},
                                         Shape{98, 40, 15}));

TEST(JpegFile, ScreenPointsOfTheFullFrame) {
    const std::optional<DecodedJpeg> decoded =
        DecodeJpeg(plat::encodeJpeg(RedOverBlue(1024, 768, 32), 90));
    ASSERT_TRUE(decoded.has_value());
    // The colours meet at row 384, far from both points.
    EXPECT_TRUE(NearColor(decoded->Rgb(10, 10), kRed, kTolerance));
    EXPECT_TRUE(NearColor(decoded->Rgb(10, 700), kBlue, kTolerance));
}

TEST(JpegFile, NothingForAnEmptyPictureOrAQualityOutOfRange) {
    EXPECT_TRUE(plat::encodeJpeg(plat::Surface{}, 90).empty());
    const plat::Surface picture = RedOverBlue(8, 8, 32);
    // Quality runs from 1 to 100: 0 and 101 lie just outside and give no bytes, while 1 still
    // gives a picture.
    EXPECT_TRUE(plat::encodeJpeg(picture, 0).empty());
    EXPECT_TRUE(plat::encodeJpeg(picture, 101).empty());
    EXPECT_FALSE(plat::encodeJpeg(picture, 1).empty());
}

}  // namespace
