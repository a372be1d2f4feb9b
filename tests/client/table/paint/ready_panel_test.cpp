// The tournament's ready panel drawn from the rule's record: the waiting modes spin, the
// merged table's mode plays once and ends its row.
#include "animators_fixture.h"

namespace {

class ReadyPanel : public AnimatorsTest {
protected:
    void SetUp() override {
        SeatPlayers();
        HoldBatch();
    }
    // One frame of the effect group, the clock moved on first.
    std::vector<RecordingImageManager::Tile> Step(std::uint32_t ms) {
        Advance(ms);
        return Drawn([this] { anims.DrawTableEffects(false); });
    }
    static const RecordingImageManager::Tile* At(
        const std::vector<RecordingImageManager::Tile>& tiles, int x, int y) {
        for (const auto& t : tiles)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }
};

TEST_F(ReadyPanel, TheMergedTableModePlaysFourteenStepsAndEndsItsRow) {
    anims.StartMergedReadyPanel();
    std::vector<int> marks;
    for (int step = 0; step <= 13; ++step) {
        EXPECT_EQ(Ends(), 0) << step;
        const auto tiles = Step(220);
        const auto* board = At(tiles, 308, 174);
        const auto* title = At(tiles, 328, 226);
        const auto* mark = At(tiles, 484, 275);
        ASSERT_TRUE(board && title && mark) << step;
        EXPECT_EQ(board->id, 634);
        EXPECT_EQ(title->id, 663);
        EXPECT_EQ(board->color >> 24, static_cast<std::uint32_t>(std::min(step * 60, 255)));
        EXPECT_EQ(title->color, board->color);
        marks.push_back(mark->id);
    }
    EXPECT_EQ(marks, std::vector<int>(
                         {664, 664, 664, 664, 664, 665, 666, 667, 668, 669, 670, 671, 672, 673}));
    EXPECT_EQ(Ends(), 1);
    EXPECT_FALSE(rule.m_ReadyPopUp.active);
    EXPECT_EQ(At(Step(220), 308, 174), nullptr);
    EXPECT_EQ(Ends(), 1);
}

// Steps of 80 ms up to step 4, of 220 ms after it.
TEST_F(ReadyPanel, TheMergedModesLaterStepsLastLonger) {
    anims.StartMergedReadyPanel();
    for (int i = 0; i < 4; ++i) Step(80);
    EXPECT_EQ(rule.m_ReadyPopUp.step, 4);
    Step(219);
    EXPECT_EQ(rule.m_ReadyPopUp.step, 4);
    Step(1);
    EXPECT_EQ(rule.m_ReadyPopUp.step, 5);
}

struct WaitingCase {
    int mode;
    int title;
};

TEST_F(ReadyPanel, TheWaitingModesSpinForwardsAndBackUntilCleared) {
    for (const WaitingCase& c : {WaitingCase{1, 635}, WaitingCase{2, 636}, WaitingCase{3, 637}}) {
        SCOPED_TRACE(c.mode);
        rule.m_ReadyPopUp.Start(c.mode, service.systemTime);
        std::vector<int> spinner;
        for (int frame = 0; frame < 24; ++frame) {
            const auto tiles = Step(80);
            ASSERT_NE(At(tiles, 328, 226), nullptr);
            EXPECT_EQ(At(tiles, 328, 226)->id, c.title);
            spinner.push_back(At(tiles, 328, 275)->id);
        }
        EXPECT_EQ(spinner,
                  std::vector<int>({638, 639, 640, 641, 642, 643, 644, 645, 646, 647, 648, 648,
                                    647, 646, 645, 644, 643, 642, 641, 640, 639, 638, 638, 639}));
        EXPECT_TRUE(rule.m_ReadyPopUp.active);
        rule.m_ReadyPopUp.Clear();
        EXPECT_EQ(At(Step(80), 308, 174), nullptr);
    }
    EXPECT_EQ(Ends(), 0);
}

// A merged panel cleared before its end (a new table life) still ends its row.
TEST_F(ReadyPanel, AMergedPanelClearedEarlyEndsItsRow) {
    anims.StartMergedReadyPanel();
    Step(80);
    rule.m_ReadyPopUp.Clear();
    Step(80);
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
