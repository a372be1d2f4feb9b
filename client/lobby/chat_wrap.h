#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Font;
}

// A chat or notice line is built in a 256-byte buffer: at most this many bytes of text.
inline constexpr int kChatLineMax = 255;
// Continuation rows of a chat line start with this indent.
inline constexpr std::string_view kChatRowIndent = "        ";
// How much narrower than the chat list the rows are.
inline constexpr int kChatWrapMargin = 15;
inline constexpr int kNoticeWrapMargin = 9;

// One row of the lobby chat: its text and how many of its first bytes take the prefix colour.
struct ChatRow {
    std::string text;
    int prefixLength = 0;
    friend bool operator==(const ChatRow&, const ChatRow&) = default;
};

// Cuts a chat line into rows for a chat list `listWidth` pixels wide. A line that fits stays
// one row; else the rows are cut before the character whose start makes them wider than the
// limit (so a row may pass it by that one character), continuation rows get the indent, and
// a double-byte character is never split. Only the first row keeps the prefix colouring.
std::vector<ChatRow> WrapChatLine(std::string_view line, int prefixLength, int listWidth,
                                  const plat::Font& font);

// Cuts a notice line the same way, but no row is wider than the limit and continuation rows
// have no indent.
std::vector<std::string> WrapNoticeLine(std::string_view line, int listWidth,
                                        const plat::Font& font);
