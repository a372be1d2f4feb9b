// The result block: winners, best five, money, ranking, the root's end, and what follows it.
#include "replay/fixtures/replay_table.h"

namespace {

// The result is written by a fixed run of five recorder calls, which Finish makes in order: it
// closes the open street, writes the winner block and ends the root element. The tests look both
// at the lines added to the running record and, after SaveReplayFile, at the summary at the top of
// the saved file, because the winner appears differently in the two. Once the root is closed the
// recorder stays silent until the next start message.
constexpr std::int64_t kMoney[6] = {1000, 0, 0, 0, -500, -500};
constexpr int kBestFive[5] = {1, 14, 40, 5, 18};

class ResultBlock : public ReplayTable {
protected:
    void SetUp() override { StartHand(); }
    // BeginResult must come first, as it closes the street, and EndResult last, as it closes the
    // root. An empty list of IDs is passed with a count of 0.
    void Finish(std::vector<const char*> ids, const int* best5, const char* ranking) {
        recorder.BeginResult();
        recorder.ResultWinners(ids.data(), static_cast<int>(ids.size()));
        recorder.ResultMoney(best5, kMoney);
        recorder.HandRanking(ranking);
        recorder.EndResult();
    }
    // Line `n` (from 1) of the saved file.
    std::string SavedLine(int n) {
        const std::string text = ReadAll(SavedFile());
        std::size_t at = 0;
        // Each pass steps over one CR LF, so n = 1 returns the first line without a search. A file
        // with too few lines gives "(none)".
        for (int i = 1; i < n && at != std::string::npos; ++i) {
            at = text.find("\r\n", at);
            if (at != std::string::npos) at += 2;
        }
        if (at == std::string::npos) return "(none)";
        return text.substr(at, text.find("\r\n", at) - at);
    }
};

TEST_F(ResultBlock, ClosesTheStreetAndTheRoot) {
    // Moves to the flop, so the first line of the result has to be the end of that street and not
    // of preflop.
    recorder.ChangeStreet(0);
    const auto lines = LinesOf([&] { Finish({"me"}, kBestFive, "A,5 Full House"); });
    EXPECT_EQ(lines, std::vector<std::string>({
                         "\t</flop>",
                         "\t<result>",
                         "\t\t<winner>",
                         "\t\t\t<id>me</id>",
                         "\t\t\t<hand>1:14:40:5:18</hand>",
                         "\t\t\t<result_money number=\"0\" money=\"1000\"/>",
                         "\t\t\t<result_money number=\"1\" money=\"0\"/>",
                         "\t\t\t<result_money number=\"2\" money=\"0\"/>",
                         "\t\t\t<result_money number=\"3\" money=\"0\"/>",
                         "\t\t\t<result_money number=\"4\" money=\"-500\"/>",
                         "\t\t\t<result_money number=\"5\" money=\"-500\"/>",
                         "\t\t\t<hand_ranking>A,5 Full House</hand_ranking>",
                         "\t\t</winner>",
                         "\t</result>",
                         "</corvantile-replay>",
                     }));
}

// The first three fields go into Finish, the others are the lines expected back. best5 may be
// null.
struct WinnersCase {
    std::vector<const char*> ids;
    const int* best5;
    const char* ranking;
    const char* idLine;
    const char* handLine;
    const char* summaryWinner;
};

class Winners : public ResultBlock, public ::testing::WithParamInterface<WinnersCase> {};

// A zero stands where a card is not known. The hand is then written empty, not as the two known
// cards.
constexpr int kNoFive[5] = {1, 14, 0, 0, 0};

TEST_P(Winners, NameTheWinnerOrADraw) {
    const WinnersCase& c = GetParam();
    const auto lines = LinesOf([&] { Finish(c.ids, c.best5, c.ranking); });
    // The lines begin with the street's end, the result and the winner tags, which puts the ID at
    // index 3 and the hand at 4.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], c.idLine);
    EXPECT_EQ(lines[4], c.handLine);
    ASSERT_TRUE(recorder.SaveReplayFile());
    EXPECT_EQ(SavedLine(7), c.summaryWinner);
    EXPECT_EQ(SavedLine(8), c.ranking);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Winners,
    ::testing::Values(
        WinnersCase{{"me"},
                    kBestFive,
                    "A,5 Full House",
                    "\t\t\t<id>me</id>",
                    "\t\t\t<hand>1:14:40:5:18</hand>",
                    "me"},
        // A split pot: the IDs joined, the first winner's hand.
        WinnersCase{{"me", "bob"},
                    kBestFive,
                    "A,5 Full House",
                    "\t\t\t<id>me:bob</id>",
                    "\t\t\t<hand>1:14:40:5:18</hand>",
                    "Draw"},
        // No winner at all.
        WinnersCase{{}, nullptr, "Draw", "\t\t\t<id></id>", "\t\t\t<hand></hand>", "Draw"},
        // Won before five cards were known: no best five to show.
        WinnersCase{{"me"}, kNoFive, "Draw", "\t\t\t<id>me</id>", "\t\t\t<hand></hand>", "me"}));

TEST_F(ResultBlock, NothingFollowsTheRootUntilTheNextHand) {
    Finish({"me"}, kBestFive, "A,5 Full House");
    const auto after = LinesOf([&] {
        recorder.Disconnect(1);
        // A second result must leave the summary alone as well as the file: the winner read below
        // is still "me", not "bob".
        Finish({"bob"}, kBestFive, "again");
    });
    EXPECT_TRUE(after.empty());
    // The finished hand still counts as recording and can be saved after its root is closed.
    EXPECT_TRUE(recorder.IsRecording());
    ASSERT_TRUE(recorder.SaveReplayFile());
    EXPECT_EQ(SavedLine(7), "me");
    // The depth stayed at 0: the next hand starts at 1 again.
    Push(kStart, golden::Start(2, 15, {1, 2, 3}, 2, 3, 1));
    Settle();
    EXPECT_EQ(Recorded().front(), "\t<info>");
    EXPECT_EQ(Recorded().back(), "\t\t<player action=\"open-hand\" number=\"0\" card=\"2:15\" />");
}

}  // namespace
