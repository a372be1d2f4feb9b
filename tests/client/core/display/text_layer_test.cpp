/*
 * Feeds texts to the layer of a real draw screen and checks both its bookkeeping and the pixels in
 * the back buffer. Texts are added anew for each frame; HasChanged and AddDirtyRects compare them
 * with the previous frame, and Render draws and makes them the new reference, so the order is add,
 * ask, render. Most of the tests use fonts of solid cells, which makes each extent and pixel
 * position easy to calculate.
 */
#include "core/display/text_layer.h"

#include <gtest/gtest.h>

#include <set>

#include "core/display/ddraw_screen.h"
#include "platform/draw_text.h"
#include "recording_presenter.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Cells of half the font's height, one pixel wider in the bold column.
std::unique_ptr<plat::RasterFont> cellFont(const TextFontSpec& spec) {
    // The division drops the remainder: height 13 gives cells of 6 pixels, or 7 in bold, and
    // height 19 gives 9.
    return std::make_unique<plat::FixedWidthRasterFont>(spec.height / 2 + (spec.bold ? 1 : 0),
                                                        spec.height);
}

class TextLayerTest : public ::testing::Test {
protected:
    void SetUp() override { Open(cellFont); }

    void Open(const TextFontFactory& fonts) {
        // The screen needs its presenter and mode before the text layer is created. The log is
        // passed to that presenter, and as a member declared before screen it is destroyed after
        // it.
        screen.CreateDirectDraw();
        screen.SetPresenter(std::make_unique<RecordingPresenter>(log));
        ASSERT_EQ(screen.SetMode(0, 1, 1024, 768, 0), plat::S_OK);
        ASSERT_EQ(screen.CreateTextLayer(fonts), plat::S_OK);
        layer = gTextLayer;
        ASSERT_NE(layer, nullptr);
    }

    void Add(const char* text, int x, int y, int style = 0, int size = 12,
             std::uint32_t shadow = 0) {
        // Width and height are 0, so there is no box to clip or align in and the measured text
        // decides the rectangle.
        layer->AddText(text, x, y, 0, 0, kWhite, 0, size, false, style, shadow, false);
    }

    std::uint32_t Back(int x, int y) { return screen.GetBackBuffer()->pixel(x, y) & 0xFFFFFF; }

    void QueueText() {
        // One such command draws the whole layer at its place in the queue; fills queued after it
        // cover the texts.
        DrawCommand c;
        c.command = DRAWCMD_TEXT;
        screen.QueueCommand(c);
    }

    RecordingPresenter::Log log;
    CDDrawScreen screen;
    CTextLayer* layer = nullptr;
};

TEST_F(TextLayerTest, AmpersandIsShownAndTheBoxIsTheMeasuredExtent) {
    Add("A&B", 100, 50);
    layer->Render(true);
    // Size 12 is the 13-pixel font: cells of 6 pixels.
    EXPECT_EQ(layer->GetPrevItem(0)->drawRect, (plat::Rect{100, 50, 118, 63}));
    // Column 112 is the first of the third cell, and 118 is already outside, since the right edge
    // is exclusive.
    EXPECT_EQ(Back(112, 55), 0xFFFFFFu);  // the third cell: '&' took one and 'B' is drawn
    EXPECT_EQ(Back(118, 55), 0u);
}

TEST_F(TextLayerTest, DirtyRectanglesAreWidenedByTheStyle) {
    Add("ab", 10, 10, TEXT_STYLE_PLAIN);
    Add("ab", 10, 40, TEXT_STYLE_SHADOW);
    Add("ab", 10, 70, TEXT_STYLE_OUTLINE);
    COptiDraw opti;
    ASSERT_TRUE(layer->HasChanged());
    layer->AddDirtyRects(opti);
    const auto dirty = opti.GetDirtyRects();
    ASSERT_EQ(dirty.size(), 3u);
    // Two cells are 12 pixels wide and 13 high. The plain style keeps that box, a shadow adds one
    // pixel on the right and bottom, and an outline adds one on all four sides.
    EXPECT_EQ(dirty[0], (plat::Rect{10, 10, 22, 23}));
    EXPECT_EQ(dirty[1], (plat::Rect{10, 40, 23, 54}));
    EXPECT_EQ(dirty[2], (plat::Rect{9, 69, 23, 84}));
}

TEST_F(TextLayerTest, VanishedAndMovedTextsDirtyTheirOldPlaces) {
    Add("same", 0, 0);
    Add("gone", 0, 20);
    layer->Render(true);
    Add("same", 0, 0);
    COptiDraw opti;
    layer->AddDirtyRects(opti);
    ASSERT_EQ(opti.GetDirtyRects().size(), 1u);
    // The unchanged text adds nothing. The missing one gives back its old box: four cells of 6
    // pixels make 24, and 20 + 13 is 33.
    EXPECT_EQ(opti.GetDirtyRects()[0], (plat::Rect{0, 20, 24, 33}));
}

TEST_F(TextLayerTest, TheTwoHundredFiftySeventhTextIsIgnored) {
    for (int i = 0; i < 257; ++i) Add("x", i, 0);
    EXPECT_EQ(layer->GetCount(), 256);
    EXPECT_EQ(layer->GetItem(255)->x, 255);
}

TEST_F(TextLayerTest, LongTextsKeep255BytesWithoutSplittingACharacter) {
    std::string text(254, 'a');
    // Together that is 256 bytes, one over the limit. Keeping 255 would leave the first byte of
    // the pair alone, so both are dropped and 254 remain.
    text += "\xB0\xA1";  // a double-byte character across the limit
    Add(text.c_str(), 0, 0);
    EXPECT_EQ(std::string(layer->GetItem(0)->text), std::string(254, 'a'));
}

TEST_F(TextLayerTest, ChangedFontSizeOrShadowIsRedrawn) {
    Add("t", 0, 0, TEXT_STYLE_SHADOW, 12, 0xFF000000);
    layer->Render(true);
    Add("t", 0, 0, TEXT_STYLE_SHADOW, 12, 0xFF000000);
    EXPECT_FALSE(layer->HasChanged());
    layer->Render(true);
    Add("t", 0, 0, TEXT_STYLE_SHADOW, 16, 0xFF000000);
    EXPECT_TRUE(layer->HasChanged());
    layer->Render(true);
    // Row 15 lies below a 13-pixel cell, so it can be white only if the new size was drawn.
    EXPECT_EQ(Back(5, 15), 0xFFFFFFu);  // drawn with the 19-pixel font
    Add("t", 0, 0, TEXT_STYLE_SHADOW, 16, 0xFFFF0000);
    EXPECT_TRUE(layer->HasChanged());
}

TEST_F(TextLayerTest, FontTableBySize) {
    // Several sizes share a font, and sizes above the table use the largest. At 19 pixels the bold
    // request also measures 9, where a font created with the bold flag would measure 10.
    struct Case {
        int size;
        bool bold;
        int height, cell;
    } cases[] = {{8, false, 11, 5},  {11, false, 12, 6}, {12, true, 13, 7}, {14, false, 14, 7},
                 {16, false, 19, 9}, {16, true, 19, 9},  {30, false, 19, 9}};
    for (const auto& c : cases) {
        const plat::RasterFont* font = layer->GetFont(c.size, c.bold);
        EXPECT_EQ(font->lineHeight(), c.height) << c.size;
        EXPECT_EQ(font->textWidth("a"), c.cell) << c.size;
    }
    // Pointers are compared, so sizes 13 and 14 must give the very same font object, through the
    // global function as well as the layer.
    EXPECT_EQ(GetTextFont(14, false), layer->GetFont(13, false));
}

TEST_F(TextLayerTest, SecondTextCommandBlitsTheSameTextsAgainOnTop) {
    Add("xx", 10, 10);
    QueueText();
    // The fill covers the first drawing of the texts, so white at (11, 11) can come only from the
    // second text command. Blue at (50, 50) shows that the fill did run.
    screen.QueueFillRect({0, 0, 100, 100}, 0xFF0000FF);
    QueueText();
    screen.ForceRedraw(1);
    screen.ExecuteCommands();
    EXPECT_EQ(Back(11, 11), 0xFFFFFFu);
    EXPECT_EQ(Back(50, 50), 0x0000FFu);
}

// A text shown through frames where nothing changed (so the layer drew nothing anew) still
// dirties its place when it goes: the back buffer there is drawn again, no ghost stays.
TEST_F(TextLayerTest, ATextKeptThroughUnchangedFramesDirtiesItsPlaceWhenItGoes) {
    Add("same", 0, 0);
    Add("gone", 0, 20);
    layer->Render(true);
    Add("same", 0, 0);
    Add("gone", 0, 20);
    ASSERT_FALSE(layer->HasChanged());
    // Nothing is drawn here, but the call must still carry both texts over as the reference, or
    // the missing one below would go unnoticed.
    layer->Render(true);
    Add("same", 0, 0);
    COptiDraw opti;
    ASSERT_TRUE(layer->HasChanged());
    layer->AddDirtyRects(opti);
    ASSERT_EQ(opti.GetDirtyRects().size(), 1u);
    EXPECT_EQ(opti.GetDirtyRects()[0], (plat::Rect{0, 20, 24, 33}));
}

TEST_F(TextLayerTest, TextsThatAllVanishAreGoneFromTheScreen) {
    Add("xx", 10, 10);
    QueueText();
    screen.ExecuteCommands();
    EXPECT_EQ(Back(11, 11), 0xFFFFFFu);
    // No text is added for this frame, so the second text command must not bring back the old ones
    // over the black fill.
    screen.QueueFillRect({0, 0, 100, 100}, 0xFF000000);
    QueueText();
    screen.ExecuteCommands();
    EXPECT_EQ(Back(11, 11), 0u);
}

TEST_F(TextLayerTest, BoxClipsTheText) {
    // A box 12 pixels wide holds two of the six cells: column 7 is in the second and column 13 is
    // past the edge.
    layer->AddText("abcdef", 0, 0, 12, 13, kWhite, 0, 12, false, 0, 0, false);
    layer->Render(true);
    EXPECT_EQ(Back(7, 5), 0xFFFFFFu);
    EXPECT_EQ(Back(13, 5), 0u);
    // Three cells are 18 pixels, so aligned right in a box of 30 they cover columns 12 to 29.
    layer->AddText("abc", 0, 20, 30, 13, kWhite, plat::DT_RIGHT, 12, false, 0, 0, false);
    layer->Render(true);
    EXPECT_EQ(Back(2, 25), 0u);
    EXPECT_EQ(Back(28, 25), 0xFFFFFFu);
}

class DesktopTextLayerTest : public TextLayerTest {
protected:
    // Without a factory the layer chooses its own fonts, so this fixture's tests measure real
    // glyphs instead of solid cells.
    void SetUp() override { Open(nullptr); }
};

TEST_F(DesktopTextLayerTest, HangulIsMeasuredAndDrawnWithoutAntiAliasing) {
    const char* kHangul = "한글";
    const plat::RasterFont* font = layer->GetFont(12, false);
    const int wide = font->textWidth(kHangul);
    EXPECT_GT(wide, font->textWidth("ab"));
    layer->AddText(kHangul, 100, 100, 0, 0, 0xFFFFFF00, 0, 12, false, 0, 0, false);
    layer->AddText("Corvantile", 100, 130, 0, 0, 0xFFFFFF00, 0, 12, false, 0, 0, false);
    layer->Render(true);
    const plat::Rect box = layer->GetPrevItem(0)->drawRect;
    EXPECT_EQ(box.width(), wide);
    std::set<std::uint32_t> colours;
    int inkLeft = 0, inkRight = 0;
    for (int y = 90; y < 160; ++y) {
        for (int x = 90; x < 260; ++x) {
            colours.insert(Back(x, y));
            // Ink is counted only above row 120, which leaves out the second text at 130, and is
            // split at half the measured width, one syllable on each side.
            if (Back(x, y) != 0 && y < 120) (x < 100 + wide / 2 ? inkLeft : inkRight)++;
        }
    }
    // Smoothed glyph edges would add mixed colours to the set, so exactly background and text
    // colour may occur.
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0, 0xFFFF00}));
    // Both syllables have glyphs of their own.
    EXPECT_GT(inkLeft, 10);
    EXPECT_GT(inkRight, 10);
}

}  // namespace
