/*
 * Writes small .til scripts and checks what loading them does to the image manager. The loader
 * reads line by line until the end mark, defining tiles, loading textures and passing window lines
 * to a callback. It returns 1 for a file it has read and 0 for a missing one.
 */
#include "core/display/interface_file.h"

#include <gtest/gtest.h>

#include "assets/writers/image_writers.h"
#include "assets/writers/til_writer.h"
#include "core/display/image_manager.h"
#include "temp_folder.h"

namespace {

class InterfaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.SetMode(0, 1, 1024, 768, 0);
        images.Create(&screen, 144, 96, 2500, 500);
        WriteAssetFile(folder.path() / "a.asi", EncodeAsi(AssetCanvas(16, 16)));
        WriteAssetFile(folder.path() / "a.tga", EncodeTga32(AssetCanvas(16, 16)));
    }

    // The script goes to disk first because the loaders take a path. With ex set, tile lines fill
    // the extended table instead of the plain one.
    int Load(const TilWriter& til, const InterfaceWindowFn& window = nullptr, bool ex = false) {
        const auto path = folder.path() / "test.til";
        til.write(path);
        return ex ? LoadInterfaceFileEx(images, window, path.c_str())
                  : LoadInterfaceFile(images, window, path.c_str());
    }

    // Asking for the size is the test for existence; the size itself is ignored.
    bool Defined(int id) {
        int w, h;
        return images.GetTileSize(id, w, h);
    }

    std::string File(const char* name) { return (folder.path() / name).string(); }

    TempFolder folder;
    CDDrawScreen screen;
    CImageManager images;
};

TEST_F(InterfaceFileTest, ReadsEachKindOfLine) {
    // The tile numbers tell the lines apart: those of the comment, the unknown word, the short
    // line and the line after the end mark must stay undefined. In the long line, the 18
    // characters of the first TILE and 237 spaces fill exactly 255, so the second TILE starts the
    // next read and is found.
    TilWriter til;
    til.comment("TILE 1 0 0 10 10 0")
        .tile(2, 0, 0, 10, 20, 0)
        .line("FOO 3 0 0 10 10 0")
        .line("TILE 4 0 0 10")  // missing fields
        .texture(7, File("a.bmp"))
        .exTexture(8, File("a.tga"))
        .line("EXTEXTURE 9 " + File("a.bmp"))  // not a plain texture line
        .line(std::string("TILE 5 0 0 10 10 0") + std::string(237, ' ') + "TILE 6 0 0 30 30 0")
        .line("TEXTURE 10 " + std::string(290, 'a'))
        .end()
        .tile(11, 0, 0, 10, 10, 0);
    ASSERT_EQ(Load(til), 1);
    EXPECT_FALSE(Defined(1));
    EXPECT_TRUE(Defined(2));  // CR LF line ends
    int w = 0, h = 0;
    images.GetTileSize(2, w, h);
    EXPECT_EQ(h, 20);
    EXPECT_FALSE(Defined(3));
    EXPECT_FALSE(Defined(4));
    EXPECT_NE(images.GetTexture(7)->GetSurface(), nullptr);
    EXPECT_NE(images.GetExTexture(8)->surface, nullptr);
    EXPECT_EQ(images.GetTexture(9)->GetSurface(), nullptr);
    EXPECT_EQ(images.GetExTexture(9)->surface, nullptr);
    // A 300-character line is read as a 255-character line and the rest.
    EXPECT_TRUE(Defined(5));
    EXPECT_TRUE(Defined(6));
    EXPECT_FALSE(Defined(11));  // after "~"
}

TEST_F(InterfaceFileTest, EndMarkFirstIgnoresTheRest) {
    TilWriter til;
    til.end().tile(2, 0, 0, 10, 10, 0);
    EXPECT_EQ(Load(til), 1);
    EXPECT_FALSE(Defined(2));
}

TEST_F(InterfaceFileTest, WindowLinesGoToTheWindowAndExTilesToTheirTable) {
    TilWriter til;
    til.window(15001, 10, 20, 30, 40, 77).tile(3, 0, 0, 8, 8, 1);
    std::vector<InterfaceWindowLine> lines;
    ASSERT_EQ(Load(
                  til, [&](const InterfaceWindowLine& l) { lines.push_back(l); }, true),
              1);
    ASSERT_EQ(lines.size(), 1u);
    // The script gives a position and a size, but the callback receives edges: 10 + 30 = 40 and 20
    // + 40 = 60.
    EXPECT_EQ(lines[0].rect, (plat::Rect{10, 20, 40, 60}));
    EXPECT_EQ(lines[0].sprite, 77);
    int w, h;
    EXPECT_TRUE(images.GetTileSizeEx(3, w, h));
    EXPECT_FALSE(Defined(3));
    EXPECT_EQ(Load(til), 1);  // without a window the line is skipped
}

TEST_F(InterfaceFileTest, MissingFileGivesZero) {
    EXPECT_EQ(LoadInterfaceFile(images, nullptr, File("none.til").c_str()), 0);
}

}  // namespace
