#include "lobby/play_style.h"

#include <gtest/gtest.h>

namespace {

struct StyleCase {
    std::int16_t values[TENDENCY_AXES];
    const char* text;
};

TEST(PlayStyle, Texts) {
    const StyleCase cases[] = {
        {{6, 6, 6, 6, 6}, "Normal"},
        {{1, 2, 6, 6, 10}, "Stable And Loose"},
        {{11, 11, 6, 1, 6}, "very Risky very Slow"},
        {{3, 9, 6, 6, 11}, "Risky very Loose"},
        {{6, 6, 2, 6, 6}, "Passive And Normal"},
        {{6, 0, 0, 0, 0}, "very Paltry"},
        {{9, 0, 0, 0, 0}, "very Paltry"},      // axis 0 never changes the text
        {{6, 0, 0, 8, 6}, "Somewhat Speedy"},  // no pair A: pair B alone
        {{6, 4, 6, 0, 0}, "Somewhat Stable"},  // no pair B: pair A alone
        // A picked value outside 1 to 11 leaves its pair without data.
        {{6, 0, 6, 6, 2}, "Tight"},
        {{6, 13, 6, 6, 6}, "Normal"},
        {{6, -20, 6, 100, 6}, "very Paltry"},
    };
    for (const StyleCase& c : cases) {
        CTendencyPick pick;
        CalcTendency(c.values, pick);
        char text[TENDENCY_TEXT_SIZE];
        GetTendencyText(text, pick);
        EXPECT_STREQ(text, c.text) << c.values[0] << "," << c.values[1] << "," << c.values[2] << ","
                                   << c.values[3] << "," << c.values[4];
    }
}

TEST(PlayStyle, Picks) {
    const std::int16_t values[TENDENCY_AXES] = {6, 2, 6, 6, 10};
    CTendencyPick pick;
    CalcTendency(values, pick);
    EXPECT_EQ(pick.axisA, 1);
    EXPECT_EQ(pick.levelA, 1);
    EXPECT_EQ(pick.axisB, 4);
    EXPECT_EQ(pick.levelB, 5);
    EXPECT_EQ(pick.spare, 0);
}

TEST(PlayStyle, Levels) {
    const int expected[13] = {0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7, 0};
    for (int value = 0; value <= 12; ++value) EXPECT_EQ(GetTendencyLevel(value), expected[value]);
    EXPECT_EQ(GetTendencyLevel(-1), 0);
}

// A pick that did not come from CalcTendency cannot reach outside the text table.
TEST(PlayStyle, ForeignPicks) {
    char text[TENDENCY_TEXT_SIZE];
    GetTendencyText(text, CTendencyPick{2, 9, 200, 0, 1});
    EXPECT_STREQ(text, "very Paltry");
    GetTendencyText(text, CTendencyPick{1, 3, 6, 0, 0});
    EXPECT_STREQ(text, "very Risky very Slow");
}

}  // namespace
