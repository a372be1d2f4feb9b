// The lobby's notice lines: prefix and colour by type, texts taken literally and bounded.
#include "lobby/lobby_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "lobby/chat_wrap.h"

namespace {

// Types 0 and 1 share a prefix and differ in colour alone. The tournament prefix has no space
// after its bracket, and unknown types give no line.
TEST(LobbyNotice, PrefixAndColourByType) {
    struct Case {
        int type;
        std::optional<NoticeLine> line;
    };
    const Case cases[] = {
        {0, NoticeLine{"[Notify] hi", 0xFF467DF1}},
        {1, NoticeLine{"[Notify] hi", 0xFFFF3232}},
        {2, NoticeLine{"[Tournament]hi", 0xFFFF3232}},
        {3, std::nullopt},
        {4, NoticeLine{"[Event] hi", 0xFF467DF1}},
        {5, NoticeLine{"[Match Game] hi", 0xFF467DF1}},
        {6, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildNoticeLine(c.type, "hi"), c.line) << c.type;
}

// Used as a format, these percent signs would read arguments that do not exist.
TEST(LobbyNotice, ServerTextIsNoFormat) {
    EXPECT_EQ(BuildNoticeLine(1, "%s%n%d")->text, "[Notify] %s%n%d");
}

// The prefix takes 9 of the kChatLineMax characters, so the text is cut to the rest.
TEST(LobbyNotice, LongTextStaysWithinTheLine) {
    const std::optional<NoticeLine> line = BuildNoticeLine(0, std::string(300, 'x'));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "[Notify] " + std::string(kChatLineMax - 9, 'x'));
}

}  // namespace
