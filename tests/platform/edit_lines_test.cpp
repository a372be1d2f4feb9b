// The display lines of a multi-line edit box: line ends, wrapping, and the caret's line and
// place in a line.
#include "platform/edit_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::EditLine;

// CP949 bytes of a Hangul syllable (two cells wide with the fixed-width font).
const std::string kHan = "\xC7\xD1";

// Cells of 4 pixels: a box 20 pixels wide holds five single-byte characters.
const plat::FixedWidthFont kFont(4, 10);

TEST(EditLines, LayoutTable) {
    const struct {
        const char* name;
        std::string text;
        int width;
        std::vector<EditLine> want;
    } cases[] = {
        {"empty text", "", 20, {{0, 0, 0}}},
        {"CR LF", "ab\r\ncd", 20, {{0, 2, 4}, {4, 6, 6}}},
        {"trailing CR LF", "ab\r\n", 20, {{0, 2, 4}, {4, 4, 4}}},
        {"empty lines", "\r\n\r\n", 20, {{0, 0, 2}, {2, 2, 4}, {4, 4, 4}}},
        {"exactly the width", "abcde", 20, {{0, 5, 5}}},
        {"wrap after the blank", "abc defg", 20, {{0, 4, 4}, {4, 8, 8}}},
        {"blanks hang past the edge", "ab    cd", 12, {{0, 6, 6}, {6, 8, 8}}},
        {"a word longer than the width", "abcdefghijk", 20, {{0, 5, 5}, {5, 10, 10}, {10, 11, 11}}},
        {"double-byte character at the edge", "abcd" + kHan, 20, {{0, 4, 4}, {4, 6, 6}}},
        {"double-byte character that just fits", "abc" + kHan, 20, {{0, 5, 5}}},
        {"double-byte characters wrap one by one", kHan + kHan + kHan, 16, {{0, 4, 4}, {4, 6, 6}}},
        {"a character wider than the box", kHan + "a", 4, {{0, 2, 2}, {2, 3, 3}}},
        {"wrap then CR LF", "abcdefg\r\nx", 20, {{0, 5, 5}, {5, 7, 9}, {9, 10, 10}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::layoutEditLines(c.text, kFont, c.width), c.want) << c.name;
    }
}

TEST(EditLines, TheCaretsLineAtLineStartsAndWrappedEnds) {
    // "abcde" | "fg" CR LF | "x"
    const std::vector<EditLine> lines = plat::layoutEditLines("abcdefg\r\nx", kFont, 20);
    const struct {
        int pos;
        bool atLineEnd;
        int line;
    } cases[] = {
        {0, false, 0},  {4, false, 0}, {5, false, 1}, {5, true, 0},
        {7, false, 1},  {9, false, 2}, {9, true, 2},  // the line before ends in CR LF
        {10, false, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::editLineOf(lines, c.pos, c.atLineEnd), c.line)
            << c.pos << (c.atLineEnd ? " at end" : "");
    }
}

TEST(EditLines, ThePositionNearestToXNeverSplitsACharacter) {
    const std::string text = "xx\r\na" + kHan + "b";  // second line: bytes 4 to 8
    const EditLine line{4, 8, 8};
    const struct {
        int x;
        int pos;
    } cases[] = {{-5, 4}, {0, 4}, {1, 4}, {3, 5}, {7, 5}, {9, 7}, {15, 8}, {100, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(plat::editPosAtX(text, line, kFont, c.x), c.pos) << c.x;
    }
}

}  // namespace
