// Row 106, the game result: the end-of-hand state, its sounds, the replay's result block and
// the rows to the next hand.
#include "action_fixture.h"
#include "core/net/packet_ids.h"
#include "table/actions/next_hand_plan.h"
#include "table/actions/result_sounds.h"

namespace {

// Card numbers run thirteen to a suit with the ace first, so 13, 26 and 39 are kings and 12, 25
// and 38 queens. The two kings must stay in front: the test of a hand won by folds counts only the
// first two cards.
constexpr int kFullHouse[7] = {13, 26, 39, 12, 25, 38, 2};  // K,Q full house
constexpr int kPair[7] = {1, 14, 3, 18, 33, 8, 23};         // pair of aces
// Cards 1, 3, 8 and 11 share a suit, one short of a flush, and the ranks A, 3, 5, 7, 8, 10, J hold
// no pair or straight.
constexpr int kHigh[7] = {1, 3, 18, 33, 8, 23, 11};         // ace high

// Deals three fixed hands and leaves each test to choose the winners, chips and room state before
// Run(106) handles the row. The player sits in seat 3, which is why a win there is recorded as
// "me".
class GameResult : public SeatedTable {
protected:
    void SetUp() override {
        SeatedTable::SetUp();
        // The wait is a global, so it is saved here and put back in TearDown; otherwise the 1000
        // would carry over into later tests.
        m_SavedWait = g_nNextHandWait;
        g_nNextHandWait = 1000;
        // With the minimum at 1000 and seats 1 to 3 given 10000 below, none of them is short until
        // a test lowers its chipsAfter.
        lobby.minMoney = 1000;
        rule.m_nTableCardNum = 7;
        Cards(1, kFullHouse);
        Cards(2, kHigh);
        Cards(3, kPair);
        for (int s : {1, 2, 3}) rule.m_Result[s].chipsAfter = 10000;
    }
    void TearDown() override { g_nNextHandWait = m_SavedWait; }

    void Cards(int seat, const int (&cards)[7]) {
        for (int i = 0; i < 7; ++i) rule.m_SevenCards[seat][i] = cards[i];
    }
    // Seats 1 to 3 in the hand but the folded ones; the winners in seat order.
    void Hand(std::vector<int> winners, std::vector<int> folded = {}) {
        for (int s : {1, 2, 3}) {
            // Status 102 marks a folded seat and 103 one still in the hand, so folding all but the
            // winner sets up a win by folds.
            const bool out = std::find(folded.begin(), folded.end(), s) != folded.end();
            rule.m_GameStatusHDM.play[s].betStatus = out ? 102 : 103;
        }
        // Entries past the given winners become -1, so the list agrees with the count stored in
        // m_nWinners.
        for (int i = 0; i < 6; ++i) {
            rule.m_Winners[i] = i < static_cast<int>(winners.size()) ? winners[i] : -1;
        }
        rule.m_nWinners = static_cast<int>(winners.size());
    }
    // Changes the player count only. The capacity is 6, so 7 is more than the seats, 6 is full and
    // 3 is not full.
    void FullRoom(int players) {
        rule.m_GameStatusHDM.roomInfo[RoomBriefLayout::kPlayers] = players;
    }
    // The rows the result queued after its own, as code or code:arguments.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // Only arguments the tests compare go into the text: one value of row 120, the three flags
        // of 151, and the seat of 168 and 169 with a "b" when the row blocks. A blocking row for
        // seat 2 reads "169:2b".
        for (int i = 0; i < Queued(); ++i) {
            const CActionInfo& row = rule.GetActionQueue().Row(i);
            std::string text = std::to_string(row.code);
            if (row.code == 120) text += ":" + std::to_string(row.Arg(1));
            if (row.code == 151)
                text += ":" + std::to_string(row.Arg(1)) + "," + std::to_string(row.Arg(2)) + "," +
                        std::to_string(row.Arg(3));
            if (row.code == 168 || row.code == 169)
                text += ":" + std::to_string(row.Arg(1)) + (row.blocking ? "b" : "");
            rows.push_back(text);
        }
        return rows;
    }

private:
    int m_SavedWait = 0;
};

TEST_F(GameResult, AFullHouseWinsWithItsSoundsTheRollerAndTheResultBlock) {
    Hand({1});
    rule.m_Result[1].resultMoney = 2400;
    recorder.recording = true;
    Run(106);
    const std::vector<SentPacket> sent = service.TableSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2GAME_NOTIFY_STREET_HDM);
    EXPECT_EQ(sent[0].body, Body(4).I32(0, 1).vec());
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_RESULT);
    EXPECT_TRUE(rule.m_bFreeToLeave);

    ASSERT_EQ(recorder.events.size(), 5u);
    EXPECT_EQ(recorder.events[0], "begin-result");
    EXPECT_EQ(recorder.events[1], "winners a");
    // The money line is five cards followed by six amounts. The cards are read from m_Best5, so
    // the test does not depend on the order in which the rule picks them.
    std::string money = "money";
    for (int i = 0; i < 5; ++i) money += " " + std::to_string(rule.m_Best5[1][i]);
    // By screen position: seat 1 is position 4.
    EXPECT_EQ(recorder.events[2], money + " 0 0 0 0 2400 0");
    EXPECT_EQ(recorder.events[3], "ranking K,Q Full House");
    EXPECT_EQ(recorder.events[4], "end-result");

    EXPECT_TRUE(effects.Called("roller 2400"));
    // Neighbouring roller places stand 29 apart, but 41 after the second and the fifth, which
    // splits the eight into groups of two, three and three.
    EXPECT_EQ(effects.rollerXs, std::vector<int>({400, 429, 470, 499, 528, 569, 598, 627}));
    for (const char* call : {"clear-pot-marks", "showdown 1", "prompt", "stacks"})
        EXPECT_TRUE(effects.Called(call)) << call;
    EXPECT_EQ(sound.stops, 1);
    // One winner with other seats still playing takes both sounds from its category: a full house
    // is 6, giving effect 13 and voice 119 + 6 = 125.
    EXPECT_EQ(sound.effects, std::vector<int>({13}));
    EXPECT_EQ(sound.voices, std::vector<int>({125}));
    EXPECT_TRUE(service.Traced("WinnerIndex:1 WinnerMoney:2400"));

    EXPECT_STREQ(rule.m_Result[1].text, "K,Q Full House");
    EXPECT_STREQ(rule.m_Result[3].text, "A One Pair");
    // The room is not full and the countdown runs: the effects alone follow.
    EXPECT_EQ(Rows(), std::vector<std::string>({"168:1", "170"}));
}

TEST_F(GameResult, AHandWonByFoldsIsAnAbstentionWithItsOwnSound) {
    Hand({1}, {2, 3});
    // Two counted cards leave seat 1 with 13 and 26 although its seven slots hold more. The
    // category sits in the top byte of the score, hence the shift by 24 below.
    rule.m_nTableCardNum = 2;
    Run(106);
    EXPECT_STREQ(rule.m_Result[1].text, "abstention");
    EXPECT_FALSE(rule.m_Result[1].folded);
    EXPECT_STREQ(rule.m_Result[2].text, "abstention");
    EXPECT_TRUE(rule.m_Result[2].folded);
    // Its hand value counts the table's two cards: the kings' pair, not the full house.
    EXPECT_EQ(rule.m_PokerScore[1] >> 24, 1);
    EXPECT_EQ(sound.effects, std::vector<int>({13}));
    // With a single seat still playing, voice 130 takes the place of the category's voice, while
    // the effect stays.
    EXPECT_EQ(sound.voices, std::vector<int>({130}));
    EXPECT_EQ(recorder.events[3], "ranking Draw");
}

TEST_F(GameResult, ASplitPotPlaysItsVoiceOnly) {
    // More than one winner means voice 129 and no effect. The two hands differ, and the ranking
    // line names the hand of the first winner, seat 1.
    Hand({1, 3});
    Run(106);
    EXPECT_TRUE(sound.effects.empty());
    EXPECT_EQ(sound.voices, std::vector<int>({129}));
    EXPECT_EQ(recorder.events[1], "winners a me");
    EXPECT_EQ(recorder.events[3], "ranking K,Q Full House");
    EXPECT_EQ(Rows(), std::vector<std::string>({"168:1", "168:3", "170"}));
}

TEST_F(GameResult, NoWinnerPlaysNoCategoryAndRollsZero) {
    // The count is 0 and the one entry set below is out of range, so each part has to fall back:
    // index -1, money 0, a dash for the five cards, "Draw" for the ranking and no 168 row.
    Hand({});
    rule.m_Winners[0] = 7;  // outside the table: not a winner
    Run(106);
    EXPECT_TRUE(sound.effects.empty());
    EXPECT_TRUE(sound.voices.empty());
    EXPECT_TRUE(effects.Called("roller 0"));
    EXPECT_EQ(recorder.events[1], "winners");
    EXPECT_EQ(recorder.events[2], "money - 0 0 0 0 0 0");
    EXPECT_EQ(recorder.events[3], "ranking Draw");
    EXPECT_TRUE(service.Traced("WinnerIndex:-1 WinnerMoney:0"));
    EXPECT_EQ(Rows(), std::vector<std::string>({"170"}));
}

TEST_F(GameResult, ChipsBelowZeroEndAtZeroAndShortSeatsGetTheirEffect) {
    Hand({3});
    // Seat 1 ends below zero, seat 2 one chip under the minimum of 1000, and seat 3 well above it.
    // The two short seats get their 169 rows after 170, and of these only the second blocks.
    rule.m_Result[1].chipsAfter = -50;
    rule.m_Result[2].chipsAfter = 999;
    // A seat's user money is held apart from its table chips and has to be raised to zero as well.
    rule.m_GameStatusHDM.SetSeatUserMoney(2, -7);
    Run(106);
    EXPECT_EQ(rule.m_GameStatusHDM.seatMoney[1], 0);
    EXPECT_EQ(rule.m_GameStatusHDM.seatMoney[2], 999);
    EXPECT_EQ(rule.m_GameStatusHDM.seatMoney[3], 10000);
    EXPECT_EQ(rule.m_GameStatusHDM.SeatUserMoney(2), 0);
    EXPECT_EQ(Rows(), std::vector<std::string>({"168:3", "170", "169:1", "169:2b"}));
}

TEST_F(GameResult, NewGradesReachTheSeatsAndThePlayersOwnRecord) {
    Hand({1});
    // Seat 3 is the player's own, so lobby.ownGrade must take its 5 and not the 11 of seat 1.
    rule.m_NewGrade[3] = 5;
    rule.m_NewGrade[1] = 11;
    Run(106);
    EXPECT_EQ(lobby.ownGrade, 5);
}

TEST_F(GameResult, AnObserverSendsNoStreetNoticeAndIsNeverShort) {
    Hand({1});
    rule.m_bObserver = true;
    // Zero chips in the player's own seat would count as short in play; for an observer the traced
    // low-money flag must stay 0.
    rule.m_Result[3].chipsAfter = 0;
    rule.SetStartCountdown(0, false);
    Run(106);
    EXPECT_TRUE(service.TableSent().empty());
    EXPECT_TRUE(service.Traced("bLowMoney : 0"));
}

// One room state with the rows it must lead to. The arguments of row 151 are the winner flag, the
// player being short and any seat being short, so a short player without a winner reads 0,1,1.
struct SequenceCase {
    const char* what;
    int players;          // the room's player count; its capacity is 6
    // False makes the test disarm the countdown, which the fixture leaves running. While it runs
    // in a room that is not full, no further rows are queued.
    bool countdownArmed;  //
    std::int64_t ownChips, otherChips;
    bool holdemWinner;  // seat 1's flag
    bool tournament;
    // A queued sequence ends in 125, except when the result timer takes over or when the player is
    // short and no winner flag is set.
    std::vector<std::string> rows;  // after 170 (and the 169s)
    bool resultTimer;
};

// GameResult already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class NextHandRows : public GameResult, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(NextHandRows, FollowTheEffects) {
    const SequenceCase& c = GetParam();
    Hand({1});
    FullRoom(c.players);
    if (!c.countdownArmed) rule.SetStartCountdown(0, false);
    rule.m_Result[3].chipsAfter = c.ownChips;
    rule.m_Result[2].chipsAfter = c.otherChips;
    rule.m_Result[1].holdemWinner = c.holdemWinner;
    lobby.tournament = c.tournament;
    // An ante of 100 puts five antes at 500, above the 400 chips of the tournament case, so seat 2
    // is short there and row 174 joins the sequence.
    rule.m_GameStatusHDM.SetAnte(c.tournament ? 100 : 0);
    Run(106);
    std::vector<std::string> rows = Rows();
    // The effect rows change with each case's chips and are compared in other tests. Calling rfind
    // with position 0 is a prefix test, so it drops "169:2b" as well as "169:2".
    std::erase_if(rows, [](const std::string& r) {
        return r.rfind("168", 0) == 0 || r.rfind("169", 0) == 0 || r == "170";
    });
    EXPECT_EQ(rows, c.rows) << c.what;
    EXPECT_EQ(rule.IsResultWaiting(), c.resultTimer) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, NextHandRows,
    ::testing::Values(
        SequenceCase{"more players than seats", 7, false, 10000, 10000, false, false, {}, false},
        SequenceCase{"not full, countdown on", 3, true, 10000, 10000, false, false, {}, false},
        SequenceCase{"not full",
                     3,
                     false,
                     10000,
                     10000,
                     false,
                     false,
                     {"120:32", "126", "151:0,0,0", "125"},
                     false},
        SequenceCase{"full, nobody short",
                     6,
                     false,
                     10000,
                     10000,
                     false,
                     false,
                     {"120:32", "126", "151:0,0,0"},
                     true},
        SequenceCase{"full, a winner",
                     6,
                     false,
                     10000,
                     10000,
                     true,
                     false,
                     {"120:32", "126", "151:1,0,0", "125"},
                     false},
        SequenceCase{"full, another seat short",
                     6,
                     false,
                     10000,
                     500,
                     false,
                     false,
                     {"120:32", "126", "151:0,0,1", "125"},
                     false},
        SequenceCase{"full, the player short",
                     6,
                     false,
                     500,
                     10000,
                     false,
                     false,
                     {"120:24", "126", "151:0,1,1"},
                     false},
        SequenceCase{"full, the player short and a winner",
                     6,
                     false,
                     500,
                     10000,
                     true,
                     false,
                     {"120:32", "126", "151:1,1,1", "125"},
                     false},
        SequenceCase{"tournament: short by five antes",
                     6,
                     false,
                     10000,
                     400,
                     false,
                     true,
                     {"120:32", "126", "151:0,0,1", "174", "125"},
                     false}));

// The input starts with the player count, the capacity and whether the countdown runs. Plan 0
// queues nothing, as for 7 players in 6 seats, or 5 with the countdown running.
struct PlanCase {
    NextHandInput in;
    int plan;
};

class NextHandPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(NextHandPlan, ChoosesTheSequence) {
    EXPECT_EQ(PlanNextHand(GetParam().in), GetParam().plan);
}

// The cases fix which input decides first. Five of six players with no countdown give 3 whatever
// the later flags say. In a full room a true fifth value gives 3 for each fourth value tried,
// while a true last value gives 2 when the fourth is 0 and 4 when it is 2.
INSTANTIATE_TEST_SUITE_P(Decisions, NextHandPlan,
                         ::testing::Values(PlanCase{{7, 6, false, 0, false, false, false}, 0},
                                           PlanCase{{5, 6, true, 0, false, false, false}, 0},
                                           PlanCase{{5, 6, false, 2, true, true, true}, 3},
                                           PlanCase{{6, 6, true, 0, false, false, false}, 1},
                                           PlanCase{{6, 6, false, 0, false, true, false}, 2},
                                           PlanCase{{6, 6, false, 0, false, false, true}, 2},
                                           PlanCase{{6, 6, false, 0, true, false, false}, 3},
                                           PlanCase{{6, 6, false, 1, false, false, false}, 3},
                                           PlanCase{{6, 6, false, 1, true, false, false}, 3},
                                           PlanCase{{6, 6, false, 2, true, false, false}, 3},
                                           PlanCase{{6, 6, false, 2, false, false, true}, 4}));

// A value of -1 in effect or voice means that no such sound plays.
struct SoundCase {
    int winners, playing, category;
    int effect, voice;
};

class ResultSounds : public ::testing::TestWithParam<SoundCase> {};

TEST_P(ResultSounds, FollowTheWinnersAndTheCategory) {
    const SoundCase& c = GetParam();
    const ResultSound s = ResultSoundOf(c.winners, c.playing, c.category);
    EXPECT_EQ(s.effect, c.effect);
    EXPECT_EQ(s.voice, c.voice);
}

// The number of winners decides first, then the seats still playing, then the category. For one
// winner against another seat the voice is 119 plus the category, and the effect changes from 13
// to 14 at category 7.
INSTANTIATE_TEST_SUITE_P(Categories, ResultSounds,
                         ::testing::Values(SoundCase{0, 3, 6, -1, -1}, SoundCase{2, 3, 6, -1, 129},
                                           SoundCase{1, 1, 6, 13, 130}, SoundCase{1, 2, 9, 14, 128},
                                           SoundCase{1, 2, 8, 14, 127}, SoundCase{1, 2, 7, 14, 126},
                                           SoundCase{1, 2, 6, 13, 125}, SoundCase{1, 2, 5, 13, 124},
                                           SoundCase{1, 2, 4, 13, 123}, SoundCase{1, 2, 3, 13, 122},
                                           SoundCase{1, 2, 2, 13, 121}, SoundCase{1, 2, 1, 13, 120},
                                           SoundCase{1, 2, 0, 13, 119}));

}  // namespace
