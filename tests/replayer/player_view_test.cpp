// The player's picture, painted off-screen with the data tree's art.
#include "replayer/player/player_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bmp_file.h"
#include "player_replays.h"
#include "replay/replay_reader.h"
#include "replay_fixture.h"
#include "replayer/player/playback_model.h"
#include "replayer/player/player_layout.h"

namespace {

const std::filesystem::path kImages =
    std::filesystem::path(CORVANTILE_PROGRAM_DIR) / "Replayer_image";

class PlayerViewTest : public testing::Test {
protected:
    void SetUp() override {
        m_Art.Load(kImages);
        ASSERT_TRUE(m_Art.Card(1).valid()) << "the data tree has no player cards";
        ASSERT_TRUE(m_Picture.create(kPlayerWidth, kPlayerHeight));
    }

    // The picture of a replay at a step.
    const plat::Surface& Paint(std::string_view replay, int step) {
        auto read = ReadReplay(replay);
        const CPlaybackModel model(std::get<Replay>(read));
        CPlaybackControl control(model.Waits());
        while (control.Step() < step) control.StepOnce();
        plat::Painter painter(m_Picture, {0, 0}, m_Picture.bounds());
        PaintPlayback(painter, m_Art, model.StateAt(step), control);
        if (const char* dump = std::getenv("PLAYER_VIEW_DUMP"))
            plat::writeBmpFile(m_Picture, std::string(dump) + std::to_string(step) + ".bmp");
        return m_Picture;
    }

    // How many pixels of the bitmap, drawn with its corner at (x, y), differ from the picture
    // in its left `width` columns; its transparent pixels do not count.
    int Differences(const plat::Bitmap& bitmap, int x, int y, int width = 1 << 16) const {
        int differences = 0;
        for (int by = 0; by < bitmap.height(); ++by) {
            for (int bx = 0; bx < std::min(width, bitmap.width()); ++bx) {
                const std::uint32_t want = bitmap.surface().pixel(bx, by) & 0xFFFFFF;
                if (want == plat::colorRefToRgb(kPlayerKeyColor)) continue;
                if ((m_Picture.pixel(x + bx, y + by) & 0xFFFFFF) != want) ++differences;
            }
        }
        return differences;
    }

    CPlayerArt m_Art;
    plat::Surface m_Picture;
};

TEST_F(PlayerViewTest, BoardCardsArePixelForPixelTheCardArt) {
    Paint(kShowdownReplay, 10);  // the river dealt
    const int board[] = {2, 15, 28, 40, 52};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(board[i]);
        EXPECT_EQ(Differences(m_Art.Card(board[i]), kBoardLeft + i * kBoardStep, kBoardTop), 0);
    }
    // Position 0's own cards face up, the second over the first; the other player's face down.
    const plat::Point own = kSeatPlaces[0].cards, other = kSeatPlaces[3].cards;
    EXPECT_EQ(Differences(m_Art.Card(1), own.x, own.y, kHoleCardStep), 0);
    EXPECT_EQ(Differences(m_Art.Card(14), own.x + kHoleCardStep, own.y), 0);
    EXPECT_EQ(Differences(m_Art.Card(0), other.x + kHoleCardStep, other.y), 0);
}

TEST_F(PlayerViewTest, TheResultLightsTheWinnersPlateAndRaisesTheWinningCards) {
    const int last = 12;
    Paint(kShowdownReplay, last - 1);
    const plat::Bitmap& plain = m_Art.Plate(PlateLook::Plain);
    const plat::Bitmap& lit = m_Art.Plate(PlateLook::Winner);
    const plat::Point corner = kSeatPlaces[0].plate;
    // A pixel of the plate no text covers.
    const int px = kPlayerPlateWidth - 3, py = kPlayerPlateHeight - 3;
    EXPECT_EQ(m_Picture.pixel(corner.x + px, corner.y + py) & 0xFFFFFF,
              plain.surface().pixel(px, py) & 0xFFFFFF);
    Paint(kShowdownReplay, last);
    EXPECT_EQ(m_Picture.pixel(corner.x + px, corner.y + py) & 0xFFFFFF,
              lit.surface().pixel(px, py) & 0xFFFFFF);
    EXPECT_NE(plain.surface().pixel(px, py), lit.surface().pixel(px, py));
    // The winning five: 2 and 15 of the board raised, 28 where it was.
    EXPECT_EQ(Differences(m_Art.Card(2), kBoardLeft, kBoardTop - kRaisedBy), 0);
    EXPECT_EQ(Differences(m_Art.Card(15), kBoardLeft + kBoardStep, kBoardTop - kRaisedBy), 0);
    EXPECT_EQ(Differences(m_Art.Card(28), kBoardLeft + 2 * kBoardStep, kBoardTop), 0);
    const plat::Point own = kSeatPlaces[0].cards;
    EXPECT_EQ(Differences(m_Art.Card(14), own.x + kHoleCardStep, own.y - kRaisedBy), 0);
}

TEST(PlayerTextTest, HeaderAndStepTexts) {
    auto read = ReadReplay(kAllInReplay);
    const CPlaybackModel model(std::get<Replay>(read));
    EXPECT_EQ(HeaderLines(model.StateAt(14)),
              (std::vector<std::string>{"Rose  12 Table  Observer", "Blinds 200 / 400  Ante 100",
                                        "Flop"}));
    CPlaybackControl control(model.Waits());
    control.StepOnce();
    EXPECT_EQ(StepText(control), "1 / 26");
}

}  // namespace
