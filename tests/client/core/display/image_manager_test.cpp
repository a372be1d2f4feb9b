/*
 * Checks how tiles, which are rectangles within a bank's picture, become draw commands and dirty
 * rectangles. The picture is split into 256-pixel blocks held in separate textures, so a tile
 * crossing a block edge gives one command per piece. Drawing only queues commands and registers
 * the area on the screen; pixels change when ExecuteCommands runs. The fixture sets the mode,
 * creates the manager, loads the textures and then defines the tile. Extended tiles and textures
 * have tables of their own and carry an alpha plane.
 */
#include "core/display/image_manager.h"

#include <gtest/gtest.h>

#include "assets/writers/image_writers.h"
#include "assets/writers/til_writer.h"
#include "recording_presenter.h"
#include "temp_folder.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

class ImageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.CreateDirectDraw();
        screen.SetPresenter(std::make_unique<RecordingPresenter>(log));
        ASSERT_EQ(screen.SetMode(0, 1, 1024, 768, 0), plat::S_OK);
        ASSERT_TRUE(images.Create(&screen, 144, 96, 2500, 500));
        // Bank 2: a 512x256 picture, red in its first block and green in its second.
        AssetCanvas bank(512, 256, kRed);
        bank.fillRect({256, 0, 512, 256}, kGreen);
        TilWriter til;
        ASSERT_TRUE(WriteTextureBank(bank, 2, folder.path(), folder.path().string(), "02", til));
        // The bank's first block is loaded at its own number, 2, and its second block nine indexes
        // further, at 11, which is where drawing looks for it.
        ASSERT_TRUE(images.LoadTexture(2, (folder.path() / "0200.bmp").c_str(), false));
        ASSERT_TRUE(images.LoadTexture(11, (folder.path() / "0201.bmp").c_str(), false));
        // Tile 5 is 100 wide and crosses the block edge at 256: 56 columns are red and 44 are
        // green.
        ASSERT_TRUE(images.SetTile(5, 2, {200, 0, 300, 50}));
    }

    std::span<const DrawCommand> Commands() { return screen.GetCommands(); }

    TempFolder folder;
    RecordingPresenter::Log log;
    CDDrawScreen screen;
    CImageManager images;
};

TEST_F(ImageManagerTest, TileSpanningTwoBlocksIsDrawnFromBothTextures) {
    ASSERT_EQ(images.DrawTile(5, 10, 20, 0xFFFFFFFF), plat::S_OK);
    const auto c = Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].command, DRAWCMD_BLT_FAST);
    EXPECT_EQ(c[0].surface, images.GetTexture(2));
    // The first piece is 256 - 200 = 56 wide, so the second starts at 10 + 56 = 66. Its source
    // counts from its own block, 300 - 256 = 44.
    EXPECT_EQ(c[0].source, (plat::Rect{200, 0, 256, 50}));
    EXPECT_EQ(c[0].x, 10);
    EXPECT_EQ(c[1].surface, images.GetTexture(11));
    EXPECT_EQ(c[1].source, (plat::Rect{0, 0, 44, 50}));
    EXPECT_EQ(c[1].x, 66);
    screen.ExecuteCommands();
    screen.Present();
    const plat::Surface& shown = screen.GetPresenter()->shownFrame();
    // These pixels lie on both sides of each edge: 65 is the last red column, 66 the first green,
    // 109 the last of the tile and 110 the first beyond it.
    EXPECT_EQ(shown.pixel(65, 30) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(66, 30) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shown.pixel(109, 69) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shown.pixel(110, 30) & 0xFFFFFF, 0u);
    int w = 0, h = 0;
    ASSERT_TRUE(images.GetTileSize(5, w, h));
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
}

TEST_F(ImageManagerTest, PiecesAreCutAtTheScreenEdgesAndRegisteredFromThere) {
    // At x -10 ten source columns are skipped, so red starts at 210, fills 46 columns, and green
    // follows at 46. At (1000, 740) only 24 columns and 28 rows fit, all of them red. At x -60 the
    // 56 red columns are gone and green starts at 60 - 56 = 4. The last two tiles are wholly off
    // the screen: they queue nothing but still register one rectangle, with no width or a negative
    // height.
    struct Case {
        int x, y;
        std::uint32_t color;
        std::vector<std::pair<plat::Rect, int>> pieces;  // source and destination x
        plat::Rect registered;
    } cases[] = {
        {-10, 20, kRed, {{{210, 0, 256, 50}, 0}, {{0, 0, 44, 50}, 46}}, {0, 20, 90, 70}},
        {1000, 740, kRed, {{{200, 0, 224, 28}, 1000}}, {1000, 740, 1024, 768}},
        {-60, -30, 0x80FFFFFF, {{{4, 30, 44, 50}, 0}}, {0, 0, 40, 20}},  // translucent: cut too
        {2000, 20, kRed, {}, {2000, 20, 2000, 70}},
        {20, -60, kRed, {}, {20, 0, 120, -10}},
    };
    for (const auto& c : cases) {
        // A new screen and manager for each case make the commands and the single dirty rectangle
        // come from this draw alone.
        CDDrawScreen fresh;
        fresh.SetMode(0, 1, 1024, 768, 0);
        CImageManager m;
        m.Create(&fresh, 144, 96, 2500, 500);
        m.LoadTexture(2, (folder.path() / "0200.bmp").c_str(), false);
        m.LoadTexture(11, (folder.path() / "0201.bmp").c_str(), false);
        m.SetTile(5, 2, {200, 0, 300, 50});
        m.DrawTile(5, c.x, c.y, c.color);
        const auto cmds = fresh.GetCommands();
        ASSERT_EQ(cmds.size(), c.pieces.size()) << c.x;
        for (std::size_t i = 0; i < cmds.size(); ++i) {
            EXPECT_EQ(cmds[i].source, c.pieces[i].first) << c.x;
            EXPECT_EQ(cmds[i].x, c.pieces[i].second) << c.x;
            EXPECT_GE(cmds[i].y, 0);
        }
        const auto dirty = fresh.GetOptiDraw().GetDirtyRects();
        ASSERT_EQ(dirty.size(), 1u);
        EXPECT_EQ(dirty[0], c.registered) << c.x;
        EXPECT_EQ(fresh.ExecuteCommands(), plat::S_OK);  // nothing is written off the buffer
    }
}

TEST_F(ImageManagerTest, AlphaByteChoosesHowTheTileIsDrawn) {
    // The top byte of the colour picks the command: 0xFF copies, 0x7F takes the half blend, 0x80
    // and 0x01 take the alpha blend with that byte as alpha, and 0 draws nothing. At scale 2 the
    // opaque tile becomes a stretching blit, while the translucent one queues nothing.
    struct Case {
        std::uint32_t color;
        float scale;
        std::int32_t command;  // 0: nothing queued
        std::int32_t alpha;
    } cases[] = {
        {0xFFFFFFFF, 1.0f, DRAWCMD_BLT_FAST, 0},
        {0x7FFFFFFF, 1.0f, DRAWCMD_HALF_BLEND, 0},
        {0x80FFFFFF, 1.0f, DRAWCMD_ALPHA_BLEND, 128},
        {0x01FFFFFF, 1.0f, DRAWCMD_ALPHA_BLEND, 1},
        {0x00FFFFFF, 1.0f, 0, 0},
        {0x80FFFFFF, 2.0f, 0, 0},
        {0xFFFFFFFF, 2.0f, DRAWCMD_BLT, 0},
    };
    for (const auto& c : cases) {
        // Tile 6 lies inside the first block, so one draw gives at most one command.
        images.SetTile(6, 2, {0, 0, 40, 40});
        // Commands pile up over the cases, so the count taken here lets each case look only at
        // what its own draw added.
        const auto before = Commands().size();
        images.DrawTile(6, 100, 100, c.color, c.scale, c.scale);
        const auto cmds = Commands().subspan(before);
        if (c.command == 0) {
            EXPECT_TRUE(cmds.empty()) << std::hex << c.color;
            continue;
        }
        ASSERT_EQ(cmds.size(), 1u) << std::hex << c.color;
        EXPECT_EQ(cmds[0].command, c.command) << std::hex << c.color;
        EXPECT_EQ(cmds[0].alpha, c.alpha);
    }
    // Scaled opaque tiles stretch into a rectangle cut at the screen's edge.
    images.DrawTile(6, 1000, 100, kRed, 2.0f, 2.0f);
    // At scale 2 the tile would reach x 1000 + 80 = 1080, so the destination ends at 1024; the
    // source stays the whole tile.
    EXPECT_EQ(Commands().back().dest, (plat::Rect{1000, 100, 1024, 180}));
    EXPECT_EQ(Commands().back().source, (plat::Rect{0, 0, 40, 40}));
}

TEST_F(ImageManagerTest, HalfBlendedTileMixesWithTheBackground) {
    images.SetTile(6, 2, {0, 0, 40, 40});
    screen.QueueFillRect({0, 0, 1024, 768}, 0xFF0000FE);
    images.DrawTile(6, 100, 100, 0x7FFFFFFF);
    images.DrawTile(6, 1010, 760, 0x40FFFFFF);  // partly off the screen
    screen.ExecuteCommands();
    // The half blend gives red 255 / 2 = 127 (0x7F) and blue 254 / 2 = 127. With alpha 0x40 the
    // second tile gives red 255 * 64 / 256 = 63 (0x3F) and blue 254 * 192 / 256 = 190 (0xBE).
    EXPECT_EQ(screen.GetBackBuffer()->pixel(120, 120) & 0xFFFFFF, 0x7F007Fu);
    EXPECT_EQ(screen.GetBackBuffer()->pixel(1023, 767) & 0xFFFFFF, 0x3F00BEu);
}

TEST_F(ImageManagerTest, PartOfATileIsDrawnFromItsCornerAndNeverFromOutsideTheTile) {
    // The part (50, 10)-(80, 30) of tile 5 lies in bank rectangle (250, 10)-(280, 30).
    images.DrawTileBlend(5, 400, 300, {50, 10, 80, 30}, 0xFFFFFFFF);
    auto c = Commands();
    ASSERT_EQ(c.size(), 2u);
    // Six of the part's 30 columns lie before the block edge at 256 and 24 after it, so the second
    // piece lands at 400 + 6 = 406.
    EXPECT_EQ(c[0].source, (plat::Rect{250, 10, 256, 30}));
    EXPECT_EQ(c[0].x, 400);
    EXPECT_EQ(c[1].source, (plat::Rect{0, 10, 24, 30}));
    EXPECT_EQ(c[1].x, 406);
    EXPECT_EQ(screen.GetOptiDraw().GetDirtyRects().back(), (plat::Rect{400, 300, 430, 320}));
    // A part reaching left of the tile draws only the tile's own pixels, where they lie.
    images.DrawTileBlend(5, 400, 300, {-10, 0, 20, 10}, 0x80FFFFFF);
    c = Commands();
    ASSERT_EQ(c.size(), 3u);
    // The part is cut from -10 to 0 and its destination moves by the same ten pixels, from 400 to
    // 410, leaving 20 columns.
    EXPECT_EQ(c[2].source, (plat::Rect{200, 0, 220, 10}));
    EXPECT_EQ(c[2].x, 410);
}

TEST_F(ImageManagerTest, PartIsCutToItsTile) {
    // Tile 5 is the bank rectangle (200, 0)-(300, 50); the bank's second block starts at 256.
    struct Case {
        plat::Rect part;
        bool drawn;
        plat::Rect source;
        int x;
        int y;
    };
    // In the first case the part's right side is cut to 100, giving bank columns 290 to 300, which
    // are 34 to 44 in the second block. In the third the top moves from -5 to 0, so y becomes 305.
    const Case cases[] = {
        {{90, 0, 130, 10}, true, {34, 0, 44, 10}, 400, 300},   // past the right edge
        {{0, 40, 10, 80}, true, {200, 40, 210, 50}, 400, 300},  // past the bottom
        {{0, -5, 10, 5}, true, {200, 0, 210, 5}, 400, 305},     // above the top
        {{100, 0, 120, 10}, false, {}, 0, 0},                   // wholly right of it
        {{-30, 0, -1, 10}, false, {}, 0, 0},                    // wholly left of it
        {{0, 0, 0, 10}, false, {}, 0, 0},                       // no width
        {{10, 0, 5, 10}, false, {}, 0, 0},                      // negative width
    };
    for (const Case& c : cases) {
        const auto before = Commands().size();
        images.DrawTileBlend(5, 400, 300, c.part, 0xFFFFFFFF);
        const auto cmds = Commands().subspan(before);
        if (!c.drawn) {
            EXPECT_TRUE(cmds.empty()) << c.part.left << "," << c.part.right;
            continue;
        }
        ASSERT_EQ(cmds.size(), 1u) << c.part.left << "," << c.part.top;
        EXPECT_EQ(cmds[0].source, c.source);
        EXPECT_EQ(cmds[0].x, c.x);
        EXPECT_EQ(cmds[0].y, c.y);
    }
}

TEST_F(ImageManagerTest, OutOfRangeIdsBanksAndIndexesAreRefused) {
    // The sizes given to Create bound the numbers: the last valid tile is 2499, texture 143,
    // extended texture 95 and extended tile 499. Zero is the lowest.
    EXPECT_FALSE(images.SetTile(-1, 2, {0, 0, 1, 1}));
    EXPECT_FALSE(images.SetTile(2500, 2, {0, 0, 1, 1}));
    EXPECT_FALSE(images.SetTile(1, -1, {0, 0, 1, 1}));
    EXPECT_FALSE(images.SetTile(1, 144, {0, 0, 1, 1}));
    EXPECT_FALSE(images.SetTile(1, 2, {0, 0, 0, 1}));
    EXPECT_FALSE(images.SetTile(1, 2, {1000, 0, 1100, 10}));
    EXPECT_FALSE(images.SetTileEx(500, 0, {0, 0, 1, 1}));
    EXPECT_FALSE(images.LoadTexture(-1, (folder.path() / "0200.bmp").c_str(), false));
    EXPECT_FALSE(images.LoadTexture(144, (folder.path() / "0200.bmp").c_str(), false));
    EXPECT_FALSE(images.LoadTexture(96, "x.tga", true));
    EXPECT_FALSE(images.LoadTexture(3, (folder.path() / "missing.bmp").c_str(), false));
    EXPECT_FALSE(images.ReleaseTexture(144, false));
    images.DrawTile(-1, 0, 0, kRed);
    images.DrawTile(2500, 0, 0, kRed);
    images.DrawTile(7, 0, 0, kRed);  // undefined
    images.DrawTileEx(500, 0, 0, kRed);
    EXPECT_TRUE(Commands().empty());
    // A refused draw must not register a rectangle either, or an area where nothing was drawn
    // would count as changed.
    EXPECT_TRUE(screen.GetOptiDraw().GetDirtyRects().empty());
    int w, h;
    EXPECT_FALSE(images.GetTileSize(7, w, h));
}

TEST_F(ImageManagerTest, MinimisedDrawsAndRegistersNothing) {
    images.SetMinimized(true);
    images.DrawTile(5, 0, 0, kRed);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(screen.GetOptiDraw().GetDirtyRects().empty());
}

TEST_F(ImageManagerTest, ReleasedBankDrawsNothing) {
    images.ReleaseTextureBank(2);
    // Releasing the bank reaches its second block too. The texture object can still be fetched,
    // but it has no surface, and drawing then gives E_INVALIDARG.
    EXPECT_EQ(images.GetTexture(11)->GetSurface(), nullptr);
    EXPECT_EQ(images.DrawTile(5, 0, 0, kRed), plat::E_INVALIDARG);
    EXPECT_TRUE(Commands().empty());
}

// Adds an extended texture, white at alpha 128 with an opaque black top row, so that both ends of
// the alpha map can be told apart on the screen.
class ExtendedTileTest : public ImageManagerTest {
protected:
    void SetUp() override {
        ImageManagerTest::SetUp();
        AssetCanvas picture(256, 256, 0x80FFFFFF);
        picture.fillRect({0, 0, 256, 1}, 0xFF000000);  // the top row opaque black
        ASSERT_TRUE(WriteAssetFile(folder.path() / "ex.tga", EncodeTga32(picture)));
        ASSERT_TRUE(images.LoadTexture(1, (folder.path() / "ex.tga").c_str(), true));
        ASSERT_TRUE(images.SetTileEx(3, 1, {0, 0, 200, 100}));
    }
};

TEST_F(ExtendedTileTest, IsCutBeforeTheLastColumnAndRow) {
    images.DrawTileEx(3, 900, 700, 0xFFFFFFFF);
    const auto c = Commands();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].command, DRAWCMD_ALPHA_MAP);
    EXPECT_EQ(c[0].exTexture, images.GetExTexture(1));
    // The tile is 200 by 100, but the cut stops one short of the screen size: 1023 - 900 = 123
    // columns and 767 - 700 = 67 rows.
    EXPECT_EQ(c[0].source, (plat::Rect{0, 0, 123, 67}));
    screen.ExecuteCommands();
    const plat::Surface& back = *screen.GetBackBuffer();
    EXPECT_EQ(back.pixel(900, 700) & 0xFFFFFF, 0u);         // opaque black row
    EXPECT_EQ(back.pixel(950, 710) & 0xFFFFFF, 0x7F7F7Fu);  // white at 128 over black
    EXPECT_EQ(back.pixel(1023, 710) & 0xFFFFFF, 0u);        // the last column stays
}

TEST_F(ExtendedTileTest, TgaOfAnotherDepthChangesNothing) {
    auto tga = EncodeTga32(AssetCanvas(8, 8));
    tga[16] = 24;
    ASSERT_TRUE(WriteAssetFile(folder.path() / "rgb.tga", tga));
    const CExTexture* before = images.GetExTexture(1);
    // The surface pointer is kept to show that the failed load below leaves the old picture in
    // place; the alpha size checks the other half of the texture.
    const plat::Surface* surface = before->surface->GetSurface();
    EXPECT_FALSE(images.LoadTexture(1, (folder.path() / "rgb.tga").c_str(), true));
    EXPECT_EQ(images.GetExTexture(1)->surface->GetSurface(), surface);
    EXPECT_EQ(images.GetExTexture(1)->alpha.size(), 256u * 256u);
}

}  // namespace
