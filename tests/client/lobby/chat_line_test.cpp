// The chat lines before their wrap: heads, padding, prefix lengths and the line buffer.
#include "lobby/chat_line.h"

#include <gtest/gtest.h>

#include <string>

#include "lobby/chat_wrap.h"

namespace {

struct LineCase {
    const char* name;
    ChatLine line;
    ChatLine expected;
};

TEST(ChatLine, Heads) {
    const std::string longId(32, 'i');
    const LineCase cases[] = {
        {"public, padded to 12 bytes",
         BuildPublicChatLine("ab", "hi"),
         {"ab :" + std::string(8, ' ') + "hi", 4}},
        {"public, long sender not padded",
         BuildPublicChatLine(longId, "hi"),
         {longId + " : hi", 34}},
        {"public, empty text", BuildPublicChatLine("abcdefgh", ""), {"abcdefgh :  ", 10}},
        {"whisper", BuildWhisperLine("bob", "hi"), {"[Whisper:bob] hi", 14}},
        {"own whisper echo", BuildOwnWhisperLine("bob", "hi"), {"[Whisper: To bob] hi", 18}},
        {"texts are never formats", BuildWhisperLine("%s", "%n%s"), {"[Whisper:%s] %n%s", 13}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(c.line, c.expected) << c.name;
}

// A received text that would pass the 256-byte buffer is cut to fit, before a double-byte
// character that would straddle the end.
TEST(ChatLine, CutToTheBuffer) {
    const std::string ascii(300, 'x');
    EXPECT_EQ(BuildWhisperLine("bob", ascii).text.size(), static_cast<std::size_t>(kChatLineMax));
    std::string hangul;
    while (hangul.size() < 300) hangul += "\xB0\xA1";
    // "[Whisper:bob] " is 14 bytes: 241 are left, 120 whole characters.
    EXPECT_EQ(BuildWhisperLine("bob", hangul).text, "[Whisper:bob] " + hangul.substr(0, 240));
}

}  // namespace
