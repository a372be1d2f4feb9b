#include "animators_fixture.h"

namespace {

using DealerMove = AnimatorsTest;

struct MoveCase {
    const char* name;
    std::vector<std::uint32_t> frameTimes;  // ms after the start, one frame each
    int endFrame;                           // the frame whose draw reports the end
};

// The move ends its action once, in the first frame at 1,000 ms or later, however far apart
// the frames are; the dealer changes when it is over.
TEST_F(DealerMove, EndsItsActionOnceAtTheFirstFrameFromOneSecond) {
    const MoveCase cases[] = {
        {"every frame", {30, 500, 999, 1000, 1500, 1999, 2000, 2030}, 3},
        {"gap into the fade in", {300, 1500, 1800, 2100}, 1},
        {"gap of 2.5 s past the fade in", {300, 2800, 2830}, 1},
        {"first frame after the move", {3000, 3030}, 0},
    };
    SeatPlayers();
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        rule.ClearActions();
        rule.m_DealerIndex = 2;
        HoldBatch();
        const std::uint32_t start = service.frameTime;
        anims.StartDealerMove(2, 4);
        for (std::size_t i = 0; i < c.frameTimes.size(); ++i) {
            service.frameTime = start + c.frameTimes[i];
            anims.DrawTableEffects(false);
            EXPECT_EQ(Ends(), static_cast<int>(i) >= c.endFrame ? 1 : 0) << "frame " << i;
            const bool over = c.frameTimes[i] >= 2000;
            EXPECT_EQ(anims.IsDealerMoveRunning(), !over) << "frame " << i;
            EXPECT_EQ(rule.m_DealerIndex, over ? 4 : 2) << "frame " << i;
        }
    }
}

struct ButtonCase {
    std::uint32_t t;
    int seat;  // whose place shows the button, -1 none
    int alpha;
};

TEST_F(DealerMove, FadesOutAtTheOldPlaceAndInAtTheNew) {
    SeatPlayers();
    // Seat 2 is at screen position 2 (tile 822 below the point), seat 4 at 4 (825 beside it).
    const ButtonCase cases[] = {
        {0, 2, 255},    {500, 2, 128},  {999, 2, 1},   {1000, 4, 0},
        {1500, 4, 127}, {1999, 4, 254}, {2000, -1, 0},
    };
    const std::uint32_t start = service.frameTime;
    anims.StartDealerMove(2, 4);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.t);
        service.frameTime = start + c.t;
        const auto tiles = Drawn([&] { anims.DrawTableEffects(false); });
        if (c.seat < 0) {
            EXPECT_TRUE(tiles.empty());
            continue;
        }
        ASSERT_EQ(tiles.size(), 1u);
        const LayoutPoint p = SeatPoint(c.seat, 6);
        const bool side = c.seat == 2;
        EXPECT_EQ(tiles[0].id, side ? 822 : 825);
        EXPECT_EQ(tiles[0].x, side ? p.x : p.x + 3);
        EXPECT_EQ(tiles[0].y, side ? p.y + 3 : p.y);
        EXPECT_EQ(tiles[0].color >> 24, static_cast<std::uint32_t>(c.alpha));
    }
}

TEST_F(DealerMove, OldPlaceStaysEmptyWhenThatSeatIsOutOfTheHand) {
    SeatPlayers();
    rule.m_GameStatusHDM.play[2].betStatus = 102;
    anims.StartDealerMove(2, 4);
    Advance(500);
    EXPECT_TRUE(Drawn([&] { anims.DrawTableEffects(false); }).empty());
}

}  // namespace
