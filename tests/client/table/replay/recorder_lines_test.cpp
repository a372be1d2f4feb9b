// The lines a running hand writes: bets and their chips, pots, deals and streets, reveals.
#include "replay/fixtures/replay_table.h"

namespace {

using golden::Bet;

// A hand is already running when each test begins, so the recorder stands on the preflop street.
// The tests then call the recorder directly, or push a message through the table, and look at the
// lines this added, mostly by way of LinesOf. The player sits in seat 3 and numbers count from
// there, (seat - 3 + 6) % 6, so seat 1 is written as 4 and seat 2 as 5. The street, the action
// clock and the file carry over from call to call, so the order of calls within a test matters.
class RecorderLines : public ReplayTable {
protected:
    void SetUp() override { StartHand(); }
};

// The seat's chips and debt are put into the rule, while call and raise are what the caller passes
// to BetAction. The two sources can disagree, and the line shows which one wins.
struct BetChipsCase {
    const char* name;  // as the rule names the code; "" for a code outside 2001-2010
    std::int64_t chips, owed, call, raise;
    const char* line;
};

class BetChips : public RecorderLines, public ::testing::WithParamInterface<BetChipsCase> {};

TEST_P(BetChips, FollowTheSeatsChipsAndWhatItOwes) {
    const BetChipsCase& c = GetParam();
    rule.m_GameStatusHDM.seatMoney[2] = c.chips;
    rule.m_GameStatusHDM.play[2].owed = c.owed;
    // The clock was last marked when the hand started, so the line must carry exactly these 250.
    service.systemTime += 250;
    recorder.BetAction(2, c.name, c.call, c.raise);
    EXPECT_EQ(LastLine(),
              std::string("\t\t<player number=\"5\" action=") + c.line + " time=\"250\" />");
}

constexpr std::int64_t kMax = INT64_MAX;

// A call is capped by the seat's chips, 400 becoming 300, and its raise is written as passed. A
// raise, an all-in or an unknown code ignores the passed call: the debt, capped by the chips,
// becomes the call, and the raise is capped by what is left. With 1000 chips and 200 owed, a raise
// of 900 becomes 1000 - 200 = 800; with 1200 owed, the call is 1000 and nothing is left. A fold
// writes zeros whatever was passed.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetChips,
    ::testing::Values(
        BetChipsCase{"call", 1000, 0, 400, 0, "\"call\" callchips=\"400\" raisechips=\"0\""},
        BetChipsCase{"call", 300, 0, 400, 50, "\"call\" callchips=\"300\" raisechips=\"50\""},
        BetChipsCase{"all-in-call", 300, 900, 400, 0,
                     "\"all-in-call\" callchips=\"300\" raisechips=\"0\""},
        BetChipsCase{"raise", 1000, 200, 0, 300, "\"raise\" callchips=\"200\" raisechips=\"300\""},
        BetChipsCase{"raise", 1000, 200, 0, 900, "\"raise\" callchips=\"200\" raisechips=\"800\""},
        BetChipsCase{"all-in", 1000, 1200, 0, 50, "\"all-in\" callchips=\"1000\" raisechips=\"0\""},
        BetChipsCase{"fold", 1000, 200, 400, 300, "\"fold\" callchips=\"0\" raisechips=\"0\""},
        // A code the table has no name for is still written, with the chips of a bet.
        BetChipsCase{"", 1000, 200, 0, 300, "\"unknown\" callchips=\"200\" raisechips=\"300\""},
        // What is left cannot overflow: A + R is never formed.
        BetChipsCase{"raise", kMax, -kMax, 0, 5,
                     "\"raise\" callchips=\"-9223372036854775807\" raisechips=\"5\""},
        BetChipsCase{"raise", kMax, 1, 0, kMax,
                     "\"raise\" callchips=\"1\" raisechips=\"9223372036854775806\""}));

TEST_F(RecorderLines, BetTimesRunFromTheLastMarkAndWrapSafely) {
    recorder.StampActionClock();
    service.systemTime += 1234;
    recorder.Disconnect(1);
    EXPECT_EQ(LastLine(),
              "\t\t<player number=\"4\" action=\"Disconnect\" callchips=\"0\" "
              "raisechips=\"0\" time=\"1234\" />");
    // The 32-bit clock passes zero between the two readings. Unsigned subtraction still gives the
    // true distance: 0x100 up to the wrap plus 0x100 after it, 512.
    service.systemTime = 0xFFFFFF00u;
    recorder.StampActionClock();
    service.systemTime = 0x100u;
    recorder.BetAction(1, "check", 0, 0);
    EXPECT_EQ(LastLine(),
              "\t\t<player number=\"4\" action=\"check\" callchips=\"0\" "
              "raisechips=\"0\" time=\"512\" />");
}

TEST_F(RecorderLines, SeatsOutsideTheTableWriteNothing) {
    // Seats run from 0 to 5, so -1 and 6 are the nearest values outside.
    for (int seat : {-1, 6, 100}) {
        EXPECT_TRUE(LinesOf([&] {
                        recorder.BetAction(seat, "call", 400, 0);
                        recorder.Disconnect(seat);
                        recorder.JointBlind(seat, 500);
                        recorder.OpenHand(seat, 1, 2, "x");
                        recorder.ResultHand(seat, 1, 2, "x");
                    }).empty())
            << seat;
    }
}

// The stage already on show, the stage the message brings, and whether a changepot line is due.
struct PotCase {
    std::int64_t shown, next;
    bool written;
};

class PotLines : public RecorderLines, public ::testing::WithParamInterface<PotCase> {};

// A line is due only when the stage grows. The same stage again, or a step back from 2 to 1,
// writes none.
TEST_P(PotLines, OnlyANewPotStageWritesALine) {
    const PotCase& c = GetParam();
    // Set after the hand has started, and before the message that is compared with it.
    rule.m_ShownPot.status = c.shown;
    const auto lines = LinesOf([&] {
        Push(kPot, golden::Pot(2, {5, 18, 31}, 400, static_cast<int>(c.next), 1200));
        Settle();
    });
    // Searches rather than compares the whole list, so other lines written for the same message do
    // not matter.
    const bool written = std::find(lines.begin(), lines.end(),
                                   "\t\t<system action=\"changepot\" mainpot=\"1200\" "
                                   "secondpot=\"0\" thirdpot=\"0\" />") != lines.end();
    EXPECT_EQ(written, c.written) << c.shown << " to " << c.next;
}

INSTANTIATE_TEST_SUITE_P(Transitions, PotLines,
                         ::testing::Values(PotCase{0, 1, true}, PotCase{0, 2, true},
                                           PotCase{1, 2, true}, PotCase{0, 0, false},
                                           PotCase{1, 1, false}, PotCase{2, 1, false},
                                           PotCase{2, 2, false}));

TEST_F(RecorderLines, FlopIsWrittenOnceItsThirdCardIsDealt) {
    const auto preflop = LinesOf([&] { recorder.DealCard(9); });
    EXPECT_TRUE(preflop.empty());
    // The argument is one less than the street it opens: 0 opens the flop, which GetStreet reports
    // as 1.
    recorder.ChangeStreet(0);
    EXPECT_EQ(recorder.GetStreet(), 1);
    const auto flop = LinesOf([&] {
        // 0, 53 and 54 are not cards from 1 to 52 and are skipped. 5 and 18 are held back, so
        // nothing is written until 31 completes the three.
        for (int card : {0, 53, 5, 54, 18}) recorder.DealCard(card);
    });
    EXPECT_TRUE(flop.empty());
    EXPECT_EQ(LinesOf([&] { recorder.DealCard(31); }),
              std::vector<std::string>({"\t\t<system action=\"deal\" card=\"5:18:31\"/>"}));
    // A fourth card on the flop street is left out.
    EXPECT_TRUE(LinesOf([&] { recorder.DealCard(44); }).empty());
    EXPECT_TRUE(service.Traced("fourth flop card 44"));
}

TEST_F(RecorderLines, StreetsCloseAndOpenInOrder) {
    const auto lines = LinesOf([&] {
        for (int street : {0, 1, 2}) {
            recorder.ChangeStreet(street);
            // Card 40 is only the first of the flop and leaves no line, while 41 and 42 are
            // written at once because turn and river have one card each.
            recorder.DealCard(40 + street);
        }
    });
    EXPECT_EQ(lines,
              std::vector<std::string>({"\t</preflop>", "\t<flop>", "\t</flop>", "\t<turn>",
                                        "\t\t<system action=\"deal\" card=\"41\"/>", "\t</turn>",
                                        "\t<river>", "\t\t<system action=\"deal\" card=\"42\"/>"}));
    EXPECT_EQ(recorder.GetStreet(), 3);
    // Values other than 0, 1 and 2 neither close the river nor move the street.
    for (int other : {-1, 3, 4}) {
        EXPECT_TRUE(LinesOf([&] { recorder.ChangeStreet(other); }).empty()) << other;
        EXPECT_EQ(recorder.GetStreet(), 3);
    }
}

TEST_F(RecorderLines, RevealsAndPercentagesNameTheHand) {
    // ShowPercent takes its hand text from the rule, by seat. The reveals below are given the
    // number 5 and not the seat, and 5 leads back to seat 2: (5 + 3) % 6.
    std::snprintf(rule.m_PokerString[2], sizeof rule.m_PokerString[2], "%s", "5 <Triple>");
    const auto lines = LinesOf([&] {
        recorder.OpenHand(5, 3, 16, "5,3 Full House");
        recorder.ShowPercent(5, 64);
        recorder.ResultHand(5, 3, 16, "5,3 Full House");
    });
    EXPECT_EQ(lines, std::vector<std::string>(
                         {"\t\t<player action=\"open-hand\" number=\"5\" card=\"3:16\" "
                          "hands=\"5,3 Full House\" />",
                          "\t\t<player action=\"show-percent\" number=\"5\" value=\"64\" "
                          "hands=\"5 &lt;Triple&gt;\"/>",
                          "\t\t<player action=\"result\" number=\"5\" card=\"3:16\" "
                          "hands=\"5,3 Full House\" />"}));
    EXPECT_TRUE(recorder.HasOpenHand());
}

TEST_F(RecorderLines, NothingIsWrittenBeforeTheFirstHandOfATable) {
    // Entering a table again ends the recording that SetUp began, and no start message follows, so
    // the calls below have no hand to write to.
    Enter(ThreeSeats(), 13);
    Settle();
    EXPECT_FALSE(recorder.IsRecording());
    const auto before = Recorded();
    recorder.BetAction(1, "call", 400, 0);
    recorder.AllinStatus();
    EXPECT_EQ(Recorded(), before);
}

TEST_F(RecorderLines, ANewHandStartsAFreshFileAndHidesThePrompt) {
    // Leaves a line in the old hand's file that must not turn up in the new one.
    recorder.AllinStatus();
    // The counter keeps running from earlier hands, so only its growth is checked.
    const int hides = screen.replayPromptHides;
    Push(kStart, golden::Start(2, 15, {1, 2, 3}, 2, 3, 1));
    Settle();
    const auto lines = Recorded();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "\t<info>");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t\t<system action=\"all-in-status\" />"), 0);
    EXPECT_EQ(lines.back(), "\t\t<player action=\"open-hand\" number=\"0\" card=\"2:15\" />");
    EXPECT_GT(screen.replayPromptHides, hides);
}

}  // namespace
