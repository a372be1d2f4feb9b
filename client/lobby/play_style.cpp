/*
 * Reduces a user's play-style values to two picks and words them as a short phrase. CalcTendency
 * sets axis 1 against 2 and axis 3 against 4 by their distance from the middle value 6, and
 * GetTendencyText joins the texts of the two winners. Stored levels run from 0 to 6, one below
 * what GetTendencyLevel returns, so that they index g_TendencyText directly.
 */
#include "lobby/play_style.h"

#include <cstdio>
#include <cstring>

// Rows are axes and columns are stored levels, from one extreme through "Normal" at 3 to the
// other.
const char* const g_TendencyText[TENDENCY_AXES][TENDENCY_LEVELS] = {
    {"very Paltry", "Paltry", "Somewhat Paltry", "Normal", "Somewhat Lump", "Lump", "very Lump"},
    {"very Stable", "Stable", "Somewhat Stable", "Normal", "Somewhat Risky", "Risky", "very Risky"},
    {"very Passive", "Passive", "Somewhat Passive", "Normal", "Somewhat Aggressive", "Aggressive",
     "very Aggressive"},
    {"very Slow", "Slow", "Somewhat Slow", "Normal", "Somewhat Speedy", "Speedy", "very Speedy"},
    {"very Tight", "Tight", "Somewhat Tight", "Normal", "Somewhat Loose", "Loose", "very Loose"},
};

namespace {

// Axis 1 at levels 4 to 6 runs straight into the second axis's text.
const char* const RISKY_PREFIX[3] = {"Somewhat Risky ", "Risky ", "very Risky "};

constexpr int MIDDLE = 6;
constexpr int NO_DATA_DISTANCE = 6;  // the values 0 and 12

int Distance(int value) {
    return value > MIDDLE ? value - MIDDLE : MIDDLE - value;
}

// One pair: the picked axis and its level, or axis 0 when the pair has no data.
void PickPair(const std::int16_t (&values)[TENDENCY_AXES], int first, int second, bool secondOnTie,
              std::uint8_t& axis, std::uint8_t& level) {
    const int d1 = Distance(values[first]);
    const int d2 = Distance(values[second]);
    axis = 0;
    level = 0;
    // This catches only a pair with both values at 0 or 12. With 0 and 9 the distances are 6 and
    // 3, so the 0 is picked and the level test below leaves the pair empty.
    if (d1 == NO_DATA_DISTANCE && d2 == NO_DATA_DISTANCE) return;
    // Values 4 and 8 are both 2 from the middle: the first pair then takes its second axis, the
    // second pair its first.
    const bool takeSecond = secondOnTie ? d1 <= d2 : d1 < d2;
    const int picked = takeSecond ? second : first;
    const int pickedLevel = GetTendencyLevel(values[picked]) - 1;
    if (pickedLevel < 0) return;
    axis = static_cast<std::uint8_t>(picked);
    level = static_cast<std::uint8_t>(pickedLevel);
}

bool IsLevel(int level) {
    return level >= 0 && level < TENDENCY_LEVELS;
}

}  // namespace

int GetTendencyLevel(int value) {
    // Value 6 gives level 4, stored as 3, "Normal"; 3 gives 2, stored as 1, which on axis 1 reads
    // "Stable". The range test keeps the index inside the table.
    static const int LEVEL[12] = {0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7};
    return value >= 1 && value <= 11 ? LEVEL[value] : 0;
}

void CalcTendency(const std::int16_t (&values)[TENDENCY_AXES], CTendencyPick& pick) {
    std::memset(&pick, 0, sizeof pick);
    PickPair(values, 1, 2, true, pick.axisA, pick.levelA);
    PickPair(values, 3, 4, false, pick.axisB, pick.levelB);
}

void GetTendencyText(char* text, const CTendencyPick& pick) {
    std::memset(text, 0, TENDENCY_TEXT_SIZE);
    // A pick from elsewhere may carry anything: an axis outside its pair is none.
    const int axisA = (pick.axisA == 1 || pick.axisA == 2) && IsLevel(pick.levelA) ? pick.axisA : 0;
    // From here on a nonzero axis guarantees that its level is a valid column.
    const int axisB = (pick.axisB == 3 || pick.axisB == 4) && IsLevel(pick.levelB) ? pick.axisB : 0;
    // Without this case two middle levels would read "Normal And Normal".
    if (pick.levelA == 3 && pick.levelB == 3) {
        std::snprintf(text, TENDENCY_TEXT_SIZE, "Normal");
    } else if (axisA == 0) {
        std::snprintf(text, TENDENCY_TEXT_SIZE, "%s",
                      axisB == 0 ? g_TendencyText[0][0] : g_TendencyText[axisB][pick.levelB]);
    } else if (axisB == 0) {
        std::snprintf(text, TENDENCY_TEXT_SIZE, "%s", g_TendencyText[axisA][pick.levelA]);
    } else if (axisA == 1 && pick.levelA >= 4) {
        // Levels 4 to 6 become indexes 0 to 2. Axis 1 at level 5 with axis 3 at level 1 reads
        // "Risky Passive", without the "And" used below.
        std::snprintf(text, TENDENCY_TEXT_SIZE, "%s%s", RISKY_PREFIX[pick.levelA - 4],
                      g_TendencyText[axisB][pick.levelB]);
    } else {
        std::snprintf(text, TENDENCY_TEXT_SIZE, "%s And %s", g_TendencyText[axisA][pick.levelA],
                      g_TendencyText[axisB][pick.levelB]);
    }
}
