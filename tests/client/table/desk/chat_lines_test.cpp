// Chat records in the table's chat list: kinds against the blocks, colours, the whisper
// refusal, notices and bounded fields.
#include <cstring>

#include "chat_fixture.h"

namespace {

// When rows is empty, color and segment are not compared, so blocked and unknown kinds carry 0
// there; effects is compared in either case.
struct KindCase {
    const char* name;
    int kind;
    bool generalBlock;
    bool observerBlock;
    std::vector<std::string> rows;
    std::uint32_t color;
    int segment;
    std::vector<int> effects;
};

class ChatKinds : public ChatFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ChatKinds, ShowWhatTheBlocksLetThrough) {
    const KindCase& c = GetParam();
    BlockChat(c.generalBlock, c.observerBlock);
    Receive(c.kind, "ab", "hi");
    std::vector<Row> expected;
    // One colour and segment serve for each expected row, which works because "hi" is short enough
    // to stay on one row. On a wrapped line the later rows would have segment 0.
    for (const std::string& text : c.rows) expected.push_back({text, c.color, c.segment});
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(sound.effects, c.effects);
    // Showing or dropping a record must not answer the sender; the one reply, to a whisper with
    // reception off, has its own test below.
    EXPECT_TRUE(service.sent.empty());
}

// Kinds 0x00 and 0x0A obey only the general block and 0x0B only the observer block; whisper,
// system and notice kinds pass both. Segment 4 is the sender's length plus 2: "ab" gives 2 + 2,
// which covers "ab :" in a chat line. The whisper row keeps the same 4 although its prefix is
// longer, and lines without a sender have 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatKinds,
    ::testing::Values(
        KindCase{"chat", 0x00, false, false, {"ab : hi"}, kChatColor, 4, {}},
        KindCase{"chatToo", 0x0A, false, false, {"ab : hi"}, kChatColor, 4, {}},
        KindCase{"chatBlocked", 0x00, true, false, {}, 0, 0, {}},
        KindCase{"chatTooBlocked", 0x0A, true, false, {}, 0, 0, {}},
        KindCase{"chatPastObserverBlock", 0x00, false, true, {"ab : hi"}, kChatColor, 4, {}},
        KindCase{"observer", 0x0B, false, false, {"ab : hi"}, kObserverChatColor, 4, {}},
        KindCase{
            "observerPastGeneralBlock", 0x0B, true, false, {"ab : hi"}, kObserverChatColor, 4, {}},
        KindCase{"observerBlocked", 0x0B, false, true, {}, 0, 0, {}},
        KindCase{"whisperPastBothBlocks", 0x01, true, true, {"[Whisper:ab] hi"}, kChatColor, 4, {}},
        KindCase{"systemPastBothBlocks", 0x02, true, true, {"hi"}, kSystemLineColor, 0, {}},
        KindCase{"noticePastBothBlocks", 0x85, true, true, {"[Notify] hi"}, kNoticeColor, 0, {19}},
        KindCase{"unknownKind", 0x03, false, false, {}, 0, 0, {}},
        KindCase{"unknownKindTwelve", 0x0C, false, false, {}, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatFixture, OwnEchoTakesTheOwnColour) {
    const std::string body = ChatRecord(0, "me", "hello");
    // Calls the chat directly because Receive passes false for the last argument, the one that
    // marks the player's own echo.
    chat.AddChatMessage(body.data(), static_cast<int>(body.size()), false, true);
    EXPECT_EQ(Rows(), (std::vector<Row>{{"me : hello", kOwnChatColor, 4}}));
}

TEST_F(ChatFixture, WhisperWithReceptionOffRefusesOnceAndShowsNothing) {
    lobby.whisperOn = false;
    // The refusal is addressed by number, and only "ab" has one in the channel. The whisper from
    // "stranger" therefore leaves no packet, and the two records give exactly one. The number's
    // bytes all differ, so a wrong byte order would show in the body.
    lobby.channelUsers["ab"] = 0x01020304;
    Receive(1, "ab", "psst");
    Receive(1, "stranger", "psst");
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0].id, 6000009u);
    // {6100005, -500, the sender's number, 0}
    EXPECT_EQ(service.sent[0].body, (std::vector<unsigned char>{0x25, 0x14, 0x5D, 0x00,  //
                                                                0x0C, 0xFE, 0xFF, 0xFF,  //
                                                                0x04, 0x03, 0x02, 0x01,  //
                                                                0x00, 0x00, 0x00, 0x00}));
}

// The row is the whole text expected, prefix included; an empty effects list means the notice must
// be silent.
struct NoticeCase {
    int type;
    std::string row;
    std::vector<int> effects;
};

class NoticeTypes : public ChatFixture, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTypes, PrefixAndSound) {
    chat.AddNoticeMessage("done", 0xFF112233, GetParam().type);
    // The caller's colour must come through unchanged, and a notice has no sender segment.
    EXPECT_EQ(Rows(), (std::vector<Row>{{GetParam().row, 0xFF112233, 0}}));
    EXPECT_EQ(sound.effects, GetParam().effects);
}

// Types 0 and 3 share the "[Notify]" prefix and differ only in the sound, so prefix and effect
// have to be checked separately.
INSTANTIATE_TEST_SUITE_P(Table, NoticeTypes,
                         ::testing::Values(NoticeCase{0, "[Notify] done", {19}},
                                           NoticeCase{2, "[Tournament] done", {19}},
                                           NoticeCase{3, "[Notify] done", {}},
                                           NoticeCase{4, "[Info] done", {}},
                                           NoticeCase{5, "[Match Game] done", {}}));

// A record whose fields lack their NULs: the ID stops at 32 bytes on a character boundary,
// the text at the end of the body.
TEST_F(ChatFixture, FieldsAreBoundedByTheirFieldAndTheBody) {
    // 34 bytes are the kind and the 33-byte sender field, so the text starts at offset 34.
    std::string body(34, '\0');
    body[0] = 0;
    // The double-byte character occupies bytes 32 and 33 of the field. A limit of 32 would split
    // it, so it is dropped whole and 31 bytes remain.
    const std::string sender = std::string(31, 'x') + kHangul;  // 33 bytes, no NUL
    body.replace(1, 33, sender);
    body += "hello, and more past the body";
    // The length passed ends after "hello" (34 + 5 = 39) while the buffer goes on, so reading up
    // to a NUL would show the extra words.
    chat.AddChatMessage(body.data(), 34 + 5, false, false);
    const std::string expected = std::string(31, 'x') + " : hello";
    EXPECT_EQ(Texts(), (std::vector<std::string>{expected}));
    // 31 bytes of sender plus 2: the segment follows the shortened name, not the 33 bytes
    // received.
    EXPECT_EQ(Rows()[0].segment, 33);
}

TEST_F(ChatFixture, ShortRecordIsDroppedWithATrace) {
    const std::string body = ChatRecord(0, "ab", "hi");
    // 33 is one byte less than the kind and sender field need. The null body on the next line
    // comes with a sufficient length, so it must be caught by the pointer, not the size.
    chat.AddChatMessage(body.data(), 33, false, false);
    chat.AddChatMessage(nullptr, 40, false, false);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(service.Traced("too short"));
}

// The line is built in 256 bytes: the text is cut there, never inside a character.
TEST_F(ChatFixture, LongTextIsCutOnACharacterBoundary) {
    // "abc : " takes 6 bytes and 124 characters take 248, together 254. One more would end at 256
    // and leave no room for the NUL. The line is wider than one row, so the rows are joined before
    // comparing.
    Receive(0, "abc", Repeat(kHangul, 130));
    EXPECT_EQ(Joined(), "abc : " + Repeat(kHangul, 124));
}

// Neither an empty nor a null text may leave a blank row in the list.
TEST_F(ChatFixture, EmptySystemLineAddsNothing) {
    chat.AddSystemLine("", kSystemLineColor);
    chat.AddSystemLine(nullptr, kSystemLineColor);
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
