// The chip rows: the pot to the winners (109), a bet's throw (110), the pot amount (111),
// every throw finished (171).
#include "action_fixture.h"
#include "table/actions/chip_throw_kind.h"

namespace {

// These tests check how chip rows turn their arguments and the table's state into recorded effect
// calls, and when each row leaves the queue. A row whose effect has started stays queued until
// that effect ends, while one with nothing to wait for ends in the same frame and may queue
// further rows behind it.
TEST_F(SeatedTable, ThePotFliesToTheFirstWinnerAndSplitsToTheOthers) {
    // Beside point 0 of the winner's seat: 120 right for screen positions 0 to 3, 65 left for
    // 4 and 5, 30 down.
    const auto at = [this](int pos, int dx) {
        const LayoutPoint p = rule.GetPositionLayout().seatLayout[pos].points[0];
        return std::to_string(p.x + dx) + " " + std::to_string(p.y + 30);
    };
    // The second argument is the first winner and the later ones the others, given as screen
    // positions with -1 for none. Position 4 gets the flight; 1 and 5 become targets 0 and 2,
    // because a target keeps its argument's index and the -1 between them leaves index 1 unused.
    Run(109, -1, 4, 1, -1, 5, -1, -1);
    EXPECT_EQ(effects.calls,
              std::vector<std::string>(
                  {"target 0 " + at(1, 120), "target 2 " + at(5, -65), "fly 8 " + at(4, -65)}));
    EXPECT_EQ(Queued(), 1);
}

TEST_F(SeatedTable, APotMoveWithoutAWinnerEndsAtOnceAndTheNextPacketIsApplied) {
    // Positions run from 0 to 5, so 6 and 100 count as no winner just like -1. The valid 2 in the
    // next argument does not replace the missing first winner.
    for (int first : {-1, 6, 100}) {
        Run(109, -1, first, 2, -1, -1, -1, -1);
        EXPECT_EQ(Queued(), 0) << first;
    }
    EXPECT_TRUE(effects.calls.empty());
    EXPECT_TRUE(service.Traced("without a winner"));
    PushProbe();
    Frame();
    EXPECT_TRUE(ProbeApplied());
}

struct ThrowCase {
    bool firstMove;
    int code;
    std::int64_t amount;
    int kind;
    bool burstSound;
};

class ChipThrow : public SeatedTable, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ChipThrow, PicksItsKindByTheStreetAndTheLimitMoney) {
    const ThrowCase& c = GetParam();
    SetLimitMoney(1000);
    effects.endsAtOnce = {"throw"};
    rule.m_bFirstChipMove = c.firstMove;
    rule.AddMoveChipAction(2, c.amount, c.code);
    Frame();
    EXPECT_EQ(effects.calls, std::vector<std::string>({"throw 2 " + std::to_string(c.kind) + " " +
                                                       std::to_string(c.amount) + " 1"}));
    EXPECT_EQ(sound.effects, c.burstSound ? std::vector<int>({29}) : std::vector<int>());
    EXPECT_FALSE(rule.m_bFirstChipMove);
    EXPECT_EQ(Queued(), 0);
}

// With a limit of 1000, code 2000 bursts above half (600 but not 500) and code 2007 above a third
// (334 but not 333). On the first move the amount does not decide: 50000 stays kind 3 and 10
// bursts.
INSTANTIATE_TEST_SUITE_P(
    Moves, ChipThrow,
    ::testing::Values(ThrowCase{false, 2000, 600, 4, true}, ThrowCase{false, 2000, 500, 1, false},
                      ThrowCase{false, 2007, 333, 1, false}, ThrowCase{false, 2007, 334, 4, true},
                      ThrowCase{true, 2000, 50000, 3, false}, ThrowCase{true, 2007, 10, 4, true}));

TEST(ChipThrowKind, WithNoLimitMoneyEveryLaterMoveWithChipsBursts) {
    EXPECT_EQ(ChipThrowKindOf(false, false, 1, 0).kind, 4);
    EXPECT_EQ(ChipThrowKindOf(false, false, 0, 0).kind, 1);
}

TEST_F(SeatedTable, ThePotAmountCountsUpAndItsStackEndsTheRow) {
    rule.AddMoneyAction(1234);
    Frame();
    EXPECT_EQ(effects.calls, std::vector<std::string>({"pot-amount 1234"}));
    // The single AddMoneyAction leaves two rows queued, of which only the first has started its
    // effect.
    EXPECT_EQ(Queued(), 2);
}

TEST_F(SeatedTable, FinishingTheChipMovesSettlesEverySeatAndQueuesThePot) {
    rule.m_GameStatusHDM.potTotal = 1500;
    Run(171);
    std::vector<std::string> expected;
    // All six seats are settled, although only 1, 2 and 3 are occupied.
    for (int s = 0; s < 6; ++s) expected.push_back("finish " + std::to_string(s) + " 0 0");
    EXPECT_EQ(effects.calls, expected);
    ASSERT_EQ(QueuedCodes(), std::vector<int>({111, 111}));
    EXPECT_EQ(rule.GetActionQueue().Row(0).amount, 1500);
}

}  // namespace
