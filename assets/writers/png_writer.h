#pragma once
#include <cstdint>
#include <vector>

#include "assets/writers/canvas.h"

// A PNG file of the canvas: 8-bit RGBA, the deflate stream in stored blocks (the desktop's
// icons are small; nothing needs them compressed). Alpha comes from the canvas.
std::vector<std::uint8_t> EncodePng(const AssetCanvas& canvas);
