// The frame timers and the keep-alive on a fake clock.
#include "core/net/packet_ids.h"
#include "rule_fixture.h"
#include "table/rule/hand_timers.h"

namespace {

// Drives the hand wait, the turn timer and the keep-alive with times passed in or set by hand, so
// each limit can be tested to the millisecond. The two timer classes stand alone and get the
// current time as an argument; the keep-alive tests go through the rule object, whose fake service
// holds the frame time and records what is sent. A shared rule is that a report uses up its
// arming: later checks stay false until something arms the timer again.
TEST(HandWaitTimer, ResultWaitEndsThreeSecondsEarlyOncePerArming) {
    CHandWaitTimer t;
    t.StartResultTimer(5000, 1000);
    // 1000 + 5000 - 3000 = 3000 is the first time that reports.
    EXPECT_FALSE(t.IsResultTimeOver(2999));
    EXPECT_TRUE(t.IsResultTimeOver(3000));
    EXPECT_FALSE(t.IsResultTimeOver(9000));
    // 1,500 - 3,000 is negative: the next check reports.
    t.StartResultTimer(1500, 20000);
    EXPECT_TRUE(t.IsResultTimeOver(20000));
    EXPECT_FALSE(t.IsResultTimeOver(20030));
}

TEST(HandWaitTimer, CountdownAloneReportsOnceAfterEachArming) {
    CHandWaitTimer t;
    t.ClearResultTimer();
    EXPECT_FALSE(t.IsResultTimeOver(100));
    // No duration is running, so the armed countdown by itself triggers the next check.
    t.NoteCountdownArmed(true);
    EXPECT_TRUE(t.IsResultTimeOver(130));
    for (std::uint32_t now = 160; now < 1000; now += 30) EXPECT_FALSE(t.IsResultTimeOver(now));
    t.NoteCountdownArmed(true);
    EXPECT_TRUE(t.IsResultTimeOver(1030));
}

TEST(HandWaitTimer, StartWaitReportsAtItsDurationOnce) {
    CHandWaitTimer t;
    t.StartResultTimer(1500, 0);
    // The start wait runs the full 1,500 ms, without the three seconds taken off the result wait.
    EXPECT_FALSE(t.IsStartTimeOver(1499));
    EXPECT_TRUE(t.IsResultWaiting());
    EXPECT_TRUE(t.IsStartTimeOver(1500));
    EXPECT_FALSE(t.IsStartTimeOver(1600));
    EXPECT_FALSE(t.IsResultWaiting());
}

TEST(TurnTimer, RunsOutAtItsDurationOrTheLongBars) {
    CTurnTimer t;
    CTimedEffect bar;
    t.StartTurnTimer(10000, 0);
    EXPECT_FALSE(t.CheckTurnTimer(9999, bar, nullptr));
    EXPECT_TRUE(t.CheckTurnTimer(10000, bar, nullptr));
    EXPECT_FALSE(t.IsTimeBarShown());
    EXPECT_FALSE(t.CheckTurnTimer(20000, bar, nullptr));
    // A shown bar replaces the turn's 10,000 ms: it starts at 500 and lasts 30,000, so the turn
    // ends at 30,500. The elapsed time also counts from the bar's start.
    bar = {true, 500, 30000, 0};
    t.StartTurnTimer(10000, 0);
    int elapsed = 0;
    EXPECT_FALSE(t.CheckTurnTimer(20000, bar, &elapsed));
    EXPECT_TRUE(t.CheckTurnTimer(30500, bar, &elapsed));
    EXPECT_EQ(elapsed, 30000);
}

class KeepAlive : public RuleFixture {};

TEST_F(KeepAlive, GoesOutAt12001MsNotAt12000) {
    ASSERT_TRUE(rule.SendAlive());  // the first stamp
    const std::uint32_t stamp = service.frameTime;
    service.sent.clear();
    service.frameTime = stamp + 12000;
    EXPECT_FALSE(rule.SendAlive());
    service.frameTime = stamp + 12001;
    EXPECT_TRUE(rule.SendAlive());
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0].id, PID_C2S_NOTIFY_ALIVE);
    EXPECT_TRUE(service.sent[0].body.empty());
}

TEST_F(KeepAlive, PendingExitLeavesOnlyWhileWaiting) {
    rule.m_bPendingExit = true;
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    rule.SendAlive();
    EXPECT_TRUE(screen.exits.empty());
    rule.m_PokerStatus = POKER_STATUS_WAITING;
    rule.SendAlive();
    EXPECT_EQ(screen.exits, std::vector<int>({1}));
    EXPECT_FALSE(rule.m_bPendingExit);
}

TEST_F(KeepAlive, ResultWaitRunsExitReservedOnceWithALeaveConditionHeld) {
    rule.m_PokerStatus = POKER_STATUS_RESULT;
    rule.m_nIdleCount = 3;
    // 1,500 ms is less than the three seconds taken off, so an early frame of the twenty already
    // reports.
    rule.StartResultTimer(1500);
    Frames(20);
    EXPECT_EQ(screen.exits, std::vector<int>({0}));
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_WAITING);
    // The countdown armed afterwards reports once more, not every frame.
    rule.SetStartCountdown(1500, true);
    Frames(20);
    EXPECT_EQ(screen.exits.size(), 2u);
}

}  // namespace
