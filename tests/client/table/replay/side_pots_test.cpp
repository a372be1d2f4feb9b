// Three stacks all in before the flop: a main pot, a side pot, the run-out with percentages.
#include "replay/fixtures/replay_table.h"

namespace {

// Adds nothing to the fixture; it only gives the tests their own suite name.
class SidePots : public ReplayTable {};

// Seats are numbered from the player: (seat + 3) % 6 turns table seats 1, 2 and 3 into 4, 5 and 0.
// Opened hands and results run 5, 0, 4, starting after dealer 4, while the percentages run 0, 4,
// 5. The ranking names follow the board: on 5:18:31, three fives, the player's aces make "5,A Full
// House", and the ace 40 on the turn makes it "A,5 Full House". The info block is spelled out here
// because the stacks differ from those of the shared head.
constexpr std::string_view kSidePotsBody =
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
    "\t\t\t<option handopen=\"me\" />\r\n"
    "\t\t</rules>\r\n"
    "\t\t<players>\r\n"
    "\t\t\t<player>\r\n"
    "\t\t\t\t<id>me</id>\r\n"
    "\t\t\t\t<number>0</number>\r\n"
    "\t\t\t\t<sex>1</sex>\r\n"
    "\t\t\t\t<grade>0</grade>\r\n"
    "\t\t\t\t<chips>10000</chips>\r\n"
    "\t\t\t\t<comment></comment>\r\n"
    "\t\t\t</player>\r\n"
    "\t\t\t<player>\r\n"
    "\t\t\t\t<id>a&lt;b</id>\r\n"
    "\t\t\t\t<number>4</number>\r\n"
    "\t\t\t\t<sex>1</sex>\r\n"
    "\t\t\t\t<grade>2</grade>\r\n"
    "\t\t\t\t<chips>3000</chips>\r\n"
    "\t\t\t\t<comment>hi &quot;all&quot;--</comment>\r\n"
    "\t\t\t</player>\r\n"
    "\t\t\t<player>\r\n"
    "\t\t\t\t<id>bob</id>\r\n"
    "\t\t\t\t<number>5</number>\r\n"
    "\t\t\t\t<sex>1</sex>\r\n"
    "\t\t\t\t<grade>-1</grade>\r\n"
    "\t\t\t\t<chips>6000</chips>\r\n"
    "\t\t\t\t<comment></comment>\r\n"
    "\t\t\t</player>\r\n"
    "\t\t</players>\r\n"
    "\t</info>\r\n"
    "\t<dealer>4</dealer>\r\n"
    "\t<preflop>\r\n"
    "\t\t<player action=\"open-hand\" number=\"0\" card=\"1:14\" />\r\n"
    "\t\t<player number=\"5\" action=\"small-blind\" callchips=\"0\" raisechips=\"200\" "
    "time=\"1000\" />\r\n"
    "\t\t<player number=\"0\" action=\"big-blind\" callchips=\"200\" raisechips=\"200\" "
    "time=\"500\" />\r\n"
    "\t\t<player number=\"4\" action=\"all-in\" callchips=\"400\" raisechips=\"2500\" time=\"800\" "
    "/>\r\n"
    "\t\t<player number=\"5\" action=\"all-in\" callchips=\"2700\" raisechips=\"3000\" "
    "time=\"900\" />\r\n"
    "\t\t<player number=\"0\" action=\"call\" callchips=\"5900\" raisechips=\"0\" time=\"700\" "
    "/>\r\n"
    "\t\t<system action=\"changepot\" mainpot=\"9000\" secondpot=\"6000\" thirdpot=\"0\" />\r\n"
    "\t\t<system action=\"all-in-status\" />\r\n"
    "\t\t<player action=\"open-hand\" number=\"5\" card=\"3:16\" hands=\"5,3 Two Pair\" />\r\n"
    "\t\t<player action=\"open-hand\" number=\"0\" card=\"1:14\" hands=\"A,5 Two Pair\" />\r\n"
    "\t\t<player action=\"open-hand\" number=\"4\" card=\"2:15\" hands=\"5,2 Two Pair\" />\r\n"
    "\t</preflop>\r\n"
    "\t<flop>\r\n"
    "\t\t<system action=\"deal\" card=\"5:18:31\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"0\" value=\"100\" hands=\"5,A Full House\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"4\" value=\"0\" hands=\"5,2 Full House\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"5\" value=\"0\" hands=\"5,3 Full House\"/>\r\n"
    "\t</flop>\r\n"
    "\t<turn>\r\n"
    "\t\t<system action=\"deal\" card=\"40\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"0\" value=\"100\" hands=\"A,5 Full House\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"4\" value=\"0\" hands=\"5,2 Full House\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"5\" value=\"0\" hands=\"5,3 Full House\"/>\r\n"
    "\t</turn>\r\n"
    "\t<river>\r\n"
    "\t\t<system action=\"deal\" card=\"52\"/>\r\n"
    "\t\t<player action=\"result\" number=\"5\" card=\"3:16\" hands=\"5,3 Full House\" />\r\n"
    "\t\t<player action=\"result\" number=\"0\" card=\"1:14\" hands=\"A,5 Full House\" />\r\n"
    "\t\t<player action=\"result\" number=\"4\" card=\"2:15\" hands=\"5,2 Full House\" />\r\n"
    "\t</river>\r\n"
    "\t<result>\r\n"
    "\t\t<winner>\r\n"
    "\t\t\t<id>me</id>\r\n"
    "\t\t\t<hand>1:14:40:5:18</hand>\r\n"
    "\t\t\t<result_money number=\"0\" money=\"9000\"/>\r\n"
    "\t\t\t<result_money number=\"1\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"2\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"3\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"4\" money=\"-3000\"/>\r\n"
    "\t\t\t<result_money number=\"5\" money=\"-6000\"/>\r\n"
    "\t\t\t<hand_ranking>A,5 Full House</hand_ranking>\r\n"
    "\t\t</winner>\r\n"
    "\t</result>\r\n"
    "</corvantile-replay>\r\n";

TEST_F(SidePots, AreSavedByteForByteWithTheRunOutsPercentages) {
    Body status = ThreeSeats();
    // The stacks are 8-byte values from offset 1104, indexed by table seat. Seat 1 gets 3000 and
    // seat 2 gets 6000, which appear as the chips of numbers 4 and 5.
    status.I64(1104 + 8 * 1, 3000).I64(1104 + 8 * 2, 6000);
    // The changed status must go in before the hand starts, since the info block is written with
    // these stacks.
    StartHand(status);
    PostBlinds();
    // The first argument of After becomes the action's time attribute, here 800. Seat 1 goes all
    // in with 2900, of which 2500 is the raise, so the file shows a call of 400. With the ante of
    // 100 that is its whole stack of 3000.
    After(800, kBet, golden::BetNotice({1, 2, 2, 0, 2007, 2900, 2500, 5400}));
    // The notice says 5900 with a raise of 3000, but the file shows a call of 2700: the small
    // blind of 200 that this seat already posted is taken off, 5900 - 3000 - 200.
    After(900, kBet, golden::BetNotice({2, 3, 2, 0, 2007, 5900, 3000, 8900}));
    After(700, kBet, golden::BetNotice({3, 1, 2, 0, 2004, 5900, 0, 8900}));
    // Hole cards are listed by table seat, with an empty entry for seat 0. The winner is given as
    // table seat 3, which the file shows as number 0.
    Body result = golden::Result({{}, {2, 15}, {3, 16}, {1, 14}}, {5, 18, 31, 40, 52}, {3}, true);
    // Net results are 8-byte values from offset 136, by table seat: 3000 and 6000 lost, 9000 won,
    // zero in sum.
    result.I64(136 + 8 * 1, -3000).I64(136 + 8 * 2, -6000).I64(136 + 8 * 3, 9000);
    // Two pots, with their amounts from 184 + 32 on. The main pot is 3 x 3000 = 9000, what all
    // three seats can match; the side pot is 2 x (6000 - 3000) = 6000 between the two larger
    // stacks.
    result.I64(184, 2).I64(184 + 32, 9000).I64(184 + 40, 6000);
    After(10, kResult, result);
    ASSERT_TRUE(recorder.SaveReplayFile());
    EXPECT_EQ(ReadAll(SavedFile()),
              SavedHead("Rose-$100", 3, "me", "A,5 Full House") + std::string(kSidePotsBody));
    ExpectReadable(SavedFile());
    // Reading the file back checks that the pots survive as numbers, which the comparison of bytes
    // alone does not show.
    const auto read = ReadReplayFile(SavedFile());
    ASSERT_TRUE(std::holds_alternative<Replay>(read));
    const auto& events = std::get<Replay>(read).events;
    // Finds the first pot change; this hand writes just one, after the last call and before the
    // hands are opened.
    const auto pot = std::find_if(events.begin(), events.end(), [](const ReplayEvent& e) {
        return e.kind == ReplayEventKind::ChangePot;
    });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(pot, events.end());
    // The third pot is unused and is written as 0, not left out.
    EXPECT_EQ(pot->pots, (std::array<std::int64_t, 3>{9000, 6000, 0}));
}

}  // namespace
