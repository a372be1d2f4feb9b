// Three hands in a row where the player's turn runs out: each time-out folds for it through
// the frame tick, and after the third hand's result the player leaves the table. Played
// from golden packets on the fake clock, where the real client needs three ten-second turns.
#include "core/net/packet_ids.h"
#include "rule_fixture.h"

namespace {

constexpr int kStart = 6110001, kBetStart = 6110002, kBet = 6110004, kResult = 6110005;
constexpr int kGameResultAction = 106;
constexpr int kResultWaitMs = 1500;
// A ten-second turn with room to spare, in frames.
constexpr int kTurnFrames = 10000 / TableHarness::kFrameMs + 20;

// Seats 1 and 2 and the player on seat 3; seat 2 posts the small blind, the player the big
// one, both call and the turn comes to the player.
class IdleLeave : public RuleFixture {
protected:
    void SetUp() override {
        // The game result's own part: the wait before the next hand.
        handler.OnStart(kGameResultAction,
                        [this](const CActionInfo&) { rule.StartResultTimer(kResultWaitMs); });
        Enter(golden::Status({{1, 11, "a", 10000}, {2, 12, "b", 10000}, {3, 13, "me", 10000}}), 13);
        Settle();
    }
    // One hand up to the player's turn, the turn's time-out, the fold's notice and the result.
    void HandWithTimeOut() {
        Push(kStart, golden::Start(1, 14, {1, 2, 3}, 1, 2, 3));
        Push(kBetStart, golden::BetStart(2));
        Push(kBet, golden::BetNotice({2, 3, 2, 1, 2008, 200, 200, 800}));
        Push(kBet, golden::BetNotice({3, 1, 2, 2, 2008, 400, 200, 800}));
        Push(kBet, golden::BetNotice({1, 2, 2, 0, 2004, 400, 0, 800}));
        Push(kBet, golden::BetNotice({2, 3, 2, 0, 2004, 400, 0, 800}));
        Settle();
        ASSERT_TRUE(rule.IsMyTurn());
        Frames(kTurnFrames);
        Push(kBet, golden::BetNotice({3, 1, 2, 0, 2006, 0, 0, 1200}));
        Push(kResult, golden::Result({{}, {1, 2}, {14, 15}}, {40, 41, 42, 5, 6}, {1}, false));
        Settle();
        Frames(kResultWaitMs / kFrameMs + 20);
    }
    int Folds() const {
        int folds = 0;
        for (const SentPacket& p : service.TableSent()) {
            if (p.id == PID_C2GAME_REQUEST_BET_HDM && p.body.size() == 32 && p.body[12] == 0xD6 &&
                p.body[13] == 0x07)
                ++folds;
        }
        return folds;
    }
};

TEST_F(IdleLeave, TheThirdTimedOutHandEndsWithTheLeave) {
    for (int hand = 1; hand <= 3; ++hand) {
        HandWithTimeOut();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Folds(), hand);
        EXPECT_EQ(rule.m_nIdleCount, hand);
        EXPECT_EQ(screen.exits.size(), hand < 3 ? 0u : 1u) << "hand " << hand;
    }
    ASSERT_EQ(screen.exits, std::vector<int>({0}));
    EXPECT_EQ(lobby.idleLeaves, 1);
}

}  // namespace
