// Applying the table status: who sits where and the rows towards the next hand.
#include "rule_fixture.h"

namespace {

// Seats are filled from 0 and user ids start at 10, so user 10, who enters in most tests here,
// sits on seat 0 and a larger n adds people behind the same player.
std::vector<SeatSpec> People(int n) {
    std::vector<SeatSpec> seats;
    for (int s = 0; s < n; ++s) seats.push_back({s, 10 + s, "p" + std::to_string(s), 5000});
    return seats;
}

class GameStatus : public RuleFixture {
protected:
    // The rows an application queued, as code and first argument.
    std::vector<std::pair<int, int>> Queued() const {
        std::vector<std::pair<int, int>> rows;
        const CActionQueue& q = rule.GetActionQueue();
        for (int i = 0; i < q.GetCount(); ++i) rows.push_back({q.Row(i).code, q.Row(i).Arg(1)});
        return rows;
    }
    // Applies a status directly, without the packet queue. The status is stored first because the
    // application takes no body, and old rows are cleared so that Queued shows what this one
    // application added.
    void Update(const Body& status) {
        rule.ClearActions();
        rule.StoreGameStatus(status.data());
        rule.OnRecvGameStatusHDM(false, false);
    }
};

using Rows = std::vector<std::pair<int, int>>;

// The first status puts a wait of 36 frames before row 125, whatever the number of people. Later
// updates queue 125 without that wait.
TEST_F(GameStatus, FirstApplicationWaitsThenPreparesTheNextHand) {
    for (int people : {1, 3, 6}) {
        Enter(golden::Status(People(people)), 10);
        EXPECT_EQ(Queued(), Rows({{120, 36}, {125, 0}})) << people;
    }
}

TEST_F(GameStatus, UpdatesQueueByTheChangeOfPeople) {
    Enter(golden::Status(People(2)), 10);
    Update(golden::Status(People(3)));
    EXPECT_EQ(Queued(), Rows({{125, 0}}));
    Update(golden::Status(People(1)));
    EXPECT_EQ(Queued(), Rows({{125, 0}}));
}

TEST_F(GameStatus, RoomOneShortOfFullRestartsARunningStartWait) {
    // Byte 103 sets the places of the room to 4 while three people sit, which makes it one short
    // of full. The same status queues nothing until a start wait runs; then a 30-frame wait, 126
    // and 125 are queued and the running wait ends.
    Body four = golden::Status(People(3));
    four.I8(103, 4);
    Enter(four, 10);
    Update(four);
    EXPECT_EQ(Queued(), Rows());
    g_nNextHandWait = 1500;
    rule.StartResultTimer(1500);
    Update(four);
    EXPECT_EQ(Queued(), Rows({{120, 30}, {126, 0}, {125, 0}}));
    EXPECT_FALSE(rule.IsResultWaiting());
}

TEST_F(GameStatus, CountsSeatsAndObserversAndFindsTheOwner) {
    Body status = golden::Observer(
        golden::Observer(golden::Status({{2, 10, "owner", 5000}}), 0, "w1", 51), 1, "w2", 52);
    Enter(status, 10);
    // One seated player and two observers make three people, but the user list names the seated
    // player alone.
    EXPECT_EQ(rule.m_nRoomPeople, 3);
    EXPECT_EQ(rule.m_MyIndex, 2);
    EXPECT_TRUE(rule.m_bRoomOwner);
    EXPECT_EQ(screen.userList, std::vector<std::string>({"owner"}));
    // The player is on seat 2 and yet panel 0 is shown, so panels are not indexed by the plain
    // seat number.
    EXPECT_TRUE(screen.seatPanels[0]);
    EXPECT_FALSE(screen.seatPanels[1]);
}

// A room status of 0x14 makes the hand a running one with two table cards, and the last argument
// gives the dealer's seat.
TEST_F(GameStatus, PlayingRoomStatusWinsOverWaiting) {
    Enter(golden::Status(People(2), 0x14, 1), 10);
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_PLAYING);
    EXPECT_EQ(rule.m_nTableCardNum, 2);
    EXPECT_EQ(rule.m_DealerIndex, 1);
}

TEST_F(GameStatus, NewObserverIsAnnounced) {
    Enter(golden::Status(People(2)), 10);
    // The observer is new against the status applied by Enter, and that difference is what makes
    // the notice.
    Update(golden::Observer(golden::Status(People(2)), 1, "watcher", 77));
    ASSERT_EQ(screen.notices.size(), 1u);
    EXPECT_EQ(screen.notices[0].text, "watcher have entered");
    EXPECT_EQ(screen.notices[0].color, 0xFFCCCCCCu);
}

// With nobody seated there is nothing to watch. The exit carries 1, while the leaves by
// ExitReserved in the betting tests carry 0.
TEST_F(GameStatus, ObserverOfAnEmptyTableLeaves) {
    Enter(golden::Observer(golden::Status({}), 0, "w", 51), 51);
    EXPECT_EQ(screen.exits, std::vector<int>({1}));
}

TEST_F(GameStatus, IgnoredIdsLeaveTheTableUntouched) {
    Enter(golden::Status(People(3)), 10);
    // The rows of entering have to run out first, or the empty queue at the end would say nothing
    // about the ignored packets.
    Settle();
    const int people = rule.m_nRoomPeople;
    for (int id : {6110012, 6110013, 6110014}) Push(id, Body(16));
    Settle();
    EXPECT_EQ(rule.m_nRoomPeople, people);
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 0);
}

}  // namespace
