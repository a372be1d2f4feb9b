#pragma once
#include <optional>

#include "core/display/image_file.h"

// The program's picture resources (icon, cursors, bitmaps) lie in the data tree as
// "c_resource/<kind>/<id>.bmp". Nothing, with a trace line, when one cannot be read.
std::optional<CBitmapImage> LoadBitmapResource(const char* kind, int id);
