/*
 * Checks the pictures compiled into the installer: each listed id must load as a valid bitmap of
 * its fixed size, and pictures that replace one another on screen must differ. The second test
 * works on the raw pixels, so it needs no bitmap.
 */
#include "installer/installer_art.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct PictureSize {
    int id;
    int width;
    int height;
};

TEST(InstallerArtTest, EveryPictureIsCompiledInAtItsSize) {
    const PictureSize sizes[] = {{IDI_INSTALLER, 32, 32},        {IDB_PATCHER_BACK, 260, 56},
                                 {IDB_PATCHER_BLINK_B, 247, 15}, {IDB_PATCHER_BLINK_A, 247, 15},
                                 {IDB_PROGRESS_BACK, 390, 157},  {IDB_CANCEL_NORMAL, 19, 19},
                                 {IDB_CANCEL_OVER, 19, 19},      {IDB_CANCEL_DOWN, 19, 19},
                                 {IDB_FOLDER_BACK, 390, 134},    {IDB_BROWSE_OVER, 79, 22},
                                 {IDB_BROWSE_DOWN, 79, 22},      {IDB_BROWSE_NORMAL, 79, 22},
                                 {IDB_SETUP_OVER, 79, 22},       {IDB_SETUP_DOWN, 79, 22},
                                 {IDB_SETUP_NORMAL, 79, 22}};
    for (const PictureSize& size : sizes) {
        const plat::Bitmap bitmap = LoadInstallerBitmap(size.id);
        ASSERT_TRUE(bitmap.valid()) << size.id;
        EXPECT_EQ(bitmap.width(), size.width) << size.id;
        EXPECT_EQ(bitmap.height(), size.height) << size.id;
    }
    // The dialog templates' ids name no picture.
    EXPECT_FALSE(LoadInstallerBitmap(133).valid());
    EXPECT_FALSE(LoadInstallerBitmap(138).valid());
    // An id without a picture gives a null pointer here and an invalid bitmap from the loader, so
    // callers have to check before use.
    EXPECT_EQ(FindInstallerPicture(127), nullptr);
}

bool SamePixels(const InstallerPicture& a, const InstallerPicture& b) {
    const int count = a.width * a.height;
    // The sizes are compared first. The count comes from a, and the && keeps std::equal from
    // reading past the end of a smaller b.
    return a.width == b.width && a.height == b.height &&
           std::equal(a.pixels, a.pixels + count, b.pixels);
}

TEST(InstallerArtTest, TheBlinkStripsAndEachButtonsFacesDiffer) {
    // The last pair covers two different buttons of equal size, whose pictures could be mixed up
    // without the size test noticing.
    const int pairs[][2] = {
        {IDB_PATCHER_BLINK_A, IDB_PATCHER_BLINK_B}, {IDB_CANCEL_NORMAL, IDB_CANCEL_OVER},
        {IDB_CANCEL_OVER, IDB_CANCEL_DOWN},         {IDB_BROWSE_NORMAL, IDB_BROWSE_OVER},
        {IDB_BROWSE_OVER, IDB_BROWSE_DOWN},         {IDB_SETUP_NORMAL, IDB_SETUP_OVER},
        {IDB_SETUP_NORMAL, IDB_BROWSE_NORMAL}};
    for (const auto& [first, second] : pairs) {
        // ASSERT ends the test here, since the comparison below dereferences both pointers.
        ASSERT_NE(FindInstallerPicture(first), nullptr);
        ASSERT_NE(FindInstallerPicture(second), nullptr);
        EXPECT_FALSE(SamePixels(*FindInstallerPicture(first), *FindInstallerPicture(second)))
            << first << " " << second;
    }
}

}  // namespace
