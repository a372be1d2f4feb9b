// The widget art of the data tree: every tile the scroll bars, the list gauge and the header
// button draw is defined, with the sizes the widgets' drawing relies on.
#include <gtest/gtest.h>

#include <string>

#include "core/display/bitmap_resource.h"
#include "core/display/ddraw_screen.h"
#include "core/display/image_manager.h"
#include "core/display/interface_file.h"
#include "display_fixture.h"

namespace {

TEST(WidgetsArtTest, InterfaceFileDefinesEveryWidgetTile) {
    HeadlessDisplay display;
    CImageManager images;
    ASSERT_TRUE(images.Create(&display.screen, 144, 96, 2500, 500));
    const std::string til = std::string(CORVANTILE_PROGRAM_DIR) + "/c_interface/widgets.til";
    ASSERT_EQ(LoadInterfaceFile(images, nullptr, til.c_str()), 1);
    struct Case {
        int tile;
        int width;
        int height;
    };
    const Case cases[] = {{1265, 16, 40}, {1266, 16, 40}, {1268, 16, 16}, {1270, 16, 16},
                          {1406, 16, 16}, {1407, 16, 16}, {1408, 16, 2},  {1409, 16, 1},
                          {1410, 16, 2},  {1411, 16, 8},  {1415, 16, 8},  {1416, 32, 14},
                          {1417, 32, 14}, {1440, 80, 20}, {1442, 80, 20}};
    for (const Case& c : cases) {
        int width = 0;
        int height = 0;
        ASSERT_TRUE(images.GetTileSize(c.tile, width, height)) << c.tile;
        EXPECT_EQ(width, c.width) << c.tile;
        EXPECT_EQ(height, c.height) << c.tile;
    }
    ASSERT_NE(images.GetTexture(8), nullptr);
    EXPECT_EQ(images.GetTexture(8)->GetWidth(), 256);  // the bank picture was read
}

TEST(WidgetsArtTest, PictureResourcesExist) {
    const struct {
        const char* kind;
        int id;
    } resources[] = {
        {"icon", 128}, {"cursor", 205}, {"cursor", 206}, {"bitmap", 485}, {"bitmap", 486}};
    for (const auto& r : resources) {
        EXPECT_TRUE(LoadBitmapResource(r.kind, r.id).has_value()) << r.kind << " " << r.id;
    }
    EXPECT_FALSE(LoadBitmapResource("bitmap", 1).has_value());
}

}  // namespace
