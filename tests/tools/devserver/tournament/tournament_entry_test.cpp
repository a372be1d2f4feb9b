// Entering the tournament: the channel's row and join answer, the enter status and the join
// answer of each state.
#include "tournament_fixture.h"

namespace {

class TournamentEntry : public TournamentLobby {
protected:
    // Runs before each test of this group. The fee is well below what most test players own, and
    // three entrants are few enough to fill the tournament.
    void SetUp() override {
        Open("tournament fee=1000 chips=5000 entrants=3 bots=0 start=60 levels=10,20 name=Cup");
    }
    // Asks for the state without entering, so it can be repeated at any point of a test.
    int EnterState(Session& session) {
        Feed(session, kTournamentEnter);
        return StateIn(Find(Take(session), kTournamentStatus));
    }
    // Tries to enter and returns the result code. A missing answer gives 0, which differs from the
    // 1 of success and from the negative refusals, so silence cannot pass for either.
    std::int32_t JoinResult(Session& session) {
        Feed(session, kTournamentJoin);
        const std::vector<Packet> packets = Take(session);
        const Packet* answer = Find(packets, kTournamentJoinAnswer);
        return answer == nullptr ? 0 : I32At(answer->body, 0);
    }
};

TEST_F(TournamentEntry, TheChannelListMarksTheTournamentChannelAndEveryJoinAnswerCarriesTheBlock) {
    Session& session = LogIn("alice");
    Feed(session, kChannelListRequest, U32(1));
    const Bytes list = Find(Take(session), kChannelListAnswer)->body;
    // A head of 40 bytes and two rows of 68 make 176. The flag is byte 49 of a row, so the second
    // row has it at 40 + 68 + 49 = 157.
    ASSERT_EQ(list.size(), 40u + 2 * 68);
    EXPECT_EQ(list[40 + 49], 0) << "channel 1";
    EXPECT_EQ(list[40 + 68 + 49], 1) << "channel 9";
    Feed(session, kJoinRequest, JoinBody(1, 1, 0));
    const Bytes join = Find(Take(session), kJoinAnswer)->body;
    ASSERT_EQ(join.size(), 632u);
    // The tournament block starts at offset 80 of the answer. It is filled although channel 1 was
    // joined, which is not the tournament's channel.
    EXPECT_EQ(I64At(join, 80 + 448), 1000) << "the fee";
    EXPECT_EQ(I64At(join, 80 + 456), 5000) << "the chips";
    EXPECT_EQ(join[561], 3) << "the first round is named while the players register";
    // "date  time  name  state": the first line runs, the other two wait.
    const std::string first = TextAt(join, 80 + 256, 64);
    EXPECT_NE(first.find("  Cup  "), std::string::npos) << first;
    EXPECT_EQ(first.substr(first.size() - 4), "\xB4\xEB\xB1\xE2") << "waiting";
}

TEST_F(TournamentEntry, TheAutomaticPickNeverChoosesTheTournamentChannel) {
    Session& session = LogIn("alice");
    // No channel is named here and the automatic pick is asked for; the channel chosen comes back
    // at offset 6 of the answer.
    Feed(session, kJoinRequest, JoinBody(0, 0, 1));
    const Bytes join = Find(Take(session), kJoinAnswer)->body;
    EXPECT_EQ(I16At(join, 6), 1);
}

TEST_F(TournamentEntry, AnswersEveryStateAndTakesTheFeeOnce) {
    Session& alice = LogIn("alice");
    EXPECT_EQ(EnterState(alice), 1) << "may join";
    Feed(alice, kTournamentJoin);
    const std::vector<Packet> joined = Take(alice);
    const Packet* answer = Find(joined, kTournamentJoinAnswer);
    ASSERT_NE(answer, nullptr);
    // The result, two short numbers of which the second is the tournament's channel, the name
    // padded with zeros to 32 bytes and the starting chips: 48 bytes in all.
    EXPECT_EQ(answer->body, Concat({U32(1), U16(1), U16(9),
                                    [] {
                                        Bytes name(32, 0);
                                        PutText(name, 0, "Cup");
                                        return name;
                                    }(),
                                    U64(5000)}));
    // 100000 less the fee of 1000. Joining also moves the player to channel 9.
    EXPECT_EQ(PlayerOf(alice).money, 99000);
    EXPECT_EQ(PlayerOf(alice).channel->config.id, 9);
    EXPECT_EQ(EnterState(alice), 5) << "entered";
    EXPECT_EQ(JoinResult(alice), 1) << "entered players come back in";
    EXPECT_EQ(PlayerOf(alice).money, 99000) << "the fee is taken once";

    Session& poor = LogIn("poor");
    // 30 does not cover the fee of 1000. The refusal must neither take money nor use up a place,
    // or carol could not enter below.
    EXPECT_EQ(EnterState(poor), 4) << "fee lacking";
    EXPECT_EQ(JoinResult(poor), -10);
    EXPECT_EQ(PlayerOf(poor).money, 30);

    Session& bob = LogIn("bob");
    Session& carol = LogIn("carol");
    EXPECT_EQ(JoinResult(bob), 1);
    EXPECT_EQ(JoinResult(carol), 1);
    // Alice, bob and carol fill the three places, so dave is refused for want of room and not of
    // money.
    Session& dave = LogIn("dave");
    EXPECT_EQ(EnterState(dave), 6) << "the tournament is full";
    EXPECT_EQ(JoinResult(dave), -11);
}

TEST_F(TournamentEntry, AfterTheStartNewcomersAreRefusedAndTheOwnRecordNamesTheEntrants) {
    Session& alice = LogIn("alice");
    Session& bob = LogIn("bob");
    ASSERT_EQ(JoinResult(alice), 1);
    ASSERT_EQ(JoinResult(bob), 1);
    Session& late = LogIn("late");
    // 61 seconds pass, one more than the start time. With two of three places taken, late is
    // turned away because of the start and not because the tournament is full.
    Run(61000);
    EXPECT_EQ(EnterState(late), 6);
    EXPECT_EQ(JoinResult(late), -11);
    Feed(alice, kUserInfoRequest, U32(0));
    const Bytes record = Find(Take(alice), kUserInfoAnswer)->body;
    // The record repeats the code that the enter status gives to an entrant.
    EXPECT_EQ(record[150], 5) << "entered";
    EXPECT_EQ(I64At(record, 152), 5000) << "the tournament money";
    EXPECT_EQ(I64At(record, 64), 99000) << "the money stays apart";
}

using TournamentCalledOff = TournamentLobby;

TEST_F(TournamentCalledOff, WithFewerThanTwoEntrantsGivesTheFeeBackAndAnswersNoneRunning) {
    // No bots fill up the field, so alice stays the only entrant when the 10 seconds are over.
    Open("tournament fee=1000 bots=0 start=10");
    Session& alice = LogIn("alice");
    Feed(alice, kTournamentJoin);
    Take(alice);
    Run(11000);
    EXPECT_EQ(context.tournament->Phase(), TournamentPhase::Finished);
    // The fee of 1000 is back on top of the 99000 left after joining.
    EXPECT_EQ(PlayerOf(alice).money, 100000);
    Feed(alice, kTournamentEnter);
    EXPECT_EQ(StateIn(Find(Take(alice), kTournamentStatus)), 0);
    Feed(alice, kTournamentJoin);
    EXPECT_EQ(I32At(Find(Take(alice), kTournamentJoinAnswer)->body, 0), -12);
}

}  // namespace
