#include <gtest/gtest.h>

#include "replay/replay_text.h"

namespace {

struct TextCase {
    const char* input;
    std::size_t maxBytes;
    const char* escaped;
    const char* summary;
};

const TextCase kTextCases[] = {
    {"plain", 31, "plain", "plain"},
    {"a&b<c>d\"e'f", 64, "a&amp;b&lt;c&gt;d&quot;e&apos;f", "a&b<c>d\"e'f"},
    {"tab\there\r\nline\x7F", 31, "tabhereline", "tabhereline"},
    // A lead byte without its trail goes; a whole Hangul character stays.
    {"\xB0\xA1x\xB0", 31, "\xB0\xA1x", "\xB0\xA1x"},
    {"\xB0\x20", 31, " ", " "},
    {"\x80\xFF!", 31, "!", "!"},
    // "--" and "---" never survive in a comment line.
    {"a--b---c-", 31, "a--b---c-", "a-_b-_-c-"},
    {"-->", 31, "--&gt;", "-_>"},
    // Bounds cut before an entity or a double-byte character, never inside.
    {"ab&", 4, "ab", "ab&"},
    {"a\xB0\xA1", 2, "a", "a"},
    {"<<<", 9, "&lt;&lt;", "<<<"},
};

TEST(ReplayTextTest, EscapesAndCleansEveryText) {
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(EscapeReplayText(c.input, c.maxBytes), c.escaped) << c.input;
        EXPECT_EQ(ReplaySummaryText(c.input, c.maxBytes), c.summary) << c.input;
    }
}

}  // namespace
