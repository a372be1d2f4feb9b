// The schedule line's fields and the advancement title's runs, from texts of any shape.
#include "lobby/tournament/tx_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `name` labels the test case, while `title` is what the split must return as the line's name
// field.
struct ScheduleCase {
    const char* name;
    std::string text;
    std::string date, time, title, state;
};

class ScheduleSplit : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleSplit, ReadsFieldsUpToTheirPairsOfBlanksAndNeverPastTheText) {
    const ScheduleCase& c = GetParam();
    // The text ends where its view ends: bytes behind it must stay unread.
    const std::string buffer = c.text + "  behind  the  text";
    // The view stops before the added tail. A split that ran on would show it: for "12/19  " the
    // time would come out of the tail instead of being empty.
    const ScheduleFields f = SplitScheduleLine(std::string_view(buffer).substr(0, c.text.size()));
    // The date keeps the first blank of the pair that ends it, "12/19 ", while the time and the
    // name drop both.
    EXPECT_EQ(f.date, c.date);
    EXPECT_EQ(f.time, c.time);
    EXPECT_EQ(f.name, c.title);
    EXPECT_EQ(f.state, c.state);
}

// Only two blanks in a row end a field, so a line with single blanks is all date. A field without
// a closing pair takes the rest of the text, and the fields after it stay empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScheduleSplit,
    testing::Values(ScheduleCase{"Complete", "12/19  20:00  Weekly cup  진행", "12/19 ", "20:00",
                                 "Weekly cup", "진행"},
                    ScheduleCase{"EmptyState", "12/19  20:00  Weekly cup  ", "12/19 ", "20:00",
                                 "Weekly cup", ""},
                    ScheduleCase{"NoStateSeparator", "12/19  20:00  Weekly cup", "12/19 ", "20:00",
                                 "Weekly cup", ""},
                    ScheduleCase{"DateOnly", "12/19", "12/19", "", "", ""},
                    ScheduleCase{"SingleBlanks", "12/19 20:00 cup 진행", "12/19 20:00 cup 진행", "",
                                 "", ""},
                    ScheduleCase{"Empty", "", "", "", "", ""},
                    ScheduleCase{"TrailingPairOnly", "12/19  ", "12/19 ", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// `start` and `end` are byte positions counted from one, both inclusive, and may lie outside the
// title.
struct RunsCase {
    const char* name;
    std::string title;
    int start, end;
    std::string before, highlight, after;
};

class TitleSplit : public testing::TestWithParam<RunsCase> {};

TEST_P(TitleSplit, ClampsTheRunsToTheTitleOnCharacterBoundaries) {
    const RunsCase& c = GetParam();
    // Positions are first limited to the title: -3 to 2 becomes 1 to 2, and 3 to 300 in "abcd"
    // becomes 3 to 4. If no position is left, as with 3 to 2 or 9 to 12, the whole title lands in
    // `before`.
    const TitleRuns runs = SplitTitleRuns(c.title, c.start, c.end);
    EXPECT_EQ(runs.before, c.before);
    // A two-byte character touched by either end goes into the highlight whole: a start at 4 in
    // "ab칩cd" moves back to 3, and an end at 3 moves on to 4. A lead byte that ends the title has
    // no second byte, so the run stops there.
    EXPECT_EQ(runs.highlight, c.highlight);
    // In each row the three runs joined together give the title again; no byte may be lost or
    // doubled.
    EXPECT_EQ(runs.after, c.after);
}

// "칩" is two bytes: positions 3 and 4 of "ab칩cd".
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleSplit,
    testing::Values(RunsCase{"FiveToEight", "abcdefghijkl", 5, 8, "abcd", "efgh", "ijkl"},
                    RunsCase{"WholeTitle", "abcd", 1, 4, "", "abcd", ""},
                    RunsCase{"StartBelowOne", "abcd", -3, 2, "", "ab", "cd"},
                    RunsCase{"EndPastTheTitle", "abcd", 3, 300, "ab", "cd", ""},
                    RunsCase{"StartPastTheTitle", "abcd", 9, 12, "abcd", "", ""},
                    RunsCase{"EndBeforeStart", "abcd", 3, 2, "abcd", "", ""},
                    RunsCase{"EndBelowOne", "abcd", -5, 0, "abcd", "", ""},
                    RunsCase{"StartOnTrailByte", "ab칩cd", 4, 5, "ab", "칩c", "d"},
                    RunsCase{"EndOnLeadByte", "ab칩cd", 1, 3, "", "ab칩", "cd"},
                    RunsCase{"LeadByteAtTheEnd", "ab\xB0", 2, 3, "a", "b\xB0", ""},
                    RunsCase{"EmptyTitle", "", 1, 3, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
