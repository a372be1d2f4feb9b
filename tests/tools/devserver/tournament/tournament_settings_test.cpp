// The tournament and match lines of a lobby file.
#include <gtest/gtest.h>

#include "devserver/lobby/lobby_config.h"

namespace {

// Parses short lobby texts and compares the result field by field: first a tournament line, then a
// match line, then a table of faulty lines with the exact message each must give. Times are
// written in seconds and kept in milliseconds, so start=30 becomes 30000 and level=45 becomes
// 45000. Scaled divides a time by the speed: 90000 ms at speed=20 is 4500 ms. The name at the end
// of the line keeps its spaces.
TEST(TournamentLine, SetsEveryValueAndMarksItsChannel) {
    std::string error;
    std::optional<LobbyConfig> config = LobbyConfig::Parse(
        "channel 1 10 - Open\nchannel 7 50 tournament Cup\n"
        "tournament fee=500 chips=3000 entrants=24 bots=4 merge=2 start=30 round=90 semi=9 "
        "final=5 level=45 levels=5,10,25 prizes=60,40 speed=20 name=Spring Cup 2026\n",
        error);
    // ASSERT ends the test here on a failed parse and prints the parser's message; going on would
    // dereference an empty optional.
    ASSERT_TRUE(config) << error;
    ASSERT_TRUE(config->tournament);
    const TournamentSettings& t = *config->tournament;
    EXPECT_EQ(t.channelId, 7);
    EXPECT_EQ(t.fee, 500);
    EXPECT_EQ(t.chips, 3000);
    EXPECT_EQ(t.maxEntrants, 24);
    EXPECT_EQ(t.bots, 4);
    EXPECT_EQ(t.mergeBelow, 2);
    EXPECT_EQ(t.startMs, 30000);
    EXPECT_EQ(t.roundMs, 90000);
    EXPECT_EQ(t.semiFinalPlayers, 9);
    EXPECT_EQ(t.finalPlayers, 5);
    EXPECT_EQ(t.blinds.levelMs, 45000);
    EXPECT_EQ(t.blinds.antes, (std::vector<std::int32_t>{5, 10, 25}));
    EXPECT_EQ(t.prizeShares, (std::vector<int>{60, 40}));
    EXPECT_EQ(t.speed, 20);
    EXPECT_EQ(t.name, "Spring Cup 2026");
    EXPECT_EQ(t.Scaled(90000), 4500);
    EXPECT_TRUE(config->channels[1].tournament);
    EXPECT_FALSE(config->channels[0].tournament);
}

// The seconds of window=120, level=30 and count=5 come back as 120000, 30000 and 5000 ms. The
// room's option word is a comma list, so "match,noquick" sets two separate flags on the same room.
TEST(MatchLine, SetsEveryValueAndAMatchRoom) {
    std::string error;
    std::optional<LobbyConfig> config = LobbyConfig::Parse(
        "channel 1 10 - Open\nroom 1 50 match,noquick Match\n"
        "match fee=300 chips=4000 prize=1500 window=120 level=30 count=5 levels=5,10 speed=4\n",
        error);
    ASSERT_TRUE(config) << error;
    ASSERT_TRUE(config->match);
    const MatchSettings& m = *config->match;
    EXPECT_EQ(m.fee, 300);
    EXPECT_EQ(m.chips, 4000);
    EXPECT_EQ(m.prize, 1500);
    EXPECT_EQ(m.windowMs, 120000);
    EXPECT_EQ(m.blinds.levelMs, 30000);
    EXPECT_EQ(m.startCountMs, 5000);
    EXPECT_EQ(m.blinds.antes, (std::vector<std::int32_t>{5, 10}));
    EXPECT_EQ(m.speed, 4);
    EXPECT_TRUE(config->rooms[0].matchGame);
    EXPECT_TRUE(config->rooms[0].noQuickJoin);
}

struct BadLine {
    const char* text;
    const char* error;
};
// GoogleTest finds this overload by the argument's type and names a failing case by its lobby
// text; without it the struct would be printed as raw bytes.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.text;
}

class BadModeLines : public testing::TestWithParam<BadLine> {};

TEST_P(BadModeLines, AreRefusedWithTheLine) {
    std::string error;
    EXPECT_FALSE(LobbyConfig::Parse(GetParam().text, error));
    // One side is a std::string, so this compares the characters and not the pointers; the wording
    // and the line number must match exactly.
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadModeLines,
    testing::Values(
        BadLine{"channel 1 10 - A\ntournament fee=1\n",
                "the tournament has no channel: mark one with the option tournament"},
        BadLine{"channel 1 10 tournament A\ntournament fee=-1\n",
                "line 2: fee= wants an amount, not '-1'"},
        BadLine{"channel 1 10 tournament A\ntournament chips\n",
                "line 2: expected KEY=VALUE, not 'chips'"},
        BadLine{"channel 1 10 tournament A\ntournament levels=10,,20\n",
                "line 2: levels= wants a comma list of antes 1 to 100000000, not '10,,20'"},
        BadLine{"channel 1 10 tournament A\ntournament final=7\n",
                "line 2: the final is played at one table: final= takes at most 6"},
        BadLine{"channel 1 10 tournament A\ntournament colour=red\n",
                "line 2: unknown tournament setting 'colour'"},
        BadLine{"channel 1 10 tournament A\ntournament speed=0\n",
                "line 2: speed= wants 1 to 100000, not '0'"},
        BadLine{"channel 1 10 - A\nmatch window=0\n", "line 2: window= wants seconds, not '0'"},
        BadLine{"channel 1 10 - A\nmatch size=6\n", "line 2: unknown match setting 'size'"}));

}  // namespace
