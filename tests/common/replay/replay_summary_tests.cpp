/*
 * Checks the short summary of a replay: date, channel, roster, winner and rank, taken from five
 * lines near the top of the file without reading it as XML. SummaryOf presents a string as an open
 * file, and each case compares the five fields with the expected ones, also for short, empty and
 * overlong input.
 */
#include <gtest/gtest.h>

#include <memory>

#include "replay/replay_summary.h"
#include "replay_fixture.h"

namespace {

ReplaySummary SummaryOf(std::string_view text) {
    // Opened for reading only, so the const_cast leads to no write. The pointer closes the file on
    // return.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        fmemopen(const_cast<char*>(text.data()), text.size(), "rb"), &std::fclose);
    // fmemopen may refuse a size of zero; empty text then gives an empty summary.
    if (!file) return {};
    return ReadReplaySummary(file.get());
}

struct SummaryCase {
    const char* name;
    std::string head;
    ReplaySummary expected;
};

// Three lines stand before the first summary line, the date.
const std::string kHead = "<?xml?>\n<root>\n<!--\n";

TEST(ReplaySummaryTest, ReadsTheFiveSummaryLines) {
    // Texts are cut at 31 bytes and the roster at one, so "12" gives "1". The winner's 31 bytes
    // are the "a" and 15 whole two-byte characters. A rank ends at its first space: "Full House"
    // gives "Full".
    const SummaryCase cases[] = {
        {"recorded",
         std::string(kShowdownReplay),
         {"2026/12/19 08:01:02", "Rose-$1,000", "2", "amy<", "Two"}},
        {"no last line feed",
         kHead + "2026/01/02 03:04:05 x\nTournament\n6\nDraw\nFull House",
         {"2026/01/02 03:04:05", "Tournament", "6", "Draw", "Full"}},
        // The missing lines take the words of the last line that was read.
        {"short file",
         kHead + "2026/01/02 03:04:05\nRose-Match\n",
         {"2026/01/02 03:04:05", "Rose-Match", "R", "Rose-Match", "Rose-Match"}},
        {"empty file", "", {}},
        // A long line counts once; its tail is no line of its own.
        {"long line",
         kHead + "2026/01/02 03:04:05 " + std::string(400, 'y') + "\nk\n5\nw\nr\n",
         {"2026/01/02 03:04:05", "k", "5", "w", "r"}},
        // Each field keeps its width and never ends inside a Hangul character.
        {"bounded",
         kHead + "  " + std::string(40, '9') + "\t2\n" + std::string(40, 'c') + "\n12\n" + "a" +
             std::string(40, '\xB0') + "\n\xC7\xAE Full\n",
         {std::string(31, '9'), std::string(31, 'c'), "1", "a" + std::string(30, '\xB0'),
          "\xC7\xAE"}},
    };
    for (const SummaryCase& c : cases) {
        const ReplaySummary read = SummaryOf(c.head);
        EXPECT_EQ(read.date, c.expected.date) << c.name;
        EXPECT_EQ(read.channel, c.expected.channel) << c.name;
        EXPECT_EQ(read.roster, c.expected.roster) << c.name;
        EXPECT_EQ(read.winner, c.expected.winner) << c.name;
        EXPECT_EQ(read.rank, c.expected.rank) << c.name;
    }
}

TEST(ReplaySummaryTest, UnreadableFileGivesNothing) {
    EXPECT_FALSE(ReadReplaySummaryFile("/nonexistent/corvantile/a.kvr").has_value());
}

}  // namespace
