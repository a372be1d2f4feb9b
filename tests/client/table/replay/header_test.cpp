// The head of a hand's record: who is listed, with which numbers, for players and observers.
#include "replay/fixtures/replay_table.h"

namespace {

// Each test brings a table to the start of a hand, through raw messages or StartHand, and then
// compares the recorded lines with whole expected blocks. Settle must run after each push and
// before Recorded is read, so that the message has been handled. Between cuts one section out of
// the record and PlayerBlock builds what a listed seat should look like, so a missing, extra or
// misplaced line fails as well as a wrong value.
class Header : public ReplayTable {};

// Both end lines are included, so an empty section gives 2 lines. The search for the end starts at
// the first match, and a missing start or end gives an empty list.
std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
    const auto first = std::find(lines.begin(), lines.end(), from);
    const auto last = std::find(first, lines.end(), to);
    if (first == lines.end() || last == lines.end()) return {};
    return {first, last + 1};
}

// The ID and comment are placed as they are, so the caller passes them already escaped, such as
// "a&lt;b".
std::vector<std::string> PlayerBlock(const std::string& id, int number, int grade,
                                     std::int64_t chips, const std::string& comment) {
    return {"\t\t\t<player>",
            "\t\t\t\t<id>" + id + "</id>",
            "\t\t\t\t<number>" + std::to_string(number) + "</number>",
            "\t\t\t\t<sex>1</sex>",
            "\t\t\t\t<grade>" + std::to_string(grade) + "</grade>",
            "\t\t\t\t<chips>" + std::to_string(chips) + "</chips>",
            "\t\t\t\t<comment>" + comment + "</comment>",
            "\t\t\t</player>"};
}

TEST_F(Header, ObserverSeesTheSeatsFromSeatZero) {
    Body status = golden::Observer(ThreeSeats(), 0, "watcher", 99);
    Enter(status, 99);
    Settle();
    ASSERT_TRUE(rule.m_bObserver);
    // The first two arguments are the own cards. An observer has none, hence card="0:0" in the
    // open-hand line below.
    Push(kStart, golden::Start(0, 0, {1, 2, 3}, 1, 2, 3));
    Settle();
    service.systemTime += 100;
    recorder.BetAction(2, "check", 0, 0);
    const auto lines = Recorded();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "\t\t\t<option handopen=\"none\" user=\"observer\" />"),
              lines.end());
    // An observer's numbers equal the seats: 1, 2 and 3. A player in seat 3 would see seats 1 and
    // 2 as 4 and 5.
    std::vector<std::string> players = {"\t\t<players>"};
    for (const auto& block :
         {PlayerBlock("a&lt;b", 1, 2, 10000, "hi &quot;all&quot;--"),
          PlayerBlock("bob", 2, -1, 10000, ""), PlayerBlock("me", 3, 0, 10000, "")})
        players.insert(players.end(), block.begin(), block.end());
    players.push_back("\t\t</players>");
    EXPECT_EQ(Between(lines, "\t\t<players>", "\t\t</players>"), players);
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({
                        "\t</info>",
                        "\t<dealer>1</dealer>",
                        "\t<preflop>",
                        "\t\t<player action=\"open-hand\" number=\"0\" card=\"0:0\" />",
                        "\t\t<player number=\"2\" action=\"check\" callchips=\"0\" "
                        "raisechips=\"0\" time=\"100\" />",
                    }));
}

// The limit is five times the ante, 5 * 100 = 500, and a seat with just that much is listed.
TEST_F(Header, SeatsShortOfFiveAntesAreNotListed) {
    // Ante 100: 499 is short, 500 is enough.
    StartHand(
        golden::Status({{1, 11, "short", 499}, {2, 12, "enough", 500}, {3, 13, "me", 10000}}));
    const auto lines = Recorded();
    const auto players = Between(lines, "\t\t<players>", "\t\t</players>");
    EXPECT_EQ(std::count(players.begin(), players.end(), "\t\t\t<player>"), 2);
    EXPECT_EQ(std::count(players.begin(), players.end(), "\t\t\t\t<id>short</id>"), 0);
    EXPECT_EQ(std::count(players.begin(), players.end(), "\t\t\t\t<id>enough</id>"), 1);
}

TEST_F(Header, BlindsOfALargeAnteAreSixtyFourBit) {
    Body status = ThreeSeats();
    // The ante itself fits in 32 bits, but twice it is 4,000,000,000, past the signed limit, and
    // four times it is past the unsigned one too.
    status.I32(12, 2000000000);
    StartHand(status);
    const auto lines = Recorded();
    const auto rules = Between(lines, "\t\t<rules>", "\t\t</rules>");
    // Stops before the indexing below if the section was not found or has another shape.
    ASSERT_EQ(rules.size(), 8u);
    EXPECT_EQ(rules[3], "\t\t\t<ante>2000000000</ante>");
    EXPECT_EQ(rules[4], "\t\t\t<small-blind>4000000000</small-blind>");
    EXPECT_EQ(rules[5], "\t\t\t<big-blind>8000000000</big-blind>");
    // Five antes are 10,000,000,000: no seat has them.
    EXPECT_EQ(Between(lines, "\t\t<players>", "\t\t</players>").size(), 2u);
}

TEST_F(Header, NewcomersPayTheJointBlindOfFiveAntes) {
    Enter(ThreeSeats(), 13);
    Settle();
    Body start = golden::Start(1, 14, {1, 2, 3}, 1, 2, 3);
    // Patches seat 2's entry in the four-byte values from offset 8. Seen from seat 3, seat 2 has
    // number (2 - 3 + 6) % 6 = 5, and five antes of 100 make the 500 chips.
    start.I32(8 + 4 * 2, 2);
    Push(kStart, start);
    Settle();
    const auto lines = Recorded();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "\t\t<player number=\"5\" action=\"joint-blind\" chips=\"500\" />"),
              lines.end());
}

}  // namespace
