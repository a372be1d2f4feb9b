/*
 * Writes small BMP files into a temporary folder and loads them back as bitmaps, comparing them
 * pixel by pixel. It also checks that a path which yields no picture gives an empty bitmap of size
 * zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/writers/image_writers.h"
#include "platform/painter.h"
#include "temp_folder.h"

namespace {

AssetCanvas Sample() {
    AssetCanvas canvas(3, 2);
    const std::uint32_t colours[] = {0xFF0000FF, 0xFFFF0000, 0xFF00FF00,
                                     0xFF123456, 0xFFFFFFFF, 0xFF000000};
    // Fills row by row: index 4 lands at x 1, y 1.
    for (int i = 0; i < 6; ++i) canvas.set(i % 3, i / 3, colours[i]);
    return canvas;
}

TEST(BitmapFile, LoadsABmpNamedWithBackslashesInAnyCase) {
    const TempFolder folder;
    const AssetCanvas canvas = Sample();
    // Six colours fit into the palette of an 8-bit file, so both depths must return them exactly.
    for (int bpp : {8, 24}) {
        const std::string name = "Back" + std::to_string(bpp) + ".bmp";
        ASSERT_TRUE(WriteAssetFile(folder.path() / "Skin" / name, EncodeBmp(canvas, bpp)));
        // The file is Skin/Back8.bmp, but is asked for with doubled backslashes and with the case
        // changed in folder, name and ending.
        const plat::Bitmap bitmap = plat::Bitmap::loadFile(
            folder.path().string() + "\\\\SKIN\\\\back" + std::to_string(bpp) + ".BMP");
        ASSERT_TRUE(bitmap.valid()) << bpp;
        ASSERT_EQ(bitmap.width(), 3);
        ASSERT_EQ(bitmap.height(), 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                // The canvas has alpha in the top byte and the surface does not: 0xFF123456 is
                // read as 0x123456.
                EXPECT_EQ(bitmap.surface().pixel(x, y), canvas.at(x, y) & 0xFFFFFF) << bpp;
            }
        }
    }
}

TEST(BitmapFile, IsEmptyWhenMissingOrNotABmp) {
    const TempFolder folder;
    // Starts with the BMP signature but ends long before a full header.
    const std::uint8_t junk[] = {'B', 'M', 1, 2, 3};
    ASSERT_TRUE(WriteAssetFile(folder.path() / "junk.bmp", junk));
    for (const std::string& path :
         {folder.path().string() + "/missing.bmp", folder.path().string() + "/junk.bmp",
          folder.path().string(), std::string()}) {
        const plat::Bitmap bitmap = plat::Bitmap::loadFile(path);
        EXPECT_FALSE(bitmap.valid()) << path;
        EXPECT_EQ(bitmap.width(), 0);
        EXPECT_EQ(bitmap.height(), 0);
    }
}

}  // namespace
