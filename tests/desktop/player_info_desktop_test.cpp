// The player-info pop-up over the real client's lobby on a private X server: a double click
// on the player's own row opens it centred over the lobby, with the background in place, the
// ID in its colour and the radar's pixels the background ANDed with the radar's brush (and its
// pen on the outline). Skips when Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <string>

#include "lobby_desktop_fixture.h"

namespace {

using namespace lobby_desktop;

constexpr plat::Point kPopUp{335, 139};
constexpr plat::Rect kRadar{100, 268, 252, 408};
constexpr std::uint32_t kBrush = 0xFDD987;
constexpr std::uint32_t kPen = 0xD27F33;
constexpr std::uint32_t kIdColour = 0xF21C62;

class PlayerInfoDesktopTest : public LobbyDesktopTest {
protected:
    // The pop-up's background as the data tree holds it.
    std::optional<plat::DecodedImage> Background() {
        return ReadFrameDump(std::string(CORVANTILE_PROGRAM_DIR) +
                             "/c_image/PlayerInfoPopUp/PlayerInfoBack.bmp");
    }
};

TEST_F(PlayerInfoDesktopTest, OverTheLobbyWithTheIdAndTheMaskedRadar) {
    ASSERT_TRUE(EnterLobby(a, "alice", {0, 0})) << a.runner.Stderr();
    plat::DecodedImage shot = ShotWhen(a, Showing(kUserRows, "alice"));
    const std::optional<plat::Point> row = Find(shot, kUserRows, "alice");
    ASSERT_TRUE(row.has_value());
    RunTool({xdotool, "windowraise", a.window});
    MoveTo(a, {row->x + 4, row->y + 4});
    RunTool({xdotool, "click", "--repeat", "2", "--delay", "80", "1"});
    ASSERT_TRUE(a.driver.WaitFor("open 231", kWaitMs));

    const auto id = CTextLayer::OpenDesktopFont(18, true);
    ASSERT_NE(id, nullptr);
    const plat::Rect idArea{kPopUp.x + 150, kPopUp.y + 50, kPopUp.x + 340, kPopUp.y + 90};
    // Looked at where it is, not raised.
    shot = Poll(
        [&] {
            const desktop_test::ScreenPart part =
                ScreenShot(a.corner.x, a.corner.y, kWidth, kHeight);
            return plat::DecodedImage{part.width, part.height, part.rgb};
        },
        [&](const plat::DecodedImage& s) {
            return FindText(s, idArea, "alice", *id, kIdColour).has_value();
        },
        // A loaded machine can take long to bring the pop-up's frame to the X server.
        std::chrono::seconds(30));
    EXPECT_TRUE(FindText(shot, idArea, "alice", *id, kIdColour)) << "the ID";

    const std::optional<plat::DecodedImage> back = Background();
    ASSERT_TRUE(back.has_value());
    // The title band and a corner of the picture lie where the pop-up was placed.
    for (const plat::Point p : {plat::Point{200, 10}, plat::Point{5, 480}}) {
        EXPECT_EQ(At(shot, kPopUp.x + p.x, kPopUp.y + p.y), At(*back, p.x, p.y)) << p.x;
    }
    int masked = 0;
    int others = 0;
    for (int y = kRadar.top; y < kRadar.bottom; ++y) {
        for (int x = kRadar.left; x < kRadar.right; ++x) {
            const std::uint32_t under = At(*back, x, y);
            const std::uint32_t shown = At(shot, kPopUp.x + x, kPopUp.y + y);
            if (shown == (under & kBrush) && shown != under) ++masked;
            const bool outline = shown == (under & kPen) || shown == (under & kBrush & kPen);
            if (shown != under && shown != (under & kBrush) && !outline) ++others;
        }
    }
    EXPECT_GT(masked, 0) << "the radar's inside";
    EXPECT_EQ(others, 0) << "every radar pixel is the background, masked by the brush or pen";
}

}  // namespace
