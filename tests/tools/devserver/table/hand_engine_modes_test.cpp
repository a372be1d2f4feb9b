// The hand engine's hooks for the tournament and the match games: holding the next hand, the
// first dealer, stakes from the next hand, and chips that only the hands change.
#include <gtest/gtest.h>

#include "engine_table.h"

namespace {

using namespace table_codes;
using Phase = HandEngine::Phase;

// Drives the hand engine through the hooks that tournament and match games need, with stacked
// decks and a clock the test moves itself. A hand goes from Deal through PostBlinds and the bets
// to EndStreet, after which the table is idle again. Several tests play two hands, because a
// hook's effect shows in which hand it takes hold. The board has no pair and no three cards of a
// suit, so the pocket pairs dealt here decide the hands.
constexpr const char* kDryBoard = "2c 7d 9h Jd 3s";

// Every human asks for the next hand.
void AskForTheHand(HandEngine& engine, TableTime now) {
    // Empty seats and bots are passed over, since the start request is a human's.
    for (int s = 0; s < table_wire::kSeats; ++s) {
        if (engine.Seat(s).kind == TableSeat::Kind::Human) engine.Ready(s, now);
    }
}

TEST_F(EngineTable, AHeldTableStartsNoHandUntilItIsLetGo) {
    Seat({100, 100, 100});
    engine->SetHeld(true);
    AskForTheHand(*engine, now);
    now += 60000;
    engine->Advance(now);
    EXPECT_EQ(engine->CurrentPhase(), Phase::Idle);
    EXPECT_FALSE(engine->NextDeadline()) << "nothing to wake for";
    EXPECT_TRUE(events.starts.empty());
    // No new request is made after letting go: one Advance at the same time is enough to start the
    // hand.
    engine->SetHeld(false);
    engine->Advance(now);
    EXPECT_EQ(engine->CurrentPhase(), Phase::Dealing);
}

struct DealerCase {
    int chosen;
    int dealer;
};

class FirstDealer : public EngineTable, public testing::WithParamInterface<DealerCase> {};

// Folding down to one seat ends the first hand quickly. The second is dealt without another draw,
// so a dealer who stayed would mean that the first draw was still in force.
TEST_P(FirstDealer, IsTheDrawnSeatWhenItIsDealtInThenTheButtonMovesOn) {
    Seat({100, 0, 100, 100});
    engine->SetNextDealer(GetParam().chosen);
    Deal(Deck({"As Ah", "", "Ks Kh", "Qs Qh"}, kDryBoard));
    EXPECT_EQ(events.starts.back().dealer, GetParam().dealer);
    PostBlinds();
    while (engine->CurrentPhase() == Phase::Betting) Play(engine->Actor(), kBetDie);
    EndStreet();
    Deal(Deck({"As Ah", "", "Ks Kh", "Qs Qh"}, kDryBoard));
    EXPECT_NE(events.starts.back().dealer, GetParam().dealer) << "the draw holds one hand";
}

// Seat 1 is empty: a draw naming it, or no seat, leaves the button's own way (seat 0 first).
INSTANTIATE_TEST_SUITE_P(Hooks, FirstDealer,
                         testing::Values(DealerCase{3, 3}, DealerCase{2, 2}, DealerCase{1, 0},
                                         DealerCase{-1, 0}, DealerCase{9, 0}));

TEST_F(EngineTable, NewStakesSetDuringAHandHoldFromTheNextHand) {
    TableStakes stakes = SmallStakes();
    stakes.ante = 10;
    stakes.minimumMoney = 50;
    Open(stakes);
    Seat({1000, 1000, 1000});
    Deal(Deck({"As Ah", "Ks Kh", "Qs Qh"}, kDryBoard));
    // The call comes while a hand is running. The level after the blinds is four antes, so 40
    // shows the old ante of 10 in use, and the 100 in the second hand shows the new 25.
    engine->SetNextStakes(25, 125);
    EXPECT_EQ(engine->Stakes().ante, 10) << "the running hand keeps its blinds";
    PostBlinds();
    EXPECT_EQ(engine->Level(), 40);
    while (engine->CurrentPhase() == Phase::Betting) Play(engine->Actor(), kBetDie);
    EndStreet();
    ASSERT_EQ(engine->CurrentPhase(), Phase::Idle);
    EXPECT_EQ(engine->Stakes().ante, 25);
    EXPECT_EQ(engine->Stakes().minimumMoney, 125);
    Deal(Deck({"As Ah", "Ks Kh", "Qs Qh"}, kDryBoard));
    EXPECT_EQ(events.starts.back().sevenSet[0], 2 * 100) << "twice the new big blind";
    PostBlinds();
    EXPECT_EQ(engine->Level(), 100);
}

// No hand has been dealt yet, so there are no running blinds to protect and nothing to wait for.
TEST_F(EngineTable, BetweenHandsNewStakesHoldAtOnce) {
    Seat({1000, 1000});
    engine->SetNextStakes(30, 150);
    EXPECT_EQ(engine->Stakes().ante, 30);
    EXPECT_EQ(engine->Stakes().minimumMoney, 150);
}

TEST_F(EngineTable, WithFixedChipsASeatTakenBetweenHandsPaysNoJointBlind) {
    TableStakes stakes = SmallStakes();
    stakes.ante = 10;
    stakes.minimumMoney = 50;
    Open(stakes);
    engine->SetFixedChips(true);
    Seat({1000, 1000});
    Deal(Deck({"As Ah", "Ks Kh", "Qs Qh"}, kDryBoard));
    PostBlinds();
    while (engine->CurrentPhase() == Phase::Betting) Play(engine->Actor(), kBetDie);
    EndStreet();
    ASSERT_TRUE(engine->SeatHuman(2, 102, 1000, now));
    // The seat brings 1000 chips of its own, so the sum the money checks compare with is taken
    // again.
    total = engine->MoneyOnTable();
    Deal(Deck({"As Ah", "Ks Kh", "Qs Qh"}, kDryBoard));
    EXPECT_EQ(events.starts.back().seatState[2], 1) << "dealt in as any seat";
    EXPECT_EQ(engine->InHand(2).ante, 10) << "the ante, not five of them";
}

TEST_F(EngineTable, WithFixedChipsABrokeBotIsOutInsteadOfBuyingInAgain) {
    TableStakes stakes = SmallStakes();
    stakes.ante = 10;
    stakes.minimumMoney = 50;
    Open(stakes);
    engine->SetFixedChips(true);
    ASSERT_TRUE(engine->SeatHuman(0, 100, 1000, now));
    // The bot's 60 chips just pass the minimum of 50. Its 8 and 4 pair nothing on the board, so it
    // loses to the aces.
    ASSERT_TRUE(engine->SeatBot(1, 101, 60, BotStyle::Caller, now));
    total = engine->MoneyOnTable();
    engine->StackNextHand(Deck({"As Ah", "8c 4h"}, kDryBoard));
    engine->Ready(0, now);
    engine->DealEnd(0, now);
    // The test plays for seat 0 alone; the bot moves when the clock is advanced. Seat 0 pays its
    // blind first when one is due and then goes all in.
    while (engine->CurrentPhase() != Phase::Idle) {
        now += 1000;
        if (engine->Actor() == 0) Play(0, engine->BlindDue() != 0 ? kBetMoney : kBetAllIn);
        if (engine->CurrentPhase() == Phase::StreetEnd ||
            engine->CurrentPhase() == Phase::ResultWait) {
            EndStreet();
        }
        engine->Advance(now);
    }
    EXPECT_LT(Chips(1), 50) << "broke";
    EXPECT_EQ(engine->MoneyOnTable(), total) << "no money bought in";
    EXPECT_FALSE(engine->NextDeadline()) << "one seat left to deal in";
}

}  // namespace
