// The executor: the rule's own rows, the rows it hands on, the frame wait.
#include "rule_fixture.h"

namespace {

class Executor : public RuleFixture {};

// DoActions has to start the row before the ticks count. Nine ticks leave it in the queue and the
// tenth removes it.
TEST_F(Executor, WaitOfTenFramesEndsInTheTenthTickAfterItStarted) {
    rule.AddActionWait(10);
    rule.DoActions();
    for (int tick = 1; tick < 10; ++tick) {
        rule.CountWaitFrames();
        EXPECT_EQ(rule.GetActionQueue().GetCount(), 1) << tick;
    }
    rule.CountWaitFrames();
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 0);
}

// A wait of zero still holds its row until a tick comes; starting it does not end it.
TEST_F(Executor, WaitOfZeroEndsInTheFirstTick) {
    rule.AddActionWait(0);
    rule.DoActions();
    rule.CountWaitFrames();
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 0);
}

// Row 100 is kept from ending, yet the wait behind it has started as well, so 113 is the first row
// not started. The amount row 111 goes in before it and once more at the end, which turns 100,
// 120, 113 into 100, 120, 111, 113, 111.
TEST_F(Executor, PotAmountGoesBeforeTheFirstRowNotStartedAndAtTheEnd) {
    handler.EndAfter(100, RecordingActionHandler::kNever);
    rule.AddAction(100, 0, 5);
    rule.AddActionWait(5);
    rule.AddAction(113, 1, -1);
    rule.DoActions();
    rule.AddMoneyAction(500);
    const CActionQueue& q = rule.GetActionQueue();
    ASSERT_EQ(q.GetCount(), 5);
    const int codes[] = {100, 120, 111, 113, 111};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(q.Row(i).code, codes[i]) << i;
    EXPECT_EQ(q.Row(2).amount, 500);
    EXPECT_EQ(q.Row(4).amount, 500);
}

// Codes 166 and 186 reach the handler and end. The two others do not reach it and remain in the
// queue.
TEST_F(Executor, RowsOfTheScreenGoToTheHandlerAndUnknownCodesHold) {
    rule.AddAction(166, 1, -1);
    rule.AddAction(186, 1, -1);
    rule.AddAction(101, 1, -1);
    rule.AddAction(112, 1, -1);
    Frames(10);
    EXPECT_EQ(handler.StartedCodes(), std::vector<int>({166, 186}));
    // A code without a handler only stays started.
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 2);
    EXPECT_TRUE(rule.GetActionQueue().Row(0).started);
}

// Stages 3, 5 and 8 raise notices 0, 1 and 2. The inner loop also checks that the other two flags
// are down, so a flag left from the previous stage would fail the test.
TEST_F(Executor, StatusRowRaisesTheTournamentNoticeOfTheStage) {
    lobby.tournament = true;
    for (int stage : {3, 5, 8}) {
        Enter(golden::Status({{1, 11, "a", 5000}, {3, 13, "me", 5000}}), 13);
        rule.ClearActions();
        lobby.tournamentStatus = stage;
        Body status = golden::Status({{1, 11, "a", 5000}, {3, 13, "me", 5000}});
        status.I32(8, 0);
        Push(6110000, status);
        Frame();
        const int expected = stage == 3 ? 0 : (stage == 5 ? 1 : 2);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(rule.m_bFirstHandNotice[k], k == expected) << stage;
    }
}

// The row over the capacity is refused rather than replacing an older one, and the trace names its
// code.
TEST_F(Executor, FullQueueDropsFurtherRowsWithATrace) {
    for (int i = 0; i < CActionQueue::kCapacity; ++i) rule.AddAction(112, 1, -1);
    rule.AddAction(113, 1, -1);
    EXPECT_EQ(rule.GetActionQueue().GetCount(), CActionQueue::kCapacity);
    EXPECT_TRUE(service.Traced("action 113 dropped"));
}

}  // namespace
