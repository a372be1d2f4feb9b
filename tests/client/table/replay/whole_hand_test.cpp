// A whole hand through the real packet handlers and table actions, saved and read back.
#include <variant>

#include "replay/fixtures/replay_table.h"
#include "replay/replay_index.h"
#include "replay/replay_reader.h"

namespace {

using golden::Bet;

// Plays hands through notices and results as they arrive, so what reaches the file is what the
// handlers passed on and not values set on the recorder.
class WholeHand : public ReplayTable {
protected:
    // Dealer seat 1; seat 2 and the player post the blinds, everyone sees the flop, seat 1
    // folds on it, seat 2 and the player check it down; the player's aces full win.
    void PlayShowdown() {
        // The order is the hand's own: start, blinds, streets, result. The recorder writes lines
        // as they come, so a changed order would change the saved bytes.
        StartHand();
        PostBlinds();
        // The flop is three fives, the turn an ace and the river a king. The player's two aces
        // make aces full of fives, and seat 2's two threes make fives full of threes.
        CheckDown({5, 18, 31}, 40, 52);
        // Cards are listed by table seat: seat 0 is empty, seat 1 folded and has zeros, seat 2
        // shows 3 and 16, and the player at seat 3 has 1 and 14 and is the only winner.
        Body result =
            golden::Result({{}, {0, 0}, {3, 16}, {1, 14}}, {5, 18, 31, 40, 52}, {3}, false);
        // Net results are 8-byte values from offset 136, by table seat. They must add up to zero,
        // here 1000 - 500 - 500, and the file shows them under the screen numbers 4, 5 and 0.
        result.I64(136 + 8 * 1, -500).I64(136 + 8 * 2, -500).I64(136 + 8 * 3, 1000);
        // One pot of 1200, the same amount as in the changepot line that closes the preflop.
        result.I64(184, 1).I64(184 + 32, 1200);
        After(10, kResult, result);
    }
};

// The head is shared and compared in front of this. The seat that folded on the flop has no result
// line, and the two hands shown run from the seat after the dealer: 5, then 0. The money block
// always has six lines, with 0 for empty seats. The best five are grouped by rank, three aces and
// then two fives: 1:14:40:5:18.
constexpr std::string_view kShowdownBody =
    "\t<preflop>\r\n"
    "\t\t<player action=\"open-hand\" number=\"0\" card=\"1:14\" />\r\n"
    "\t\t<player number=\"5\" action=\"small-blind\" callchips=\"0\" raisechips=\"200\" "
    "time=\"1000\" />\r\n"
    "\t\t<player number=\"0\" action=\"big-blind\" callchips=\"200\" raisechips=\"200\" "
    "time=\"500\" />\r\n"
    "\t\t<player number=\"4\" action=\"call\" callchips=\"400\" raisechips=\"0\" time=\"2100\" "
    "/>\r\n"
    "\t\t<player number=\"5\" action=\"call\" callchips=\"400\" raisechips=\"0\" time=\"900\" "
    "/>\r\n"
    "\t\t<player number=\"0\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"700\" />\r\n"
    "\t\t<system action=\"changepot\" mainpot=\"1200\" secondpot=\"0\" thirdpot=\"0\" />\r\n"
    "\t</preflop>\r\n"
    "\t<flop>\r\n"
    "\t\t<system action=\"deal\" card=\"5:18:31\"/>\r\n"
    "\t\t<player number=\"5\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"310\" />\r\n"
    "\t\t<player number=\"0\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"400\" />\r\n"
    "\t\t<player number=\"4\" action=\"fold\" callchips=\"0\" raisechips=\"0\" time=\"1200\" />\r\n"
    "\t</flop>\r\n"
    "\t<turn>\r\n"
    "\t\t<system action=\"deal\" card=\"40\"/>\r\n"
    "\t\t<player number=\"5\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"610\" />\r\n"
    "\t\t<player number=\"0\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"800\" />\r\n"
    "\t</turn>\r\n"
    "\t<river>\r\n"
    "\t\t<system action=\"deal\" card=\"52\"/>\r\n"
    "\t\t<player number=\"5\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"910\" />\r\n"
    "\t\t<player number=\"0\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"1000\" "
    "/>\r\n"
    "\t\t<player action=\"result\" number=\"5\" card=\"3:16\" hands=\"5,3 Full House\" />\r\n"
    "\t\t<player action=\"result\" number=\"0\" card=\"1:14\" hands=\"A,5 Full House\" />\r\n"
    "\t</river>\r\n"
    "\t<result>\r\n"
    "\t\t<winner>\r\n"
    "\t\t\t<id>me</id>\r\n"
    "\t\t\t<hand>1:14:40:5:18</hand>\r\n"
    "\t\t\t<result_money number=\"0\" money=\"1000\"/>\r\n"
    "\t\t\t<result_money number=\"1\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"2\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"3\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"4\" money=\"-500\"/>\r\n"
    "\t\t\t<result_money number=\"5\" money=\"-500\"/>\r\n"
    "\t\t\t<hand_ranking>A,5 Full House</hand_ranking>\r\n"
    "\t\t</winner>\r\n"
    "\t</result>\r\n"
    "</corvantile-replay>\r\n";

TEST_F(WholeHand, ShowdownIsSavedByteForByte) {
    PlayShowdown();
    // The result does not end recording: it is still on here, and the save works all the same.
    ASSERT_TRUE(recorder.IsRecording());
    ASSERT_TRUE(recorder.SaveReplayFile());
    // Head, seats and body are joined and compared whole, so a changed space, attribute order or
    // line end fails the test. The bytes are part of what the file promises its readers.
    EXPECT_EQ(ReadAll(SavedFile()), SavedHead("Rose-$100", 3, "me", "A,5 Full House") +
                                        std::string(kThreeSeatsHead) + std::string(kShowdownBody));
    ExpectReadable(SavedFile());
}

// Everyone else folds before the flop: the streets after it are left out, the winner is named,
// the ranking is "Draw" and no best five is known.
constexpr std::string_view kFoldWinBody =
    "\t<preflop>\r\n"
    "\t\t<player action=\"open-hand\" number=\"0\" card=\"1:14\" />\r\n"
    "\t\t<player number=\"5\" action=\"small-blind\" callchips=\"0\" raisechips=\"200\" "
    "time=\"1000\" />\r\n"
    "\t\t<player number=\"0\" action=\"big-blind\" callchips=\"200\" raisechips=\"200\" "
    "time=\"500\" />\r\n"
    "\t\t<player number=\"4\" action=\"fold\" callchips=\"0\" raisechips=\"0\" time=\"800\" />\r\n"
    "\t\t<player number=\"5\" action=\"fold\" callchips=\"0\" raisechips=\"0\" time=\"900\" />\r\n"
    "\t</preflop>\r\n"
    "\t<result>\r\n"
    "\t\t<winner>\r\n"
    "\t\t\t<id>me</id>\r\n"
    "\t\t\t<hand></hand>\r\n"
    "\t\t\t<result_money number=\"0\" money=\"400\"/>\r\n"
    "\t\t\t<result_money number=\"1\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"2\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"3\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"4\" money=\"-100\"/>\r\n"
    "\t\t\t<result_money number=\"5\" money=\"-300\"/>\r\n"
    "\t\t\t<hand_ranking>Draw</hand_ranking>\r\n"
    "\t\t</winner>\r\n"
    "\t</result>\r\n"
    "</corvantile-replay>\r\n";

TEST_F(WholeHand, FoldWinIsSavedByteForByteAndReadsBack) {
    StartHand();
    PostBlinds();
    // Code 2006 is a fold; its amounts are 0, and the delay of 800 becomes the time attribute.
    // Table seat 1 is written as number 4.
    After(800, kBet, golden::BetNotice({1, 2, 2, 0, 2006, 0, 0, 800}));
    After(900, kBet, golden::BetNotice({2, 3, 2, 0, 2006, 0, 0, 800}));
    // No board cards, zeros for both folded seats, and only the player's own cards are known. With
    // no board there is no best five, so the hand element stays empty.
    Body result = golden::Result({{}, {0, 0}, {0, 0}, {1, 14}}, {}, {3}, false);
    // Seat 1 loses its ante of 100, seat 2 its ante and small blind, 100 + 200 = 300, and the
    // player wins the 400 they lost.
    result.I64(136 + 8 * 1, -100).I64(136 + 8 * 2, -300).I64(136 + 8 * 3, 400);
    After(10, kResult, result);
    ASSERT_TRUE(recorder.SaveReplayFile());
    const std::string saved = ReadAll(SavedFile());
    // The player is named as the winner while the ranking is "Draw", since no hands were compared.
    EXPECT_EQ(saved, SavedHead("Rose-$100", 3, "me", "Draw") + std::string(kThreeSeatsHead) +
                         std::string(kFoldWinBody));
    ExpectReadable(SavedFile());
}

TEST_F(WholeHand, SavedFileReadsBackAndIsIndexed) {
    PlayShowdown();
    ASSERT_TRUE(recorder.SaveReplayFile());
    const auto read = ReadReplayFile(SavedFile());
    // The cause is fetched only if the assertion fails, so std::get does not throw on a good read.
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).cause;
    const Replay& replay = std::get<Replay>(read);
    // Stored as "&amp;" in the file, so this shows that the reader undoes the escaping.
    EXPECT_EQ(replay.info.channel, "Rose & Thorn");
    // The index is the place in the file's player list, not a seat: entry 1 is number 4, after the
    // player's own entry. Its id is stored as "a&lt;b".
    EXPECT_EQ(replay.info.players.at(1).id, "a<b");
    EXPECT_EQ(replay.result.winners, std::vector<std::string>({"me"}));
    // Names are listed without a path, one to a line, each with a line end, also after the last.
    EXPECT_EQ(ReadAll(folder.path() / "Replay" / "KVFT.kvt"), "Corvantile_20261219_080102.kvr\n");
    // The part file is renamed and not copied, so none may be left after a good save.
    EXPECT_FALSE(std::filesystem::exists(SavedFile().string() + ".part"));
    // Exactly two notices, checked first because both are indexed below: the file name, then the
    // folder.
    ASSERT_EQ(screen.notices.size(), 2u);
    EXPECT_EQ(screen.notices[0].text, "Replay file has saved as 'Corvantile_20261219_080102.kvr'");
    // The slash at the end is added as text, whatever separator the platform uses within the path.
    EXPECT_EQ(screen.notices[1].text, "Save Path : " + (folder.path() / "Replay").string() + "/");
    EXPECT_EQ(screen.notices[1].color, 0xFFCCCCCCu);
}

}  // namespace
