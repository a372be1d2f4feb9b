// The table's word wrap: 326 pixels for chat, 345 for system lines, double-byte characters
// kept whole, the last segment always emitted, and a cap on the chat list.
#include "chat_fixture.h"

namespace {

// The sender "i" makes the head "i : " 19 pixels wide.
struct WrapCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
};

class ChatWrap : public ChatFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(ChatWrap, RowsAtTheChatWidth) {
    Receive(0, "i", GetParam().text);
    EXPECT_EQ(Texts(), GetParam().rows);
    for (const Row& row : Rows()) EXPECT_LE(font.textWidth(row.text), 326) << row.text;
    // Only the first row has the sender segment.
    for (std::size_t n = 1; n < Rows().size(); ++n) EXPECT_EQ(Rows()[n].segment, 0);
}

const std::string k25 = Repeat(kHangul, 25);

INSTANTIATE_TEST_SUITE_P(
    Table, ChatWrap,
    ::testing::Values(
        // 19 + 300 + 7 = 326: one row.
        WrapCase{"exactlyW", k25 + "iiiiiii", {"i : " + k25 + "iiiiiii"}},
        // 327: the last single-byte character goes on.
        WrapCase{"wPlusOne", k25 + "iiiiiiii", {"i : " + k25 + "iiiiiii", "i"}},
        // 19 + 300 + 6 + 12 = 337: the double-byte character goes on whole.
        WrapCase{"doubleByteAcross", k25 + "iiiiii" + kHangul, {"i : " + k25 + "iiiiii", kHangul}},
        // 19 + 312 = 331: the 26th character starts the next row.
        WrapCase{"doubleByteOnly", Repeat(kHangul, 26), {"i : " + k25, kHangul}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatFixture, SystemLinesWrapAt345) {
    const std::string w = Repeat(kHangul, 28) + Repeat("i", 9);  // 345
    chat.AddSystemLine(w.c_str(), kSystemLineColor);
    chat.AddSystemLine((w + "i").c_str(), kSystemLineColor);
    EXPECT_EQ(Texts(), (std::vector<std::string>{w, w, "i"}));
}

// After a cut the rest is exactly as wide as the limit: it is the last row, not lost.
TEST_F(ChatFixture, LastSegmentExactlyWIsEmitted) {
    const std::string rest = Repeat(kHangul, 28) + Repeat("i", 9);  // 345
    chat.AddSystemLine((Repeat(kHangul, 28) + rest).c_str(), kSystemLineColor);
    EXPECT_EQ(Texts(), (std::vector<std::string>{Repeat(kHangul, 28), rest}));
}

// A lead byte whose trail byte would lie past the 256-byte line is left out whole.
TEST_F(ChatFixture, LeadByteAtTheBoundStopsThere) {
    const std::string line = std::string(254, 'x') + kHangul + "tail";
    chat.AddSystemLine(line.c_str(), kSystemLineColor);
    EXPECT_EQ(Joined(), std::string(254, 'x'));
}

// A lone lead byte at the end of the text does not take the NUL with it.
TEST_F(ChatFixture, LoneLeadByteAtTheEndStaysInItsRow) {
    const std::string line = std::string(60, 'x') + "\xB0";
    chat.AddSystemLine(line.c_str(), kSystemLineColor);
    EXPECT_EQ(Joined(), line);
}

TEST_F(ChatFixture, ChatListKeepsTheNewestRowsUpToItsCap) {
    for (int n = 0; n < CDeskChat::kMaxChatRows + 100; ++n) {
        chat.AddSystemLine(("line " + std::to_string(n)).c_str(), kSystemLineColor);
    }
    ASSERT_EQ(chatList->GetRowCount(), CDeskChat::kMaxChatRows);
    EXPECT_EQ(Texts().front(), "line 100");
    EXPECT_EQ(Texts().back(), "line " + std::to_string(CDeskChat::kMaxChatRows + 99));
    // Still scrolled to the bottom.
    EXPECT_EQ(chatList->GetFirstVisibleRow(),
              chatList->GetRow(chatList->GetRowCount() - chatList->GetRowsPerPage()));
}

}  // namespace
