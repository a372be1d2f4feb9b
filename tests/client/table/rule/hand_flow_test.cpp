// Hands played from golden packets through the real road: the link's PushPacket, the packet
// queue, the rule's frame and its actions, frame by frame on the fake clock.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "core/net/packet_ids.h"
#include "rule_fixture.h"
#include "temp_folder.h"

namespace {

using golden::Bet;

constexpr int kStatus = 6110000, kStart = 6110001, kBetStart = 6110002, kPot = 6110003,
              kBet = 6110004, kResult = 6110005, kCurStatus = 6110008, kAllinResult = 6110009;

// Seats 1 and 2 and the player on seat 3, 10,000 each; the dealer on seat 1, so seat 2 posts
// the small blind and the player the big blind.
class HandFlow : public RuleFixture {
protected:
    // The two pot hooks are set before entering, so they are in place for the first pot row. Some
    // tests call SetUp again within a loop to start from a fresh table.
    void SetUp() override {
        // The pot effects move the shown pot on, as the screen's pot drawing does.
        handler.OnStart(166, [this](const CActionInfo&) { rule.m_ShownPot = rule.m_RecvPot; });
        handler.OnStart(167, [this](const CActionInfo&) { rule.m_ShownPot = rule.m_RecvPot; });
        Enter(Table(), 13);
        Settle();
    }

    static Body Table() {
        return golden::Status({{1, 11, "a", 10000}, {2, 12, "b", 10000}, {3, 13, "me", 10000}});
    }

    // Deals the player cards 1 and 14 with the dealer on seat 1, then opens the betting at seat 2.
    // The first Settle lets the dealing rows end before the betting starts.
    void StartHand() {
        Push(kStart, golden::Start(1, 14, {1, 2, 3}, 1, 2, 3));
        Settle();
        Push(kBetStart, golden::BetStart(2));
        Settle();
    }
    // A notice begins with the acting seat, the next seat, the table cards of the street, the
    // blind number and the bet code. The seventh number is added to what the other seats owe: 200
    // from the small blind and 200 from the big one leave seat 1 owing 400, seat 2 owing 200.
    void Blinds() {
        Push(kBet, golden::BetNotice({2, 3, 2, 1, 2008, 200, 200, 800}));
        Push(kBet, golden::BetNotice({3, 1, 2, 2, 2008, 400, 200, 800}));
        Settle();
    }
    // Seats 1 and 2 call, the player checks: the street is over.
    void PreFlop() {
        Push(kBet, golden::BetNotice({1, 2, 2, 0, 2004, 400, 0, 800}));
        Push(kBet, golden::BetNotice({2, 3, 2, 0, 2004, 400, 0, 800}));
        Push(kBet, golden::BetNotice({3, 1, 2, 0, 2005, 400, 0, 800}));
        Settle();
    }
    void Flop() {
        Push(kPot, golden::Pot(2, {5, 18, 31}, 400, 1, 1200));
        Settle();
    }
    // Counts frames from 1, including the one that takes the packet, and gives -1 when nothing was
    // sent within the limit. It looks at the whole record of sent packets, so an earlier packet
    // with the same id has to be cleared first.
    int FramesUntilSent(std::uint32_t id, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            Frame();
            if (service.CountSent(id) > 0) return n;
        }
        return -1;
    }
    // The handler's record grows through the whole hand, so a test notes its size before a push
    // and reads the codes from there. The record must not be cleared in between, as the start
    // would then lie past its end.
    std::vector<int> StartedSince(std::size_t from) const {
        std::vector<int> codes = handler.StartedCodes();
        return {codes.begin() + static_cast<long>(from), codes.end()};
    }
    PlayStatusRecord& Play(int seat) { return rule.m_GameStatusHDM.play[seat]; }
};

TEST_F(HandFlow, EnteringFindsTheOwnSeatAndQueuesTheWaitForTheNextHand) {
    EXPECT_EQ(rule.m_MyIndex, 3);
    EXPECT_FALSE(rule.m_bObserver);
    EXPECT_EQ(rule.m_nRoomPeople, 3);
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_WAITING);
    // Entering also queues a wait, but the rule counts that row itself, so the handler sees 125
    // alone.
    EXPECT_EQ(handler.StartedCodes(), std::vector<int>({125}));
}

// A deal is noted as seat times 100 plus card: 301 and 314 are cards 1 and 14 for the player on
// seat 3, while 254 and 154 are the 54 dealt to seats 2 and 1. The end of the deal is reported to
// the server once, not once per card.
TEST_F(HandFlow, HandStartDealsTwoRoundsFromTheSeatAfterTheDealer) {
    Push(kStart, golden::Start(1, 14, {1, 2, 3}, 1, 2, 3));
    Settle();
    std::vector<int> targets;
    for (const CActionInfo& row : handler.Started())
        if (row.code == 100) targets.push_back(row.Arg(3) * 100 + row.mainArgument);
    // Seat 2, the player (own cards face up), seat 1; twice.
    EXPECT_EQ(targets, std::vector<int>({254, 301, 154, 254, 314, 154}));
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_PLAYING);
    EXPECT_EQ(service.CountSent(PID_C2GAME_NOTIFY_DEAL_END_HDM), 1);
    EXPECT_EQ(recorder.events.back(), "begin");
}

TEST_F(HandFlow, OwnSmallBlindGoesOut32FramesAfterBettingStartsBySet) {
    for (int set : {kTwelveButtonSet, kSevenButtonSet}) {
        SetUp();
        service.sent.clear();
        rule.m_nBetButtonSet = set;
        // Dealer 2, small blind 3 and big blind 1 put the small blind on the player, unlike the
        // usual hand of StartHand.
        Push(kStart, golden::Start(1, 14, {1, 2, 3}, 2, 3, 1));
        Settle();
        Push(kBetStart, golden::BetStart(3));
        // The packet's frame starts the wait; 32 frames later the blind is sent.
        EXPECT_EQ(FramesUntilSent(PID_C2GAME_REQUEST_BET_HDM), 33) << set;
        const SentPacket bet = service.TableSent().back();
        const int code = set == kTwelveButtonSet ? 2008 : 2001;
        // The request carries the own seat 3, two table cards, blind number 1, the code and the
        // button set. The code depends on the set: 2008 for the twelve buttons, 2001 for the
        // seven.
        EXPECT_EQ(bet.body,
                  Body(32).I32(0, 3).I32(4, 2).I32(8, 1).I32(12, code).I32(16, set).vec());
    }
}

TEST_F(HandFlow, OwnBigBlindGoesOut36FramesAfterTheSmallBlindBySet) {
    for (int set : {kTwelveButtonSet, kSevenButtonSet}) {
        SetUp();
        service.sent.clear();
        rule.m_nBetButtonSet = set;
        StartHand();
        // The small blind of seat 2 names seat 3 as next, and this is what sets off the player's
        // own big blind: 1 frame for the packet, 1 for the chips and 36 of waiting make 38.
        Push(kBet, golden::BetNotice({2, 3, 2, 1, 2008, 200, 200, 800}));
        // The packet's frame, the small blind's chip move, then the 36-frame wait.
        EXPECT_EQ(FramesUntilSent(PID_C2GAME_REQUEST_BET_HDM), 38) << set;
        EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_BET_HDM), 1);
        const SentPacket bet = service.TableSent().back();
        const int code = set == kTwelveButtonSet ? 2008 : 2001;
        // The same layout as for the small blind, with 2 as the blind number.
        EXPECT_EQ(bet.body,
                  Body(32).I32(0, 3).I32(4, 2).I32(8, 2).I32(12, code).I32(16, set).vec());
        // The ante of three seats, then the small blind.
        EXPECT_EQ(rule.m_GameStatusHDM.seatMoney[2], 9700);
        // The debt is still the 200 of the small blind, since the player's own bet is booked when
        // its notice arrives, not when the request is sent.
        EXPECT_EQ(Play(3).owed, 200);
    }
}

TEST_F(HandFlow, BlindsAndCallsBookTheMoneyAndCloseTheStreet) {
    StartHand();
    Blinds();
    // 10,000 less the ante of 100 and the big blind of 400 is 9,500.
    EXPECT_EQ(rule.m_GameStatusHDM.seatMoney[3], 9500);
    EXPECT_EQ(Play(2).owed, 200);
    EXPECT_EQ(Play(1).owed, 400);
    service.sent.clear();
    PreFlop();
    // Three antes of 100 and 400 from each of the three seats make 1,500. Seat 2 adds just the
    // missing 200 to its small blind, although its call notice says 400.
    EXPECT_EQ(rule.m_GameStatusHDM.potTotal, 300 + 1200);
    // 100 is no seat; it stands for a closed street without a next player.
    EXPECT_EQ(rule.m_NextBetIndex, 100);
    const auto sent = service.TableSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2GAME_REQUEST_BET_END_HDM);
    // The request that ends the street carries its number of table cards, here 2.
    EXPECT_EQ(sent[0].body, Body(4).I32(0, 2).vec());
}

TEST_F(HandFlow, StreetOfChecksClosesWhenTheActionReturnsToAChecker) {
    StartHand();
    Blinds();
    PreFlop();
    Flop();
    EXPECT_EQ(rule.m_nTableCardNum, 5);
    EXPECT_EQ(rule.m_CurBetIndex, 2);
    service.sent.clear();
    // Seat 2 opens after the flop. The checks of seats 2 and 3 pass the turn on and send nothing,
    // because seat 1 has not acted yet. The check of seat 1 names seat 2 as next, who has already
    // checked, and that closes the street.
    Push(kBet, golden::BetNotice({2, 3, 5, 0, 2005, 0, 0, 400}));
    Push(kBet, golden::BetNotice({3, 1, 5, 0, 2005, 0, 0, 400}));
    Settle();
    EXPECT_EQ(rule.m_CurBetIndex, 1);
    EXPECT_TRUE(service.TableSent().empty());
    Push(kBet, golden::BetNotice({1, 2, 5, 0, 2005, 0, 0, 400}));
    Settle();
    const auto sent = service.TableSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body(4).I32(0, 5).vec());
    EXPECT_EQ(Play(1).lastAction, 2005);
}

TEST_F(HandFlow, BrokeSeatsCallAndCheckAsAllIn) {
    StartHand();
    Blinds();
    PreFlop();
    Flop();
    // The shown pot is moved on by the hooks of SetUp. The bets below are meant for a table whose
    // pot has reached this status, so the test stops here if it has not.
    ASSERT_EQ(rule.m_ShownPot.status, 1);
    // Without money the check 2005 of seat 2 is recorded as 2009. With the all-in mark the call
    // 2004 of seat 1 is recorded as 2010.
    rule.m_GameStatusHDM.seatMoney[2] = 0;
    Push(kBet, golden::BetNotice({2, 3, 5, 0, 2005, 0, 0, 400}));
    Settle();
    EXPECT_EQ(Play(2).lastAction, 2009);
    rule.m_bAllinMark[1] = true;
    Push(kBet, golden::BetNotice({3, 1, 5, 0, 2008, 400, 400, 1200}));
    Push(kBet, golden::BetNotice({1, 2, 5, 0, 2004, 400, 0, 1200}));
    Settle();
    EXPECT_EQ(Play(1).lastAction, 2010);
    EXPECT_EQ(Play(3).lastAction, 2011);
}

TEST_F(HandFlow, NoticeOfAnotherStreetChangesNothing) {
    StartHand();
    Blinds();
    const GameStatusHead before = rule.m_GameStatusHDM;
    const int bets = rule.m_nBetNumber;
    // The notice speaks of five table cards while the table has two. It is ignored as a whole: the
    // bet count, the last bettor on seat 3 and the status of seat 1 stay as they were.
    Push(kBet, golden::BetNotice({1, 2, 5, 0, 2006, 0, 0, 800}));
    Settle();
    EXPECT_EQ(rule.m_nBetNumber, bets);
    EXPECT_EQ(rule.m_LastBetIndex, 3);
    EXPECT_EQ(Play(1).betStatus, before.play[1].betStatus);
}

TEST_F(HandFlow, SeatsOutsideTheTableDropThePacket) {
    StartHand();
    Blinds();
    const int bets = rule.m_nBetNumber;
    // Seats run from 0 to 5. The first two notices have a bad acting seat, the third a bad next
    // seat; none may count as a bet, even though the rest of the notice is well formed.
    for (const Bet& bad : {Bet{6, 1, 2, 0, 2006, 0, 0, 0}, Bet{-1, 1, 2, 0, 2006, 0, 0, 0},
                           Bet{1, 7, 2, 0, 2006, 0, 0, 0}}) {
        Push(kBet, golden::BetNotice(bad));
        Settle();
    }
    EXPECT_EQ(rule.m_nBetNumber, bets);
    EXPECT_TRUE(service.Traced("dropped: acting seat 6"));
    EXPECT_TRUE(service.Traced("dropped: next seat 7"));
    Push(kStart, golden::Start(1, 14, {1, 2, 3}, 9, 2, 3));
    Settle();
    EXPECT_TRUE(service.Traced("dropped: dealer seat 9"));
    // The bad start packet is dropped before it takes effect, so the dealer of the running hand
    // remains.
    EXPECT_EQ(rule.m_DealerIndex, 1);
}

TEST_F(HandFlow, NegativeAndHugeAmountsNeitherPayBackNorOverflow) {
    StartHand();
    Blinds();
    const std::int64_t pot = rule.m_GameStatusHDM.potTotal;
    // A raise of -5,000 must not give seat 1 money, shrink the pot or lower the 200 that seat 2
    // owes.
    Push(kBet, golden::BetNotice({1, 2, 2, 0, 2002, 400, -5000, 800}));
    Settle();
    EXPECT_GE(rule.m_GameStatusHDM.seatMoney[1], 0);
    EXPECT_LE(rule.m_GameStatusHDM.seatMoney[1], 10000);
    EXPECT_GE(rule.m_GameStatusHDM.potTotal, pot);
    EXPECT_EQ(Play(2).owed, 200);
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    rule.m_GameStatusHDM.seatMoney[2] = max;
    // With the pot one below the largest 64-bit number, a plain addition would overflow. The pot
    // and the debt stop at that largest number instead.
    rule.m_GameStatusHDM.potTotal = max - 1;
    Push(kBet, golden::BetNotice({2, 3, 2, 0, 2002, max, max, max}));
    Settle();
    EXPECT_EQ(rule.m_GameStatusHDM.potTotal, max);
    EXPECT_EQ(Play(3).owed, max);
}

TEST_F(HandFlow, BoardCardOf53IsNoCard) {
    StartHand();
    Blinds();
    PreFlop();
    // The hole cards were dealt with code 100 as well, so the record is cleared to leave the board
    // cards alone.
    handler.ClearStarted();
    Push(kPot, golden::Pot(2, {53, 18, 31}, 400, 1, 1200));
    Settle();
    std::vector<int> dealt;
    for (const CActionInfo& row : handler.Started())
        if (row.code == 100) dealt.push_back(row.mainArgument);
    EXPECT_EQ(dealt, std::vector<int>({18, 31}));
}

TEST_F(HandFlow, ShowdownOfThreeQueuesThreeRevealsBeforeThePotMoves) {
    StartHand();
    Blinds();
    PreFlop();
    const std::size_t from = handler.Started().size();
    // The result lists the hole cards by seat, with seat 0 empty, then the five board cards and
    // the winning seat 1.
    Push(kResult, golden::Result({{}, {1, 2}, {14, 15}, {27, 28}}, {40, 41, 42, 5, 6}, {1}, false));
    Settle();
    const std::vector<int> codes = StartedSince(from);
    std::vector<CActionInfo> reveals;
    for (std::size_t i = from; i < handler.Started().size(); ++i)
        if (handler.Started()[i].code == 153) reveals.push_back(handler.Started()[i]);
    ASSERT_EQ(reveals.size(), 3u);
    // The reveals start at the seat after the dealer and go round: 2, 3, 1. The third argument is
    // 1 for seat 2 and 2 for the winner on seat 1.
    EXPECT_EQ(reveals[0].Arg(1), 2);
    EXPECT_EQ(reveals[1].Arg(1), 3);
    EXPECT_EQ(reveals[2].Arg(1), 1);
    EXPECT_EQ(reveals[0].Arg(3), 1);
    EXPECT_EQ(reveals[2].Arg(3), 2);
    // The search runs backwards, so base() points one past the last reveal and its distance is the
    // index plus one. The + 1 on the chip move's side evens that out: a last reveal at 4 and a
    // chip move at 5 compare as 5 < 6.
    const auto lastReveal = std::find(codes.rbegin(), codes.rend(), 153);
    const auto chipMove = std::find(codes.begin(), codes.end(), 109);
    ASSERT_NE(chipMove, codes.end());
    EXPECT_LT(std::distance(codes.begin(), lastReveal.base()),
              std::distance(codes.begin(), chipMove) + 1);
    EXPECT_EQ(codes.back(), 106);
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_RESULT);
    EXPECT_EQ(rule.m_Winners[0], 1);
}

TEST_F(HandFlow, AllInBeforeTheFlopRunsFlopTurnRiverThenReveals) {
    StartHand();
    Blinds();
    const std::size_t from = handler.Started().size();
    Body result =
        golden::Result({{}, {1, 2}, {14, 15}, {27, 28}}, {40, 41, 42, 5, 6}, {2}, true, 260);
    // The all-in result is four bytes longer than a plain one, and the number at offset 256
    // becomes the pending status. The result is held back: no board card is shown until the status
    // packet comes.
    result.I32(256, 5);
    Push(kAllinResult, result);
    Settle();
    EXPECT_EQ(rule.m_AllinResultStatus, 5);
    EXPECT_EQ(rule.m_nBoardState, 0);
    Push(kCurStatus, Body(4).I32(0, 4));
    Settle();
    // Folds the different rows into one list so that their order can be compared: board cards stay
    // positive, row 154 becomes -1000 less its first argument, and reveals, chip moves and the
    // closing row become their negative codes. So -1000, 40, 41, 42 is the flop, -1001, 5 the turn
    // and -1002, 6 the river.
    std::vector<int> order;
    for (std::size_t i = from; i < handler.Started().size(); ++i) {
        const CActionInfo& row = handler.Started()[i];
        if (row.code == 100) order.push_back(row.mainArgument);
        if (row.code == 154) order.push_back(-1000 - row.Arg(1));
        if (row.code == 153) order.push_back(-153);
        if (row.code == 109 || row.code == 106) order.push_back(-row.code);
    }
    EXPECT_EQ(order, std::vector<int>(
                         {-1000, 40, 41, 42, -1001, 5, -1002, 6, -153, -153, -153, -109, -106}));
    // Playing the result resets the pending status to -1, which is why the repeated notice below
    // starts no further row.
    EXPECT_EQ(rule.m_AllinResultStatus, -1);
    // A second notice finds nothing pending.
    const std::size_t after = handler.Started().size();
    Push(kCurStatus, Body(4).I32(0, 4));
    Settle();
    EXPECT_EQ(handler.Started().size(), after);
}

TEST_F(HandFlow, StatusUpdateResetsOnlyTheSeatWhoseUserChanged) {
    StartHand();
    Blinds();
    const PlayStatusRecord before1 = Play(1);
    const std::int64_t money3 = rule.m_GameStatusHDM.seatMoney[3];
    // Seat 2 changes from user 12 to 22 and takes the new money of 7,777. Seats 1 and 3 keep their
    // users, so the 1 sent for their money must not replace what the hand has booked.
    Body update = golden::Status({{1, 11, "a", 1}, {2, 22, "z", 7777}, {3, 13, "me", 1}});
    Push(kStatus, update);
    Settle();
    EXPECT_EQ(Play(2).betStatus, 101);
    EXPECT_EQ(Play(2).lastAction, 2000);
    EXPECT_EQ(rule.m_GameStatusHDM.seatMoney[2], 7777);
    EXPECT_EQ(Play(1).owed, before1.owed);
    EXPECT_EQ(Play(1).cardCount, before1.cardCount);
    EXPECT_EQ(Play(3).putIn, 400);
    EXPECT_EQ(rule.m_GameStatusHDM.seatMoney[3], money3);
    // Three antes of 100 and the blinds of 200 and 400 stay in the pot although a player was
    // replaced.
    EXPECT_EQ(rule.m_GameStatusHDM.potTotal, 300 + 600);
}

TEST_F(HandFlow, PlayerOnNoSeatAndNoObserverPlaceWatches) {
    // User 99 is in neither the seats nor the observer places. The client falls back to watching
    // from index 0 and leaves a trace, so the index is still a usable seat.
    Enter(golden::Status({{1, 11, "a", 10000}, {2, 12, "b", 10000}}), 99);
    EXPECT_TRUE(rule.m_bObserver);
    EXPECT_EQ(rule.m_MyIndex, 0);
    EXPECT_TRUE(service.Traced("on no seat"));
}

TEST_F(HandFlow, ObserverPlaceGivesTheObserverSeatZeroForDrawing) {
    Body status = golden::Observer(
        golden::Observer(golden::Status({{1, 11, "a", 10000}}), 0, "w1", 51), 2, "w2", 52);
    Enter(status, 52);
    EXPECT_TRUE(rule.m_bObserver);
    EXPECT_EQ(rule.m_MyIndex, 0);
    // Observer places 0 and 2 are taken with a gap between them, and both observers count beside
    // the one seated player.
    EXPECT_EQ(rule.m_nRoomPeople, 3);
}

TEST_F(HandFlow, AllInFirstStatusSendsOneAllInStatusRequest) {
    Body status = Table();
    // Byte 100 says that a hand is running and byte 1751 that it is all-in. The table then starts
    // with 0 cards rather than the 2 of an ordinary running hand, and the client asks for the
    // all-in status with an empty body.
    status.I8(100, 0x14).I8(1751, 1);
    service.sent.clear();
    Enter(status, 13);
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_ALLIN_STATUS_HDM), 1);
    EXPECT_TRUE(service.TableSent().back().body.empty());
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_PLAYING);
    EXPECT_EQ(rule.m_nTableCardNum, 0);
}

// Three frames go to the wait and both packets stay queued. The fourth frame takes the first
// packet and the fifth the second, so one packet's changes are in place before the next is read.
TEST_F(HandFlow, PacketsWaitForTheQueueAndComeOneAFrame) {
    rule.AddActionWait(3);
    Push(kBetStart, golden::BetStart(1));
    Push(kBetStart, golden::BetStart(2));
    Frames(3);
    EXPECT_EQ(rule.GetQueuedPacketCount(), 2);
    Frame();
    EXPECT_EQ(rule.GetQueuedPacketCount(), 1);
    EXPECT_EQ(rule.m_CurBetIndex, 1);
    Frame();
    EXPECT_EQ(rule.GetQueuedPacketCount(), 0);
    EXPECT_EQ(rule.m_CurBetIndex, 2);
}

// The room is 3,072 bytes: a body of exactly that size is accepted and one byte more is refused at
// the push. The accepted packet still counts as queued because no frame has run.
TEST_F(HandFlow, BodyOverTheRoomIsRefusedWithATrace) {
    const Body big(CPacketNode::kBodyRoom + 1);
    Push(kStatus, big);
    EXPECT_EQ(rule.GetQueuedPacketCount(), 0);
    EXPECT_TRUE(service.Traced("dropped: body of 3073 bytes"));
    const Body fits(CPacketNode::kBodyRoom);
    Push(6110012, fits);
    EXPECT_EQ(rule.GetQueuedPacketCount(), 1);
}

TEST_F(HandFlow, DisconnectOfAnUnknownUserChangesNothing) {
    // The packet names a user id, not a seat. No one here has id 77, while 12 is found on seat 2
    // and gets a notice and status 100.
    Push(6110007, Body(4).I32(0, 77));
    Settle();
    EXPECT_TRUE(screen.notices.empty());
    Push(6110007, Body(4).I32(0, 12));
    Settle();
    ASSERT_EQ(screen.notices.size(), 1u);
    EXPECT_EQ(screen.notices[0].text, "b has disconnected.");
    EXPECT_EQ(Play(2).betStatus, 100);
}

TEST_F(HandFlow, ExitReserveNotices) {
    // The second number tells the cases apart: 1 makes a reservation, 0 cancels it and -1 is a
    // ban. Four packets give three notices, because the player's own ban sets m_bBanned and tells
    // the lobby instead of showing a line.
    Push(6110006, Body(8).I32(0, 11).I32(4, 1));
    Push(6110006, Body(8).I32(0, 11).I32(4, 0));
    Push(6110006, Body(8).I32(0, 12).I32(4, -1));
    Push(6110006, Body(8).I32(0, 13).I32(4, -1));
    Settle();
    ASSERT_EQ(screen.notices.size(), 3u);
    EXPECT_EQ(screen.notices[0].text, "a has made reservation to leave.");
    EXPECT_EQ(screen.notices[0].kind, 3);
    EXPECT_EQ(screen.notices[1].text, "a has canceled leaving reservation.");
    EXPECT_EQ(screen.notices[2].text, "b has made reservation to be banned.");
    EXPECT_EQ(screen.notices[2].kind, 0);
    EXPECT_TRUE(rule.m_bBanned);
    EXPECT_EQ(lobby.banNotes, 1);
}

TEST_F(HandFlow, PlayerIsFreeToLeaveOutsideTheHandOnly) {
    EXPECT_TRUE(rule.m_bFreeToLeave);
    StartHand();
    EXPECT_FALSE(rule.m_bFreeToLeave);
    Blinds();
    Push(kBet, golden::BetNotice({1, 2, 2, 0, 2004, 400, 0, 800}));
    Push(kBet, golden::BetNotice({2, 3, 2, 0, 2004, 400, 0, 800}));
    // The player's fold frees them at once, although seats 1 and 2 still have cards.
    Push(kBet, golden::BetNotice({3, 1, 2, 0, 2006, 400, 0, 800}));
    Settle();
    EXPECT_TRUE(rule.m_bFreeToLeave);
    EXPECT_EQ(Play(3).betStatus, 102);
}

// Points the program folder at a fresh folder for the test.
class ScopedProgramFolder {
public:
    ScopedProgramFolder() : m_Old(std::getenv("CORVANTILE_PROGRAM_DIR")) {
        // The subfolder is created here because the chat option file is kept in it.
        std::filesystem::create_directories(m_Dir.path() / "c_interface");
        setenv("CORVANTILE_PROGRAM_DIR", m_Dir.path().c_str(), 1);
    }
    // The destructor body runs before the members are destroyed, so the variable points back to
    // the old folder before m_Dir goes.
    ~ScopedProgramFolder() { setenv("CORVANTILE_PROGRAM_DIR", m_Old.c_str(), 1); }
    const std::filesystem::path& path() const { return m_Dir.path(); }

private:
    std::string m_Old;
    TempFolder m_Dir;
};

TEST_F(HandFlow, ReturnToLobbyHandsTheRecordToTheLobby) {
    ScopedProgramFolder folder;
    rule.m_ChatBlock[0] = '1';
    rule.m_ChatBlock[1] = '0';
    Body back(32);
    // One result record by offset: 0, 1 and 2 hold the last result, 4 and 6 the wins and losses, 8
    // the grade, 10 and 12 two further numbers. The 64-bit second money is at 16 and the own money
    // at 24. The -1 checks that the small fields are read with their sign.
    back.I8(0, 2).I8(1, -1).I16(2, 300).I16(4, 7).I16(6, 3).I8(8, 5).I16(10, 11).I16(12, 12);
    back.I64(16, 999).I64(24, 123456);
    ASSERT_EQ(lobby.returnPending, 0) << "the player did not ask to leave";
    link.OnRecvReturnToLobby(back.data());
    EXPECT_EQ(lobby.returnPending, 1) << "the next room list takes the client back";
    EXPECT_EQ(lobby.lastResult, std::vector<int>({2, -1, 300}));
    EXPECT_EQ(lobby.ownMoney, 123456);
    EXPECT_EQ(lobby.ownWins, 7);
    EXPECT_EQ(lobby.ownLosses, 3);
    EXPECT_EQ(lobby.ownGrade, 5);
    EXPECT_EQ(lobby.ownSecondMoney, 999);
    EXPECT_EQ(lobby.ownA, 11);
    EXPECT_EQ(lobby.ownB, 12);
    EXPECT_EQ(screen.roomButtonHides, 1);
    EXPECT_EQ(screen.restores, 1);
    // The chat switches are kept for the next table.
    std::ifstream option(folder.path() / "c_interface" / "ChatOption", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(option), {}), "10");
    // The switches are wiped in memory, so the '1' found after entering again must come from the
    // file. Image 700 then shows the switch that is on and 709 the one that is off.
    rule.m_ChatBlock[0] = rule.m_ChatBlock[1] = 0;
    Enter(Table(), 13);
    EXPECT_EQ(rule.m_ChatBlock[0], '1');
    EXPECT_EQ(screen.images[16070], 700);
    EXPECT_EQ(screen.images[16071], 709);
}

}  // namespace
