// A split pot through the real handlers: both seats left play the board's straight.
#include "replay/fixtures/replay_table.h"

namespace {

// Adds nothing to the fixture; it only gives the test its own suite name.
class SplitPot : public ReplayTable {};

// Follows the shared head, so it starts at the first street. The board 9, 23, 37, 51, 13 is nine,
// ten, jack, queen and king, and neither seat's low cards improve on it, so both results read
// "Straight[K]". The winning hand is listed from the top down, 13:51:37:23:9. Number 4 folded on
// the flop and has no result line, but keeps its money line.
constexpr std::string_view kSplitBody =
    "\t<preflop>\r\n"
    "\t\t<player action=\"open-hand\" number=\"0\" card=\"2:16\" />\r\n"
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
    "\t\t<system action=\"deal\" card=\"9:23:37\"/>\r\n"
    "\t\t<player number=\"5\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"310\" />\r\n"
    "\t\t<player number=\"0\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"400\" />\r\n"
    "\t\t<player number=\"4\" action=\"fold\" callchips=\"0\" raisechips=\"0\" time=\"1200\" />\r\n"
    "\t</flop>\r\n"
    "\t<turn>\r\n"
    "\t\t<system action=\"deal\" card=\"51\"/>\r\n"
    "\t\t<player number=\"5\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"610\" />\r\n"
    "\t\t<player number=\"0\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"800\" />\r\n"
    "\t</turn>\r\n"
    "\t<river>\r\n"
    "\t\t<system action=\"deal\" card=\"13\"/>\r\n"
    "\t\t<player number=\"5\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"910\" />\r\n"
    "\t\t<player number=\"0\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"1000\" "
    "/>\r\n"
    "\t\t<player action=\"result\" number=\"5\" card=\"3:17\" hands=\"Straight[K]\" />\r\n"
    "\t\t<player action=\"result\" number=\"0\" card=\"2:16\" hands=\"Straight[K]\" />\r\n"
    "\t</river>\r\n"
    "\t<result>\r\n"
    "\t\t<winner>\r\n"
    "\t\t\t<id>bob:me</id>\r\n"
    "\t\t\t<hand>13:51:37:23:9</hand>\r\n"
    "\t\t\t<result_money number=\"0\" money=\"200\"/>\r\n"
    "\t\t\t<result_money number=\"1\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"2\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"3\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"4\" money=\"-400\"/>\r\n"
    "\t\t\t<result_money number=\"5\" money=\"200\"/>\r\n"
    "\t\t\t<hand_ranking>Straight[K]</hand_ranking>\r\n"
    "\t\t</winner>\r\n"
    "\t</result>\r\n"
    "</corvantile-replay>\r\n";

TEST_F(SplitPot, IsSavedByteForByteWithBothWinnersAndTheFirstOnesHand) {
    // The last two arguments are the player's hole cards, a two and a three, seen in the first
    // open-hand line as 2:16.
    StartHand(ThreeSeats(), 13, 2, 16);
    PostBlinds();
    // Flop, turn and river in that order; each becomes the deal line that opens its street.
    CheckDown({9, 23, 37}, 51, 13);
    // Table seats 2 and 3 win, and their order matters: seat 2 comes first, so the file names
    // "bob:me". The folded seat 1 has zeros for its cards.
    Body result =
        golden::Result({{}, {0, 0}, {3, 17}, {2, 16}}, {9, 23, 37, 51, 13}, {2, 3}, false);
    // By table seat: each winner takes half of 1200 and had paid 400, so nets 200, while seat 1
    // loses its 400. The sum is zero.
    result.I64(136 + 8 * 1, -400).I64(136 + 8 * 2, 200).I64(136 + 8 * 3, 200);
    // One pot of 1200; the amounts start 32 bytes after the count.
    result.I64(184, 1).I64(184 + 32, 1200);
    After(10, kResult, result);
    ASSERT_TRUE(recorder.SaveReplayFile());
    // With two winners the head has "Draw" in place of a winner's name and still carries the
    // ranking. A fold win is the other way round: a name, and "Draw" as the ranking.
    EXPECT_EQ(ReadAll(SavedFile()), SavedHead("Rose-$100", 3, "Draw", "Straight[K]") +
                                        std::string(kThreeSeatsHead) + std::string(kSplitBody));
    ExpectReadable(SavedFile());
}

}  // namespace
