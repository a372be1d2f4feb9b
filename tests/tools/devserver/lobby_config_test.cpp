/*
 * Tests the reading of the lobby file, the built-in demo lobby and three small rules that turn a
 * number into a grade, an avatar or a room's stakes. Parse takes the whole text and gives back
 * either a configuration, whose fields are read back here, or nothing and one message in the
 * caller's string, which is mostly compared word for word. Nothing is shared between the tests and
 * no session is opened, so they can run in any order.
 */
#include "devserver/lobby/lobby_config.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "devserver/lobby/lobby_player.h"
#include "devserver/lobby/lobby_room.h"

namespace {

TEST(LobbyConfig, TheDemoHasEveryKindOfChannelAndRoomsInEach) {
    const LobbyConfig demo = LobbyConfig::Demo();
    std::set<int> ids;
    int highlighted = 0;
    int limited = 0;
    int tournament = 0;
    for (const ChannelConfig& channel : demo.channels) {
        // The tournament opens its own rooms.
        if (channel.tournament) {
            ++tournament;
            EXPECT_EQ(demo.tournament->channelId, channel.id);
        } else {
            // Tournament channels stay out of this set, as the comparison with withRooms below
            // would otherwise demand a room there.
            ids.insert(channel.id);
        }
        highlighted += channel.highlighted ? 1 : 0;
        limited += channel.moneyLimit > 0 ? 1 : 0;
        EXPECT_LE(channel.name.size(), LobbyConfig::kMaxNameLength);
        EXPECT_LE(channel.description.size(), LobbyConfig::kMaxDescriptionLength);
    }
    EXPECT_TRUE(ids.contains(5)) << "the sponsor's channel";
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(limited, 1);
    std::set<int> withRooms;
    for (const RoomConfig& room : demo.rooms) {
        EXPECT_TRUE(ids.contains(room.channelId)) << room.title;
        EXPECT_LE(room.title.size(), LobbyConfig::kMaxTitleLength);
        withRooms.insert(room.channelId);
    }
    // Equal sets mean that no ordinary channel of the demo is without a room.
    EXPECT_EQ(withRooms, ids);
    EXPECT_EQ(tournament, 1);
    EXPECT_GT(demo.startMoney, 0);
}

TEST(LobbyConfig, AFileGivesChannelsRoomsAndMoney) {
    std::string error;
    std::optional<LobbyConfig> config = LobbyConfig::Parse(
        "# comment\n"
        "server  My Server  \n"
        "money 5000\n"
        "money alice 77\n"
        "channel 12 30 highlight,under=9000 Night owls | Late games # night\n"
        "room 12 25 seats=2,observers=0,noquick Duel room\n",
        error);
    // An empty result ends the test here, before config is read through.
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->serverName, "My Server");
    // alice has a money line of her own; bob, who has none, falls back to the general amount.
    EXPECT_EQ(config->StartMoney("alice"), 77);
    EXPECT_EQ(config->StartMoney("bob"), 5000);
    ASSERT_EQ(config->channels.size(), 1u);
    const ChannelConfig& channel = config->channels[0];
    EXPECT_EQ(channel.id, 12);
    EXPECT_EQ(channel.userLimit, 30);
    EXPECT_TRUE(channel.highlighted);
    EXPECT_EQ(channel.moneyLimit, 9000);
    EXPECT_EQ(channel.name, "Night owls");
    EXPECT_EQ(channel.description, "Late games");
    ASSERT_EQ(config->rooms.size(), 1u);
    const RoomConfig& room = config->rooms[0];
    EXPECT_EQ(room.channelId, 12);
    EXPECT_EQ(room.baseStake, 25);
    EXPECT_EQ(room.seats, 2);
    EXPECT_EQ(room.observers, 0);
    EXPECT_TRUE(room.noQuickJoin);
    EXPECT_EQ(room.title, "Duel room");
}

struct BadLine {
    const char* text;
    const char* error;
};
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.text;
}

class BadLobbyFiles : public testing::TestWithParam<BadLine> {};

TEST_P(BadLobbyFiles, AreRefusedWithTheLine) {
    std::string error;
    EXPECT_FALSE(LobbyConfig::Parse(GetParam().text, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadLobbyFiles,
    testing::Values(
        BadLine{"server X\n", "the file names no channel"},
        BadLine{"channel 1 10 - A\nbogus\n",
                "line 2: expected server, money, channel, room, tournament or match"},
        BadLine{"channel 0 10 - A\n", "line 1: the channel id must be 1 to 32767"},
        BadLine{"channel 40000 10 - A\n", "line 1: the channel id must be 1 to 32767"},
        BadLine{"channel 1 301 - A\n", "line 1: the user limit must be 1 to 300"},
        BadLine{"channel 1 10 glow A\n", "line 1: unknown channel option 'glow'"},
        BadLine{"channel 1 10 under=0 A\n", "line 1: under= wants an amount above 0"},
        BadLine{"channel 1 10 -\n", "line 1: the channel name takes 1 to 31 bytes"},
        BadLine{"channel 1 10 - 12345678901234567890123456789012\n",
                "line 1: the channel name takes 1 to 31 bytes"},
        BadLine{"channel 1 10 - A | 1234567890123456\n",
                "line 1: the channel description takes at most 15 bytes"},
        BadLine{"channel 1 10 - A\nchannel 1 10 - B\n", "line 2: the channel id is used twice"},
        BadLine{"channel 1 10 - A\nroom 2 10 - R\n",
                "room 'R' is in channel 2, which the file does not name"},
        BadLine{"channel 1 10 - A\nroom 1 0 - R\n",
                "line 2: the base stake must be 1 to 100000000"},
        BadLine{"channel 1 10 - A\nroom 1 10 seats=7 R\n", "line 2: seats= wants 1 to 6"},
        BadLine{"channel 1 10 - A\nroom 1 10 observers=4 R\n", "line 2: observers= wants 0 to 3"},
        BadLine{"channel 1 10 - A\nroom 1 10 -\n", "line 2: the room title takes 1 to 32 bytes"},
        BadLine{"money -5\nchannel 1 10 - A\n",
                "line 1: the amount must be a whole number, 0 or more"},
        BadLine{"money a b c\nchannel 1 10 - A\n", "line 1: expected money [ID] AMOUNT"}));

TEST(LobbyConfig, AChannelTakesAtMostFiftyRooms) {
    std::string text = "channel 1 10 - A\n";
    // Of these 51 rooms the last is one too many; the message names the channel and no line.
    for (int i = 0; i < 51; ++i) text += "room 1 10 - R\n";
    std::string error;
    EXPECT_FALSE(LobbyConfig::Parse(text, error));
    EXPECT_EQ(error, "channel 1 has more than 50 rooms");
}

struct GradeCase {
    std::int64_t money;
    int grade;
};

// Several pairs sit on the steps: 9,999 is still grade 1 and 10,000 grade 2, 99,999 is grade 3 and
// 100,000 grade 4. Debt counts as grade 1, and the top grade has no upper end.
TEST(LobbyPlayers, GradesRunFromOneToTenWithTheMoney) {
    for (GradeCase c :
         {GradeCase{-5, 1}, GradeCase{0, 1}, GradeCase{9999, 1}, GradeCase{10000, 2},
          GradeCase{99999, 3}, GradeCase{100000, 4}, GradeCase{1000000, 6}, GradeCase{99999999, 9},
          GradeCase{100000000, 10}, GradeCase{INT64_MAX, 10}}) {
        EXPECT_EQ(GradeForMoney(c.money), c.grade) << c.money;
    }
}

TEST(LobbyPlayers, AvatarsStayAmongTheClientsSixteen) {
    // Negative numbers are here since a signed remainder in C++ keeps the sign, and INT32_MIN
    // since its negation does not fit in 32 bits.
    for (std::int32_t userNo : {0, 1, 15, 16, 17, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_LT(AvatarForUser(userNo), 16) << userNo;
    }
    EXPECT_EQ(AvatarForUser(17), 1);
}

TEST(RoomStakes, FollowTheBaseInSixtyFourBits) {
    // The largest base stake that the file accepts. Forty times it is 4,000,000,000, past the
    // 2,147,483,647 of a signed 32-bit integer, and the limit is 400 times the base.
    const RoomStakes stakes = RoomStakes::ForBase(100000000);
    EXPECT_EQ(stakes.betMoney, 400000000);
    EXPECT_EQ(stakes.joinMoney, 4000000000);
    EXPECT_EQ(stakes.limitMoney, 40000000000);
}

}  // namespace
