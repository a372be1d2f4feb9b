/*
 * Turns play-style levels, flag indexes and grade numbers into points, sheet cells and image
 * indexes, and draws the radar and the flag from them. DrawTendency works through TendencyPolygon
 * and TendencyPoint, DrawFlag through FlagCell. The functions keep no state, so a result depends
 * on the arguments and the fixed tables alone.
 */
#include "lobby/popups/player_info_drawing.h"

namespace {

struct Axis {
    plat::Point level1;
    plat::Point level7;
};
constexpr Axis kAxes[TENDENCY_AXES] = {
    {{177, 335}, {178, 278}}, {{170, 340}, {111, 323}}, {{173, 347}, {135, 397}},
    {{181, 347}, {218, 397}}, {{182, 340}, {240, 323}},
};
constexpr float kStep = 1.0f / 6.0f;

constexpr plat::ColorRef kRadarPen = plat::makeColorRef(210, 127, 51);
constexpr plat::ColorRef kRadarBrush = plat::makeColorRef(253, 217, 135);

constexpr int kFlagsPerRow = 30;
constexpr int kFlagPitch = 17;
constexpr int kFlagSide = 16;
constexpr plat::Point kFlagAt{16, 41};
constexpr plat::ColorRef kFlagKey = plat::makeColorRef(0, 0, 255);

constexpr int kGradeImages = 13;

// Truncated toward zero, as the single-precision sum comes out.
int AlongAxis(int from, int to, int level) {
    // Level 1 gives `from` itself. On axis 0, level 4 gives y = 335 + 3 * -57 / 6 = 306.5, cut to
    // 306; level 0 gives 344.5, cut to 344.
    const float value =
        static_cast<float>(from) + static_cast<float>((level - 1) * (to - from)) * kStep;
    return static_cast<int>(value);
}

}  // namespace

plat::Point TendencyPoint(int axis, int level) {
    // Checked before kAxes is indexed. The level is not limited here: one outside 1 to 7 lands
    // beyond the ends of the axis.
    if (axis < 0 || axis >= TENDENCY_AXES) return {};
    const Axis& a = kAxes[axis];
    return {AlongAxis(a.level1.x, a.level7.x, level), AlongAxis(a.level1.y, a.level7.y, level)};
}

std::array<plat::Point, TENDENCY_AXES> TendencyPolygon(
    const std::array<int, TENDENCY_AXES>& levels) {
    std::array<plat::Point, TENDENCY_AXES> points{};
    for (int i = 0; i < TENDENCY_AXES; ++i) points[i] = TendencyPoint(i, levels[i]);
    return points;
}

void DrawTendency(plat::Painter& painter, const std::array<int, TENDENCY_AXES>& levels) {
    const auto points = TendencyPolygon(levels);
    painter.polygon(points, plat::Pen{kRadarPen}, plat::Brush{kRadarBrush},
                    plat::RasterOp::MaskPen);
}

std::optional<plat::Rect> FlagCell(int flagIndex, int sheetWidth, int sheetHeight) {
    if (flagIndex < 0) return std::nullopt;
    // Index 31 is column 1 of row 1, so its cell is {17, 17, 33, 33}; one pixel stays free between
    // neighbours.
    const int left = flagIndex % kFlagsPerRow * kFlagPitch;
    const int top = flagIndex / kFlagsPerRow * kFlagPitch;
    const plat::Rect cell{left, top, left + kFlagSide, top + kFlagSide};
    if (cell.right > sheetWidth || cell.bottom > sheetHeight) return std::nullopt;
    return cell;
}

void DrawFlag(plat::Painter& painter, const plat::Bitmap& sheet, int flagIndex) {
    const auto cell = FlagCell(flagIndex, sheet.width(), sheet.height());
    if (!cell) return;
    const plat::Rect to{kFlagAt.x, kFlagAt.y, kFlagAt.x + kFlagSide, kFlagAt.y + kFlagSide};
    painter.transparentBlt(to, sheet, *cell, kFlagKey);
}

int GradeImageIndex(int grade) {
    return grade >= 0 && grade < kGradeImages ? grade : -1;
}
