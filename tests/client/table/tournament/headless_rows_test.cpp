// The tournament rows as a headless rule runs them (the live tests): behind the recording
// handler, with no painter, a first hand's draw and a merge play through without a stall.
#include "core/net/packet_ids.h"
#include "rule_fixture.h"
#include "tournament_rows.h"

namespace {

class HeadlessRows : public RuleFixture {
protected:
    void SetUp() override {
        lobby.tournament = true;
        Body status = golden::Status({{0, 10, "me", 10000}, {3, 13, "c", 8000}});
        status.I32(RoomBriefLayout::kGameCount, 0);
        Enter(status, 10);
        Settle();
        rule.SetStartCountdown(0, false);
        service.sent.clear();
    }
    TournamentRows rows{rule, Links(), handler};
};

TEST_F(HeadlessRows, TheDrawAndAMergePlayThrough) {
    Push(PID_GAME2C_NOTIFY_CHOOSE_DEALER, golden::ChooseDealer({{0, 10}, {3, 40}}));
    Settle();
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_AFTER_DEALER_CHOICE);
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_START_HDM), 1);

    Body merged = golden::Status({{2, 10, "me", 9000}, {4, 13, "c", 6000}});
    Push(PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT, merged);
    Settle();
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 0);
    EXPECT_EQ(rule.m_MyIndex, 2);
    EXPECT_TRUE(rows.effects.Called("ready"));
}

}  // namespace
