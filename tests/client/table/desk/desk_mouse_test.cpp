// The screen's own mouse handling beyond its children.
#include "core/net/packet_ids.h"
#include "core/widgets/ctrl_rect.h"
#include "desk_fixture.h"

namespace {

// Sends mouse moves, presses and releases through the screen's own dispatchers and checks the
// hover, list and hold state they leave on the rule and the screen. The constructor enters a table
// with observers in slots 0 and 2, leaving slot 1 empty, and then clears the packet log. Hover
// state comes from moves, so the tests move to a point before they press there. A bet button needs
// a press and a release on it to run its handler, while a raise step counts as held from the press
// until the release.
class DeskMouse : public DeskFixture {
protected:
    DeskMouse() {
        Body status = golden::Status({{0, 11, "me", 5000}, {1, 12, "bot", 5000}});
        status = golden::Observer(status, 0, std::string(35, 'o'), 21);
        status = golden::Observer(status, 2, "watcher", 23);
        rule.EnterGameRoom(11, status.data());
        service.sent.clear();
    }
    void Move(int x, int y) { desk.DispatchMouseMove(x, y); }
    void Press(int x, int y) { desk.DispatchLButtonDown(x, y); }
    void Release(int x, int y) { desk.DispatchLButtonUp(x, y); }
};

TEST_F(DeskMouse, ThePointerOverTheOwnCardsIsKeptForTheCardLayers) {
    struct Case {
        int x, y;
        bool over;
    };
    // The hits reach from 499 to 618 across and down to 690, all inclusive. Each miss has one
    // coordinate a single pixel past an edge, so an off-by-one on that side shows up.
    for (const Case& c : {Case{499, 582, true}, Case{618, 690, true}, Case{619, 600, false},
                          Case{550, 691, false}, Case{498, 600, false}}) {
        Move(c.x, c.y);
        EXPECT_EQ(rule.m_bPointerOverOwnCards, c.over) << c.x << "," << c.y;
    }
}

TEST_F(DeskMouse, TheObserverToggleOpensTheListAndARowAsksForItsObserver) {
    Move(250, 670);
    EXPECT_TRUE(rule.m_bObserverToggleHover);
    Press(250, 670);
    ASSERT_TRUE(rule.m_bObserverListOpen);
    // Row 0: a name longer than the body goes out cut to 31 bytes and a NUL.
    Move(300, 570);
    // Rows are 20 pixels apart in these samples: y 570 is row 0, 590 is row 1 and 610 is row 2.
    EXPECT_EQ(rule.m_nObserverListRow, 0);
    Press(300, 570);
    std::vector<SentPacket> sent = Sent(PID_C2S_REQUEST_OTHER_USER_INFO);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 32u);
    EXPECT_EQ(std::string(sent[0].body.begin(), sent[0].body.begin() + 31), std::string(31, 'o'));
    EXPECT_EQ(sent[0].body[31], 0);
    // Row 1 is empty: nothing goes out.
    Move(300, 590);
    EXPECT_EQ(rule.m_nObserverListRow, 1);
    Press(300, 590);
    EXPECT_EQ(Sent(PID_C2S_REQUEST_OTHER_USER_INFO).size(), 1u);
    // The toggle isn't pressed again, so the list has to stay open after a row was asked for and
    // after a press on an empty one.
    Move(300, 610);
    Press(300, 610);
    sent = Sent(PID_C2S_REQUEST_OTHER_USER_INFO);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[1].body.data()), "watcher");
    // Leaving the list resets the row to -1, so no row stays selected.
    Move(100, 100);
    EXPECT_EQ(rule.m_nObserverListRow, -1);
}

TEST_F(DeskMouse, NoObserverListInA20SecondRoom) {
    rule.m_GameStatusHDM.roomInfo[RoomBriefLayout::kOption] = RoomBriefLayout::kOptionLongTurns;
    // The same point opens the list in the test above; here the option byte alone must stop both
    // the hover and the opening.
    Move(250, 670);
    Press(250, 670);
    EXPECT_FALSE(rule.m_bObserverToggleHover);
    EXPECT_FALSE(rule.m_bObserverListOpen);
}

TEST_F(DeskMouse, ARaiseStepRepeatsOnlyWhileItsButtonIsHeld) {
    desk.ShowBetButtonSet(kTwelveButtonSet);
    // The rectangles are looked up by control id, so the presses follow the layout if a button is
    // moved.
    const RECT& up = *GetCtrlRect(bet_button::kStepUp);
    const RECT& down = *GetCtrlRect(bet_button::kStepDown);
    Press(up.left + 2, up.top + 2);
    EXPECT_TRUE(desk.IsControlHeld(bet_button::kStepUp));
    EXPECT_FALSE(desk.IsControlHeld(bet_button::kStepDown));
    // Released outside the button: the repeat stops all the same.
    Release(10, 10);
    EXPECT_FALSE(desk.IsControlHeld(bet_button::kStepUp));
    Press(down.left + 2, down.top + 2);
    EXPECT_TRUE(desk.IsControlHeld(bet_button::kStepDown));
    Release(down.left + 2, down.top + 2);
    EXPECT_FALSE(desk.IsControlHeld(bet_button::kStepDown));
    // A hidden step button cannot be held.
    desk.ShowBetButtonSet(kSevenButtonSet);
    // The same point started a hold while the twelve-button set was shown.
    Press(up.left + 2, up.top + 2);
    EXPECT_FALSE(desk.IsControlHeld(bet_button::kStepUp));
}

TEST_F(DeskMouse, ClickingABetButtonRunsItsHandler) {
    // The next three lines put the turn on the player's own seat 0, which the fold needs.
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    rule.m_GameStatusHDM.play[0].betStatus = 104;
    rule.m_CurBetIndex = 0;
    desk.ShowBetButtonSet(kTwelveButtonSet);
    desk.EnableControl(bet_button::kTwelveDie, true);
    const RECT& die = *GetCtrlRect(bet_button::kTwelveDie);
    // Press and release fall on the same point inside the button, which makes them a click.
    Press(die.left + 5, die.top + 5);
    Release(die.left + 5, die.top + 5);
    EXPECT_EQ(service.BetCodesSent(), std::vector<int>{2006});
}

}  // namespace
