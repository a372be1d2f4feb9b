/*
 * Drives a CDDrawScreen through whole frames and checks which rectangles reach the presenter, what
 * the back buffer holds and which calls are refused. Drawing is queued first, ExecuteCommands
 * turns the queue into back buffer pixels, and Present hands the changed rectangles to a
 * RecordingPresenter, which adds one list to log for a presentation. A frame equal to the one
 * before adds no list.
 */
#include "core/display/ddraw_screen.h"

#include <gtest/gtest.h>

#include "recording_presenter.h"

namespace {

constexpr plat::Rect kWhole{0, 0, 1024, 768};

// The cell is half as wide as it is high, so a spec height of 12 gives 6 by 12 pixels.
std::unique_ptr<plat::RasterFont> cellFont(const TextFontSpec& spec) {
    return std::make_unique<plat::FixedWidthRasterFont>(spec.height / 2, spec.height);
}

class DDrawScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Open(0); }

    // SetUp opens with 0 bits per pixel and the 16-bit test opens again with 16, so this clears
    // the log and sets up the presenter, mode, text layer and sprite anew.
    void Open(int bitsPerPixel) {
        log.clear();
        ASSERT_TRUE(screen.CreateDirectDraw());
        screen.SetPresenter(std::make_unique<RecordingPresenter>(log));
        ASSERT_EQ(screen.SetMode(0, 1, 1024, 768, bitsPerPixel), plat::S_OK);
        ASSERT_EQ(screen.CreateTextLayer(cellFont), plat::S_OK);
        ASSERT_EQ(screen.CreateSurface(sprite, 32, 32, true), plat::S_OK);
        plat::fillRect(*sprite.GetSurface(), sprite.GetSurface()->bounds(),
                       plat::rgbToPixel(0x00FF00, sprite.GetSurface()->bitsPerPixel()));
    }

    // One frame: background, an optional sprite at (x, y), one text; executed and presented.
    void Frame(int spriteX, int spriteY, const char* text = "score") {
        screen.QueueFillRect({0, 0, 1024, 768}, 0xFF102030);
        // A negative spriteX leaves the sprite out, which is how a test makes it disappear.
        if (spriteX >= 0) {
            const plat::Rect r{spriteX, spriteY, spriteX + 32, spriteY + 32};
            // The registered rectangle must match the blit's destination, since it is the one the
            // tests expect to find in log when the sprite moves or goes.
            screen.GetOptiDraw().AddItem(7, r, nullptr, 255);
            screen.QueueBltFast(spriteX, spriteY, &sprite, nullptr);
        }
        // The text waits in the layer until the text command executes; queueing that command last
        // lays the text over the fill and the sprite.
        gTextLayer->AddText(text, 500, 10, 0, 0, 0xFFFFFFFF, 0, 12, false, 0, 0, false);
        DrawCommand text108;
        text108.command = DRAWCMD_TEXT;
        screen.QueueCommand(text108);
        ASSERT_EQ(screen.ExecuteCommands(), plat::S_OK);
        ASSERT_EQ(screen.Present(), plat::S_OK);
    }

    std::uint32_t Shown(int x, int y) {
        return screen.GetPresenter()->shownFrame().pixel(x, y) & 0xFFFFFF;
    }
    std::uint32_t Back(int x, int y) { return screen.GetBackBuffer()->pixel(x, y) & 0xFFFFFF; }

    RecordingPresenter::Log log;
    CDDrawScreen screen;
    CDDrawSurface sprite;
};

TEST_F(DDrawScreenTest, IdenticalSecondFrameRunsOnlyTheTextAndPresentsNothing) {
    Frame(100, 100);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(Shown(110, 110), 0x00FF00u);
    EXPECT_EQ(Shown(0, 0), 0x102030u);
    // Marks in the back buffer show what the next frame redraws.
    screen.GetBackBuffer()->setPixel(110, 110, 0x123456);
    screen.GetBackBuffer()->setPixel(501, 11, 0x123456);
    Frame(100, 100);
    // The log still holds only the first frame's list, so laying the text over again does not
    // count as a change.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(Back(110, 110), 0x123456u);  // the sprite was not drawn again
    EXPECT_EQ(Back(501, 11), 0xFFFFFFu);   // the texts were laid over again
}

TEST_F(DDrawScreenTest, SpriteThatDisappearsDirtiesItsOldRectangle) {
    Frame(100, 100);
    Frame(-1, 0);
    ASSERT_EQ(log.size(), 2u);
    const plat::Rect old{100, 100, 132, 132};
    // Only membership is checked, so this frame may present other rectangles as well.
    EXPECT_NE(std::find(log[1].begin(), log[1].end(), old), log[1].end());
    EXPECT_EQ(Shown(110, 110), 0x102030u);  // the background under it was drawn again
}

TEST_F(DDrawScreenTest, MovedSpritePresentsOnlyItsOldAndNewPlaces) {
    Frame(100, 100);
    Frame(300, 100);
    ASSERT_EQ(log.size(), 2u);
    // The order matters here: the sprite's new place comes first, then the place it left.
    EXPECT_EQ(log[1], (std::vector<plat::Rect>{{300, 100, 332, 132}, {100, 100, 132, 132}}));
    EXPECT_EQ(Shown(310, 110), 0x00FF00u);
    EXPECT_EQ(Shown(110, 110), 0x102030u);
}

TEST_F(DDrawScreenTest, ForceRedrawPresentsWholeWholeThenDirty) {
    Frame(100, 100);
    // Level 3 gives two whole-screen presentations, and the frame after them goes back to changed
    // rectangles. The first two frames after the call repeat the sprite's old position, so without
    // the force they would present nothing.
    screen.ForceRedraw(3);
    screen.ForceRedraw(1);  // a lower level changes nothing
    Frame(100, 100);
    Frame(100, 100);
    Frame(200, 100);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], std::vector<plat::Rect>{kWhole});
    EXPECT_EQ(log[2], std::vector<plat::Rect>{kWhole});
    EXPECT_EQ(log[3], (std::vector<plat::Rect>{{200, 100, 232, 132}, {100, 100, 132, 132}}));
}

TEST_F(DDrawScreenTest, TheThousandAndFirstCommandIsDropped) {
    // The modulo keeps the one-pixel fills on the screen: i = 1000 gives x 0 again, so that fill
    // is dropped for lack of room and not for its position.
    for (int i = 0; i < 1001; ++i) screen.QueueFillRect({i % 1000, 0, i % 1000 + 1, 1}, 0xFF000000);
    EXPECT_EQ(screen.GetCommands().size(), 1000u);
    EXPECT_EQ(screen.QueueFillRect({0, 0, 1, 1}, 0xFF000000), plat::E_FAIL);
}

TEST_F(DDrawScreenTest, FillWithoutAlphaQueuesNothingAndOpaqueBlackFills) {
    EXPECT_EQ(screen.QueueFillRect({0, 0, 10, 10}, 0x00FFFFFF), plat::S_OK);
    EXPECT_TRUE(screen.GetCommands().empty());
    // The mark is white so that black found afterwards must come from the fill.
    screen.GetBackBuffer()->setPixel(5, 5, 0xFFFFFF);
    screen.QueueFillRect({0, 0, 10, 10}, 0xFF000000);
    screen.ExecuteCommands();
    EXPECT_EQ(Back(5, 5), 0u);
}

TEST_F(DDrawScreenTest, QueueOperationsRefuseMissingSurfaces) {
    CDDrawSurface empty;
    EXPECT_EQ(screen.QueueBltFast(0, 0, &empty, nullptr), plat::E_INVALIDARG);
    EXPECT_EQ(screen.QueueBlt(kWhole, nullptr, nullptr, 0), plat::E_INVALIDARG);
    EXPECT_EQ(screen.QueueHalfBlend(0, 0, nullptr, 0, 0, 1, 1), plat::E_INVALIDARG);
    EXPECT_EQ(screen.QueueAlphaMapBlt(0, 0, nullptr, 0, 0, 1, 1, 0), plat::E_INVALIDARG);
    EXPECT_TRUE(screen.GetCommands().empty());
}

TEST_F(DDrawScreenTest, WindowRectanglesAreBoundedAtFifteen) {
    Frame(100, 100);
    const plat::Rect pieces[16] = {{0, 0, 1024, 300}, {0, 400, 1024, 768}};
    ASSERT_EQ(screen.SetWindowRects(2, pieces), plat::S_OK);
    EXPECT_EQ(screen.SetWindowRects(16, pieces), plat::E_FAIL);
    plat::Rect fifteen[15];
    for (int i = 0; i < 15; ++i) fifteen[i] = {i * 10, 0, i * 10 + 10, 10};
    // Fifteen entries leave no end mark; presenting stops after the last one.
    ASSERT_EQ(screen.SetWindowRects(15, fifteen), plat::S_OK);
    screen.UpdateWindowRects();
    // Level 2 forces one whole presentation of an otherwise unchanged frame, which is split into
    // the fifteen window rectangles.
    screen.ForceRedraw(2);
    Frame(100, 100);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].size(), 15u);
}

TEST_F(DDrawScreenTest, SixteenBitDisplayConvertsColours) {
    Open(16);
    EXPECT_EQ(screen.GetPixelFormat().bitsPerPixel, 16);
    // In the 5-6-5 layout red fills the top five bits (0xF800), green the middle six (0x07E0) and
    // blue the low five (0x001F).
    EXPECT_EQ(screen.GdiColorToPixel(0xFFFF0000), 0xF800u);
    EXPECT_EQ(screen.GdiColorToPixel(0xFF0000FF), 0x001Fu);
    // Forty other colours, 0xFF010000 to 0xFF280000, are converted in between; none equals the red
    // asked for before and after them.
    for (std::uint32_t c = 1; c <= 40; ++c) screen.GdiColorToPixel(0xFF000000 | c << 16);
    EXPECT_EQ(screen.GdiColorToPixel(0xFFFF0000), 0xF800u);  // still right after rotation
    Frame(100, 100);
    EXPECT_EQ(screen.GetBackBuffer()->pixel(110, 110), 0x07E0u);
}

TEST_F(DDrawScreenTest, BackBufferThatCannotBeMadeIsAFailureAlsoInFullScreen) {
    // Full-screen mode must not hide the failure caused by a width of 0; the second call fails on
    // its depth of 12 instead.
    screen.SetFullScreen(true);
    EXPECT_TRUE(plat::failed(screen.SetMode(0, 1, 0, 768, 0)));
    screen.SetFullScreen(false);
    EXPECT_TRUE(plat::failed(screen.SetMode(0, 1, 1024, 768, 12)));
}

TEST_F(DDrawScreenTest, WithoutBackBufferTheFrameEndsWithEPointer) {
    // Release also clears gTextLayer, so text cannot be added until a text layer is created again.
    screen.Release();
    EXPECT_EQ(screen.QueueFillRect(kWhole, 0xFF000000), plat::E_POINTER);
    EXPECT_EQ(screen.ExecuteCommands(), plat::E_POINTER);
    EXPECT_EQ(screen.Present(), plat::E_POINTER);
    EXPECT_EQ(gTextLayer, nullptr);
}

}  // namespace
