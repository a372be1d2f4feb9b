#pragma once
#include "table/rule/table_layout.h"

// Where each screen position's throws start and which way they go.
namespace chip_throw {

struct ScatteredOrigin {
    int x1, y1, x2, y2;
    float angle;
};
inline constexpr ScatteredOrigin kScattered[6] = {
    {499, 652, 619, 690, 95}, {113, 504, 153, 613, 20}, {113, 294, 153, 403, -10},
    {113, 84, 153, 193, -20}, {872, 84, 912, 193, 200}, {872, 294, 912, 403, 190}};

struct OneLineOrigin {
    LayoutPoint origin;
    int angle;
};
inline constexpr OneLineOrigin kOneLine[6] = {{{548, 512}, 100}, {{255, 494}, 32},
                                              {{260, 360}, -1},  {{255, 188}, -30},
                                              {{740, 188}, 210}, {{735, 360}, 181}};

// The stacks start at S and slide to E; the chips spring from T.
struct BurstPoints {
    LayoutPoint start;
    LayoutPoint end;
    LayoutPoint chips;
};
inline constexpr BurstPoints kBurst[6] = {
    {{543, 469}, {524, 430}, {524, 437}}, {{210, 500}, {241, 469}, {241, 469}},
    {{220, 291}, {270, 296}, {270, 296}}, {{210, 102}, {241, 131}, {241, 131}},
    {{736, 102}, {705, 131}, {705, 131}}, {{732, 291}, {682, 296}, {682, 296}}};

// A burst chip's angle: base + sign x r(range).
struct BurstAngle {
    int base;
    int sign;
    int range;
};
inline constexpr BurstAngle kBurstAngles[6][3] = {
    {{70, 1, 60}, {110, 1, 20}, {40, 1, 30}},     {{20, 1, 20}, {94, 1, 40}, {-10, 1, 30}},
    {{-10, -1, 50}, {-30, -1, 80}, {300, 1, 50}}, {{340, 1, 20}, {270, 1, 30}, {300, 1, 50}},
    {{200, 1, 20}, {190, 1, 50}, {230, 1, 30}},   {{160, 1, 20}, {170, 1, 50}, {190, 1, 30}}};

}  // namespace chip_throw
