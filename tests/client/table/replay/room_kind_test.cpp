// The room kind of the summary: tournament, match room or stakes, always within its field.
#include <gtest/gtest.h>

#include "table/replay/replay_summary_texts.h"

namespace {

// A table of cases feeds ReplayRoomKind and compares the text it returns, and a separate test
// checks the two time formats. A tournament overrides everything else, a match room overrides the
// stakes, and otherwise the ante is shown with thousands separators.
struct RoomKindCase {
    bool tournament;
    const char* channel;
    bool match;
    std::int64_t ante;
    const char* kind;
};

class RoomKind : public ::testing::TestWithParam<RoomKindCase> {};

TEST_P(RoomKind, IsTheChannelsFirstWordAndTheStakes) {
    const RoomKindCase& c = GetParam();
    EXPECT_EQ(ReplayRoomKind(c.tournament, c.channel, c.match, c.ante), c.kind);
}

// The ending is kept whole and the word gives way: 31 bytes less the 6 of "-Match" leave 25
// letters, less the 7 of "-$1,000" leave 24. In the last case 21 letters and one double-byte
// character take 23, and the next character would need 25, so it goes whole. A leading space makes
// the first word empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomKind,
    ::testing::Values(RoomKindCase{true, "Rose Garden", false, 1000, "Tournament"},
                      RoomKindCase{false, "Rose Garden", true, 1000, "Rose-Match"},
                      RoomKindCase{false, "Rose Garden", false, 1000, "Rose-$1,000"},
                      RoomKindCase{false, "Rose", false, 1234567, "Rose-$1,234,567"},
                      RoomKindCase{false, "", false, 100, "-$100"},
                      RoomKindCase{false, " Rose", false, 100, "-$100"},
                      // A word ending in '-' makes no "--" with its ending.
                      RoomKindCase{false, "Ro--se- x", false, 100, "Ro-_se-_$100"},
                      // A long word is cut so that its ending still fits in 31 bytes.
                      RoomKindCase{false, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg", true, 0,
                                   "ABCDEFGHIJKLMNOPQRSTUVWXY-Match"},
                      RoomKindCase{false, "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xB0\xC1\xB0\xC1", false, 1000,
                                   "ABCDEFGHIJKLMNOPQRSTUVWX-$1,000"},
                      RoomKindCase{false, "ABCDEFGHIJKLMNOPQRSTU\xB0\xC1\xB0\xC1", false, 1000,
                                   "ABCDEFGHIJKLMNOPQRSTU\xB0\xC1-$1,000"}));

TEST(ReplayTimes, StampTheFileNameAndTheSummaryDate) {
    std::tm time{};
    // Years count from 1900 and months from 0, so 126 and 0 mean January 2026. Single digits are
    // padded with a zero.
    time.tm_year = 126;
    time.tm_mon = 0;
    time.tm_mday = 2;
    time.tm_hour = 3;
    time.tm_min = 4;
    time.tm_sec = 5;
    EXPECT_EQ(ReplayFileStamp(time), "20260102_030405");
    EXPECT_EQ(ReplayDateText(time), "2026/01/02 03:04:05");
}

}  // namespace
