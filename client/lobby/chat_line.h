#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The colours of the lobby chat's rows.
inline constexpr std::uint32_t kChatTextColor = 0xFF524D52;
inline constexpr std::uint32_t kChatPrefixColor = 0xFF634DBD;

// A chat line before it is cut into rows: at most kChatLineMax bytes, the first
// prefixLength of them drawn in the prefix colour.
struct ChatLine {
    std::string text;
    int prefixLength = 0;
    friend bool operator==(const ChatLine&, const ChatLine&) = default;
};

// "ID : " padded with blanks to 12 bytes, then the text; the prefix is the ID and " :".
ChatLine BuildPublicChatLine(std::string_view sender, std::string_view text);
// "[Whisper:ID] " and the text; the prefix is that head.
ChatLine BuildWhisperLine(std::string_view sender, std::string_view text);
// The echo of the player's own whisper: "[Whisper: To ID] " and the text.
ChatLine BuildOwnWhisperLine(std::string_view addressee, std::string_view text);

// Appends as much of `text` as keeps `line` within kChatLineMax bytes, never splitting a
// double-byte character.
void AppendBounded(std::string& line, std::string_view text);
