// Amounts drawn with digit tiles, separators and prefixes.
#include "table/screen/sprite_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "parts_fakes.h"

namespace {

// Follows an amount from its codes through its width to its tiles. MakeNumberCodes yields digits,
// optional separators and an end code, which this helper writes as digits, commas and an "e" so
// the cases can compare plain text. The drawing tests then read recorded tiles, whose positions
// follow from the sizes set in the fixture. Negative amounts turn into a plain 0 at both levels.
std::string CodesText(std::int64_t value, bool separators) {
    const NumberCodes n = MakeNumberCodes(value, separators);
    std::string out;
    for (int i = 0; i < n.count; ++i) {
        const int code = n.codes[i];
        out += code == NumberCodes::kSeparator ? ','
               : code == NumberCodes::kEnd     ? 'e'
                                               : char('0' + code);
    }
    return out;
}

TEST(NumberCodes, DigitsSeparatorsAndEndForEveryInt64) {
    struct Case {
        std::int64_t value;
        const char* codes;
    };
    for (const Case& c :
         {Case{0, "0e"}, Case{999, "999e"}, Case{1000, "1,000e"}, Case{1234567, "1,234,567e"},
          Case{999'999'999'999, "999,999,999,999e"}, Case{1'000'000'000'000, "1,000,000,000,000e"},
          Case{std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807e"},
          Case{-5, "0e"}, Case{std::numeric_limits<std::int64_t>::min(), "0e"}}) {
        EXPECT_EQ(CodesText(c.value, true), c.codes) << c.value;
    }
    EXPECT_EQ(CodesText(1000, false), "1000e");
}

class SpriteNumber : public ::testing::Test, protected PartsFixture {
protected:
    void SetUp() override {
        // Unequal widths for digits and separators make a position show which tile was measured.
        // Tiles 946 to 956 give the alpha font its advances, although it draws tiles with other
        // ids.
        SizeRange(575, 584, 10, 14);
        Size(585, 4, 14);
        Size(596, 6, 14);
        SizeRange(610, 619, 9, 12);
        Size(620, 5, 12);
        Size(834, 8, 10);
        SizeRange(946, 955, 7, 10);
        Size(956, 3, 10);
    }
    int Count(int first, int last) const {
        int n = 0;
        for (const auto& t : images.tiles) n += t.id >= first && t.id <= last ? 1 : 0;
        return n;
    }
};

TEST_F(SpriteNumber, WidthCountsSeparatorsAndTheEndWithoutSpacing) {
    struct Case {
        std::int64_t value;
        int separators, spacing, width;
    };
    // The end is as wide as a separator, even with separators off: 1000 is 40 + 4 + 4 = 48, or 44
    // without its comma. Spacing is added for the four digits alone, giving 52.
    for (const Case& c : {Case{1000, 1, 0, 48}, Case{1000, 1, 1, 52}, Case{1000, 0, 0, 44},
                          Case{999, 1, 0, 34}, Case{-7, 1, 0, 14}}) {
        EXPECT_EQ(GetNumberWidth(c.value, 575, c.separators, c.spacing), c.width) << c.value;
    }
}

TEST_F(SpriteNumber, RightAlignedFont610EndsOneSeparatorWidthLeftOfX) {
    for (std::int64_t value : {5LL, 1234LL, 1234567LL}) {
        images.tiles.clear();
        DrawSpriteNumber(value, 200, 50, 610, 0, true, 128);
        const auto& last = images.tiles.back();
        // The width includes the end, which draws nothing, so the gap of 5 remains at the right.
        // For 5 the width is 9 + 5 = 14: the digit starts at 186 and ends at 195.
        EXPECT_EQ(last.x + 9, 200 - 5) << value;
        // The prefix stands before the first digit, both with the number's alpha.
        const auto& prefix = images.tiles.front();
        EXPECT_EQ(prefix.id, 622);
        EXPECT_EQ(prefix.x, images.tiles[1].x - 9 - 1);
        EXPECT_EQ(prefix.y, 49);
        EXPECT_EQ(prefix.color, 0x80FFFFFFu);
    }
}

TEST_F(SpriteNumber, TheLargestAmountsAreDrawnInFull) {
    DrawSpriteNumber(std::numeric_limits<std::int64_t>::max(), 10, 10, 575, 0, false, 255);
    EXPECT_EQ(Count(575, 584), 19);
    EXPECT_EQ(Count(585, 585), 6);
    images.tiles.clear();
    DrawSpriteNumber(-5, 10, 10, 575, 0, false, 255);
    ASSERT_EQ(images.tiles.size(), 1u);
    EXPECT_EQ(images.tiles[0].id, 575);
}

TEST_F(SpriteNumber, AlphaFontDrawsItsPrefixDigitsAndSeparators) {
    DrawNumber(1000, 100, 20, 1, false);
    std::vector<int> ids;
    for (const auto& t : images.tiles) {
        EXPECT_TRUE(t.extended);
        ids.push_back(t.id);
    }
    // Digits are 36 plus their value and 35 is the separator, so 1,000 becomes 37, 35, 36, 36, 36
    // behind prefix 46.
    EXPECT_EQ(ids, std::vector<int>({46, 37, 35, 36, 36, 36}));
    EXPECT_EQ(images.tiles[0].x, 100 - 8 - 2);
    // Digit 1 advances by tile 947 and the spacing, the separator by tile 956 and the spacing.
    EXPECT_EQ(images.tiles[2].x, 108);
    EXPECT_EQ(images.tiles[3].x, 112);
}

TEST_F(SpriteNumber, GlintFollowsTheDigitsOfTheAlphaFont) {
    DrawNumberAligned(1000, 100, 20, 0, false, 1);
    ASSERT_EQ(images.tiles.size(), 5u);
    EXPECT_EQ(images.tiles[0].x, 100 - 8 - 8);
    EXPECT_EQ(images.tiles[0].y, 14);
    std::vector<int> xs;
    for (std::size_t i = 1; i < images.tiles.size(); ++i) {
        EXPECT_EQ(images.tiles[i].id, 34);
        xs.push_back(images.tiles[i].x);
    }
    // Each glint lies 5 left of its digit. The digits stand at 100, 110, 117 and 124; the
    // separator at 107 gets none.
    EXPECT_EQ(xs, std::vector<int>({95, 105, 112, 119}));
}

}  // namespace
