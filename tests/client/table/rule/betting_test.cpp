// The bet buttons the player may press and the automatic leaves.
#include <set>

#include "rule_fixture.h"

namespace {

using namespace bet_button;

class Betting : public RuleFixture {
protected:
    // Entering queues rows towards the next hand, so they are cleared before the fields below
    // describe a running hand. User 13 sits on seat 3 and m_CurBetIndex is 3, so it is the
    // player's own turn. Tests that need a fresh table in a loop call SetUp again.
    void SetUp() override {
        Enter(golden::Status({{1, 11, "a", 5000, 103}, {3, 13, "me", 5000, 103}}), 13);
        rule.ClearActions();
        rule.m_PokerStatus = POKER_STATUS_PLAYING;
        rule.m_CurBetIndex = 3;
        // Five table cards and a third bet put the hand past the blind stage.
        // BlindStageKeepsButtonsOff goes back to 2 and 2, where the same turn enables nothing.
        rule.m_nTableCardNum = 5;
        rule.m_nBetNumber = 3;
    }
    PlayStatusRecord& Me() { return rule.m_GameStatusHDM.play[3]; }
};

// One row of the button table. A set of 1 uses the twelve buttons and 0 the seven buttons; counter
// goes into streetCounter, and at 0 the raise and step buttons of the twelve set are gone.
struct ButtonCase {
    const char* name;
    int set;
    int ante;
    std::int64_t owed;
    std::int64_t money;
    int counter;
    std::set<int> expected;
};

// Money of 5,000 covers the raises of 300, 1,800 and 4,200 but not 8,700, so the twelve set stops
// at 16049. Money equal to the debt, 400 against 400, leaves call and die without all-in.
TEST_F(Betting, EnabledButtonsFollowOwedMoneyCounterAndSet) {
    // Raise table of X = 300 at ante 100: 300, 1,800, 4,200, 8,700, 14,700, 29,700, R6 2,100.
    const ButtonCase cases[] = {
        {"twelve, nothing owed",
         1,
         100,
         0,
         5000,
         2,
         {16047, 16048, 16049, kTwelveCheck, kTwelveDie, kTwelveAllIn, kStepUp}},
        {"twelve, owing",
         1,
         100,
         400,
         5000,
         2,
         {16047, 16048, 16049, kTwelveCall, kTwelveDie, kTwelveAllIn, kStepUp}},
        {"twelve, counter spent", 1, 100, 400, 5000, 0, {kTwelveCall, kTwelveDie, kTwelveAllIn}},
        {"twelve, short", 1, 100, 400, 400, 2, {kTwelveCall, kTwelveDie}},
        {"seven, owing",
         0,
         100,
         400,
         5000,
         1,
         {16059, 16060, 16061, kSevenCall, kSevenDie, kSevenAllIn}},
        {"seven, short", 0, 100, 0, 1000, 1, {16059, 16060, kSevenCheck, kSevenDie, kSevenAllIn}},
    };
    for (const ButtonCase& c : cases) {
        rule.m_nBetButtonSet = c.set;
        rule.m_GameStatusHDM.SetAnte(c.ante);
        rule.CalcRaiseMoney(300, 0, 0);
        // The amounts of the seven set are written by hand. Money of 1,000 covers 400 and 800 but
        // not 1,200, so the short case loses 16061, while 5,000 keeps the three.
        rule.m_SevenSet[0] = 400;
        rule.m_SevenSet[1] = 800;
        rule.m_SevenSet[2] = 1200;
        rule.m_CallLevel = 0;
        Me().owed = c.owed;
        Me().streetCounter = c.counter;
        rule.m_GameStatusHDM.seatMoney[3] = c.money;
        screen.enabled.clear();
        rule.UpdateBetButtons();
        std::set<int> expected = c.expected;
        EXPECT_EQ(screen.enabled, expected) << c.name;
        // Check and call exclude each other: a debt of 0 gives check, a debt of 400 gives call.
        EXPECT_FALSE(screen.enabled.count(kTwelveCheck) && screen.enabled.count(kTwelveCall));
    }
}

// The third argument of CalcRaiseMoney is added on top of the raise: 300 + 100 = 400 on the first
// button and 29,700 + 100 = 29,800 on the sixth. The money of 100,000 is there so that the largest
// raise stays affordable.
TEST_F(Betting, RaiseButtonsCarryTheirAmounts) {
    rule.CalcRaiseMoney(300, 0, 100);
    Me().streetCounter = 2;
    rule.m_GameStatusHDM.seatMoney[3] = 100000;
    rule.UpdateBetButtons();
    EXPECT_EQ(screen.amounts[16047], 400);
    EXPECT_EQ(screen.amounts[16052], 29800);
    EXPECT_TRUE(screen.enabled.count(16052));
}

TEST_F(Betting, AnteOneRoomsOfferNoAllInAndNoSteps) {
    rule.m_GameStatusHDM.SetAnte(1);
    rule.CalcRaiseMoney(300, 0, 0);
    Me().streetCounter = 2;
    rule.UpdateBetButtons();
    EXPECT_FALSE(screen.enabled.count(kTwelveAllIn));
    EXPECT_FALSE(screen.enabled.count(kStepUp));
}

TEST_F(Betting, NothingChangesForObserverAwayAllInOrWaiting) {
    // Runs SetUp afresh for each change, so one blocking condition is tested at a time and flags
    // of the previous run do not carry over.
    auto run = [this](const std::function<void()>& setUp) {
        SetUp();
        screen.enabled.clear();
        setUp();
        rule.UpdateBetButtons();
        return screen.enabled.empty();
    };
    EXPECT_TRUE(run([this] { rule.m_bObserver = true; }));
    EXPECT_TRUE(run([this] { rule.m_bAwayMode = true; }));
    EXPECT_TRUE(run([this] { rule.m_bAllinMark[3] = true; }));
    EXPECT_TRUE(run([this] { rule.m_GameStatusHDM.seatMoney[3] = 0; }));
    EXPECT_TRUE(run([this] { rule.m_PokerStatus = POKER_STATUS_RESULT; }));
    // The run without a change must enable something; otherwise the empty sets above would prove
    // nothing.
    EXPECT_FALSE(run([] {}));
}

// With the pre-fold set, the update on the player's turn sends the fold itself and offers no
// buttons. On another seat's turn it shows the pre-fold control instead.
TEST_F(Betting, PreFoldFoldsWhenTheTurnComes) {
    rule.m_bPreFold = true;
    rule.UpdateBetButtons();
    EXPECT_EQ(service.BetCodesSent(), std::vector<int>({2006}));
    EXPECT_TRUE(screen.enabled.empty());
    rule.m_bPreFold = false;
    rule.m_CurBetIndex = 1;
    rule.UpdateBetButtons();
    EXPECT_TRUE(screen.IsShown(kPreFold));
}

TEST_F(Betting, StepButtonsRecomputeTheTable) {
    // The step handlers take no arguments, so the base and the total paid are put into the rule
    // beforehand. One step up turns the first amount from 300 into 600.
    rule.m_RaiseBase = 300;
    rule.m_PaidTotal = 0;
    rule.CalcRaiseMoney(300, 0, 0);
    Me().streetCounter = 2;
    rule.UpdateBetButtons();
    rule.OnBtnRaiseUp();
    EXPECT_EQ(rule.m_nRaiseStep, 1);
    EXPECT_EQ(rule.m_RaiseTable.amount[0], 600);
    EXPECT_TRUE(screen.enabled.count(kStepDown));
    rule.OnBtnRaiseDown();
    // The second step down starts from step 0 and must stay there instead of going negative.
    rule.OnBtnRaiseDown();
    EXPECT_EQ(rule.m_nRaiseStep, 0);
}

TEST_F(Betting, BlindStageKeepsButtonsOff) {
    rule.m_nTableCardNum = 2;
    rule.m_nBetNumber = 2;
    rule.CalcRaiseMoney(300, 0, 0);
    Me().streetCounter = 2;
    rule.OnBetTurn();
    EXPECT_TRUE(screen.enabled.empty());
    rule.m_nBetNumber = 3;
    rule.OnBetTurn();
    EXPECT_FALSE(screen.enabled.empty());
}

TEST_F(Betting, AwayModeFoldsAndCounts) {
    rule.m_bAwayMode = true;
    rule.OnBetTurn();
    EXPECT_EQ(service.BetCodesSent(), std::vector<int>({2006}));
    EXPECT_EQ(rule.m_nAwayFoldCount, 1);
}

struct LeaveCase {
    const char* name;
    bool tournament;
    bool matchRoom;
    int idle;
    int awayFolds;
    bool reserved;
    int idleMs;
    bool leaves;
};

// Three time-outs, three away folds or a reservation lead out of an ordinary room. In a tournament
// the time-outs and the reservation do not count, and the idle time decides: 239,999 ms stays,
// 240,000 ms leaves.
TEST_F(Betting, ExitReservedLeavesByTheRules) {
    const LeaveCase cases[] = {
        {"three time-outs", false, false, 3, 0, false, 0, true},
        {"two time-outs", false, false, 2, 0, false, 0, false},
        {"three time-outs in a tournament", true, false, 3, 0, false, 1000, false},
        {"three time-outs in a match room", false, true, 3, 0, false, 0, false},
        {"reservation", false, false, 0, 0, true, 0, true},
        {"reservation in a tournament", true, false, 0, 0, true, 1000, false},
        {"three away folds", false, false, 0, 3, false, 0, true},
        {"tournament idle 239,999 ms", true, false, 0, 0, false, 239999, false},
        {"tournament idle 240,000 ms", true, false, 0, 0, false, 240000, true},
    };
    for (const LeaveCase& c : cases) {
        SetUp();
        screen.exits.clear();
        lobby.tournament = c.tournament;
        // Bit 0x04 of this byte marks a match room, where three time-outs do not remove the
        // player.
        rule.m_GameStatusHDM.roomInfo[99] = c.matchRoom ? 0x04 : 0;
        rule.m_nIdleCount = c.idle;
        rule.m_nAwayFoldCount = c.awayFolds;
        rule.m_bMyExitReserve = c.reserved;
        // The stamp is dated back from the fake clock, so the measured idle time is exactly idleMs
        // and the limit can be tested to the millisecond.
        rule.m_TournamentIdleStamp = service.frameTime - c.idleMs;
        rule.ExitReserved();
        EXPECT_EQ(screen.exits, c.leaves ? std::vector<int>({0}) : std::vector<int>()) << c.name;
    }
}

}  // namespace
