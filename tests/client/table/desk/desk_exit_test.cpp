// The exit buttons' decision, the leave request and the away button.
#include "core/net/packet_ids.h"
#include "desk_fixture.h"

namespace {

// Drives the real CDeskTop with click notifications and direct leave calls, then checks the
// packets recorded by the service, the flags on the rule and which controls are shown. The
// constructor seats the player on seat 0 opposite a bot and empties the packet log, so each test
// counts just what its own actions send. An exit click ends in a leave request, a confirm question
// or nothing; during a hand, leaving also involves a reservation packet. These paths expect the
// screen state that the base fixture sets, and one test changes it to show that nothing is sent.
class DeskExit : public DeskFixture {
protected:
    DeskExit() {
        Enter({{0, 11, "me", 5000}, {1, 12, "bot", 5000}}, 11);
        service.sent.clear();
    }
    void SetLongTurns() {
        rule.m_GameStatusHDM.roomInfo[RoomBriefLayout::kOption] |=
            RoomBriefLayout::kOptionLongTurns;
    }
    // Hands the notification straight to the screen, so the outcome doesn't depend on where the
    // button lies or on a mouse press reaching it.
    void Click(int id) { desk.OnNotify(desk.FindControl(id), UI_NOTIFY_CLICKED, id); }
};

enum class Outcome { Leave, Confirm, Nothing };

// The fields from observer to matchGaming are the inputs of the decision, in the order the rows
// below give them.
struct ExitCase {
    const char* name;
    bool observer;
    bool tournament;
    bool longTurns;
    bool exitLock;
    int countdown;
    bool matchGaming;
    Outcome outcome;
};

TEST_F(DeskExit, ExitButtonsDecideByTheRoomAndTheMatchCountdown) {
    // Up to 6 the countdown lets the player go, at 7 and 8 it asks, and at 9 it refuses. The two
    // observer rows between them set every condition that gives Nothing to a player, yet expect
    // Leave, so being an observer must be checked first.
    const ExitCase cases[] = {
        {"free player", false, false, false, false, 0, false, Outcome::Leave},
        {"countdown 6", false, false, false, false, 6, false, Outcome::Leave},
        {"countdown 7", false, false, false, false, 7, false, Outcome::Confirm},
        {"countdown 8", false, false, false, false, 8, false, Outcome::Confirm},
        {"countdown 9", false, false, false, false, 9, false, Outcome::Nothing},
        {"match game", false, false, false, false, 0, true, Outcome::Confirm},
        {"tournament channel", false, true, false, false, 0, false, Outcome::Nothing},
        {"option bit 3", false, false, true, false, 0, false, Outcome::Nothing},
        {"exit lock", false, false, false, true, 0, false, Outcome::Nothing},
        {"observer, bit 3", true, false, true, false, 0, false, Outcome::Leave},
        {"observer, countdown 9", true, true, false, true, 9, false, Outcome::Leave},
    };
    // Both buttons run through the same rows, so they have to decide alike.
    for (int button : {desk_id::kExit, desk_id::kClose}) {
        for (const ExitCase& c : cases) {
            service.sent.clear();
            rule.m_bObserver = c.observer;
            lobby.tournament = c.tournament;
            // The whole option byte is assigned, not just one bit, so nothing set by the previous
            // row stays behind.
            rule.m_GameStatusHDM.roomInfo[RoomBriefLayout::kOption] = c.longTurns ? 0x08 : 0;
            rule.m_bExitLock = c.exitLock;
            rule.m_EffectMatchGameStartCount.m_nFrame = c.countdown;
            rule.m_bMatchGaming = c.matchGaming;
            // A Confirm row leaves the question open. Without this reset the row after it, such as
            // countdown 9 after countdown 8, would start with the flag and both buttons still on.
            rule.m_bLeaveConfirm = false;
            desk.ShowControl(desk_id::kLeaveYes, false);
            desk.ShowControl(desk_id::kLeaveNo, false);
            Click(button);
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Sent(PID_C2GAME_REQUEST_EXIT_ROOM).size(),
                      c.outcome == Outcome::Leave ? 1u : 0u);
            // Leave and Nothing both expect the question closed, so just the packet count above
            // tells them apart.
            const bool confirm = c.outcome == Outcome::Confirm;
            EXPECT_EQ(rule.m_bLeaveConfirm, confirm);
            EXPECT_EQ(Shown(desk_id::kLeaveYes), confirm);
            EXPECT_EQ(Shown(desk_id::kLeaveNo), confirm);
        }
    }
}

TEST_F(DeskExit, AFreeLeaveIsTracedAndSendsTheFourBytes) {
    rule.m_bExitFlag = true;
    Click(desk_id::kExit);
    const auto sent = Sent(PID_C2GAME_REQUEST_EXIT_ROOM);
    ASSERT_EQ(sent.size(), 1u);
    // With m_bExitFlag set, byte 2 is expected to be 1. The forced leave further down doesn't set
    // the flag and passes 1 as first argument, and there the 1 is in byte 0 instead.
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{0, 0, 1, 0}));
    EXPECT_EQ(lobby.returnPending, 1);
    EXPECT_TRUE(
        service.Traced("GAME_BTN_EXIT [me] m_EffectMatchGameStartCount.m_nFrame:0 "
                       "gGameRuleHDM->m_bMatchGaming:0"));
}

TEST_F(DeskExit, LeaveConfirmButtonsLeaveOrStay) {
    // Staying comes first, so the second pass also shows that the question can be opened again
    // after it was declined.
    for (bool yes : {false, true}) {
        service.sent.clear();
        // A running match game is the condition that turns the exit click into a question; the
        // assertion after the click makes sure there is one to answer.
        rule.m_bMatchGaming = true;
        Click(desk_id::kExit);
        ASSERT_TRUE(Shown(desk_id::kLeaveYes));
        Click(yes ? desk_id::kLeaveYes : desk_id::kLeaveNo);
        EXPECT_FALSE(rule.m_bLeaveConfirm);
        EXPECT_FALSE(Shown(desk_id::kLeaveYes));
        EXPECT_FALSE(Shown(desk_id::kLeaveNo));
        EXPECT_EQ(Sent(PID_C2GAME_REQUEST_EXIT_ROOM).size(), yes ? 1u : 0u);
    }
}

TEST_F(DeskExit, OwnRequestDuringAHandOnlyReservesTheLeave) {
    // Clearing this flag stands for a running hand. The player's own request then sends just the
    // reservation, and the lobby isn't told to expect a return.
    rule.m_bFreeToLeave = false;
    desk.RequestExitRoom(0, false);
    const auto reserve = Sent(PID_C2GAME_REQUEST_EXIT_RESERVE_HDM);
    ASSERT_EQ(reserve.size(), 1u);
    EXPECT_EQ(reserve[0].body, (std::vector<unsigned char>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Sent(PID_C2GAME_REQUEST_EXIT_ROOM).empty());
    EXPECT_EQ(lobby.returnPending, 0);
}

TEST_F(DeskExit, ForcedLeaveDuringAHandTogglesTheReservationFirst) {
    rule.m_bFreeToLeave = false;
    desk.ExitRoom(1, false);
    // The full list of ids is compared, so the reservation has to precede the exit request and no
    // third packet may go out.
    ASSERT_EQ(service.SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_EXIT_RESERVE_HDM,
                                                             PID_C2GAME_REQUEST_EXIT_ROOM}));
    EXPECT_EQ(service.sent[1].body, (std::vector<unsigned char>{1, 0, 0, 0}));
    EXPECT_EQ(lobby.returnPending, 1);
}

TEST_F(DeskExit, NoLeaveRequestOutsideTheTable) {
    // Any state but the table's 2 serves here; the fixture's destructor puts the saved value back.
    gScreenState = 3;
    desk.RequestExitRoom(0, false);
    desk.ExitRoom(1, false);
    EXPECT_TRUE(service.sent.empty());
}

TEST_F(DeskExit, LeaveButtonHidesItselfAndLeaves) {
    // Shown first, since otherwise the check that the button is hidden would pass even if the
    // click did nothing.
    desk.ShowControl(desk_id::kLeave, true);
    Click(desk_id::kLeave);
    EXPECT_FALSE(Shown(desk_id::kLeave));
    EXPECT_EQ(Sent(PID_C2GAME_REQUEST_EXIT_ROOM).size(), 1u);
}

TEST_F(DeskExit, AwayButtonTogglesAwayMode) {
    Click(desk_id::kAway);
    EXPECT_TRUE(rule.m_bAwayMode);
    // No turn has been set up in this test, so going away must not place a bet.
    EXPECT_TRUE(service.BetCodesSent().empty());
    Click(desk_id::kAway);
    EXPECT_FALSE(rule.m_bAwayMode);
}

TEST_F(DeskExit, GoingAwayOnTheOwnTurnFoldsFromTheThirdBetOn) {
    for (int betNumber : {2, 3}) {
        service.sent.clear();
        // The click toggles, so without this reset the second pass would switch away mode off
        // instead of on.
        rule.m_bAwayMode = false;
        rule.m_PokerStatus = POKER_STATUS_PLAYING;
        rule.m_GameStatusHDM.play[0].betStatus = 104;
        // Seat 0 is the player's own, so the turn is theirs in both passes and the bet number
        // alone decides: 2 sends no bet, 3 sends code 2006.
        rule.m_CurBetIndex = 0;
        rule.m_nBetNumber = betNumber;
        Click(desk_id::kAway);
        EXPECT_TRUE(rule.m_bAwayMode);
        EXPECT_EQ(service.BetCodesSent(),
                  betNumber >= 3 ? std::vector<int>{2006} : std::vector<int>{})
            << betNumber;
    }
}

}  // namespace
