// The lobby's frame with the data tree's art: its pictures load, the chat edit is kept out of
// the display's paint, and the user panel's texts land where and how the lobby draws them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/display/image_manager.h"
#include "core/display/text_layer.h"
#include "display_fixture.h"
#include "frame_text.h"
#include "lobby/waiting_room.h"
#include "platform/message_box.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The lobby reads its pictures relative to the program folder; a test names its own.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) {
        if (const char* old = std::getenv("CORVANTILE_PROGRAM_DIR")) m_previous = old;
        setenv("CORVANTILE_PROGRAM_DIR", folder.c_str(), 1);
    }
    ~WorkingFolder() {
        if (m_previous.empty()) {
            unsetenv("CORVANTILE_PROGRAM_DIR");
        } else {
            setenv("CORVANTILE_PROGRAM_DIR", m_previous.c_str(), 1);
        }
    }

private:
    std::string m_previous;
};

class WaitingRoomDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(images.Create(&display.screen, 144, 96, 2500, 500));
        gImageManager = &images;
        plat::setMessageBoxHandler([this](std::string_view text) { boxes.emplace_back(text); });
    }
    void TearDown() override {
        plat::setMessageBoxHandler(nullptr);
        gImageManager = nullptr;
    }
    // The picture last presented, as a frame dump would hold it.
    plat::DecodedImage Shown() {
        const plat::Surface& shown = display.screen.GetPresenter()->shownFrame();
        plat::DecodedImage image{shown.width(), shown.height(), {}};
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                image.pixels.push_back(plat::pixelToRgb(shown.pixel(x, y), 32));
            }
        }
        return image;
    }

    HeadlessDisplay display;
    CImageManager images;
    std::vector<std::string> boxes;
};

TEST_F(WaitingRoomDraw, ImagesLoadFromTheProgramFolderAndTheirLackStopsTheStart) {
    CWaitingRoom room;
    {
        WorkingFolder in(CORVANTILE_PROGRAM_DIR);
        EXPECT_TRUE(room.LoadWaitingRoomImages());
    }
    EXPECT_TRUE(boxes.empty());
    int w = 0;
    int h = 0;
    EXPECT_TRUE(images.GetTileSize(1202, w, h));
    EXPECT_TRUE(images.GetTileSize(1265, w, h));  // the lists' scroll-bar thumb
    for (int k = 0; k < 16; ++k) {
        EXPECT_NE(images.GetTexture(1 + 9 * k), nullptr) << k;
        EXPECT_NE(images.GetTexture(5 + 9 * k), nullptr) << k;
    }

    // A missing picture says nothing; a missing interface file says so in a box.
    TempFolder empty;
    {
        WorkingFolder in(empty.path());
        EXPECT_FALSE(room.LoadWaitingRoomImages());
    }
    EXPECT_TRUE(boxes.empty());
    TempFolder picturesOnly;
    fs::create_directories(picturesOnly.path() / "c_image");
    fs::copy(fs::path(CORVANTILE_PROGRAM_DIR) / "c_image" / "BMPImage",
             picturesOnly.path() / "c_image" / "BMPImage");
    {
        WorkingFolder in(picturesOnly.path());
        EXPECT_FALSE(room.LoadWaitingRoomImages());
    }
    EXPECT_EQ(boxes, std::vector<std::string>{"###ERROR### interface 오류"});
}

TEST_F(WaitingRoomDraw, OnlyTheChatEditIsLeftOutOfTheDisplaysPaint) {
    CWaitingRoom room;
    // Every point just inside the chat edit (95, 731)-(460, 748) keeps the old picture, every
    // point just outside gets the new one.
    const struct {
        int x;
        int y;
        bool painted;
    } points[] = {
        {95, 731, false}, {459, 747, false}, {94, 731, true},   {460, 731, true},
        {95, 730, true},  {95, 748, true},   {0, 0, true},      {1023, 767, true},
        {459, 748, true}, {460, 747, true},  {300, 740, false},
    };
    for (const bool tableRegions : {false, true}) {
        display.screen.ResetWindowRects();
        display.screen.QueueFillRect({0, 0, 1024, 768}, 0xFF000000);
        display.screen.ForceRedraw(2);
        display.screen.UpdateWindowRects();
        display.EndFrame();
        if (tableRegions) {
            // The table without its chat edit paints the whole screen.
            room.SetGameRoomRegions(false);
        } else {
            room.SetWaitingRoomDirtyRegions();
        }
        display.screen.UpdateWindowRects();
        display.screen.QueueFillRect({0, 0, 1024, 768}, 0xFFFF0000);
        // A full redraw presents exactly the window rectangles.
        display.screen.ForceRedraw(2);
        display.EndFrame();
        for (const auto& p : points) {
            const bool painted = display.ShownRgb(p.x, p.y) == 0xFF0000;
            EXPECT_EQ(painted, p.painted || tableRegions)
                << p.x << "," << p.y << (tableRegions ? " table" : " lobby");
        }
    }
}

TEST_F(WaitingRoomDraw, BeforeTheOwnRecordThePanelShowsItsEmptyFigures) {
    ASSERT_EQ(display.screen.CreateTextLayer(), plat::S_OK);
    CWaitingRoom room;
    ASSERT_TRUE(room.Create());
    {
        WorkingFolder in(CORVANTILE_PROGRAM_DIR);
        ASSERT_TRUE(room.LoadWaitingRoomImages());
    }
    display.screen.ForceRedraw(2);
    ASSERT_GE(room.Draw(), 0);
    display.EndFrame();
    const plat::DecodedImage frame = Shown();

    const auto bold = CTextLayer::OpenDesktopFont(12, true);
    const auto plain = CTextLayer::OpenDesktopFont(12, false);
    ASSERT_NE(bold, nullptr);
    ASSERT_NE(plain, nullptr);
    // Where each text starts: the rank at 738, "th" 10 pixels after it; "0" "won" "0" "lose"
    // 5 pixels apart from 738.
    const int dash = bold->textWidth("-");
    const int zero = bold->textWidth("0");
    const int won = plain->textWidth("won");
    const struct {
        const char* text;
        int x;
        int y;
        const plat::RasterFont* font;
        std::uint32_t rgb;
    } texts[] = {
        {"-", 738, 642, bold.get(), 0xF21D60},
        {"th", 738 + dash + 10, 642, plain.get(), 0x5A5A5A},
        {"0", 738, 666, bold.get(), 0xF21D60},
        {"won", 738 + zero + 5, 666, plain.get(), 0x5A5A5A},
        {"0", 738 + zero + 5 + won + 5, 666, bold.get(), 0x98896C},
        {"lose", 738 + zero + 5 + won + 5 + zero + 5, 666, plain.get(), 0x5A5A5A},
        {"$ 0", 738, 691, bold.get(), 0xF21D60},
    };
    // Grade 0 has no picture: tile 1480 is the replay button's, which must not show here.
    EXPECT_EQ(display.ShownRgb(700, 620), 0xF4F1E8u);
    for (const auto& t : texts) {
        const auto found =
            FindText(frame, {t.x - 1, t.y - 1, t.x + 100, t.y + 20}, t.text, *t.font, t.rgb);
        ASSERT_TRUE(found.has_value()) << t.text << " at " << t.x;
        EXPECT_EQ(found->x, t.x) << t.text;
        EXPECT_EQ(found->y, t.y) << t.text;
    }
}

}  // namespace
