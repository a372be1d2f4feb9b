/*
 * Checks the smaller table effects and the rule that each started effect ends one queue row. Each
 * test starts an effect on the animators or the rule, then draws frames and reads the tiles, the
 * alpha or the number of ended rows. Some values move with each draw and others with the clock, so
 * a test calls Advance only where time matters. HoldBatch must come before a start whose end is
 * counted, because the end needs a running row to finish.
 */
#include <functional>

#include "animators_fixture.h"

namespace {

using EffectGroup = AnimatorsTest;

// Each draw moves the alpha by 25 towards its limit and clamps it there: 253 goes to 255, and 130
// to 128. The clock stands still, so the change depends on frames, not on time.
TEST_F(EffectGroup, PanelAlphaFollowsThePointerWithin128And255) {
    const std::pair<bool, int> frames[] = {{true, 153},  {true, 178},  {true, 203},  {true, 228},
                                           {true, 253},  {true, 255},  {false, 230}, {false, 205},
                                           {false, 180}, {false, 155}, {false, 130}, {false, 128}};
    EXPECT_EQ(anims.GetPanelAlpha(), 128);
    for (const auto& [pointer, alpha] : frames) {
        anims.DrawTableEffects(pointer);
        EXPECT_EQ(anims.GetPanelAlpha(), alpha);
    }
}

// Four frames of more than 25 ms each, then the deal goes on.
TEST_F(EffectGroup, ShortEffectShowsFourFramesAndEndsOnce) {
    HoldBatch();
    anims.StartShortEffect();
    for (int step = 0; step <= 3; ++step) {
        Advance(26);
        const auto tiles = Drawn([&] { anims.DrawTableEffects(false); });
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(tiles[0].id, 419 + step);
        EXPECT_EQ(tiles[0].x, 535);
        EXPECT_EQ(tiles[0].y, 27);
        // The draw that shows the last tile, 422, also ends the row; the empty frame after it adds
        // no end.
        EXPECT_EQ(Ends(), step == 3 ? 1 : 0);
    }
    Advance(26);
    EXPECT_TRUE(Drawn([&] { anims.DrawTableEffects(false); }).empty());
    EXPECT_EQ(Ends(), 1);
}

// The blink fades by 20 a frame and steps its ten frames every 151 ms or more; it runs only
// while it is visible and the player's seat takes part.
TEST_F(EffectGroup, PreFoldBlinkFadesInAndOut) {
    // Seats the player, since the blink is held back while seat 0 is out of the hand.
    SeatPlayers();
    rule.m_PreFoldBlink.Start(true);
    std::vector<int> alphas;
    std::vector<int> ids;
    for (int i = 0; i < 14; ++i) {
        Advance(151);
        const auto tiles = Drawn([&] { anims.DrawTableEffects(false); });
        ASSERT_EQ(tiles.size(), 1u);
        alphas.push_back(static_cast<int>(tiles[0].color >> 24));
        ids.push_back(tiles[0].id);
        EXPECT_EQ(tiles[0].x, 656);
        EXPECT_EQ(tiles[0].y, 540);
    }
    // The blink starts at alpha 1, so the first draw gives 21. The step from 241 would give 261
    // and is cut to 255. Fourteen frames are enough to see the tile wrap from 177 to 168.
    EXPECT_EQ(alphas,
              std::vector<int>({21, 41, 61, 81, 101, 121, 141, 161, 181, 201, 221, 241, 255, 255}));
    EXPECT_EQ(ids, std::vector<int>(
                       {168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 168, 169, 170, 171}));
    rule.m_PreFoldBlink.Start(false);
    // The clock is not advanced here, because the fade counts draws.
    int drawn = 0;
    for (int i = 0; i < 20; ++i)
        drawn += Drawn([&] { anims.DrawTableEffects(false); }).empty() ? 0 : 1;
    EXPECT_EQ(drawn, 12);  // 235 down to 15; the frame reaching 0 draws nothing
    EXPECT_EQ(rule.m_PreFoldBlink.alpha, 0);
}

TEST_F(EffectGroup, PreFoldBlinkWaitsWhileThePlayerIsOutOfTheHand) {
    SeatPlayers();
    rule.m_PreFoldBlink.Start(true);
    rule.m_GameStatusHDM.play[0].betStatus = 102;
    EXPECT_TRUE(Drawn([&] { anims.DrawTableEffects(false); }).empty());
    // Waiting freezes the alpha at its starting value, so the fade in is not used up out of sight.
    EXPECT_EQ(rule.m_PreFoldBlink.alpha, 1);
}

struct RestartCase {
    const char* name;
    std::function<void(CTableAnimators&)> start;
};

// A start while the same effect still owes its end reports that end first: every start ends
// exactly one row.
TEST_F(EffectGroup, RestartWhileRunningEndsEachStartOnce) {
    const RestartCase cases[] = {
        {"short effect", [](CTableAnimators& a) { a.StartShortEffect(); }},
        {"pot split", [](CTableAnimators& a) { a.StartPotEffect(2); }},
        {"dealer move", [](CTableAnimators& a) { a.StartDealerMove(2, 4); }},
        {"money summary", [](CTableAnimators& a) { a.StampMoneySummary(); }},
        {"result chain", [](CTableAnimators& a) { a.StartResultChain(); }},
    };
    SeatPlayers();
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous row left running before the new batch is held; an old effect
        // could otherwise end one of the new rows.
        anims.ClearForNewHand();
        rule.ClearActions();
        HoldBatch();
        c.start(anims);
        c.start(anims);
        // The second start has already reported the end the first one owed, before any frame is
        // drawn.
        EXPECT_EQ(Ends(), 1);
        // 200 frames of 30 ms make 6,000 ms, against 2,000 ms for a dealer move. Both draw calls
        // run in each frame, so the loop serves an effect whichever of them moves it on.
        for (int i = 0; i < 200; ++i) {
            Advance(30);
            anims.DrawTableEffects(false);
            anims.DrawResultEffects();
        }
        EXPECT_EQ(Ends(), 2);
    }
}

}  // namespace
