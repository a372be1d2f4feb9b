/*
 * Cleans text for a replay file in one pass over its CP949 bytes. Clean does the walking, the
 * dropping and the length check for both public functions, and each of them passes in a small
 * function that chooses the output for one ASCII character: an entity, or the same or another
 * byte. Double-byte characters go through unchanged.
 */
#include "replay/replay_text.h"

#include "platform/encoding.h"

namespace {

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

std::string_view EntityOf(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&apos;";
        default:
            return {};
    }
}

// Walks the text character by character, handing each sound one to `take`, which returns the
// bytes to write; stops before the first piece that would pass maxBytes.
template <typename Take>
std::string Clean(std::string_view text, std::size_t maxBytes, Take take) {
    std::string out;
    char previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::string_view piece;
        char single = 0;
        if (plat::isCp949Lead(byte)) {
            if (at + 1 >= text.size() || !IsCp949Trail(static_cast<unsigned char>(text[at + 1]))) {
                ++at;  // a lead byte without its trail is dropped alone
                continue;
            }
            piece = text.substr(at, 2);
            at += 2;
        } else {
            ++at;
            if (IsControl(byte) || byte >= 0x80) continue;
            // The callback either sets piece to a longer text or leaves it empty and returns the
            // one byte to write.
            single = take(static_cast<char>(byte), previous, piece);
            if (piece.empty()) piece = std::string_view(&single, 1);
        }
        // A piece goes in whole or the walk ends: with maxBytes 5, "a&" gives "a", since 1 + 5 is
        // more than 5.
        if (out.size() + piece.size() > maxBytes) break;
        out.append(piece);
        // This is the byte written, not the byte read, so "---" becomes "-_-". A dropped byte does
        // not change it, so a control byte between two '-' does not hide the pair.
        previous = piece.size() == 1 ? piece[0] : 0;
    }
    return out;
}

}  // namespace

bool IsCp949Trail(unsigned char byte) {
    return (byte >= 0x41 && byte <= 0x5A) || (byte >= 0x61 && byte <= 0x7A) ||
           (byte >= 0x81 && byte <= 0xFE);
}

std::string EscapeReplayText(std::string_view cp949, std::size_t maxBytes) {
    return Clean(cp949, maxBytes, [](char c, char, std::string_view& entity) {
        entity = EntityOf(c);
        return c;
    });
}

std::string ReplaySummaryText(std::string_view cp949, std::size_t maxBytes) {
    return Clean(cp949, maxBytes, [](char c, char previous, std::string_view&) {
        return (c == '-' && previous == '-') ? '_' : c;
    });
}
