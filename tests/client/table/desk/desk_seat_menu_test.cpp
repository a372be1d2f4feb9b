// The seat under a right click, in picture coordinates, and the user menu it opens.
#include "desk_fixture.h"

namespace {

// Checks how a point on the table picture is turned into a seat and how a right click there opens
// the user menu. Seats 1 and 3 are taken and the player sits on seat 1, so screen position 0 shows
// seat 1 and position 2 shows seat 3. The points are taken from the rule's layout, then passed to
// FindSeatAt, OnSeatMenu or the mouse dispatcher.
class DeskSeatMenu : public DeskFixture {
protected:
    DeskSeatMenu() {
        // Seats 1 and 3 taken, the player on seat 1: screen position p shows seat 1 + p.
        Enter({{1, 11, "me", 5000}, {3, 13, "bot", 5000}}, 11);
    }
    LayoutPoint Corner(int pos) const { return rule.GetPositionLayout().seatLayout[pos].points[0]; }
};

TEST_F(DeskSeatMenu, TheSeatRectangleOfEachScreenPositionFindsItsSeat) {
    ASSERT_EQ(rule.m_MyIndex, 1);
    const LayoutPoint own = Corner(0);
    EXPECT_EQ(desk.FindSeatAt(own.x, own.y), 1);
    // The last point inside: offsets 0 to 77 across and 0 to 103 down belong to the seat, and the
    // next test shows that 78 and 104 don't.
    EXPECT_EQ(desk.FindSeatAt(own.x + 77, own.y + 103), 1);
    const LayoutPoint bot = Corner(2);
    EXPECT_EQ(desk.FindSeatAt(bot.x + 40, bot.y + 50), 3);
}

TEST_F(DeskSeatMenu, AnEmptySeatOrNoSeatGivesNoMenu) {
    // Position 1 shows seat 2, which nobody has taken, so a point well inside it still gives -1.
    const LayoutPoint empty = Corner(1);
    EXPECT_EQ(desk.FindSeatAt(empty.x + 10, empty.y + 10), -1);
    const LayoutPoint own = Corner(0);
    EXPECT_EQ(desk.FindSeatAt(own.x + 78, own.y), -1);
    EXPECT_EQ(desk.FindSeatAt(own.x, own.y + 104), -1);
    EXPECT_EQ(desk.FindSeatAt(-5, -5), -1);
}

TEST_F(DeskSeatMenu, ARightClickOnASeatPanelNamesTheSeatAtThePress) {
    // With the panel shown, the click lands on a child window, yet the seat must still come from
    // the point pressed.
    desk.ShowSeatPanel(2, true);
    CUIWindow* panel = desk.FindControl(desk_id::kFirstSeatPanel + 2);
    ASSERT_NE(panel, nullptr);
    const plat::Rect at = panel->Rect();
    const LayoutPoint bot = Corner(2);
    service.traces.clear();
    desk.DispatchRButtonDown(bot.x + 5, bot.y + 5);
    EXPECT_TRUE(panel->Contains(bot.x + 5, bot.y + 5)) << at.left << "," << at.top;
    EXPECT_TRUE(service.Traced("seat menu for seat 3 (user 13)"));
    const std::vector<std::pair<std::string, int>> menus = {{"bot", 13}};
    EXPECT_EQ(lobby.userMenus, menus) << "the user menu for the seat's user";
}

TEST_F(DeskSeatMenu, AnEmptySeatOpensNoMenu) {
    const LayoutPoint empty = Corner(1);
    desk.OnSeatMenu(empty.x + 10, empty.y + 10);
    EXPECT_TRUE(lobby.userMenus.empty());
}

}  // namespace
