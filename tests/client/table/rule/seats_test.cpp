// Seat mapping and the seat queries.
#include "rule_fixture.h"
#include "table/rule/seat_map.h"

namespace {

// Checks how server seats turn into screen positions and back, then how a rule object answers
// questions about its seats. The fixture enters a table as user 14, which makes seat 4 the own
// seat, and the tests then set the dealer, turn or status fields directly before they query. Bad
// seats, dealers and positions have to come back as -1 or false.
TEST(SeatMap, RoundTripsAndMapsAroundTheOwnSeat) {
    for (int my = 0; my < 6; ++my) {
        EXPECT_EQ(ScreenPosOf(my, my), 0);
        for (int seat = 0; seat < 6; ++seat)
            EXPECT_EQ(ServerSeatOf(my, ScreenPosOf(my, seat)), seat);
    }
    // Positions count on from the own seat and wrap at six: (1 - 2 + 6) % 6 = 5, and back (4 + 2)
    // % 6 = 0.
    EXPECT_EQ(ScreenPosOf(2, 1), 5);
    EXPECT_EQ(ServerSeatOf(2, 4), 0);
    for (int bad : {-1, 6, 7, 100}) {
        EXPECT_EQ(ScreenPosOf(2, bad), -1);
        EXPECT_EQ(ServerSeatOf(2, bad), -1);
    }
    for (int seat = 0; seat < 6; ++seat) EXPECT_EQ(ScreenPosOf(6, seat), -1);
}

class Seats : public RuleFixture {
protected:
    // Seats 1, 4 and 5 in the hand, seat 2 seated and out.
    void SetUp() override {
        Enter(golden::Status({{1, 11, "a", 5000, 103},
                              {2, 12, "b", 5000, 101},
                              {4, 14, "c", 5000, 103},
                              {5, 15, "d", 5000, 103}}),
              14);
    }
};

TEST_F(Seats, NthPlayingSeatCountsFromTheDealer) {
    rule.m_DealerIndex = 4;
    // From dealer 4 the walk takes 4 and 5, wraps past the empty seat 0 to 1, and skips 2 and 3.
    // Three seats play, so n from 3 up has no answer.
    const int expected[] = {4, 5, 1, -1, -1, -1};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(rule.GetNthPlayingSeat(n), expected[n]) << n;
    EXPECT_EQ(rule.GetNthPlayingSeat(-1), -1);
    EXPECT_EQ(rule.GetNthPlayingSeat(6), -1);
    // Status 102 takes the dealer's own seat out of the count, which then starts at 5.
    rule.m_GameStatusHDM.play[4].betStatus = 102;
    EXPECT_EQ(rule.GetNthPlayingSeat(0), 5);
}

TEST_F(Seats, DealerOutsideTheTableReadsNothing) {
    for (int dealer : {-1, 6, 7, -100}) {
        rule.m_DealerIndex = dealer;
        for (int n = 0; n < 6; ++n) EXPECT_EQ(rule.GetNthPlayingSeat(n), -1);
    }
}

TEST_F(Seats, QueriesStayInsideTheSixSeats) {
    EXPECT_TRUE(rule.IsPlayingSeat(1));
    EXPECT_FALSE(rule.IsPlayingSeat(2));
    EXPECT_TRUE(rule.IsSeatOccupied(1));
    // Seat 2 has a user, but its status of 101 makes it count as not occupied, like the empty seat
    // 3.
    EXPECT_FALSE(rule.IsSeatOccupied(2));
    EXPECT_FALSE(rule.IsSeatOccupied(3));
    for (int bad : {-1, 6, 7, 8, 9}) {
        EXPECT_FALSE(rule.IsValidSeat(bad));
        EXPECT_FALSE(rule.IsPlayingSeat(bad));
        EXPECT_FALSE(rule.IsSeatOccupied(bad));
    }
    // The dealer-choice flag makes a seat play, but only a real seat.
    rule.m_bChooseDealerActive[3] = true;
    EXPECT_TRUE(rule.IsPlayingSeat(3));
    // Seats 1, 4 and 5 by their status, plus seat 3 by its flag.
    EXPECT_EQ(rule.GetPlayingCount(), 4);
}

TEST_F(Seats, MyTurnNeedsTheOwnPlayingSeat) {
    EXPECT_EQ(rule.m_MyIndex, 4);
    rule.m_CurBetIndex = 4;
    EXPECT_TRUE(rule.IsMyTurn());
    rule.m_CurBetIndex = 5;
    EXPECT_FALSE(rule.IsMyTurn());
    // With own seat 4: (1 - 4 + 6) % 6 = 3, and (2 + 4) % 6 = 0.
    EXPECT_EQ(rule.GetScreenPos(1), 3);
    EXPECT_EQ(rule.GetServerSeat(2), 0);
}

}  // namespace
