// The rows that only start an effect, and the rows not built yet.
#include "action_fixture.h"

namespace {

// The parameterized tests here start one row each and compare the recorded effect call and the
// queue length, covering rows that wait for their effect, a row that does not wait, and seat
// effects that cannot start. The last two tests cover rows 125 and 126, which reset the table's
// state and end in the same frame.
struct EffectRowCase {
    int code;
    int a1, a2;
    const char* call;  // the one start, "" for none
    bool endsAtOnce;
};

class EffectRows : public SeatedTable, public ::testing::WithParamInterface<EffectRowCase> {};

TEST_P(EffectRows, StartTheirEffectAndEndWhenItDoes) {
    const EffectRowCase& c = GetParam();
    Run(c.code, c.a1, c.a2);
    std::vector<std::string> calls;
    if (*c.call != 0) calls.push_back(c.call);
    EXPECT_EQ(effects.calls, calls);
    EXPECT_EQ(Queued(), c.endsAtOnce ? 0 : 1);
    if (!c.endsAtOnce) {
        // Plays the part of the finished effect: the recorder never ends these by itself, so the
        // row stays queued until this call.
        rule.OnActionEnd();
        EXPECT_EQ(Queued(), 0);
    }
}

// Rows 166 and 167 get no arguments; the 2 and 3 in their calls follow from the row code. Row 162
// is the one that does not wait, so its fade-in runs on after the row has left the queue.
INSTANTIATE_TEST_SUITE_P(Rows, EffectRows,
                         ::testing::Values(EffectRowCase{155, 3, 400, "timed-step 3 400", false},
                                           EffectRowCase{158, 500, 0, "board-delay 500", false},
                                           EffectRowCase{159, 1, 2, "dealer 1 2", false},
                                           EffectRowCase{162, 2, 0, "fade-in 2", true},
                                           EffectRowCase{164, 0, 0, "summary", false},
                                           EffectRowCase{165, 0, 0, "short", false},
                                           EffectRowCase{166, 0, 0, "pot-effect 2", false},
                                           EffectRowCase{167, 0, 0, "pot-effect 3", false},
                                           EffectRowCase{168, 2, 0, "seat-b 2", false},
                                           EffectRowCase{169, 2, 0, "seat-a 2", false},
                                           EffectRowCase{170, 0, 0, "chain", false}));

struct BusySeatEffect {
    int code;
    int seat;
    bool busy;
};

class SeatEffectStall : public SeatedTable, public ::testing::WithParamInterface<BusySeatEffect> {};

// A row whose effect never started would get no end signal and would hold the queue for good, so
// the handler has to end it itself. The probe packet then shows that play goes on.
TEST_P(SeatEffectStall, ASeatEffectThatCannotStartEndsAtOnceAndTheNextPacketIsApplied) {
    const BusySeatEffect& c = GetParam();
    effects.seatEffectsBusy = c.busy;
    Run(c.code, c.seat);
    EXPECT_EQ(Queued(), 0);
    EXPECT_TRUE(service.Traced("not started"));
    PushProbe();
    Frame();
    EXPECT_TRUE(ProbeApplied());
}

// The first two cases use valid seats while the effects are busy. The other two leave them free
// but name seats just outside 0 to 5, so each cause is tested alone.
INSTANTIATE_TEST_SUITE_P(AllSixBusyOrNoSeat, SeatEffectStall,
                         ::testing::Values(BusySeatEffect{168, 1, true},
                                           BusySeatEffect{169, 2, true},
                                           BusySeatEffect{168, -1, false},
                                           BusySeatEffect{169, 6, false}));

TEST_F(SeatedTable, WaitingForTheNextHandClearsTheTableOnceAndArmsTheCountdown) {
    // Row 125 does its work only while the countdown is not armed, so the test has to start from a
    // disarmed one.
    rule.SetStartCountdown(0, false);
    rule.m_GameStatusHDM.play[1].cardCount = 2;
    rule.m_PokerStatus = POKER_STATUS_RESULT;
    Run(125);
    EXPECT_EQ(effects.calls, std::vector<std::string>({"pot-reset", "stacks", "showdown 0"}));
    EXPECT_TRUE(rule.m_StartCountdown.IsArmed());
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_WAITING);
    EXPECT_EQ(rule.m_GameStatusHDM.play[1].cardCount, 0);
    EXPECT_EQ(Queued(), 0);
    // Armed already: nothing more.
    effects.calls.clear();
    Run(125);
    EXPECT_TRUE(effects.calls.empty());
    EXPECT_EQ(Queued(), 0);
}

// The winner flag has to outlive the clearing because row 151 reads it to mark the winners on its
// panel and to decide whether the player leaves. The other result fields and the dealt cards go
// back to empty.
TEST_F(SeatedTable, ClearingTheTableKeepsOnlyTheHoldemWinnerFlags) {
    rule.m_Result[1].resultMoney = 500;
    rule.m_Result[1].holdemWinner = true;
    rule.m_Result[1].folded = true;
    rule.m_GameStatusHDM.play[2].cardCount = 2;
    Run(126);
    EXPECT_EQ(rule.m_Result[1].resultMoney, 0);
    EXPECT_FALSE(rule.m_Result[1].folded);
    EXPECT_TRUE(rule.m_Result[1].holdemWinner);
    EXPECT_EQ(rule.m_GameStatusHDM.play[2].cardCount, 0);
    // Row 126 first clears the seat, pot and result effects, then makes the same three calls as
    // row 125, in the same order.
    EXPECT_EQ(effects.calls, std::vector<std::string>({"clear-seat-effects", "clear-pot-effect",
                                                       "clear-result-effects", "pot-reset",
                                                       "stacks", "showdown 0"}));
    EXPECT_EQ(Queued(), 0);
}

}  // namespace
