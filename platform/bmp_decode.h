#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plat {

// A decoded picture: pixels 0x00RRGGBB, rows top-down.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// A BMP file held in memory (file header, info header, palette, pixels): 1, 4, 8, 24 and 32
// bits per pixel, uncompressed, bottom-up or top-down, at most 16384 pixels a side. Nothing
// for a file that is malformed or shorter than its headers say.
std::optional<DecodedImage> decodeBmp(std::span<const std::uint8_t> file);

}  // namespace plat
