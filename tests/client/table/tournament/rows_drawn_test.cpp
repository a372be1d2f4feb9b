// The tournament and match rows through the real view and screen: what they start is drawn.
#include <cstring>

#include "desk/desk_fixture.h"
#include "table/screen/chip_board.h"

namespace {

// Enters a tournament table with two seats and empties the action queue, so a row count read later
// comes from the one row that Run adds.
class RowsDrawn : public DeskFixture {
protected:
    void SetUp() override {
        lobby.tournament = true;
        Enter({{0, 10, "me", 10000}, {3, 13, "c", 8000}}, 10);
        rule.ClearActions();
    }
    // One row alone, started at once.
    void Run(int code) {
        rule.AddAction(code, 1, -1);
        rule.DoActions();
    }
    // Needs an exact match of image id and position among the recorded tiles. The tiles pile up
    // over a test, so a caller clears them just before the draw it checks; otherwise an earlier
    // draw could satisfy it.
    bool Drew(int id, int x, int y) const {
        for (const auto& t : globals.images.tiles)
            if (t.id == id && t.x == x && t.y == y) return true;
        return false;
    }
};

TEST_F(RowsDrawn, TheBlindRisePanelShowsTheStoredBoard) {
    std::strcpy(rule.m_ChipBoardInfo.names[0], "lead");
    rule.m_ChipBoardInfo.types[0] = CChipBoardInfo::kTypeMoney;
    rule.m_ChipBoardInfo.money[0] = 9000;
    rule.m_ChipBoardInfo.ante = 300;
    Run(ACTION_CODE_BLIND_UP_POP_UP);
    // This row ends at once and leaves the queue, while the ready panel's row below stays in it.
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 0);
    ASSERT_TRUE(Shown(desk_id::kChipBoard));
    const auto* board = dynamic_cast<CHDMChipBoard*>(desk.FindControl(desk_id::kChipBoard));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetRecord().names[0], "lead");
    EXPECT_EQ(board->GetRecord().money[0], 9000);
    EXPECT_EQ(board->GetRecord().ante, 300);
    // The ante of the stored board reaches the game status as well as the panel.
    EXPECT_EQ(rule.m_GameStatusHDM.Ante(), 300);
}

TEST_F(RowsDrawn, TheMatchBlindNoticeIsDrawn) {
    rule.m_MatchPendingAnte = 300;
    Run(ACTION_CODE_TOURNAMENT_NOTICE);
    globals.images.tiles.clear();
    view.Notices().match.DrawBlindNotice();
    EXPECT_TRUE(Drew(1515, 332, 216));
}

TEST_F(RowsDrawn, TheMergedTablesReadyPanelIsDrawnAndHoldsItsRow) {
    Run(ACTION_CODE_SHOW_READY_POP_UP);
    // The row is still queued after DoActions, so it holds back whatever would follow it.
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 1);
    globals.images.tiles.clear();
    view.Animators().DrawTableEffects(false);
    EXPECT_TRUE(Drew(634, 308, 174));
    EXPECT_TRUE(Drew(663, 328, 226));
    EXPECT_TRUE(Drew(664, 484, 275));
}

}  // namespace
