// The first hand's dealer draw of a tournament table, through the dispatch and the real rows.
#include <algorithm>

#include "tournament_fixture.h"

namespace {

TEST_F(TournamentTable, TheFirstHandAsksForTheDealerChoice) {
    rule.SendGameStart();
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_CHOOSE_DEALER), 1);
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_START_HDM), 0);
    EXPECT_EQ(g_nNextHandWait, 1500);
}

TEST_F(TournamentTable, DealsSeatThreeFirstAndSeatZeroLastThenEndsTheDrawAndStarts) {
    Push(PID_GAME2C_NOTIFY_CHOOSE_DEALER, golden::ChooseDealer({{0, 10}, {3, 40}}));
    // The rule's part of a frame: the packet is applied, no row has started yet.
    rule.OnFrame();
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_DEALER_CHOICE);
    EXPECT_EQ(sound.voices, std::vector<int>({200}));
    EXPECT_EQ(QueuedRows(),
              std::vector<std::string>({"165", "100 seat 3", "165", "100 seat 0", "120 60",
                                        "153 seat 3", "153 seat 0", "120 60", "172", "113"}));
    for (int i = 0; i < Queued(); ++i) {
        const CActionInfo& row = rule.GetActionQueue().Row(i);
        if (row.code == ACTION_CODE_DEAL_CARD) {
            EXPECT_EQ(row.mainArgument, 54);
        }
        if (row.code == ACTION_CODE_OPEN_CARD) {
            EXPECT_EQ(row.Arg(3), 0) << "the draw's open";
        }
    }

    PlayThrough();
    const std::vector<int> started = handler.StartedCodes();
    EXPECT_EQ(started.back(), ACTION_CODE_END_DEALER_CHOICE);
    const auto open3 = std::find(effects.calls.begin(), effects.calls.end(), "open 3 300 0");
    const auto open0 = std::find(effects.calls.begin(), effects.calls.end(), "open 0 300 0");
    ASSERT_NE(open3, effects.calls.end());
    EXPECT_LT(open3, open0);
    // The drawn cards lie on their seats; the draw is over and the hand is asked for.
    EXPECT_EQ(rule.m_GameStatusHDM.play[3].cards[0], 40);
    EXPECT_EQ(rule.m_GameStatusHDM.play[0].cards[0], 10);
    EXPECT_TRUE(rule.m_bChooseDealer);
    EXPECT_FALSE(rule.m_bChooseDealerActive[3]);
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_AFTER_DEALER_CHOICE);
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_START_HDM), 1);
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_CHOOSE_DEALER), 0);
}

// Bytes outside 1 to 52 are no card: nothing is shown for them.
TEST_F(TournamentTable, DrawnCardsOutsideTheDeckAreNoCard) {
    Push(PID_GAME2C_NOTIFY_CHOOSE_DEALER, golden::ChooseDealer({{0, 53}, {3, 200}}));
    PlayThrough();
    EXPECT_EQ(rule.m_GameStatusHDM.play[0].cards[0], 0);
    EXPECT_EQ(rule.m_GameStatusHDM.play[3].cards[0], 0);
    EXPECT_EQ(rule.m_ChooseDealer.Card(3), 0);
}

// The match game's draw marks the match as running.
TEST_F(TournamentTable, TheMatchDrawStartsTheMatch) {
    Push(PID_GAME2C_NOTIFY_MATCH_CHOOSE_DEALER, golden::ChooseDealer({{0, 5}, {3, 6}}));
    Frame();
    EXPECT_TRUE(rule.m_bMatchGaming);
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_DEALER_CHOICE);
}

}  // namespace
