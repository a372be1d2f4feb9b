// The street marker: 26 steps that fade in to full opacity at step 13 and out again.
#include "table/paint/street_marker.h"

#include "notice_fixture.h"

namespace {

// Checks the marker both as a step-to-alpha function and as the animation that StartStreetMarker
// begins and repeated DrawFadeNotice calls carry forward. The tests move a fake clock with Pass
// and read the recorded tiles back, clearing them first where only the next draw counts.
class StreetMarker : public NoticeFixture {
protected:
    CStreetMarker marker{rule, Links()};
};

TEST_F(StreetMarker, AlphaOfEachStep) {
    // The alphas rise by 20 a step and cap at 255, as 13 * 20 would be 260, then fall by 20: step
    // 20 gives 255 - 7 * 20 = 115.
    const struct {
        int step;
        int alpha;
    } cases[] = {{0, 0}, {1, 20}, {12, 240}, {13, 255}, {14, 235}, {20, 115}, {25, 15}};
    for (const auto& c : cases) EXPECT_EQ(CStreetMarker::AlphaOfStep(c.step), c.alpha) << c.step;
}

TEST_F(StreetMarker, RunsTwentySixStepsOfMoreThanFiftyMs) {
    marker.StartStreetMarker(1, 400, 300);
    std::vector<std::uint32_t> colors;
    // 40 frames are more than the 26 steps need, so the count below also proves that drawing stops
    // by itself.
    for (int frame = 0; frame < 40; ++frame) {
        Pass(51);
        ClearDraws();
        marker.DrawFadeNotice();
        for (const auto& t : images.tiles) {
            EXPECT_EQ(t.id, 698);
            EXPECT_EQ(t.x, 400);
            EXPECT_EQ(t.y, 300);
            colors.push_back(t.color);
        }
    }
    ASSERT_EQ(colors.size(), 26u);
    for (int step = 0; step < 26; ++step)
        EXPECT_EQ(colors[step], TileAlpha(CStreetMarker::AlphaOfStep(step))) << step;
    EXPECT_EQ(colors[13], 0xFFFFFFFFu);
    EXPECT_FALSE(marker.IsRunning());
}

TEST_F(StreetMarker, AStepOfExactlyFiftyMsDoesNotAdvance) {
    marker.StartStreetMarker(0, 10, 20);
    marker.DrawFadeNotice();
    Pass(50);
    ClearDraws();
    marker.DrawFadeNotice();
    EXPECT_EQ(TilesOf(697).at(0).color, TileAlpha(0));
    // This makes 51 ms since the first draw. The draw that notices it is cleared unread; the one
    // after must show step 1.
    Pass(1);
    marker.DrawFadeNotice();
    ClearDraws();
    marker.DrawFadeNotice();
    EXPECT_EQ(TilesOf(697).at(0).color, TileAlpha(20));
}

TEST_F(StreetMarker, TheRiverHasNoMarker) {
    marker.StartStreetMarker(3, 10, 20);
    marker.DrawFadeNotice();
    EXPECT_TRUE(images.tiles.empty());
}

}  // namespace
