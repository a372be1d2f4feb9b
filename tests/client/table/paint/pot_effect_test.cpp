/*
 * Tests the pot effect: its steps, sliding rows, sounds and end. SetUp fills the received pot,
 * StartPotEffect picks the kind, and repeated DrawTableEffects calls play it. A call draws the
 * current step and then moves on, provided the system clock has moved, so the tests advance the
 * clock before each frame they want counted.
 */
#include <algorithm>

#include "animators_fixture.h"

namespace {

class PotEffect : public AnimatorsTest {
protected:
    void SetUp() override {
        SeatPlayers();
        rule.m_RecvPot.status = 2;
        // Membership is indexed by seat. Seats left out stay 0, which the check of seat 4 relies
        // on.
        rule.m_RecvPot.playerIndex[0] = 1;
        rule.m_RecvPot.playerIndex[2] = 2;
        rule.m_RecvPot.potMoney[0] = 3000;
        rule.m_RecvPot.potMoney[1] = 1800;
        rule.m_RecvPot.potMoney[2] = 600;
    }
    int SlideSounds() const {
        return static_cast<int>(std::count(sound.effects.begin(), sound.effects.end(), 50));
    }
};

struct SplitCase {
    int kind;
    int frames;  // frames drawn up to the end, one step each
    int sidePotState;
    int sounds;
};

// A step a frame while the system clock moves; the last step ends the action, moves the side
// pot state on and freezes the pots and the membership received.
TEST_F(PotEffect, KindsTwoAndThreeEndWithTheSidePotState) {
    // Kind 2 plays steps 0 to 10 and kind 3 steps 0 to 19. The side pot state ends at the kind
    // less one.
    const SplitCase cases[] = {{2, 11, 1, 1}, {3, 20, 2, 2}};
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The first case leaves side pot state 1 and a slide sound behind, while the second
        // expects to begin with neither.
        rule.m_ShownPot = {};
        sound.effects.clear();
        rule.ClearActions();
        HoldBatch();
        anims.StartPotEffect(c.kind);
        for (int frame = 1; frame <= c.frames; ++frame) {
            EXPECT_TRUE(anims.IsPotEffectRunning()) << frame;
            EXPECT_EQ(rule.GetSidePotState(), 0);
            Advance(30);
            anims.DrawTableEffects(false);
            EXPECT_EQ(Ends(), frame == c.frames ? 1 : 0) << frame;
        }
        EXPECT_FALSE(anims.IsPotEffectRunning());
        EXPECT_EQ(rule.GetSidePotState(), c.sidePotState);
        EXPECT_EQ(rule.GetFrozenPot(0), 3000);
        EXPECT_EQ(rule.GetFrozenPot(1), 1800);
        EXPECT_EQ(rule.GetPotMembership(0), 1);
        EXPECT_EQ(rule.GetPotMembership(2), 2);
        EXPECT_EQ(rule.GetPotMembership(4), 0);
        EXPECT_EQ(SlideSounds(), c.sounds);
        // One more frame after the end must not end the action a second time.
        Advance(30);
        anims.DrawTableEffects(false);
        EXPECT_EQ(Ends(), 1);
    }
}

TEST_F(PotEffect, StandsStillWhileTheSystemClockDoesNot) {
    anims.StartPotEffect(2);
    // Thirty frames exceed the 11 that kind 2 needs, so the effect would be over if frames alone
    // moved it.
    for (int i = 0; i < 30; ++i) anims.DrawTableEffects(false);
    EXPECT_TRUE(anims.IsPotEffectRunning());
    EXPECT_EQ(SlideSounds(), 1);
}

struct RowsCase {
    int kind;
    int step;
    // (panel, dy from the pot point, panel alpha) of each row drawn
    std::vector<std::vector<int>> rows;
};

TEST_F(PotEffect, RowsSlideByStep) {
    // Sliding rows move 4 pixels and gain 25 alpha a step: kind 2 at step 3 is 12 down with alpha
    // 75. Kind 3 opens its third row at step 10, so step 12 gives 8 and 50, and step 19 gives
    // alpha 9 * 25 = 225 with the slide held at 30.
    const RowsCase cases[] = {
        {2, 0, {{944, 0, 200}, {945, 0, 0}}},
        {2, 3, {{944, 0, 200}, {945, 12, 75}}},
        {2, 8, {{944, 0, 200}, {945, 28, 200}}},
        {3, 3, {{944, -12, 200}, {944, 18, 200}}},
        {3, 9, {{944, -30, 200}, {944, 0, 200}}},
        {3, 12, {{944, -30, 200}, {944, 0, 200}, {945, 8, 50}}},
        {3, 19, {{944, -30, 200}, {944, 0, 200}, {945, 30, 225}}},
    };
    const LayoutPoint p = rule.GetPositionLayout().pot;
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " step " << c.step);
        // The case before stops partway, so its effect is still running and has to be dropped.
        anims.ClearPotEffect();
        anims.StartPotEffect(c.kind);
        for (int s = 0; s < c.step; ++s) {
            Advance(1);
            anims.DrawTableEffects(false);
        }
        // The loop has drawn steps 0 to c.step - 1; this further frame is the one that shows
        // c.step.
        Advance(1);
        const auto tiles = Drawn([&] { anims.DrawTableEffects(false); });
        // Each row is exactly two tiles, the panel and then its label, which is why the checks
        // index by 2 * r.
        ASSERT_EQ(tiles.size(), 2 * c.rows.size());
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(tiles[2 * r].id, c.rows[r][0]);
            EXPECT_EQ(tiles[2 * r].x, p.x);
            EXPECT_EQ(tiles[2 * r].y, p.y + c.rows[r][1]);
            EXPECT_EQ(static_cast<int>(tiles[2 * r].color >> 24), c.rows[r][2]);
            EXPECT_EQ(tiles[2 * r + 1].x, p.x + 9);
            EXPECT_EQ(tiles[2 * r + 1].y, p.y + c.rows[r][1] + 7);
        }
    }
}

TEST_F(PotEffect, UnknownKindEndsItsActionAtOnce) {
    HoldBatch();
    anims.StartPotEffect(5);
    // The action ends inside StartPotEffect, before any frame is drawn.
    EXPECT_EQ(Ends(), 1);
    EXPECT_FALSE(anims.IsPotEffectRunning());
    EXPECT_TRUE(service.Traced("pot effect of kind 5"));
}

}  // namespace
