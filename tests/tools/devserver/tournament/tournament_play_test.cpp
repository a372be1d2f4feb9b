// A player at a tournament table: seated at the start, the first dealer's draw, the chip
// board of a new level, and the two ends: put out, or the winner.
#include <set>

#include "devserver/table/holdem_table.h"
#include "devserver/tournament/dealer_choice.h"
#include "engine_table.h"
#include "mode_lobby.h"

namespace {

using namespace table_codes;

// What a client sends during a hand; Play picks the one that the engine's phase is waiting for.
constexpr std::uint32_t kDealEnd = 6010001;
constexpr std::uint32_t kBetRequest = 6010002;
constexpr std::uint32_t kBetEnd = 6010003;
constexpr std::uint32_t kResultRequest = 6010004;

// Plays the client's part by looking into the server's own engine rather than by tracking packets.
// Play sends at most one packet for the present phase, and PlayUntil alternates it with the clock,
// on which the bots act.
class TournamentPlay : public TournamentLobby {
protected:
    // Joins the tournament; the packets it got so far are read.
    Session& Entrant(const std::string& id) {
        Session& session = LogIn(id);
        Feed(session, kTournamentJoin);
        Take(session);
        return session;
    }
    // The player must be seated, since the result is dereferenced. Looked up anew for each use
    // because a merge can move the player to another table.
    HoldemTable& TableOf(Session& session) {
        return *context.tables.TableOf(session, context.lobby);
    }
    // The next hand of the player's heads-up table: the player's cards, the other seat's and
    // the board.
    void StackHeadsUp(Session& session, const char* own, const char* other, const char* board) {
        HoldemTable& table = TableOf(session);
        const int seat = PlayerOf(session).place;
        HandCards cards = Deck({}, board);
        for (int s = 0; s < 6; ++s) {
            if (table.TableRoom().places[s].Empty()) continue;
            // Any occupied seat but the player's gets `other`, so a third player would be dealt
            // the same two cards again; hence heads-up only.
            const char* hole = s == seat ? own : other;
            // A hole string such as "As Ah" holds its second card at offset 3, behind the two
            // characters of the first and a space.
            cards.hole[s][0] = Card(hole);
            cards.hole[s][1] = Card(hole + 3);
        }
        // Has to be stacked before the hand starts, which is why the tests do it before they ask
        // for the dealer's draw.
        table.ModeEngine().StackNextHand(cards);
    }
    // What the player's client sends when its turn in the hand comes: the blind, then all in
    // (or check and call); the deal end, street end and result request as they are due.
    void Play(Session& session) {
        HoldemTable& table = TableOf(session);
        const HandEngine& e = table.Engine();
        const int seat = PlayerOf(session).place;
        switch (e.CurrentPhase()) {
            case HandEngine::Phase::Idle:
                Feed(session, kStartRequest);
                break;
            case HandEngine::Phase::Dealing:
                // A player who was not dealt into this hand has no deal to end and stays silent.
                if (e.InHand(seat).dealt) Feed(session, kDealEnd);
                break;
            case HandEngine::Phase::Betting:
                if (e.Actor() == seat) {
                    // Seat, card count, bet number, move and one more number, four bytes each from
                    // offset 0; the rest of the 32 bytes stays zero. Count and bet number are read
                    // from the engine now, so they fit the turn being answered.
                    Bytes bet(32, 0);
                    PutBytes(bet, 0, U32(seat));
                    PutBytes(bet, 4, U32(e.CardCount()));
                    PutBytes(bet, 8, U32(e.BetNumber()));
                    // With the level at 40 and 20 put in on this street the move is a call; with
                    // 40 put in it is a check.
                    const int move = e.Level() > e.InHand(seat).streetBet ? kBetCall : kBetCheck;
                    // A blind that is due goes before both other choices, so it is paid with
                    // `allIn` set too.
                    PutBytes(bet, 12,
                             U32(e.BlindDue() != 0 ? kBetMoney
                                 : allIn           ? kBetAllIn
                                                   : move));
                    PutBytes(bet, 16, U32(e.BlindDue() != 0 ? 1 : 2));
                    Feed(session, kBetRequest, bet);
                }
                break;
            case HandEngine::Phase::StreetEnd:
                Feed(session, kBetEnd, U32(e.CardCount()));
                break;
            case HandEngine::Phase::ResultWait:
                Feed(session, kResultRequest);
                break;
        }
    }
    // Plays until the player has been sent a packet with `id`; the packets, that one last.
    std::vector<Packet> PlayUntil(Session& session, std::uint32_t id, TableTime limitMs) {
        std::vector<Packet> seen;
        // The limit is counted on the test's clock. A round is at most one packet from the player
        // and then 100 ms for the server and the bots.
        for (TableTime end = now + limitMs; now < end;) {
            // A player who is back in the lobby has no table to play at; from then on just the
            // clock runs.
            if (PlayerOf(session).room != nullptr) Play(session);
            Run(100);
            for (Packet& p : Take(session)) {
                seen.push_back(std::move(p));
                // Packets behind the match in the same batch are dropped, as Take has already
                // emptied the outbox. A test that needs them has to ask for a later id.
                if (seen.back().id == id) return seen;
            }
        }
        // Marks the test as failed without ending it; loops that go on calling this check
        // HasFailure.
        ADD_FAILURE() << "no packet " << id << " in " << limitMs << " ms";
        return seen;
    }

    // Going all in ends a match within a few hands; tests that need play to last until a later
    // time clear it to check and call.
    bool allIn = true;
};

TEST_F(TournamentPlay, SeatsThePlayerAtTheStartAndTheFirstHandWaitsForOneDealerDraw) {
    // Five bots and the player fill one table of six. The level and the round are far longer than
    // the test's 16 seconds, so neither can end during it.
    Open("tournament fee=1000 chips=1000 bots=5 start=10 round=100000 level=600 levels=10,20");
    Session& alice = Entrant("alice");
    // The start is given in seconds and Run in milliseconds: 11000 gets past start=10.
    Run(11000);
    std::vector<Packet> seated = Take(alice);
    const Packet* status = Find(seated, kGameStatus);
    ASSERT_NE(status, nullptr) << "seated at the start";
    EXPECT_EQ(I32At(status->body, 8), 0) << "m_nGame 0 asks for the dealer's draw";
    // Chips are eight bytes a seat from offset 1104, so seat 2 is read at 1120.
    EXPECT_EQ(I64At(status->body, 1104 + 8 * PlayerOf(alice).place), 1000) << "the chips";
    EXPECT_EQ(PlayerOf(alice).money, 99000) << "the money apart from the chips";
    Run(5000);
    EXPECT_EQ(Find(Take(alice), kHandStart), nullptr) << "no hand before the draw";
    // Asked twice, to show that the second request brings no second draw.
    Feed(alice, kChooseDealerRequest);
    Feed(alice, kChooseDealerRequest);
    std::vector<Packet> draws;
    for (Packet& p : Take(alice)) {
        if (p.id == kChooseDealer) draws.push_back(p);
    }
    ASSERT_EQ(draws.size(), 1u) << "one draw a table";
    // Six card bytes by seat, then six flags by seat that tell who takes part.
    const Bytes& draw = draws[0].body;
    ASSERT_EQ(draw.size(), 12u);
    std::set<int> cards;
    int best = -1;
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(draw[6 + s], 1) << "every seat takes part";
        cards.insert(draw[s]);
        if (best < 0 || CardBeats(draw[s], draw[best])) best = s;
    }
    // Six different cards: no card was drawn twice.
    EXPECT_EQ(cards.size(), 6u);
    Feed(alice, kStartRequest);
    Run(100);
    const std::vector<Packet> started = Take(alice);
    const Packet* start = Find(started, kHandStart);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(I32At(start->body, 32), best) << "the highest card deals";
}

TEST_F(TournamentPlay, ANewLevelGoesOutOnTheChipBoardDuringAHandAndHoldsFromTheNext) {
    // Stacks of 100000 against an ante of 10 let the two play on past the 60-second level.
    Open("tournament fee=1000 chips=100000 bots=1 start=10 round=100000 level=60 levels=10,25",
         BotPlan::Call);
    Session& alice = Entrant("alice");
    Run(11000);
    Take(alice);
    Feed(alice, kChooseDealerRequest);
    allIn = false;
    std::vector<std::int64_t> bigSets;
    bool boardAfterStart = false;
    // The bound stops the test if the board stays away; a failure inside PlayUntil stops it
    // sooner.
    for (int hands = 0; hands < 40 && !HasFailure(); ++hands) {
        const std::vector<Packet> hand = PlayUntil(alice, kHandResult, 120000);
        for (std::size_t i = 0; i < hand.size(); ++i) {
            // Packets are walked in the order sent, so by the time the board turns up the last
            // entry is the start of the hand it came in.
            if (hand[i].id == kHandStart) bigSets.push_back(I64At(hand[i].body, 48));
            if (hand[i].id != kChipBoard) continue;
            EXPECT_EQ(hand[i].body.size(), 280u);
            // The second level's ante, then twice and four times it: 25, 50, 100.
            EXPECT_EQ(I64At(hand[i].body, 256), 25) << "the new ante";
            EXPECT_EQ(I64At(hand[i].body, 264), 50);
            EXPECT_EQ(I64At(hand[i].body, 272), 100);
            // The chip leaders: both entrants, the most chips first.
            const std::string first = TextAt(hand[i].body, 0, 33);
            const std::string second = TextAt(hand[i].body, 33, 33);
            EXPECT_TRUE((first == "alice" && second == "Cup-bot1") ||
                        (first == "Cup-bot1" && second == "alice"))
                << first << ", " << second;
            // Either entrant may be ahead by now, so both orders of names pass, but the chips must
            // not rise from the first row to the second.
            EXPECT_GE(I64At(hand[i].body, 208), I64At(hand[i].body, 216));
            EXPECT_EQ(hand[i].body[198], 2) << "a money row";
            // Two stacks of 100000: the total holds although a hand is under way.
            EXPECT_EQ(I64At(hand[i].body, 208) + I64At(hand[i].body, 216), 200000);
            ASSERT_FALSE(bigSets.empty());
            // The hand start carries eight times the ante: 80 while the ante is 10, and 200 in the
            // next hand, once it is 25.
            EXPECT_EQ(bigSets.back(), 2 * 4 * 10) << "the hand of the board keeps its blinds";
            boardAfterStart = i > 0 && hand[i - 1].id == kHandStart;
            // The next hand plays for the new blinds.
            const std::vector<Packet> next = PlayUntil(alice, kHandStart, 120000);
            // `hand` ran up to its result, so the start found here belongs to the following hand.
            EXPECT_EQ(I64At(next.back().body, 48), 2 * 4 * 25);
            EXPECT_TRUE(boardAfterStart) << "the board follows the hand's start";
            return;
        }
    }
    ADD_FAILURE() << "no chip board";
}

TEST_F(TournamentPlay, APlayerPutOutLeavesWithTheTournamentReasonAndHearsTheyAreOut) {
    // Two fees of 1000 make a pool of 2000, which 70,30 splits into 1400 and 600.
    Open("tournament fee=1000 chips=1000 bots=1 start=10 levels=10 prizes=70,30", BotPlan::Call);
    Session& alice = Entrant("alice");
    Run(11000);
    Take(alice);
    // The player's seven-two loses to the bot's aces.
    StackHeadsUp(alice, "7c 2d", "As Ah", "Ks Kh 9d 8c 3s");
    // The draw lets the first hand begin. Both stacks are 1000, so one lost all-in puts the player
    // out.
    Feed(alice, kChooseDealerRequest);
    PlayUntil(alice, kHandResult, 120000);
    // Clears what trails the result, so that the next Take holds just the answer to leaving.
    Run(100);
    Take(alice);
    // The client leaves for low money.
    Feed(alice, kExitRoomRequest, Bytes{1, 0, 0, 0});
    const std::vector<Packet> left = Take(alice);
    EXPECT_EQ(Ids(left), (std::vector<std::uint32_t>{kExitRoomAnswer, kTournamentStatus}));
    const Packet* answer = Find(left, kExitRoomAnswer);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->body[0], 1) << "a result to tell";
    EXPECT_EQ(answer->body[1], 10) << "the tournament's end reason";
    EXPECT_EQ(I64At(answer->body, 24), 99000) << "the money, not the chips";
    // State 2 is also what a player cut off before the semi-final is told; one who goes on gets 5.
    EXPECT_EQ(StateIn(Find(left, kTournamentStatus)), 2);
    // The bot wins; the runner-up gets their prize and the final result in the lobby.
    Run(2000);
    const std::vector<Packet> end = Take(alice);
    EXPECT_EQ(Ids(end), (std::vector<std::uint32_t>{kPrize, kFinalResult}));
    const Packet* prize = Find(end, kPrize);
    ASSERT_NE(prize, nullptr);
    // Eight bytes of money and four of place: 30 percent of 2000 for the second.
    EXPECT_EQ(prize->body, Concat({U64(600), U32(2)}));
    // 99000 left after the fee, plus 600.
    EXPECT_EQ(PlayerOf(alice).money, 99600);
    const Packet* result = Find(end, kFinalResult);
    ASSERT_EQ(result->body.size(), 744u);
    EXPECT_EQ(result->body[342], 2) << "the status pop-up's page that shows the places";
    // Names take 33 bytes a place, so the second begins at 33; the prizes take eight bytes a place
    // from 584.
    EXPECT_EQ(TextAt(result->body, 33, 33), "alice");
    EXPECT_EQ(I64At(result->body, 584), 1400);
    EXPECT_EQ(I64At(result->body, 592), 600);
}

TEST_F(TournamentPlay, TheWinnerIsToldAnswersReadyAndGoesBackToTheLobbyWithThePrize) {
    Open("tournament fee=1000 chips=1000 bots=1 start=10 levels=10 prizes=70,30", BotPlan::Call);
    Session& alice = Entrant("alice");
    Run(11000);
    Take(alice);
    StackHeadsUp(alice, "As Ah", "7c 2d", "Ks Kh 9d 8c 3s");
    Feed(alice, kChooseDealerRequest);
    PlayUntil(alice, kTournamentWinner, 120000);
    Run(2000);
    // Two seconds bring nothing but lobby lists, which Ids leaves out.
    EXPECT_EQ(Ids(Take(alice)), std::vector<std::uint32_t>{}) << "waits for the winner's ready";
    Feed(alice, kReady);
    Run(100);
    const std::vector<Packet> end = Take(alice);
    // Back in the lobby first (the room list after the answer takes the client there), where
    // the prize and the final result can show.
    EXPECT_EQ(Ids(end), (std::vector<std::uint32_t>{kExitRoomAnswer, kPrize, kFinalResult}));
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end[0].id, kExitRoomAnswer);
    // Ids hides the room list, so its place right behind the answer is checked on the unfiltered
    // packets.
    EXPECT_EQ(end[1].id, kRoomListAnswer);
    const Packet* prize = Find(end, kPrize);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->body, Concat({U64(1400), U32(1)}));
    const Packet* answer = Find(end, kExitRoomAnswer);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->body[1], 10);
    EXPECT_EQ(I64At(answer->body, 24), 99000) << "the prize comes with its own notice";
    // 99000 after the fee plus the prize of 1400. The exit answer above still shows 99000, as the
    // prize is told separately.
    EXPECT_EQ(PlayerOf(alice).money, 100400);
    EXPECT_EQ(PlayerOf(alice).room, nullptr);
    EXPECT_EQ(context.tournament->Phase(), TournamentPhase::Finished);
    EXPECT_EQ(context.tournament->OpenTables(), 0);
}

}  // namespace

namespace {

constexpr std::uint32_t kJoinChannelAnswer = 6100001;
constexpr std::uint32_t kMergeCancel = 6302009;

// Seven entrants at two tables; the first hand at the player's table is dealt so that the
// player is left alone there, and that table is asked to merge into the other.
class TournamentMerge : public TournamentPlay {
protected:
    // Seven entrants do not fit a table of six, so two tables open. A fatal failure in here keeps
    // the test body from running.
    void SetUp() override {
        Open("tournament fee=1000 chips=1000 bots=6 start=10 merge=3 levels=10", BotPlan::Call);
        alice = &Entrant("alice");
        Run(11000);
        Take(*alice);
        ASSERT_EQ(context.tournament->OpenTables(), 2);
        // Every caller at the player's table loses all to the player's aces.
        HoldemTable& first = TableOf(*alice);
        const int seat = PlayerOf(*alice).place;
        // None of the hands below pairs this board or makes a straight or flush with it, so they
        // are left with its kings against the player's aces and kings.
        HandCards cards = Deck({}, "Ks Kh 9d Jc 4s");
        // Five hands, enough for the other seats of a full table, with no card repeated among
        // them, the aces and the board.
        const char* others[] = {"7c 2d", "7d 2h", "8c 3d", "8d 3h", "6c 2s"};
        int other = 0;
        for (int s = 0; s < 6; ++s) {
            if (first.TableRoom().places[s].Empty()) continue;
            const char* hole = s == seat ? "As Ah" : others[other++];
            cards.hole[s][0] = Card(hole);
            cards.hole[s][1] = Card(hole + 3);
        }
        first.ModeEngine().StackNextHand(cards);
        // Kept to be compared with other rooms' addresses and not to be read through, as the table
        // closes once the merge is done.
        shortRoom = &first.TableRoom();
        Feed(*alice, kChooseDealerRequest);
        const std::vector<Packet> asked = PlayUntil(*alice, kMergeRequest, 120000);
        ASSERT_EQ(asked.back().id, kMergeRequest);
        EXPECT_TRUE(asked.back().body.empty());
    }
    // The tournament's table that the player does not sit at.
    Room& OtherTable() {
        for (const auto& room : context.lobby.FindChannel(9)->rooms) {
            if (room.get() != shortRoom) return *room;
        }
        ADD_FAILURE() << "no other table";
        // Returned so that there is a valid reference after the failure is reported.
        return *context.lobby.FindChannel(9)->rooms.front();
    }
    // The player answers the merge and is moved with the chips won.
    void AnswerAndExpectMoved() {
        // Needs a merge request that is still open; both tests wait for one first.
        Feed(*alice, kMergeAnswer);
        Run(100);
        const std::vector<Packet> moved = Take(*alice);
        const Packet* status = Find(moved, kMergedStatus);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->body.size(), 1784u);
        EXPECT_EQ(Find(moved, kGameStatus), nullptr) << "the mover's status is the merge's";
        ASSERT_NE(PlayerOf(*alice).room, nullptr);
        EXPECT_NE(PlayerOf(*alice).room, shortRoom);
        EXPECT_EQ(context.tournament->OpenTables(), 1);
        // The player's new seat; inside this function the name hides the fixture's clock.
        const int now = PlayerOf(*alice).place;
        // Seat records are 160 bytes from offset 144, with the name 4 bytes in: seat 3's is at
        // 628. Six records end at 1104, where the chips begin.
        EXPECT_EQ(TextAt(status->body, 144 + 160 * now + 4, 33), "alice");
        EXPECT_GT(I64At(status->body, 1104 + 8 * now), 1000) << "the chips won came along";
        // The table's engine and the packet have to agree on the chips that were moved.
        EXPECT_EQ(TableOf(*alice).Engine().Seat(now).chips, I64At(status->body, 1104 + 8 * now));
    }

    Session* alice = nullptr;
    const Room* shortRoom = nullptr;
};

TEST_F(TournamentMerge, ATableLeftWithOnePlayerIsAskedAndMovesToATableWithRoom) {
    // Time alone must not move the player.
    Run(2000);
    EXPECT_EQ(PlayerOf(*alice).room, shortRoom) << "waits for the player's answer";
    AnswerAndExpectMoved();
}

TEST_F(TournamentMerge, AMoveThatNoLongerFitsIsCancelledAndTheMergeIsAskedForAgainLater) {
    // While the player is asked, the other table's free seats are taken.
    Room& other = OtherTable();
    std::vector<int> taken;
    while (other.FreeSeat() >= 0) {
        RoomPlace filler;
        // Numbers and ids count up with the list, so no two fillers share one.
        filler.userNo = 1800000000 + static_cast<int>(taken.size());
        filler.id = "Filler" + std::to_string(taken.size());
        filler.chips = 1000;
        // Seated through the lobby, without the tournament; the place is kept to free the same
        // seat later.
        taken.push_back(context.lobby.SeatBot(other, filler));
    }
    // Had the table been full already, the cancelled move would not come from the fillers.
    ASSERT_FALSE(taken.empty());
    Feed(*alice, kMergeAnswer);
    Run(100);
    const std::vector<Packet> cancelled = Take(*alice);
    const Packet* cancel = Find(cancelled, kMergeCancel);
    ASSERT_NE(cancel, nullptr) << "the move failed";
    EXPECT_TRUE(cancel->body.empty());
    EXPECT_EQ(Find(cancelled, kMergedStatus), nullptr);
    EXPECT_EQ(PlayerOf(*alice).room, shortRoom) << "the player stays at the short table";
    EXPECT_EQ(context.tournament->OpenTables(), 2);
    // With the seats free again the short table is asked once more and the move goes through.
    for (int place : taken) context.lobby.Unseat(other, place);
    const std::vector<Packet> again = PlayUntil(*alice, kMergeRequest, 120000);
    ASSERT_EQ(again.back().id, kMergeRequest);
    AnswerAndExpectMoved();
}

TEST_F(TournamentPlay, ACutOffSendsThePlayerToTheLobbyWithTheNewPhaseAndTheAdvancement) {
    // Six entrants of whom three go on to the semi-final when the 30-second round is over.
    Open("tournament fee=1000 chips=1000 bots=5 start=10 round=30 semi=3 final=2 levels=10",
         BotPlan::Call);
    Session& alice = Entrant("alice");
    Run(11000);
    Take(alice);
    Feed(alice, kChooseDealerRequest);
    // Check and call, so that the player is likely to have chips left when the round ends.
    allIn = false;
    // The status is the last packet of the cut-off, so stopping at it collects the whole sequence.
    const std::vector<Packet> cut = PlayUntil(alice, kTournamentStatus, 240000);
    std::vector<std::uint32_t> ids = Ids(cut);
    // What comes before the exit answer belongs to the hands played and is left out of the
    // comparison.
    const auto from = std::find(ids.begin(), ids.end(), kExitRoomAnswer);
    ASSERT_NE(from, ids.end());
    EXPECT_EQ(std::vector<std::uint32_t>(from, ids.end()),
              (std::vector<std::uint32_t>{kExitRoomAnswer, kJoinChannelAnswer, kAdvancement,
                                          kTournamentStatus}));
    // The room list right after the answer is what takes the client from the table.
    const auto answer = std::find_if(cut.begin(), cut.end(),
                                     [](const Packet& p) { return p.id == kExitRoomAnswer; });
    ASSERT_LT(answer + 1, cut.end());
    EXPECT_EQ((answer + 1)->id, kRoomListAnswer);
    EXPECT_EQ(Find(cut, kJoinChannelAnswer)->body[561], 5) << "the semi-final";
    const Bytes& advance = Find(cut, kAdvancement)->body;
    ASSERT_EQ(advance.size(), 257u);
    // Place at 198, six chip counts of eight bytes from 200 up to 247, and at 256 the flag for
    // going on.
    const int place = I16At(advance, 198);
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 6);
    const bool advanced = advance[256] != 0;
    // Third place still goes on, fourth does not. The cards decide which it is, so the test
    // accepts both.
    EXPECT_EQ(advanced, place <= 3);
    EXPECT_EQ(StateIn(&cut.back()), advanced ? 5 : 2);
    // The highest value there is, so the first leader passes whatever their chips.
    std::int64_t previous = INT64_MAX;
    for (int i = 0; i < 6; ++i) {
        EXPECT_LE(I64At(advance, 200 + 8 * i), previous) << "the leaders by their chips";
        previous = I64At(advance, 200 + 8 * i);
    }
    EXPECT_EQ(PlayerOf(alice).room, nullptr);
    // The rest is for a player who went on; one who is out has no semi-final to join.
    if (!advanced) return;
    // The client joins again and is seated for the semi-final after the break.
    Feed(alice, kTournamentJoin);
    EXPECT_EQ(I32At(Find(Take(alice), kTournamentJoinAnswer)->body, 0), 1);
    // The break's length and four ticks more, so that the seating falls within the run.
    Run(TournamentDirector::kBreakMs + 200);
    EXPECT_NE(Find(Take(alice), kGameStatus), nullptr);
    EXPECT_EQ(context.tournament->Phase(), TournamentPhase::SemiFinal);
}

}  // namespace
