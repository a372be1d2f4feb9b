// The two wraps of the lobby chat, measured with a fixed-width font: 6 pixels a byte, so a
// chat list 135 wide and a notice list 129 wide both give a limit of 120 pixels, 20 bytes.
#include "lobby/chat_wrap.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/font.h"

namespace {

constexpr int kCell = 6;
constexpr int kChatListWidth = 120 + kChatWrapMargin;
constexpr int kNoticeListWidth = 120 + kNoticeWrapMargin;
const plat::FixedWidthFont kFont{kCell};

const std::string kIndent(kChatRowIndent);
const std::string kHangul = "\xB0\xA1";  // one double-byte character

std::string Ascii(std::size_t count, char first = 'a') {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text.push_back(static_cast<char>(first + i % 26));
    return text;
}

// False when the text ends with the lead byte of a character split off.
bool EndsOnCharacter(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) i += (static_cast<unsigned char>(text[i]) >= 0x81) ? 2 : 1;
    return i == text.size();
}

struct ChatCase {
    const char* name;
    std::string line;
    int prefixLength;
    std::vector<ChatRow> rows;
};

TEST(ChatWrap, ChatRows) {
    const std::string fifty = Ascii(50);
    const ChatCase cases[] = {
        {"exactly as wide as the limit stays one row", Ascii(20), 4, {{Ascii(20), 4}}},
        {"narrower stays one row",
         "ab :" + std::string(8, ' ') + "hi",
         4,
         {{"ab :" + std::string(8, ' ') + "hi", 4}}},
        // A row is cut before the character whose start passes the limit, so it may pass it
        // by that character; continuation rows take the indent and one colour.
        {"long line",
         fifty,
         6,
         {{fifty.substr(0, 21), 6},
          {kIndent + fifty.substr(21, 13), 0},
          {kIndent + fifty.substr(34, 13), 0},
          {kIndent + fifty.substr(47), 0}}},
        // A line one character wider than the limit is kept whole rather than lost.
        {"one character over", Ascii(21), 2, {{Ascii(21), 2}}},
        // The double-byte character whose lead byte passes the limit starts the next row.
        {"straddling double-byte character",
         Ascii(20) + kHangul + "xyz",
         3,
         {{Ascii(20), 3}, {kIndent + kHangul + "xyz", 0}}},
        // Measured without its trail byte, the character stays on the first row.
        {"double-byte character ending at the limit",
         Ascii(19) + kHangul + "xyz",
         3,
         {{Ascii(19) + kHangul, 3}, {kIndent + "xyz", 0}}},
        {"prefix longer than the first row",
         Ascii(30),
         25,
         {{Ascii(21), 21}, {kIndent + Ascii(30).substr(21), 0}}},
    };
    for (const ChatCase& c : cases) {
        EXPECT_EQ(WrapChatLine(c.line, c.prefixLength, kChatListWidth, kFont), c.rows) << c.name;
    }
}

struct NoticeCase {
    const char* name;
    std::string line;
    std::vector<std::string> rows;
};

TEST(ChatWrap, NoticeRows) {
    const std::string fifty = Ascii(50);
    const NoticeCase cases[] = {
        {"exactly as wide as the limit stays one row", Ascii(20), {Ascii(20)}},
        {"long line, no indent, no row over the limit",
         fifty,
         {fifty.substr(0, 20), fifty.substr(20, 20), fifty.substr(40)}},
        {"a last row exactly as wide as the limit is kept",
         Ascii(40),
         {Ascii(40).substr(0, 20), Ascii(40).substr(20)}},
        {"straddling double-byte character starts the next row",
         Ascii(19) + kHangul + "xyz",
         {Ascii(19), kHangul + "xyz"}},
        {"double-byte character ending at the limit stays",
         Ascii(18) + kHangul + "xyz",
         {Ascii(18) + kHangul, "xyz"}},
    };
    for (const NoticeCase& c : cases) {
        EXPECT_EQ(WrapNoticeLine(c.line, kNoticeListWidth, kFont), c.rows) << c.name;
    }
}

// A lead byte that ends the text is taken alone: the step to its trail byte never passes the
// text's end, and no byte beyond it reaches a row.
TEST(ChatWrap, LeadByteAtTheEndOfTheText) {
    const std::string storage = Ascii(20) + "\xB0" + "\xA1";
    const std::string_view line(storage.data(), 21);
    EXPECT_EQ(WrapChatLine(line, 0, kChatListWidth, kFont),
              (std::vector<ChatRow>{{storage.substr(0, 21), 0}}));
    EXPECT_EQ(WrapNoticeLine(line, kNoticeListWidth, kFont),
              (std::vector<std::string>{Ascii(20), "\xB0"}));
}

// The line buffer holds 255 bytes and its NUL: a longer line is cut there, before a
// double-byte character that would straddle the end.
TEST(ChatWrap, LinesStopAtTheBuffer) {
    const std::string longLine = Ascii(254) + kHangul + Ascii(10);
    const std::vector<ChatRow> rows = WrapChatLine(longLine, 0, kChatListWidth, kFont);
    std::string chat;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        chat += i == 0 ? rows[i].text : rows[i].text.substr(kIndent.size());
    }
    EXPECT_EQ(chat, Ascii(254));
    std::string notice;
    for (const std::string& row : WrapNoticeLine(longLine, kNoticeListWidth, kFont)) notice += row;
    EXPECT_EQ(notice, Ascii(254));
}

// Over lines of every length, Latin and Hangul mixed: the rows give back the line, no
// double-byte character is split, no notice row passes the limit and no chat row passes it
// by more than one character.
TEST(ChatWrap, RowsGiveBackTheLine) {
    for (std::size_t length = 0; length <= 120; ++length) {
        std::string line;
        while (line.size() < length) line += (line.size() % 7 == 3) ? kHangul : Ascii(1, 'm');
        std::string chat;
        const std::vector<ChatRow> chatRows = WrapChatLine(line, 0, kChatListWidth, kFont);
        for (std::size_t i = 0; i < chatRows.size(); ++i) {
            const std::string& text = chatRows[i].text;
            EXPECT_LE(kFont.textWidth(text), 120 + 2 * kCell) << length;
            EXPECT_TRUE(EndsOnCharacter(text)) << length;
            chat += i == 0 ? text : text.substr(kIndent.size());
        }
        EXPECT_EQ(chat, line);
        std::string notice;
        for (const std::string& row : WrapNoticeLine(line, kNoticeListWidth, kFont)) {
            EXPECT_LE(kFont.textWidth(row), 120) << length;
            EXPECT_TRUE(EndsOnCharacter(row)) << length;
            notice += row;
        }
        EXPECT_EQ(notice, line);
    }
}

}  // namespace
