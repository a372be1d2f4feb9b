/*
 * Sends pictures through the asset writers and back through the decoders, then damages good files
 * to check that they are refused. Sample draws a pattern, an encoder turns it into file bytes, and
 * ExpectSame compares the decoded colours pixel by pixel without the alpha byte. The container
 * test works on real files, because its reader takes a path.
 */
#include "core/display/image_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "assets/writers/image_writers.h"
#include "temp_folder.h"

namespace {

// The colour index changes along both axes, so shifted or flipped rows show. With 8 colours and
// width 5, row 0 uses indexes 0, 3, 6, 1, 4 and row 1 uses 1, 4, 7, 2, 5. A 1-bit picture must
// pass 2 here, since its palette holds no more.
AssetCanvas Sample(int w, int h, int colours) {
    static const std::uint32_t kColours[] = {0xFF0000FF, 0xFFFF0000, 0xFF00FF00, 0xFFFFFFFF,
                                             0xFF123456, 0xFF000000, 0xFF808080, 0xFFABCDEF};
    AssetCanvas c(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) c.set(x, y, kColours[(x * 3 + y) % colours]);
    }
    return c;
}

void ExpectSame(const CBitmapImage& image, const AssetCanvas& canvas) {
    ASSERT_EQ(image.width, canvas.width());
    ASSERT_EQ(image.height, canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            ASSERT_EQ(image.pixels[y * image.width + x], canvas.at(x, y) & 0xFFFFFF)
                << x << "," << y;
        }
    }
}

TEST(DecodeBmp, ReadsEveryDepthBothRowOrdersAndPaddedRows) {
    for (int bpp : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true}) {
            // BMP rows are padded to a multiple of four bytes. At 24 bits, width 3 takes 9 bytes
            // and is padded to 12, while width 8 takes 24 and needs no padding.
            for (int width : {3, 5, 8}) {
                const AssetCanvas canvas = Sample(width, 4, bpp == 1 ? 2 : 8);
                const auto bmp = EncodeBmp(canvas, bpp, topDown);
                ASSERT_FALSE(bmp.empty());
                const auto image = DecodeBmp(bmp);
                ASSERT_TRUE(image) << bpp << " " << topDown << " " << width;
                ExpectSame(*image, canvas);
            }
        }
    }
}

// Copied with memcpy because offsets such as 10 and 14 are not aligned for a 32-bit write; at + 4
// must not exceed the size of b.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    std::memcpy(&b[at], &v, 4);
}

TEST(DecodeBmp, RefusesMalformedFiles) {
    // The edits hit fixed header fields: 10 is the pixel offset, 14 the header size, 18 the width,
    // 22 the height, 28 the bit count, 30 the compression and 46 the palette count. A count of 257
    // is one more than 8 bits can index.
    const auto good = EncodeBmp(Sample(4, 4, 8), 8);
    ASSERT_TRUE(DecodeBmp(good));
    using Edit = void (*)(std::vector<std::uint8_t>&);
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"not BM", [](auto& b) { b[0] = 'X'; }},
        {"bfOffBits past the end", [](auto& b) { Put32(b, 10, 0xFFFFFFF0); }},
        {"bfOffBits leaving too few pixels", [](auto& b) { Put32(b, 10, b.size() - 4); }},
        {"core header", [](auto& b) { Put32(b, 14, 12); }},
        {"info header past the end", [](auto& b) { Put32(b, 14, 0x7FFFFFFF); }},
        {"zero width", [](auto& b) { Put32(b, 18, 0); }},
        {"negative width", [](auto& b) { Put32(b, 18, 0xFFFFFFFC); }},
        {"huge width", [](auto& b) { Put32(b, 18, 0x40000000); }},
        {"huge height", [](auto& b) { Put32(b, 22, 0x80000000); }},
        {"16 bits", [](auto& b) { b[28] = 16; }},
        {"compressed", [](auto& b) { Put32(b, 30, 1); }},
        {"palette larger than the depth", [](auto& b) { Put32(b, 46, 257); }},
        {"palette past the end", [](auto& b) { Put32(b, 46, 200); }},
        {"short pixels", [](auto& b) { b.resize(b.size() - 1); }},
        {"header only", [](auto& b) { b.resize(20); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case leaves one defect at a time to cause the refusal.
        auto bad = good;
        c.edit(bad);
        EXPECT_FALSE(DecodeBmp(bad)) << c.what;
    }
}

TEST(DecodeTga32, SplitsColourAndAlphaInFileOrder) {
    AssetCanvas canvas(5, 3);  // a width that is no multiple of 4
    for (int y = 0; y < 3; ++y) {
        // Alpha is the pixel's index counted from the top left, 0 to 14. The colour stays within
        // 24 bits, at most 0x102030 * 5 = 0x50A0F0, so it never spills into the alpha.
        for (int x = 0; x < 5; ++x)
            canvas.set(x, y, static_cast<std::uint32_t>(y * 5 + x) << 24 | 0x102030 * (x + 1));
    }
    const auto tga = DecodeTga32(EncodeTga32(canvas));
    ASSERT_TRUE(tga);
    ExpectSame(tga->color, canvas);
    // File order is bottom-up: the plane starts with the picture's last row.
    ASSERT_EQ(tga->alpha.size(), 15u);
    // Row 2 starts with 2 * 5 = 10, and row 0, stored last, ends with 4. The colour image, in
    // contrast, is top-down.
    EXPECT_EQ(tga->alpha[0], 10);
    EXPECT_EQ(tga->alpha[4], 14);
    EXPECT_EQ(tga->alpha[14], 4);
}

TEST(DecodeTga32, RefusesOtherDepthsAndShortFiles) {
    auto tga = EncodeTga32(AssetCanvas(4, 2));
    auto depth24 = tga;
    // Byte 16 of a TGA header is the depth, and bytes 12 to 15 are the width and height, two bytes
    // each.
    depth24[16] = 24;
    EXPECT_FALSE(DecodeTga32(depth24));
    auto shortFile = tga;
    shortFile.pop_back();
    EXPECT_FALSE(DecodeTga32(shortFile));
    auto noWidth = tga;
    noWidth[12] = noWidth[13] = 0;
    EXPECT_FALSE(DecodeTga32(noWidth));
    auto huge = tga;
    huge[12] = huge[13] = huge[14] = huge[15] = 0xFF;
    EXPECT_FALSE(DecodeTga32(huge));
    // The TGA header has 18 bytes, so this is one short.
    EXPECT_FALSE(DecodeTga32(std::span(tga).first(17)));
}

TEST(ReadImageContainer, ReadsTheAsiOfTheNameAndRefusesTagOnlyFiles) {
    TempFolder folder;
    const std::uint8_t payload[] = {'B', 'M', 1, 2};
    ASSERT_TRUE(WriteAssetFile(folder.path() / "pic.asi", EncodeContainer("ASIC", payload)));
    ASSERT_TRUE(WriteAssetFile(folder.path() / "tag.asi", EncodeContainer("ASIC", {})));
    ASSERT_TRUE(WriteAssetFile(folder.path() / "cut.asi", std::vector<std::uint8_t>{'A', 'S'}));
    // The caller names pic.bmp but pic.asi is read, and the result is the payload without its tag.
    const auto read = ReadImageContainer((folder.path() / "pic.bmp").c_str());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, std::vector<std::uint8_t>(payload, payload + 4));
    EXPECT_FALSE(ReadImageContainer((folder.path() / "tag.bmp").c_str()));
    EXPECT_FALSE(ReadImageContainer((folder.path() / "cut.bmp").c_str()));
    EXPECT_FALSE(ReadImageContainer((folder.path() / "none.bmp").c_str()));
    EXPECT_FALSE(ReadImageContainer("ab"));
}

}  // namespace
