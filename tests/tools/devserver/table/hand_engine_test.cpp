// Hands from fixed decks: chips, pots and what the notices carry, money kept at every step.
#include <gtest/gtest.h>

#include "engine_table.h"

namespace {

using namespace table_codes;
using Phase = HandEngine::Phase;

// Plays whole hands from stacked decks and checks chips, pots and the notices the engine sends,
// which the fixture's listener records in order. The usual path is Seat, Deal, PostBlinds, a Play
// for each turn, then EndStreet or CheckDown to reach the result. The amounts follow from blinds
// of 2 and 4 and, with three or more in the hand, an ante of 1 from each seat. The first hand has
// its dealer at seat 0, and the clock moves only as the test sets it.
constexpr const char* kDryBoard = "2c 7d 9h Jd 3s";

TEST_F(EngineTable, ThreeAllInsMakeSidePotsEachToItsBestSeat) {
    Seat({100, 300, 600, 1000});
    Deal(Deck({"As Ah", "Ks Kh", "Qs Qh", "4c 5d"}, kDryBoard));
    PostBlinds();
    Play(3, kBetAllIn);
    EXPECT_EQ(LastBet().code, kBetAllIn);
    // The seat has 999 left after its ante. That is 995 above the big blind of 4, so the next full
    // raise would have to reach 999 + 995.
    EXPECT_EQ(LastBet().callChips, 999);
    EXPECT_EQ(LastBet().raiseChips, 995);
    EXPECT_EQ(LastBet().total, 999 + 995);
    Play(0, kBetAllIn);
    EXPECT_EQ(LastBet().callChips, 999);
    EXPECT_EQ(LastBet().raiseChips, 0);
    Play(1, kBetAllIn);
    Play(2, kBetAllIn);
    ASSERT_EQ(engine->CurrentPhase(), Phase::ResultWait);
    EXPECT_TRUE(engine->AllIn());
    EndStreet();

    ASSERT_EQ(events.results.size(), 1u);
    const CGameResultHDM& result = events.results[0];
    // Seat 3's 400 that nobody matched came back first; the three pots hold 400, 600, 600.
    EXPECT_EQ(result.pot.status, 2);
    // The stakes with antes are 100, 300, 600 and 600. The first pot takes 100 from four seats,
    // the second 200 from three, the third 300 from two.
    EXPECT_EQ(result.pot.potMoney[0], 400);
    EXPECT_EQ(result.pot.potMoney[1], 600);
    EXPECT_EQ(result.pot.potMoney[2], 600);
    // The membership value counts the pots a seat has paid into.
    const int membership[6] = {1, 2, 3, 3, 0, 0};
    const std::int64_t after[4] = {400, 600, 600, 400};
    // Net is the chips after the hand less those before it: seat 2 wins 600 but had staked 600, so
    // it ends at 0 and is still marked a winner.
    const std::int64_t net[4] = {300, 300, 0, -600};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(result.pot.playerIndex[s], membership[s]) << s;
        EXPECT_EQ(Chips(s), after[s]) << s;
        EXPECT_EQ(result.seatMoney[s], after[s]) << s;
        EXPECT_EQ(result.resultMoney[s], net[s]) << s;
        EXPECT_EQ(result.winner[s], s < 3) << s;
    }
    EXPECT_EQ(result.allinShowdown, 1);
    EXPECT_EQ(result.allinState, 5);
    EXPECT_EQ(result.board[4], Card("3s"));
    EXPECT_EQ(result.holeCards[3][1], Card("5d"));
    EXPECT_TRUE(events.refusals.empty());
}

TEST_F(EngineTable, ATieSplitsAndTheOddChipGoesToTheFirstWinnerAfterTheDealer) {
    Seat({100, 100, 100});
    // The board itself is an ace-high straight that no hole card improves, so the seats still in
    // at the end tie.
    Deal(Deck({"2h 3h", "6s 7s", "4d 5d"}, "As Ks Qd Jc Tc"));
    PostBlinds();
    Play(0, kBetCall);
    Play(1, kBetDie);
    Play(2, kBetCheck);
    // The closing notice names a seat that owes nothing and has acted.
    EXPECT_EQ(LastBet().nextSeat, 0);
    ASSERT_EQ(engine->CurrentPhase(), Phase::StreetEnd);
    EndStreet();
    ASSERT_EQ(events.pots.size(), 1u);
    EXPECT_EQ(events.pots[0].nextSeat, 2);
    EXPECT_EQ(events.pots[0].board[2], Card("Qd"));
    // The pot is three antes, two calls of 4 and the folded small blind of 2.
    EXPECT_EQ(events.pots[0].pot.potMoney[0], 13);
    CheckDown();
    ASSERT_EQ(events.results.size(), 1u);
    // 13 chips: 6 each and the odd one to seat 2, the first winner after dealer 0.
    EXPECT_EQ(Chips(0), 101);
    EXPECT_EQ(Chips(1), 97);
    EXPECT_EQ(Chips(2), 102);
    EXPECT_EQ(events.results[0].holeCards[1][0], 0) << "folded cards are sent";
    EXPECT_EQ(events.results[0].allinShowdown, 0);
}

// The engine moves the turn before it tells the listener, so a listener that asks for the actor
// gets the next seat and not the one that just acted.
TEST_F(EngineTable, ANoticeIsToldOnceTheTableHasMovedOn) {
    Seat({100, 100, 100});
    Deal(Deck({"As Ad", "Kc Kd", "Qc Qd"}, kDryBoard));
    PostBlinds();
    Play(0, kBetCall);
    Play(1, kBetCall);
    Play(2, kBetCheck);
    // Each notice finds the turn at the seat it names; the closing one finds no turn.
    const std::vector<int> actors = {2, 0, 1, 2, -1};
    EXPECT_EQ(events.actorsAtNotice, actors);
}

// Seat 0 bets 500 against a stack of 200, so 300 goes back before the pot of 400 is decided. The
// returned chips count neither as a win nor in the result, which is a loss of 200.
TEST_F(EngineTable, AnUncalledBetReturnsFirstAndIsNoWin) {
    Seat({500, 200});
    Deal(Deck({"Kc Kd", "As Ad"}, kDryBoard));
    PostBlinds();
    Play(0, kBetAllIn);
    Play(1, kBetCall);
    EXPECT_EQ(LastBet().code, kBetAllIn) << "a call of the last chip is all in";
    EXPECT_EQ(LastBet().raiseChips, 0);
    EndStreet();
    ASSERT_EQ(events.results.size(), 1u);
    EXPECT_EQ(Chips(0), 300);
    EXPECT_EQ(Chips(1), 400);
    EXPECT_EQ(events.results[0].winner[0], 0);
    EXPECT_EQ(events.results[0].winner[1], 1);
    EXPECT_EQ(events.results[0].resultMoney[0], -200);
    EXPECT_EQ(events.results[0].pot.potMoney[0], 400);
}

// The blind should be 4 but the seat has 3, which is 1 above the small blind. Seat 0 therefore
// adds just 1 to call. With one stack empty and the other seat even, the hand goes straight to the
// result.
TEST_F(EngineTable, AShortBigBlindIsAllInAndOnlyTheRestIsCalled) {
    Seat({100, 3});
    Deal(Deck({"Kc Kd", "As Ad"}, kDryBoard));
    PostBlinds();
    EXPECT_EQ(LastBet().blindNumber, 2);
    EXPECT_EQ(LastBet().code, kBetMoney);
    EXPECT_EQ(LastBet().callChips, 3);
    EXPECT_EQ(LastBet().raiseChips, 1);
    EXPECT_EQ(LastBet().nextSeat, 0);
    EXPECT_EQ(Chips(1), 0);
    Play(0, kBetCall);
    EXPECT_EQ(Chips(0), 97);
    EXPECT_EQ(LastBet().nextSeat, 0);
    ASSERT_EQ(engine->CurrentPhase(), Phase::ResultWait);
    EndStreet();
    EXPECT_EQ(Chips(0), 97);
    EXPECT_EQ(Chips(1), 6);
}

// Seat 0 can put in 1 of its 2. The big blind's 4 is 3 above that, and those 3 come back after the
// check, leaving a pot of 2 for the aces.
TEST_F(EngineTable, AShortSmallBlindLeavesTheBigBlindItsOptionAndItsExcess) {
    Seat({1, 100});
    Deal(Deck({"As Ad", "Kc Kd"}, kDryBoard));
    PostBlinds();
    EXPECT_EQ(events.bets[0].callChips, 1);
    EXPECT_EQ(events.bets[1].raiseChips, 3);
    // Seat 0 has nothing left to bet; the big blind still has its option.
    EXPECT_EQ(LastBet().nextSeat, 1);
    Play(1, kBetCheck);
    EXPECT_EQ(LastBet().nextSeat, 1);
    EndStreet();
    EXPECT_EQ(Chips(0), 2);
    EXPECT_EQ(Chips(1), 99);
}

// With two seats the dealer is also the small blind. Before the flop seat 0 opens the betting,
// after it seat 1 does, and in the next hand the roles are swapped.
TEST_F(EngineTable, HeadsUpTheDealerPostsTheSmallBlindAndActsFirstOnlyBeforeTheFlop) {
    Seat({100, 100});
    Deal(Deck({"As Ad", "Kc Kd"}, kDryBoard));
    EXPECT_EQ(events.starts[0].dealer, 0);
    EXPECT_EQ(events.starts[0].smallBlind, 0);
    EXPECT_EQ(events.starts[0].bigBlind, 1);
    EXPECT_EQ(events.betStarts[0], 0);
    PostBlinds();
    EXPECT_EQ(engine->PotTotal(), 6) << "no antes heads-up";
    EXPECT_EQ(LastBet().nextSeat, 0);
    Play(0, kBetCall);
    Play(1, kBetCheck);
    EndStreet();
    EXPECT_EQ(events.pots[0].nextSeat, 1);
    CheckDown();

    Deal(Deck({"As Ad", "Kc Kd"}, kDryBoard));
    EXPECT_EQ(events.starts[1].dealer, 1);
    EXPECT_EQ(events.starts[1].smallBlind, 1);
    EXPECT_EQ(events.starts[1].bigBlind, 0);
}

// The money in a bet is the seat's whole stake on the street, not what it adds. At level 4 with a
// last raise of 4 the minimum is 8, so 7 is refused. A bet of 12 raises by 8 and moves the minimum
// to 20; 19 is refused and 20 moves it to 28.
TEST_F(EngineTable, ARaiseMustReachTheLevelPlusTheLastFullRaise) {
    Seat({1000, 1000, 1000});
    Deal(Deck({"As Ad", "Kc Kd", "Qc Qd"}, kDryBoard));
    PostBlinds();
    EXPECT_EQ(LastBet().total, 8);
    Play(0, kBetMoney, 7);
    EXPECT_EQ(events.refusals.size(), 1u);
    Play(0, kBetMoney, 12);
    EXPECT_EQ(LastBet().callChips, 12);
    EXPECT_EQ(LastBet().raiseChips, 8);
    EXPECT_EQ(LastBet().total, 20);
    Play(1, kBetMoney, 19);
    EXPECT_EQ(events.refusals.size(), 2u);
    Play(1, kBetMoney, 20);
    EXPECT_EQ(LastBet().total, 28);
    EXPECT_EQ(LastBet().sevenSet[0], 28);
    EXPECT_EQ(LastBet().sevenSet[2], 52);
    // The seat's stake on the street is 20: it paid 18 beside its ante.
    EXPECT_EQ(Chips(1), 1000 - 1 - 20);
}

// The three shifts are added to the values the table expects, so a case with zeros there names the
// right seat, card count and bet number and is refused for its code or money.
struct RefusalCase {
    const char* name;
    int seat;
    int code;
    std::int64_t money;
    int cardShift;
    int betShift;
    int indexShift;
};

class EngineRefusal : public EngineTable, public testing::WithParamInterface<RefusalCase> {};

TEST_P(EngineRefusal, LeavesTheTableAsItWasWithATraceLine) {
    Seat({1000, 1000, 1000});
    Deal(Deck({"As Ad", "Kc Kd", "Qc Qd"}, kDryBoard));
    PostBlinds();
    const RefusalCase& c = GetParam();
    C2GameRequestBetPacketDataHDM request;
    request.index = c.seat + c.indexShift;
    request.cardNum = engine->CardCount() + c.cardShift;
    request.betNumber = engine->BetNumber() + c.betShift;
    request.bet = c.code;
    request.money = c.money;
    // The count is taken after the blinds, which already made notices; a refused request must add
    // none.
    const std::size_t bets = events.bets.size();
    engine->Bet(c.seat, request, now);
    EXPECT_EQ(events.refusals.size(), 1u);
    EXPECT_EQ(events.bets.size(), bets);
    EXPECT_EQ(engine->Actor(), 0);
    // Seat 0 has paid its ante of 1 and nothing more.
    EXPECT_EQ(Chips(0), 999);
    CheckMoney();
}

// The money cases lie just outside the range: after the ante 999 is left, so 1000 is too much, and
// 5 is above the call of 4 but below the minimum raise to 8.
INSTANTIATE_TEST_SUITE_P(Requests, EngineRefusal,
                         testing::Values(RefusalCase{"OutOfTurn", 1, kBetCall, 0, 0, 0, 0},
                                         RefusalCase{"CheckWhileOwing", 0, kBetCheck, 0, 0, 0, 0},
                                         RefusalCase{"AnotherCardCount", 0, kBetCall, 0, 3, 0, 0},
                                         RefusalCase{"AnotherBetNumber", 0, kBetCall, 0, 0, 1, 0},
                                         RefusalCase{"AnotherSeatNamed", 0, kBetCall, 0, 0, 0, 1},
                                         RefusalCase{"BeyondTheStack", 0, kBetMoney, 1000, 0, 0, 0},
                                         RefusalCase{"BelowTheMinimum", 0, kBetMoney, 5, 0, 0, 0},
                                         RefusalCase{"NoRequestCode", 0, kBetRaise, 0, 0, 0, 0}),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             // gtest builds the test's name from this text, so the names must
                             // differ and contain only letters, digits and underscores.
                             return info.param.name;
                         });

TEST_F(EngineTable, ASeatThatCalledCannotRaiseOnTheStreetAgain) {
    Seat({1000, 1000, 1000});
    Deal(Deck({"As Ad", "Kc Kd", "Qc Qd"}, kDryBoard));
    PostBlinds();
    Play(0, kBetCall);
    Play(1, kBetMoney, 12);
    Play(2, kBetDie);
    // By size the raise would do, since 12 plus the last raise of 8 is 20. It is refused because
    // seat 0 has already called on this street.
    Play(0, kBetMoney, 20);
    ASSERT_EQ(events.refusals.size(), 1u);
    EXPECT_NE(events.refusals[0].find("counter of 0"), std::string::npos);
    // All in stays offered whatever the counter.
    Play(0, kBetAllIn);
    EXPECT_EQ(LastBet().code, kBetAllIn);
}

TEST_F(EngineTable, AntesOnlyWithThreeOrMoreInTheHand) {
    for (int seats : {2, 3}) {
        events = RecordingHandListener{};
        // Dropping the engine gives the second round a fresh table, and the cleared events keep
        // the rounds apart.
        engine.reset();
        Seat({100, 100, seats == 3 ? 100 : 0});
        Deal(Deck({"As Ad", "Kc Kd", "Qc Qd"}, kDryBoard));
        // Before the blinds are posted the pot holds the antes alone.
        EXPECT_EQ(engine->PotTotal(), seats == 3 ? 3 : 0) << seats;
        EXPECT_EQ(Chips(1), seats == 3 ? 99 : 100) << seats;
    }
}

// In the second hand the button moves to seat 1, so the new seat 2 is the small blind and pays
// just the ante. The new seat 4 posts no blind and pays five antes at once, marked by state 2. The
// pot is then four single antes and that five.
TEST_F(EngineTable, ASeatTakenSinceTheLastHandPaysTheJointBlindUnlessItPostsABlind) {
    Seat({100, 100, 0, 100});
    Deal(Deck({"As Ad", "Kc Kd", "", "Qc Qd"}, kDryBoard));
    PostBlinds();
    Play(0, kBetDie);
    Play(1, kBetDie);
    ASSERT_EQ(engine->CurrentPhase(), Phase::ResultWait);
    EndStreet();
    ASSERT_TRUE(engine->SeatHuman(2, 102, 100, now));
    ASSERT_TRUE(engine->SeatHuman(4, 104, 100, now));
    // Two seats have brought in 100 chips each, so the expected sum has to be taken again.
    total = engine->MoneyOnTable();
    Deal(Deck({"As Ad", "Kc Kd", "Jc Jd", "Qc Qd", "Tc Td"}, kDryBoard));
    const Game2CStartGamePacketDataHDM& start = events.starts[1];
    EXPECT_EQ(start.smallBlind, 2);
    const int states[6] = {1, 1, 1, 1, 2, 0};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(start.seatState[s], states[s]) << s;
    EXPECT_EQ(Chips(4), 95);
    EXPECT_EQ(Chips(2), 99);
    EXPECT_EQ(engine->PotTotal(), 4 + 5);
}

TEST_F(EngineTable, ATurnTimesOutIntoAFoldAfterTheGraceAndABlindIsPostedAtTheLimit) {
    Seat({100, 100, 100});
    const TableStakes& stakes = engine->Stakes();
    Deal(Deck({"As Ad", "Kc Kd", "Qc Qd"}, kDryBoard));
    // The first turn began at time 0. One unit before the limit nothing may happen, and at the
    // limit the missing small blind is posted for the seat.
    now = stakes.turnMs - 1;
    engine->Advance(now);
    EXPECT_TRUE(events.bets.empty());
    now = stakes.turnMs;
    engine->Advance(now);
    ASSERT_EQ(events.bets.size(), 1u);
    EXPECT_EQ(LastBet().blindNumber, 1);
    EXPECT_EQ(LastBet().code, kBetMoney);
    Play(2, kBetMoney);
    // The big blind is posted at this time, so seat 0's turn is counted from here. An ordinary
    // turn gets the grace on top of the limit and ends in a fold, not a payment.
    const TableTime turn = now;
    now = turn + stakes.turnMs + stakes.turnGraceMs - 1;
    engine->Advance(now);
    EXPECT_EQ(events.bets.size(), 2u);
    now = turn + stakes.turnMs + stakes.turnGraceMs;
    engine->Advance(now);
    ASSERT_EQ(events.bets.size(), 3u);
    EXPECT_EQ(LastBet().actingSeat, 0);
    EXPECT_EQ(LastBet().code, kBetDie);
    EXPECT_TRUE(engine->InHand(0).folded);
    CheckMoney();
}

// RemoveSeat returns what the seat has left, and what it has already paid stays in the pot. Seat 1
// leaves with 100 - 1 - 2 = 97. Seat 3 is on turn with only its ante paid, so it leaves with 99
// and the turn has to pass on to seat 0.
TEST_F(EngineTable, ALeaveMidHandFoldsTheSeatAndItsChipsGoAlong) {
    Seat({100, 100, 100, 100});
    Deal(Deck({"As Ad", "Kc Kd", "Qc Qd", "Jc Jd"}, kDryBoard));
    PostBlinds();
    ASSERT_EQ(engine->Actor(), 3);
    // Out of turn: only the drop is told.
    EXPECT_EQ(engine->RemoveSeat(1, now), 100 - 1 - 2);
    EXPECT_TRUE(events.bets.size() == 2u);
    ASSERT_EQ(events.drops.size(), 1u);
    EXPECT_EQ(events.drops[0], std::make_pair(1, 101));
    CheckMoney();
    // On its turn: the fold notice, then the drop.
    EXPECT_EQ(engine->RemoveSeat(3, now), 99);
    EXPECT_EQ(LastBet().actingSeat, 3);
    EXPECT_EQ(LastBet().code, kBetDie);
    EXPECT_EQ(LastBet().nextSeat, 0);
    EXPECT_EQ(events.drops.size(), 2u);
    Play(0, kBetCall);
    Play(2, kBetCheck);
    EndStreet();
    CheckDown();
    // Seat 0's aces take the 4 antes, both blinds' 6 and its own 4.
    EXPECT_EQ(Chips(0), 100 - 1 - 4 + 14);
    EXPECT_EQ(Chips(2), 95);
    CheckMoney();
}

// Seat 0 takes 87 along and leaves its ante and its 12. The part above the big blind's 4 would go
// back to a seat still in the hand, but here it goes to the winner: 3 + 12 + 2 + 4 = 21.
TEST_F(EngineTable, TheStakeOfASeatThatLeftStaysInThePot) {
    Seat({100, 100, 100});
    Deal(Deck({"As Ad", "Kc Kd", "Qc Qd"}, kDryBoard));
    PostBlinds();
    Play(0, kBetMoney, 12);
    // The highest stake is no longer anyone's to take back.
    EXPECT_EQ(engine->RemoveSeat(0, now), 87);
    Play(1, kBetDie);
    ASSERT_EQ(engine->CurrentPhase(), Phase::ResultWait);
    EndStreet();
    EXPECT_EQ(Chips(1), 97);
    EXPECT_EQ(Chips(2), 100 - 1 - 4 + 21);
    CheckMoney();
}

// The reserved seat keeps its chips untouched and does not count towards the three seats that make
// antes due.
TEST_F(EngineTable, AReservedSeatIsNotDealtIn) {
    Seat({100, 100, 100});
    engine->SetReserved(2, true);
    Deal(Deck({"As Ad", "Kc Kd", "Qc Qd"}, kDryBoard));
    EXPECT_EQ(events.starts[0].seatState[2], 0);
    EXPECT_FALSE(engine->InHand(2).dealt);
    EXPECT_EQ(Chips(2), 100);
    EXPECT_EQ(engine->PotTotal(), 0) << "two in the hand pay no ante";
}

// Seat 1 sends neither a start request nor an end of the deal. Both stages must go on by time
// alone, so one silent player cannot stop the table.
TEST_F(EngineTable, TheHandWaitsForEveryHumansStartRequestOrTheWait) {
    Seat({100, 100});
    engine->Ready(0, now);
    EXPECT_EQ(engine->CurrentPhase(), Phase::Idle);
    now = engine->Stakes().readyWaitMs;
    engine->Advance(now);
    EXPECT_EQ(engine->CurrentPhase(), Phase::Dealing);
    now += engine->Stakes().dealWaitMs;
    engine->Advance(now);
    EXPECT_EQ(engine->CurrentPhase(), Phase::Betting);
}

}  // namespace
