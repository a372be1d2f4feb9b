#include "core/util/fit_text.h"

#include <cstring>
#include <string_view>

#include "platform/font.h"

namespace {

constexpr std::size_t MAX_KEPT = 255;
constexpr char DOTS[] = "..";
constexpr std::size_t DOTS_LENGTH = sizeof DOTS - 1;

// Bytes of the CP949 character at pos: a lead byte takes the next byte with it.
std::size_t CharLength(const char* text, std::size_t pos, std::size_t length) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    return c >= 0x81 && c <= 0xFE && pos + 1 < length ? 2 : 1;
}

// The longest run of whole characters from the start that is at most limit bytes.
std::size_t WholeChars(const char* text, std::size_t length, std::size_t limit) {
    std::size_t pos = 0;
    while (pos < length) {
        const std::size_t next = pos + CharLength(text, pos, length);
        if (next > limit) break;
        pos = next;
    }
    return pos;
}

}  // namespace

char* FitTextWithDots(char* text, std::size_t bufferSize, int width, const plat::Font& font) {
    if (!text || bufferSize == 0) return text;
    std::size_t length = strnlen(text, bufferSize);
    if (length == bufferSize) {
        // No terminator inside the buffer: end the text at the last whole character that fits.
        length = WholeChars(text, length, bufferSize - 1);
        text[length] = '\0';
    }
    if (font.textWidth(std::string_view(text, length)) <= width) return text;
    if (bufferSize < DOTS_LENGTH + 1) return text;

    const int room = width - font.textWidth(DOTS);
    std::size_t limit = bufferSize - DOTS_LENGTH - 1;
    if (limit > MAX_KEPT) limit = MAX_KEPT;
    std::size_t kept = 0;
    while (kept < length) {
        const std::size_t next = kept + CharLength(text, kept, length);
        if (next > limit || font.textWidth(std::string_view(text, next)) > room) break;
        kept = next;
    }
    std::memcpy(text + kept, DOTS, DOTS_LENGTH + 1);
    return text;
}
