// The waiting room's art of the data tree: its 32 pictures load, and its two interface files
// define every tile the lobby draws, buttons with their controls' sizes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/display/image_manager.h"
#include "core/display/interface_file.h"
#include "core/widgets/ctrl_rect.h"
#include "display_fixture.h"

namespace {

class LobbyArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(images.Create(&display.screen, 144, 96, 2500, 500));
        const std::string dir = CORVANTILE_PROGRAM_DIR;
        for (int k = 0; k < 16; ++k) {
            char name[64];
            std::snprintf(name, sizeof name, "/c_image/BMPImage/01%02d.bmp", k);
            ASSERT_TRUE(images.LoadTexture(1 + 9 * k, (dir + name).c_str(), false)) << name;
            std::snprintf(name, sizeof name, "/c_image/BMPImage/05%02d.BMP", k);
            ASSERT_TRUE(images.LoadTexture(5 + 9 * k, (dir + name).c_str(), false)) << name;
        }
        ASSERT_EQ(LoadInterfaceFile(images, nullptr, (dir + "/c_interface/01.til").c_str()), 1);
        ASSERT_EQ(LoadInterfaceFile(images, nullptr, (dir + "/c_interface/05.til").c_str()), 1);
    }
    void ExpectSize(int tile, int width, int height) {
        int w = 0;
        int h = 0;
        ASSERT_TRUE(images.GetTileSize(tile, w, h)) << tile;
        EXPECT_EQ(w, width) << tile;
        EXPECT_EQ(h, height) << tile;
    }

    HeadlessDisplay display;
    CImageManager images;
};

TEST_F(LobbyArtTest, ButtonSpritesHaveTheirControlsSize) {
    const struct {
        int ctrl;
        int tiles[3];
    } buttons[] = {
        {15001, {75, 76}},         {15000, {1229, 1230}},       {15003, {1233, 1234}},
        {15004, {1235, 1236}},     {15005, {1237, 1238}},       {15010, {1404, 1405}},
        {15012, {1395, 1396}},     {15013, {1426, 1425}},       {15014, {1428, 1427}},
        {15050, {993, 995, 994}},  {15051, {1470, 1472, 1471}}, {15052, {1460, 1459}},
        {15052, {69, 1215, 1216}}, {15053, {1464, 1466, 1465}}, {15055, {1480, 1479}},
        {15028, {1221, 1222}},     {15029, {1223, 1224}},       {15030, {77, 78}},
        {15027, {1273, 1274}},     {15019, {1207, 1208}},       {15035, {1239, 1240}},
        {15036, {1243, 1244}},     {15034, {1245, 1246}},
    };
    for (const auto& b : buttons) {
        const RECT* r = GetCtrlRect(b.ctrl);
        for (int tile : b.tiles) {
            if (tile != 0) ExpectSize(tile, r->right - r->left, r->bottom - r->top);
        }
    }
}

TEST_F(LobbyArtTest, PanelsAndListPiecesAreDefined) {
    const struct {
        int tile;
        int width;
        int height;
    } pieces[] = {
        {1202, 1024, 768},
        {68, 514, 372},
        {67, 350, 208},
        {1209, 1000, 508},
        {992, 512, 46},
        {748, 244, 25},
        {1491, 355, 78},
        {1478, 3, 313},
        // The gauge: the bar is drawn from (0, 1) to at most (30, 13), inside its frame.
        {1416, 32, 14},
        {1417, 32, 14},
        // The user and seat lists' headers: columns of 132 (130 for users), 39, 98 and 60.
        {141, 132, 24},
        {145, 132, 24},
        {140, 39, 24},
        {144, 39, 24},
        {142, 98, 24},
        {146, 98, 24},
        {143, 60, 24},
        {147, 60, 24},
        {153, 98, 24},
        {154, 98, 24},
        {155, 98, 24},
    };
    for (const auto& p : pieces) ExpectSize(p.tile, p.width, p.height);
}

TEST_F(LobbyArtTest, RowPicturesFitTheirCells) {
    // Room states in a 25-pixel row at dy 3; grades at dy 4 in a 39-wide column; avatars at
    // dy 5 before the ID at dx 28.
    int w = 0;
    int h = 0;
    for (int tile = 1248; tile <= 1250; ++tile) {
        ASSERT_TRUE(images.GetTileSize(tile, w, h)) << tile;
        EXPECT_LE(h, 25 - 3) << tile;
    }
    for (int grade = 1; grade <= 10; ++grade) {
        ASSERT_TRUE(images.GetTileSize(1480 + grade, w, h)) << grade;
        EXPECT_LE(w, 39 - 9) << grade;
        EXPECT_LE(h, 25 - 4) << grade;
    }
    for (int avatar = 0; avatar < 16; ++avatar) {
        ASSERT_TRUE(images.GetTileSize(1600 + avatar, w, h)) << avatar;
        EXPECT_LE(7 + w, 28) << avatar;
        EXPECT_LE(h, 25 - 5) << avatar;
    }
}

TEST_F(LobbyArtTest, BackgroundIsDrawnOpaqueOverTheScreen) {
    ASSERT_EQ(images.DrawTile(1202, 0, 0, 0xFFFFFFFF), plat::S_OK);
    display.EndFrame();
    // The background has no transparent blue anywhere: nothing of the last frame shows.
    for (int y = 0; y < 768; y += 37) {
        for (int x = 0; x < 1024; x += 41)
            EXPECT_NE(display.ShownRgb(x, y), 0x0000FFu) << x << "," << y;
    }
}

}  // namespace
