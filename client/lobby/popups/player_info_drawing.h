#pragma once
#include <array>
#include <optional>

#include "lobby/play_style.h"
#include "platform/painter.h"

// The pieces of the player-info pop-up's picture that are computed from the record: the
// radar of the five play-style levels, the flag sheet's cell and the grade image.

// The radar's point of an axis (0 to 4) at a level (0 to 7; 0, no data, lies one step
// beyond level 1, away from level 7), in dialog pixels.
plat::Point TendencyPoint(int axis, int level);
std::array<plat::Point, TENDENCY_AXES> TendencyPolygon(
    const std::array<int, TENDENCY_AXES>& levels);
// The radar polygon, pen and brush ANDed into what lies under it.
void DrawTendency(plat::Painter& painter, const std::array<int, TENDENCY_AXES>& levels);

// The flag sheet holds 16 x 16 cells, 30 a row, 17 pixels apart. The cell of a flag index,
// or nothing when the index is negative or the cell does not lie wholly inside the sheet.
std::optional<plat::Rect> FlagCell(int flagIndex, int sheetWidth, int sheetHeight);
// Draws the record's flag at the pop-up's flag place; nothing for a cell outside the sheet.
void DrawFlag(plat::Painter& painter, const plat::Bitmap& sheet, int flagIndex);

// The grade image (0 to 12) of a grade byte, or -1 for one outside them.
int GradeImageIndex(int grade);
