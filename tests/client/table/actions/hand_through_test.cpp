// A whole hand from golden packets with the real action handler and every effect ending as it
// starts: no row stalls, and the table waits for the next hand.
#include "action_fixture.h"
#include "core/net/packet_ids.h"

namespace {

using golden::Bet;

TEST_F(SeatedTable, AShowdownHandPlaysThroughToTheNextHandsWait) {
    EndEveryEffectAtOnce();
    rule.SetStartCountdown(0, false);
    const auto settle = [this] {
        for (int n = 0; n < 3000 && (Queued() > 0 || rule.GetQueuedPacketCount() > 0); ++n) {
            Frame();
            effects.DrawSprites();
        }
    };
    Push(6110001, golden::Start(1, 14, {1, 2, 3}, 1, 2, 3));
    Push(6110002, golden::BetStart(2));
    Push(6110004, golden::BetNotice({2, 3, 2, 1, 2008, 200, 200, 800}));
    Push(6110004, golden::BetNotice({3, 1, 2, 2, 2008, 400, 200, 800}));
    Push(6110004, golden::BetNotice({1, 2, 2, 0, 2004, 400, 0, 800}));
    Push(6110004, golden::BetNotice({2, 3, 2, 0, 2004, 400, 0, 800}));
    Push(6110004, golden::BetNotice({3, 1, 2, 0, 2005, 400, 0, 800}));
    settle();
    Push(6110005, golden::Result({{}, {1, 2}, {14, 15}, {27, 28}}, {40, 41, 42, 5, 6}, {2}, false));
    settle();
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(rule.GetQueuedPacketCount(), 0);
    // Six hole cards, three reveals, the pot to the winner, the result and its way on.
    EXPECT_EQ(std::count(parts.handed.begin(), parts.handed.end(), 314), 1);
    EXPECT_EQ(parts.handed.size(), 6u);
    for (const char* call : {"open 2 300 1", "open 1 300 2", "seat-b 2", "chain", "showdown 1"})
        EXPECT_TRUE(effects.Called(call)) << call;
    const std::vector<int> codes = handler.StartedCodes();
    const std::vector<int> tail(codes.end() - 4, codes.end());
    // The result chain, then (after the rule's own wait) the table cleared and the next hand.
    EXPECT_EQ(tail, std::vector<int>({170, 126, 151, 125}));
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_WAITING);
    EXPECT_TRUE(rule.m_StartCountdown.IsArmed());
    EXPECT_TRUE(screen.exits.empty());
    EXPECT_EQ(service.CountSent(PID_C2GAME_NOTIFY_STREET_HDM), 1);
}

}  // namespace
