#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace plat {

// A BMP file of pixels 0x00RRGGBB (0xAARRGGBB at 32 bits), rows top-down in `pixels`, at 1, 4
// or 8 bits (a palette of the picture's colours, which must fit), 24 or 32 bits per pixel,
// bottom-up unless topDown. Empty when the size, depth or colours do not fit.
std::vector<std::uint8_t> encodeBmp(int width, int height, std::span<const std::uint32_t> pixels,
                                    int bitsPerPixel, bool topDown);

// Writes a 32-bit picture as a 24-bit BMP file (rows bottom-up); false when it cannot.
bool writeBmpFile(const Surface& picture, const std::string& path);

}  // namespace plat
