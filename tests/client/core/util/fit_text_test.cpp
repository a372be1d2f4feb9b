#include "core/util/fit_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/font.h"

namespace {

// Eight pixels a byte, sixteen a Hangul character.
const plat::FixedWidthFont FONT(8, 16);

std::string Fit(const char* text, int width, std::size_t bufferSize = 64) {
    char buffer[300] = {};
    std::strcpy(buffer, text);
    return FitTextWithDots(buffer, bufferSize, width, FONT);
}

TEST(FitTextWithDots, Widths) {
    EXPECT_EQ(Fit("abcde", 40), "abcde");  // fits exactly
    EXPECT_EQ(Fit("abcde", 39), "ab..");   // 16 for the dots, two letters in the 23 left
    EXPECT_EQ(Fit("", 0), "");
    EXPECT_EQ(Fit("abc", 10), "..");  // narrower than the dots: the dots alone
}

// A Hangul character is kept whole or dropped whole, never cut after its lead byte.
TEST(FitTextWithDots, KeepsDoubleByteCharacters) {
    // "a" then three Hangul characters (CP949 bytes): 56 pixels.
    const char* text = "a\xB0\xA1\xB3\xAA\xB4\xD9";
    EXPECT_EQ(Fit(text, 47), "a\xB0\xA1..");  // 31 left: a and one character (24)
    EXPECT_EQ(Fit(text, 40), "a\xB0\xA1..");  // 24 left: the same
    EXPECT_EQ(Fit(text, 39), "a..");          // 23 left: the character would cut
}

// Letters eight pixels wide and dots one: two dots take less room than a letter.
class NarrowDotsFont final : public plat::Font {
public:
    int textWidth(std::string_view text) const override {
        int width = 0;
        for (char c : text) width += c == '.' ? 1 : 8;
        return width;
    }
    int lineHeight() const override { return 16; }
};

TEST(FitTextWithDots, StaysInsideItsBuffer) {
    const NarrowDotsFont narrow;
    // "ab.." would fit the width but needs five bytes: one letter stays.
    char small[4] = {'a', 'b', 'c', '\0'};
    EXPECT_STREQ(FitTextWithDots(small, sizeof small, 23, narrow), "a..");
    char tiny[2] = {'x', '\0'};
    EXPECT_STREQ(FitTextWithDots(tiny, sizeof tiny, 0, narrow), "x");
    // No terminator inside the buffer: the text ends at its last whole character.
    char open[5] = {'a', 'b', 'c', '\xB0', '\xA1'};
    EXPECT_STREQ(FitTextWithDots(open, sizeof open, 100, FONT), "abc");
}

TEST(FitTextWithDots, KeepsAtMost255Bytes) {
    const std::string longText(290, 'x');
    EXPECT_EQ(Fit(longText.c_str(), 289 * 8, 300), std::string(255, 'x') + "..");
}

}  // namespace
