#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "replay/replay_reader.h"
#include "replay/replay_summary.h"
#include "replay/replay_text.h"
#include "replay_fixture.h"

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

// Every case, written as the recorder writes it, reads back as the text it stood for and keeps
// the summary comment whole.
TEST(ReplayTextTest, EscapedTextsReadBack) {
    for (const TextCase& c : kTextCases) {
        std::string text =
            ReplayWith("<channel>Rose &amp; Thorn</channel>",
                       "<channel>" + EscapeReplayText(c.input, c.maxBytes) + "</channel>");
        const std::string summary = ReplaySummaryText(c.input, c.maxBytes);
        text.replace(text.find("Rose-$1,000"), 11, summary);
        const auto read = ReadReplay(text);
        ASSERT_TRUE(std::holds_alternative<Replay>(read))
            << c.input << ": " << std::get<ReplayError>(read).Message();
        // Read back and written again, the text is what was written, but for the blanks the
        // reader trims around an element's text.
        std::string written = EscapeReplayText(c.input, c.maxBytes);
        while (!written.empty() && written.back() == ' ') written.pop_back();
        while (!written.empty() && written.front() == ' ') written.erase(0, 1);
        EXPECT_EQ(EscapeReplayText(std::get<Replay>(read).info.channel, 1000), written) << c.input;
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            fmemopen(text.data(), text.size(), "rb"), &std::fclose);
        ASSERT_TRUE(file);
        EXPECT_EQ(ReadReplaySummary(file.get()).winner, "amy<") << c.input;
    }
}

}  // namespace
