// An all-in hand through the real handlers: the run-out with reveals and percentages.
#include <variant>

#include "replay/fixtures/replay_table.h"
#include "replay/replay_reader.h"

namespace {

// The three seats: seat 1 folds, seat 2 goes all-in and the player calls all-in before the
// flop; the board is run out to the player's aces full.
class AllinHand : public ReplayTable {
protected:
    // Sends the hand in the order the handlers receive it: start, blinds, three bets, then one
    // result. No separate street messages are sent here for the flop, turn and river.
    void PlayAllin() {
        StartHand();
        PostBlinds();
        // The first argument is the delay before the message, and it reappears in the saved
        // replay: 800, 900 and 700 are the time values of the fold, the all-in and the call.
        After(800, kBet, golden::BetNotice({1, 2, 2, 0, 2006, 0, 0, 800}));
        After(900, kBet, golden::BetNotice({2, 3, 2, 0, 2007, 9900, 9500, 9900}));
        After(700, kBet, golden::BetNotice({3, 2, 2, 0, 2010, 9900, 0, 9900}));
        // The board holds three fives, an ace and a king. The player's aces make fives full on the
        // flop and aces full from the turn on, while the threes of seat 2 stay at fives full of
        // threes.
        Body result =
            golden::Result({{}, {0, 0}, {3, 16}, {1, 14}}, {5, 18, 31, 40, 52}, {3}, true);
        // One 64-bit amount per seat, eight bytes apart: -100, -9900 and 10000, which sum to zero.
        // The replay numbers seats from the player, so seats 1, 2 and 3 appear there as 4, 5 and
        // 0.
        result.I64(136 + 8 * 1, -100).I64(136 + 8 * 2, -9900).I64(136 + 8 * 3, 10000);
        // 19900 is 100 + 9900 + 9900, the sum the replay shows as its main pot.
        result.I64(184, 1).I64(184 + 32, 19900);
        After(10, kResult, result);
    }
};

// The reveals name the hands over street + 4 cards; the percentages come from the flop on.
constexpr std::string_view kAllinBody =
    "\t<preflop>\r\n"
    "\t\t<player action=\"open-hand\" number=\"0\" card=\"1:14\" />\r\n"
    "\t\t<player number=\"5\" action=\"small-blind\" callchips=\"0\" raisechips=\"200\" "
    "time=\"1000\" />\r\n"
    "\t\t<player number=\"0\" action=\"big-blind\" callchips=\"200\" raisechips=\"200\" "
    "time=\"500\" />\r\n"
    "\t\t<player number=\"4\" action=\"fold\" callchips=\"0\" raisechips=\"0\" time=\"800\" />\r\n"
    "\t\t<player number=\"5\" action=\"all-in\" callchips=\"200\" raisechips=\"9500\" time=\"900\" "
    "/>\r\n"
    "\t\t<player number=\"0\" action=\"all-in-call\" callchips=\"9500\" raisechips=\"0\" "
    "time=\"700\" />\r\n"
    "\t\t<system action=\"changepot\" mainpot=\"19900\" secondpot=\"0\" thirdpot=\"0\" />\r\n"
    "\t\t<system action=\"all-in-status\" />\r\n"
    "\t\t<player action=\"open-hand\" number=\"5\" card=\"3:16\" hands=\"5,3 Two Pair\" />\r\n"
    "\t\t<player action=\"open-hand\" number=\"0\" card=\"1:14\" hands=\"A,5 Two Pair\" />\r\n"
    "\t</preflop>\r\n"
    "\t<flop>\r\n"
    "\t\t<system action=\"deal\" card=\"5:18:31\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"0\" value=\"100\" hands=\"5,A Full House\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"5\" value=\"0\" hands=\"5,3 Full House\"/>\r\n"
    "\t</flop>\r\n"
    "\t<turn>\r\n"
    "\t\t<system action=\"deal\" card=\"40\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"0\" value=\"99\" hands=\"A,5 Full House\"/>\r\n"
    "\t\t<player action=\"show-percent\" number=\"5\" value=\"1\" hands=\"5,3 Full House\"/>\r\n"
    "\t</turn>\r\n"
    "\t<river>\r\n"
    "\t\t<system action=\"deal\" card=\"52\"/>\r\n"
    "\t\t<player action=\"result\" number=\"5\" card=\"3:16\" hands=\"5,3 Full House\" />\r\n"
    "\t\t<player action=\"result\" number=\"0\" card=\"1:14\" hands=\"A,5 Full House\" />\r\n"
    "\t</river>\r\n"
    "\t<result>\r\n"
    "\t\t<winner>\r\n"
    "\t\t\t<id>me</id>\r\n"
    "\t\t\t<hand>1:14:40:5:18</hand>\r\n"
    "\t\t\t<result_money number=\"0\" money=\"10000\"/>\r\n"
    "\t\t\t<result_money number=\"1\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"2\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"3\" money=\"0\"/>\r\n"
    "\t\t\t<result_money number=\"4\" money=\"-100\"/>\r\n"
    "\t\t\t<result_money number=\"5\" money=\"-9900\"/>\r\n"
    "\t\t\t<hand_ranking>A,5 Full House</hand_ranking>\r\n"
    "\t\t</winner>\r\n"
    "\t</result>\r\n"
    "</corvantile-replay>\r\n";

TEST_F(AllinHand, RunOutIsSavedByteForByteAndReadsBack) {
    PlayAllin();
    // Stops the test on failure, as everything after it reads the saved file.
    ASSERT_TRUE(recorder.SaveReplayFile());
    const std::string saved = ReadAll(SavedFile());
    // Compares the whole file, so tabs, line ends and attribute order all count. Even the two
    // spellings of a closing tag, with and without a space before the slash, must stay as they
    // are.
    EXPECT_EQ(saved, SavedHead("Rose-$100", 3, "me", "A,5 Full House") +
                         std::string(kThreeSeatsHead) + std::string(kAllinBody));
    ExpectReadable(SavedFile());
    const auto read = ReadReplay(saved);
    // The error is taken from the variant only when the assertion fails, because the message is
    // not evaluated otherwise. On success std::get would throw, as the variant then holds a
    // Replay.
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).Message();
    // Index 5 is the replay's own seat number, which is seat 2 of the result message.
    EXPECT_EQ(std::get<Replay>(read).result.money[5], -9900);
}

// The run-out leaves the board shown until the next hand: that hand still ends its pre-flop
// and deals its flop into the replay.
TEST_F(AllinHand, TheNextHandStillEndsItsPreFlop) {
    // Plays the run-out first, so the second hand begins from the table state it leaves behind.
    PlayAllin();
    Settle();
    Push(kStart, golden::Start(1, 14, {1, 2, 3}, 1, 2, 3));
    Settle();
    PostBlinds();
    // This board shares no card with the first one, so a flop of 9:23:37 in the file can only come
    // from the second hand.
    CheckDown({9, 23, 37}, 51, 13);
    After(10, kResult,
          golden::Result({{}, {0, 0}, {3, 16}, {1, 14}}, {9, 23, 37, 51, 13}, {3}, false));
    ASSERT_TRUE(recorder.SaveReplayFile());
    const std::string saved = ReadAll(SavedFile());
    // Searching for one unbroken string checks the order too: the pre-flop must close directly
    // before the flop opens with its deal.
    EXPECT_NE(
        saved.find("\t</preflop>\r\n\t<flop>\r\n\t\t<system action=\"deal\" card=\"9:23:37\"/>"),
        std::string::npos)
        << saved;
    ExpectReadable(SavedFile());
}

}  // namespace
