// A hand the player only watches: numbers drawn from seat 0, no own cards.
#include "replay/fixtures/replay_table.h"

namespace {

// One whole hand is played as an observer, from the blinds through a checked-down board to the
// result, and the saved file is compared as a single string. The fixture's steps feed the table,
// the recorder writes as the hand runs, and SaveReplayFile puts the summary head in front. Any
// change to a line, its order, its spacing or its time therefore shows up here.
class ObservedHand : public ReplayTable {};

// Everything after the part that SavedHead builds. Player numbers are plain seat numbers, and each
// time is measured from the previous clock mark, not from the start of the hand. The big blind of
// 400 is split into a call of 200 and a raise of 200, and three stakes of 400 give the main pot of
// 1200.
constexpr std::string_view kObservedFile =
    "\t<info>\r\n"
    "\t\t<type>official</type>\r\n"
    "\t\t<channel>Rose &amp; Thorn</channel>\r\n"
    "\t\t<title>Corvantile</title>\r\n"
    "\t\t<room>17 Table </room>\r\n"
    "\t\t<msg>\xB0\xC1...</msg>\r\n"
    "\t\t<rules>\r\n"
    "\t\t\t<type>holdem</type>\r\n"
    "\t\t\t<betting>no-limit</betting>\r\n"
    "\t\t\t<ante>100</ante>\r\n"
    "\t\t\t<small-blind>200</small-blind>\r\n"
    "\t\t\t<big-blind>400</big-blind>\r\n"
    "\t\t\t<option handopen=\"none\" user=\"observer\" />\r\n"
    "\t\t</rules>\r\n"
    "\t\t<players>\r\n"
    "\t\t\t<player>\r\n"
    "\t\t\t\t<id>a&lt;b</id>\r\n"
    "\t\t\t\t<number>1</number>\r\n"
    "\t\t\t\t<sex>1</sex>\r\n"
    "\t\t\t\t<grade>2</grade>\r\n"
    "\t\t\t\t<chips>10000</chips>\r\n"
    "\t\t\t\t<comment>hi &quot;all&quot;--</comment>\r\n"
    "\t\t\t</player>\r\n"
    "\t\t\t<player>\r\n"
    "\t\t\t\t<id>bob</id>\r\n"
    "\t\t\t\t<number>2</number>\r\n"
    "\t\t\t\t<sex>1</sex>\r\n"
    "\t\t\t\t<grade>-1</grade>\r\n"
    "\t\t\t\t<chips>10000</chips>\r\n"
    "\t\t\t\t<comment></comment>\r\n"
    "\t\t\t</player>\r\n"
    "\t\t\t<player>\r\n"
    "\t\t\t\t<id>me</id>\r\n"
    "\t\t\t\t<number>3</number>\r\n"
    "\t\t\t\t<sex>1</sex>\r\n"
    "\t\t\t\t<grade>0</grade>\r\n"
    "\t\t\t\t<chips>10000</chips>\r\n"
    "\t\t\t\t<comment></comment>\r\n"
    "\t\t\t</player>\r\n"
    "\t\t</players>\r\n"
    "\t</info>\r\n"
    "\t<dealer>1</dealer>\r\n"
    "\t<preflop>\r\n"
    "\t\t<player action=\"open-hand\" number=\"0\" card=\"0:0\" />\r\n"
    "\t\t<player number=\"2\" action=\"small-blind\" callchips=\"0\" raisechips=\"200\" "
    "time=\"1000\" />\r\n"
    "\t\t<player number=\"3\" action=\"big-blind\" callchips=\"200\" raisechips=\"200\" "
    "time=\"500\" />\r\n"
    "\t\t<player number=\"1\" action=\"call\" callchips=\"400\" raisechips=\"0\" time=\"2100\" "
    "/>\r\n"
    "\t\t<player number=\"2\" action=\"call\" callchips=\"400\" raisechips=\"0\" time=\"900\" "
    "/>\r\n"
    "\t\t<player number=\"3\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"700\" />\r\n"
    "\t\t<system action=\"changepot\" mainpot=\"1200\" secondpot=\"0\" thirdpot=\"0\" />\r\n"
    "\t</preflop>\r\n"
    "\t<flop>\r\n"
    "\t\t<system action=\"deal\" card=\"5:18:31\"/>\r\n"
    "\t\t<player number=\"2\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"310\" />\r\n"
    "\t\t<player number=\"3\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"400\" />\r\n"
    "\t\t<player number=\"1\" action=\"fold\" callchips=\"0\" raisechips=\"0\" time=\"1200\" />\r\n"
    "\t</flop>\r\n"
    "\t<turn>\r\n"
    "\t\t<system action=\"deal\" card=\"40\"/>\r\n"
    "\t\t<player number=\"2\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"610\" />\r\n"
    "\t\t<player number=\"3\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"800\" />\r\n"
    "\t</turn>\r\n"
    "\t<river>\r\n"
    "\t\t<system action=\"deal\" card=\"52\"/>\r\n"
    "\t\t<player number=\"2\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"910\" />\r\n"
    "\t\t<player number=\"3\" action=\"check\" callchips=\"0\" raisechips=\"0\" time=\"1000\" "
    "/>\r\n"
    "\t\t<player action=\"result\" number=\"2\" card=\"3:16\" hands=\"5,3 Full House\" />\r\n"
    "\t\t<player action=\"result\" number=\"3\" card=\"1:14\" hands=\"A,5 Full House\" />\r\n"
    "\t</river>\r\n"
    "\t<result>\r\n"
    "\t\t<winner>\r\n"
    "\t\t\t<id>me</id>\r\n"
    "\t\t\t<hand>1:14:40:5:18</hand>\r\n"
    "\t\t\t<result_money number=\"0\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"1\" money=\"-500\"/>\r\n"
    "\t\t\t<result_money number=\"2\" money=\"-500\"/>\r\n"
    "\t\t\t<result_money number=\"3\" money=\"1000\"/>\r\n"
    "\t\t\t<result_money number=\"4\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"5\" money=\"0\"/>\r\n"
    "\t\t\t<hand_ranking>A,5 Full House</hand_ranking>\r\n"
    "\t\t</winner>\r\n"
    "\t</result>\r\n"
    "</corvantile-replay>\r\n";

TEST_F(ObservedHand, IsSavedByteForByteFromSeatZero) {
    // The two zeros are the own cards, which an observer does not have, and 99 is the number the
    // observer was given in the status.
    StartHand(golden::Observer(ThreeSeats(), 0, "watcher", 99), 99, 0, 0);
    // If the table took this client for a player, the numbers would be turned to its own seat and
    // the whole comparison below would fail with a less clear message.
    ASSERT_TRUE(rule.m_bObserver);
    PostBlinds();
    // Flop, turn and river, which come back as the three deal lines of the expected text.
    CheckDown({5, 18, 31}, 40, 52);
    // The card pairs are indexed by seat: seat 1 folded, so it has zeros and gets no result line.
    // Cards run 13 to a suit, so 1, 14 and 40 are aces and 5, 18 and 31 are fives. Seat 3 has
    // three aces and two fives, which beats seat 2's three fives and two threes.
    Body result = golden::Result({{}, {0, 0}, {3, 16}, {1, 14}}, {5, 18, 31, 40, 52}, {3}, false);
    // Money is one eight-byte value per seat from offset 136. The six values sum to zero and end
    // at 136 + 6 * 8 = 184, where the next line goes on.
    result.I64(136 + 8 * 1, -500).I64(136 + 8 * 2, -500).I64(136 + 8 * 3, 1000);
    result.I64(184, 1).I64(184 + 32, 1200);
    After(10, kResult, result);
    ASSERT_TRUE(recorder.SaveReplayFile());
    // The summary's room kind is the first word of the channel with the ante, here "Rose-$100".
    EXPECT_EQ(ReadAll(SavedFile()),
              SavedHead("Rose-$100", 3, "me", "A,5 Full House") + std::string(kObservedFile));
    // Equal bytes alone would not show that the reader accepts the file.
    ExpectReadable(SavedFile());
}

}  // namespace
