// The hand log's own format: IDs escaped so that a line splits at blanks, and the tests' reader
// of it taking interleaved hands of two rooms apart.
#include "devserver/table/hand_log.h"

#include <gtest/gtest.h>

#include <fstream>

#include "hand_log_reader.h"
#include "temp_folder.h"

namespace {

// EscapeId is checked for what it leaves alone as well as for what it rewrites, since an ID in the
// log must still be recognizable by eye.
TEST(HandLog, IdsKeepMarkupAndHangulButNoBlanks) {
    // The percent sign is escaped too, because a raw one would read back as the start of an
    // escape: 100% becomes 100%25. Tab, line feed and 0x7F are treated like the blank, while
    // quotes, angle brackets and bytes above 0x7F pass unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Caller-bot1<&>", "Caller-bot1<&>"},
        {"Caller-bot2\"--", "Caller-bot2\"--"},
        {"\xC4\xDD", "\xC4\xDD"},
        {"a b", "a%20b"},
        {"100%", "100%25"},
        {std::string("t\tn\n\x7F", 5), "t%09n%0A%7F"},
        {"", ""},
    };
    for (const auto& [id, written] : cases) EXPECT_EQ(HandLog::EscapeId(id), written) << id;
}

TEST(HandLog, TheReaderTakesTheHandsOfTwoRoomsApart) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "hands";
    // The room number opens every line, so the reader can keep one open hand per room. A bet line
    // holds the seat, the code, two amounts, the chips before, what was owed before and the chips
    // after: in the third bet 19980 chips less the 20 owed leave 19960.
    std::ofstream(path) << "room 3 hand 1 dealer 2 small 4 big 0 ante 10\n"
                           "room 3 seat 0 7 a%20b 5000 1\n"
                           "room 5 hand 9 dealer 0 small 1 big 2 ante 50\n"
                           "room 3 seat 4 2000000024 Caller-bot1<&> 20000 1\n"
                           "room 3 hole 0 1 14\n"
                           "room 3 hole 4 2 15\n"
                           "room 3 bet 4 2008 20 20 20000 0 19980\n"
                           "room 3 bet 0 2008 40 20 5000 20 4960\n"
                           "room 3 bet 4 2004 40 0 19980 20 19960\n"
                           "room 3 bet 0 2005 40 0 4960 0 4960\n"
                           "room 3 deal 5 18 31\n"
                           "room 3 pot 1 100 0 0\n"
                           "room 3 result-pot 1 100 0 0\n"
                           "room 3 board 5 18 31 40 52\n"
                           "room 3 result 0 1 50 5050 \n"
                           "room 3 result 4 0 -50 19950\n"
                           "room 3 end\n"
                           "room 5 seat 1 8 bob 100 1\n";
    std::string error;
    const std::vector<LoggedHand> hands = ReadHandLog(path, &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(hands.size(), 1u) << "room 5's hand has not ended";
    const LoggedHand& hand = hands[0];
    EXPECT_EQ(hand.room, 3);
    EXPECT_EQ(hand.dealer, 2);
    EXPECT_EQ(hand.ante, 10);
    ASSERT_EQ(hand.seats.size(), 2u);
    EXPECT_EQ(hand.seats[0].id, "a b");
    EXPECT_EQ(hand.seats[1].id, "Caller-bot1<&>");
    EXPECT_EQ(hand.seats[1].hole, (std::array<int, 2>{2, 15}));
    EXPECT_EQ(hand.SeatOf("a b"), 0);
    // bob sits in room 5, so finding him here would mean that the rooms were mixed.
    EXPECT_EQ(hand.SeatOf("bob"), -1);
    ASSERT_EQ(hand.bets.size(), 4u);
    EXPECT_EQ(hand.bets[2].code, 2004);
    EXPECT_EQ(hand.bets[2].owedBefore, 20);
    EXPECT_EQ(hand.deals, (std::vector<std::vector<int>>{{5, 18, 31}}));
    EXPECT_EQ(hand.board, (std::array<int, 5>{5, 18, 31, 40, 52}));
    EXPECT_TRUE(hand.winner[0]);
    // Result arrays are indexed by seat number, not by position in seats: seat 4 is the second
    // entry of seats, yet its loss is at index 4.
    EXPECT_EQ(hand.resultMoney[4], -50);
    EXPECT_EQ(hand.chipsAfter[0], 5050);
}

// The escape %2 lacks its second digit. The hand's end line still follows, but the reading has
// stopped by then, so no hand is returned.
TEST(HandLog, ALineItCannotReadEndsTheReadingAndSaysWhere) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "hands";
    std::ofstream(path) << "room 3 hand 1 dealer 2 small 4 big 0 ante 10\n"
                           "room 3 seat 0 7 a%2 5000 1\n"
                           "room 3 end\n";
    std::string error;
    EXPECT_TRUE(ReadHandLog(path, &error).empty());
    EXPECT_EQ(error, "line 2: room 3 seat 0 7 a%2 5000 1");
}

}  // namespace
