#include "assets/writers/png_writer.h"

#include <gtest/gtest.h>

namespace {

std::uint32_t Big32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

TEST(PngWriterTest, WritesRgbaRowsInStoredBlocks) {
    AssetCanvas canvas(2, 1, 0x80112233);
    canvas.set(1, 0, 0xFFAABBCC);
    const std::vector<std::uint8_t> png = EncodePng(canvas);
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(png.size(), 8u + 25u + 12u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    // IHDR: 2 x 1, 8 bits, colour type 6 (RGBA); its CRC as any decoder computes it.
    EXPECT_EQ(Big32(png, 8), 13u);
    EXPECT_EQ(Big32(png, 16), 2u);
    EXPECT_EQ(Big32(png, 20), 1u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 6);
    EXPECT_EQ(Big32(png, 29), 0xF4227F8Au);
    // IDAT: the zlib header, one final stored block of the filtered row, the Adler-32.
    const std::size_t idat = 33;
    const std::vector<std::uint8_t> row = {0, 0x11, 0x22, 0x33, 0x80, 0xAA, 0xBB, 0xCC, 0xFF};
    EXPECT_EQ(Big32(png, idat), 2u + 5u + row.size() + 4u);
    const std::size_t block = idat + 8 + 2;
    EXPECT_EQ(png[block], 1);
    EXPECT_EQ(png[block + 1], row.size());
    EXPECT_TRUE(
        std::equal(row.begin(), row.end(), png.begin() + static_cast<std::ptrdiff_t>(block + 5)));
    // IEND closes the file with its fixed CRC.
    EXPECT_EQ(Big32(png, png.size() - 4), 0xAE426082u);
}

}  // namespace
