// The table screen's controls: child order, ids, what shows after creation, the menu strip.
#include <set>

#include "core/widgets/ctrl_rect.h"
#include "desk_fixture.h"

namespace {

// Both ends are included: Range(16037, 16042) gives six ids.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// The expected order of the child slots, which is not numeric: 16002 and 16003 come before 16000.
// The parts add up to 16 + 21 + 10 + 6 = 53 children. A control added to or moved within the
// creation sequence has to be changed here too.
std::vector<int> ChildOrder() {
    std::vector<int> ids = {16002, 16003, 16000, 16007, 16008, 16009, 16005, 16006,
                            16015, 16016, 16033, 16073, 16074, 16075, 16076, 16077};
    for (int id : Range(16047, 16067)) ids.push_back(id);
    for (int id : {16069, 16070, 16071, 16072, 16082, 16028, 16029, 16030, 16034, 16035})
        ids.push_back(id);
    for (int id : Range(16037, 16042)) ids.push_back(id);
    return ids;
}

using DeskControls = DeskFixture;

TEST_F(DeskControls, ChildrenTakeTheirSlotsInCreationOrder) {
    std::vector<int> ids;
    for (int slot = 0; slot < desk.GetChildCount(); ++slot)
        ids.push_back(desk.GetChild(slot)->GetId());
    EXPECT_EQ(ids, ChildOrder());
}

// FindControl must reach these four although they have no parent; a walk over the screen's
// children would miss them.
TEST_F(DeskControls, ParentlessPanelsAreOwnedButNoChildren) {
    for (int id : {16036, 16068, 16079, 16080}) {
        CUIWindow* panel = desk.FindControl(id);
        ASSERT_NE(panel, nullptr) << id;
        EXPECT_EQ(panel->GetParent(), nullptr) << id;
        EXPECT_FALSE(panel->IsVisible()) << id;
    }
}

TEST_F(DeskControls, EachControlSitsAtItsRectangleAndOnlyTheTableShowsAfterCreation) {
    // Anything not in this set must be hidden after creation, the four parentless panels included.
    const std::set<int> shown = {16000, 16002, 16003, 16005, 16006, 16007, 16008,
                                 16009, 16015, 16016, 16029, 16069, 16070, 16071};
    std::vector<int> all = ChildOrder();
    for (int id : {16036, 16068, 16079, 16080}) all.push_back(id);
    for (int id : all) {
        const CUIWindow* control = desk.FindControl(id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(control->IsVisible(), shown.count(id) == 1) << id;
        // The pointer is dereferenced unchecked, so each id in the list needs an entry in the
        // rectangle table.
        const RECT& r = *GetCtrlRect(id);
        const plat::Rect& at = control->Rect();
        EXPECT_EQ(at.left, r.left) << id;
        EXPECT_EQ(at.top, r.top) << id;
        // Seat panels take the art's own size, the rest their rectangle's.
        if (id < 16037 || id > 16042) {
            EXPECT_EQ(at.right, r.right) << id;
            EXPECT_EQ(at.bottom, r.bottom) << id;
        }
    }
}

TEST_F(DeskControls, DestroyingEmptiesTheScreenAndCreatingAgainBuildsItOnce) {
    desk.DestroyControls();
    EXPECT_EQ(desk.GetChildCount(), 0);
    EXPECT_EQ(desk.FindControl(16005), nullptr);
    desk.CreateControls();
    // The second call must find the controls already there and add nothing; otherwise the count
    // would be 106 instead of 53.
    desk.CreateControls();
    EXPECT_EQ(desk.GetChildCount(), static_cast<int>(ChildOrder().size()));
}

TEST_F(DeskControls, MenuStripHoldsTheTopButtonsShownOrNot) {
    // The strip goes by rectangles, not visibility: the hidden 16003 must still count in the loop
    // below.
    desk.ShowControl(16003, false);
    for (int id : {16002, 16003, 16000, 16007, 16008, 16009, 16015, 16016, 16006}) {
        const RECT& r = *GetCtrlRect(id);
        EXPECT_TRUE(desk.IsOnMenuButton(r.left, r.top)) << id;
        // Right and bottom are exclusive, so the last point inside a button is one less on each
        // axis.
        EXPECT_TRUE(desk.IsOnMenuButton(r.right - 1, r.bottom - 1)) << id;
    }
    EXPECT_FALSE(desk.IsOnMenuButton(600, 10));
    EXPECT_FALSE(desk.IsOnMenuButton(1020, 10));
    // The exit button is visible after creation like the others but does not belong to the strip.
    const RECT& exit = *GetCtrlRect(16005);
    EXPECT_FALSE(desk.IsOnMenuButton(exit.left, exit.top));
}

// The sets are 16047 to 16058 (twelve) and 16059 to 16065 (seven). Switching from one to the other
// checks that the second call also hides what the first one showed.
TEST_F(DeskControls, BetButtonSetsShowOneAndHideTheOther) {
    desk.ShowBetButtonSet(kTwelveButtonSet);
    for (int id : Range(16047, 16058)) EXPECT_TRUE(Shown(id)) << id;
    for (int id : Range(16059, 16065)) EXPECT_FALSE(Shown(id)) << id;
    desk.ShowBetButtonSet(kSevenButtonSet);
    for (int id : Range(16047, 16058)) EXPECT_FALSE(Shown(id)) << id;
    for (int id : Range(16059, 16065)) EXPECT_TRUE(Shown(id)) << id;
}

}  // namespace
