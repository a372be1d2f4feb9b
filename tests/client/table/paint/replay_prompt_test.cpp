// The save-replay prompt's opening, which ends by showing panel 16080, and the saved animation.
#include "table/paint/replay_prompt.h"

#include "notice_fixture.h"

namespace {

class ReplayPrompt : public NoticeFixture {
protected:
    // The ids the next frame draws, after `ms`.
    std::vector<int> FrameAfter(std::uint32_t ms, void (CReplayPrompt::*draw)()) {
        // The clock moves before the draw, so ms is the time since the previous frame. Passing the
        // draw method lets one helper drive both animations.
        Pass(ms);
        ClearDraws();
        (prompt.*draw)();
        return images.ids();
    }
    CReplayPrompt prompt{rule, Links()};
};

TEST_F(ReplayPrompt, ShowsThePanelAfterStepFour) {
    prompt.StartReplayPrompt();
    using Ids = std::vector<int>;
    EXPECT_EQ(FrameAfter(0, &CReplayPrompt::DrawReplayPrompt), Ids{307});
    EXPECT_EQ(FrameAfter(80, &CReplayPrompt::DrawReplayPrompt), Ids{307});  // under 81 ms
    // 307 comes once more because a frame draws its step before moving on; the 81 ms that allow
    // the move show only in the next frame.
    const Ids steps[] = {{307}, {308}, {309}, {310}, {311}};
    for (const Ids& ids : steps) {
        // Tested before each frame, so the panel may appear only with the fifth one, which draws
        // 311.
        EXPECT_FALSE(screen.IsShown(16080));
        EXPECT_EQ(FrameAfter(81, &CReplayPrompt::DrawReplayPrompt), ids);
        ASSERT_EQ(images.tiles.size(), 1u);
        EXPECT_TRUE(images.tiles[0].extended);
        EXPECT_EQ(images.tiles[0].x, 362);
        EXPECT_EQ(images.tiles[0].y, 457);
    }
    EXPECT_TRUE(screen.IsShown(16080));
    EXPECT_FALSE(prompt.IsPromptRunning());
    EXPECT_EQ(FrameAfter(81, &CReplayPrompt::DrawReplayPrompt), Ids{});
}

TEST_F(ReplayPrompt, SavedAnimationRunsSixSteps) {
    prompt.StartReplaySaved();
    using Ids = std::vector<int>;
    EXPECT_EQ(FrameAfter(0, &CReplayPrompt::DrawReplaySaved), (Ids{316, 313}));
    // The first three steps pair 316 with 313, 312 and 311; the last three draw a single tile, and
    // the seventh frame is empty.
    const Ids steps[] = {{316, 313}, {316, 312}, {316, 311}, {310}, {309}, {308}, {}};
    for (const Ids& ids : steps) EXPECT_EQ(FrameAfter(81, &CReplayPrompt::DrawReplaySaved), ids);
    EXPECT_FALSE(prompt.IsSavedRunning());
}

TEST_F(ReplayPrompt, SavedWhileThePromptOpensShowsThePromptsStep) {
    prompt.StartReplayPrompt();
    FrameAfter(0, &CReplayPrompt::DrawReplayPrompt);
    FrameAfter(81, &CReplayPrompt::DrawReplayPrompt);
    FrameAfter(81, &CReplayPrompt::DrawReplayPrompt);  // the prompt is at step 2
    prompt.StartReplaySaved();
    // The first tile is 316 plus the prompt's step, here 316 + 2 = 318. Without a running prompt
    // it stays 316, as in the test above.
    EXPECT_EQ(FrameAfter(0, &CReplayPrompt::DrawReplaySaved), (std::vector<int>{318, 313}));
}

}  // namespace
