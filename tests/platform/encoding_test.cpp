/*
 * Checks the conversion between CP949 and UTF-8 and the prefix lengths that cut CP949 text to a
 * byte limit without splitting a character.
 */
#include "platform/encoding.h"

#include <gtest/gtest.h>

namespace {

// "한글" in CP949, written out by hand.
const std::string kHangulCp949 = "\xC7\xD1\xB1\xDB";
const std::string kHangulUtf8 = "\xED\x95\x9C\xEA\xB8\x80";

TEST(Encoding, HangulBothWays) {
    EXPECT_EQ(plat::cp949ToUtf8(kHangulCp949), kHangulUtf8);
    EXPECT_EQ(plat::utf8ToCp949(kHangulUtf8), kHangulCp949);
    EXPECT_EQ(plat::cp949ToUtf8("abc " + kHangulCp949), "abc " + kHangulUtf8);
}

TEST(Encoding, UnconvertibleBytesBecomeOneQuestionMarkEach) {
    // The four UTF-8 bytes are one character and give one question mark. The literal is split
    // because a \x escape would also take the b as a hex digit.
    EXPECT_EQ(plat::utf8ToCp949("a\xF0\x9F\x83\x8F"
                                "b"),
              "a?b");                             // a playing card emoji
    EXPECT_EQ(plat::cp949ToUtf8("a\xC7"), "a?");  // cut-off double byte
}

TEST(Encoding, PrefixNeverSplitsADoubleByteCharacter) {
    std::string text = "a" + kHangulCp949;  // 1 + 2 + 2 bytes
    struct Case {
        size_t maxBytes, expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {9, 5}};
    for (auto c : cases) EXPECT_EQ(plat::cp949Prefix(text, c.maxBytes), c.expected) << c.maxBytes;
}

TEST(Encoding, TextPrefixKeepsALineEndWhole) {
    const std::string text = "a\r\n" + kHangulCp949 + "\r";  // a CR LF 한 글 CR
    struct Case {
        // A limit of 2 falls between CR and LF and gives 1; the CR at the end has no LF and counts
        // alone, so 8 gives 8.
        size_t maxBytes, expected;
    } cases[] = {{1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {7, 7}, {8, 8}, {9, 8}};
    for (auto c : cases) {
        EXPECT_EQ(plat::cp949TextPrefix(text, c.maxBytes), c.expected) << c.maxBytes;
    }
}

}  // namespace
