// The client core's display: started as the client starts it (hidden main window, headless),
// it draws the data tree's test card and presents the frame.

#include "core/display/interface_file.h"
#include "core_fixture.h"

namespace {

using ClientCoreDisplay = CoreFixture;

TEST_F(ClientCoreDisplay, FrameDrawnFromTheDataTreeIsPresented) {
    ASSERT_EQ(gDDrawScreen->GetBackBuffer()->width(), 1024);
    ASSERT_NE(gTextLayer, nullptr);
    ASSERT_NE(gImageManager, nullptr);
    ASSERT_EQ(LoadInterfaceFile(nullptr, "./c_interface/display.til"), 1);

    // The table draws the card opaque at (100, 50) and a half-blended copy over it.
    gImageManager->DrawTile(2499, 100, 50, 0xFFFFFFFF);
    gImageManager->DrawTile(2499, 700, 50, 0x7FFFFFFF);
    gTextLayer->AddText("Corvantile", 400, 400, 0, 0, 0xFF00FFFF, 0, 14, true, 0, 0, false);
    DrawCommand texts;
    texts.command = DRAWCMD_TEXT;
    gDDrawScreen->QueueCommand(texts);
    core.OnFrame();

    const plat::Surface& shown = gDDrawScreen->GetPresenter()->shownFrame();
    ASSERT_TRUE(shown.valid());
    const auto at = [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(120, 70), 0xFF0000u);  // red field
    EXPECT_EQ(at(300, 70), 0x00FF00u);  // green field
    EXPECT_EQ(at(300, 250), 0u);        // the transparent corner shows what lies under it
    EXPECT_EQ(at(720, 70), 0x7F0000u);  // half of red over black
    bool text = false;
    for (int x = 400; x < 480 && !text; ++x) {
        for (int y = 400; y < 416 && !text; ++y) text = at(x, y) == 0x00FFFF;
    }
    EXPECT_TRUE(text);

    core.Shutdown();
    EXPECT_EQ(gDDrawScreen->GetBackBuffer(), nullptr);
    EXPECT_EQ(gTextLayer, nullptr);
}

}  // namespace
