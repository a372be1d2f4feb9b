// Row 151: the winners panel, the leave for lack of money, the voice of the short seats.
#include "action_fixture.h"

namespace {

// These tests play row 151 through the fixture and read the recorded effects, voices, exits and
// queue afterwards. The row's first argument asks for the winners panel, the second marks low
// money and the third counts the short seats. An open panel keeps the row queued until closePanel
// runs; the other paths end it within the frame that starts it.
class CheckWinLose : public SeatedTable {};

// Low money takes precedence: the first argument also asks for the panel, yet nothing but the exit
// is recorded.
TEST_F(CheckWinLose, LowMoneyEndsThenLeaves) {
    Run(151, 1, 1, 2);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(screen.exits, std::vector<int>({1}));
    EXPECT_TRUE(effects.calls.empty());
    EXPECT_TRUE(service.Traced("DoActionCheckWinLose() bLowmoney : 1, HDMWinner : 1"));
}

TEST_F(CheckWinLose, TheWinnerPanelIsSkippedInATournamentChannelAndInAMatch) {
    // Pass 0 sets only the tournament flag and pass 1 only the match flag, so each one is shown to
    // suppress the panel by itself.
    for (int match = 0; match < 2; ++match) {
        lobby.tournament = match == 0;
        rule.m_bMatchGaming = match == 1;
        Run(151, 1, 0, 0);
        EXPECT_EQ(Queued(), 0) << match;
    }
    EXPECT_TRUE(effects.calls.empty());
    EXPECT_TRUE(sound.voices.empty());
}

TEST_F(CheckWinLose, TheWinnerPanelShowsThreeSecondsAndEndsTheRowWhenItCloses) {
    rule.m_Result[1].holdemWinner = true;
    Run(151, 1, 0, 0);
    EXPECT_EQ(effects.calls, std::vector<std::string>({"winners 3000"}));
    EXPECT_EQ(effects.panelIds[1], "a");
    EXPECT_EQ(effects.panelIds[3], "me");
    EXPECT_TRUE(effects.panelWinners[1]);
    EXPECT_FALSE(effects.panelWinners[3]);
    EXPECT_EQ(sound.voices, std::vector<int>({214}));
    EXPECT_EQ(Queued(), 1);
    effects.closePanel();
    EXPECT_EQ(Queued(), 0);
    // Another seat's win keeps the player at the table.
    EXPECT_TRUE(screen.exits.empty());
}

TEST_F(CheckWinLose, ThePlayersOwnWinLeavesWhenThePanelClosesUnlessObserving) {
    for (bool observer : {false, true}) {
        // Without this the exit recorded in the first pass would still be there when the observer
        // pass expects none.
        screen.exits.clear();
        rule.m_bObserver = observer;
        rule.m_Result[3].holdemWinner = true;
        Run(151, 1, 0, 0);
        effects.closePanel();
        EXPECT_EQ(Queued(), 0);
        EXPECT_EQ(screen.exits, observer ? std::vector<int>() : std::vector<int>({1})) << observer;
    }
}

struct ShortVoiceCase {
    int n;
    bool tournament, matchResult, tournamentWon;
    int voice;  // -1 none
};

class ShortSeatsVoice : public CheckWinLose,
                        public ::testing::WithParamInterface<ShortVoiceCase> {};

TEST_P(ShortSeatsVoice, IsChosenByTheCountAndEndsAtOnce) {
    const ShortVoiceCase& c = GetParam();
    lobby.tournament = c.tournament;
    rule.m_bMatchResult = c.matchResult;
    rule.m_bTournamentWon = c.tournamentWon;
    Run(151, 0, 0, c.n);
    EXPECT_EQ(sound.voices, c.voice < 0 ? std::vector<int>() : std::vector<int>({c.voice}));
    EXPECT_EQ(Queued(), 0);
    EXPECT_TRUE(screen.exits.empty());
}

// With no flag set, 1 gives 217, 2 gives 218, and both 3 and 5 give 219. The last three cases
// repeat count 2 with one flag each, so any single flag silences the voice.
INSTANTIATE_TEST_SUITE_P(Counts, ShortSeatsVoice,
                         ::testing::Values(ShortVoiceCase{0, false, false, false, -1},
                                           ShortVoiceCase{1, false, false, false, 217},
                                           ShortVoiceCase{2, false, false, false, 218},
                                           ShortVoiceCase{3, false, false, false, 219},
                                           ShortVoiceCase{5, false, false, false, 219},
                                           ShortVoiceCase{2, false, true, false, -1},
                                           ShortVoiceCase{2, false, false, true, -1},
                                           ShortVoiceCase{2, true, false, false, -1}));

}  // namespace
