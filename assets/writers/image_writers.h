#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "assets/writers/canvas.h"

// A BMP file of the canvas at 1, 4 or 8 bits (palette of the canvas's colours, which must fit),
// 24 or 32 bits per pixel, bottom-up unless topDown. Empty when the colours do not fit.
std::vector<std::uint8_t> EncodeBmp(const AssetCanvas& canvas, int bitsPerPixel = 24,
                                    bool topDown = false);

// A tagged container: the 4-byte tag followed by the payload.
std::vector<std::uint8_t> EncodeContainer(const char tag[4], std::span<const std::uint8_t> payload);
// An image container ("ASIC") of the canvas as a 24-bit BMP.
std::vector<std::uint8_t> EncodeAsi(const AssetCanvas& canvas);

// An uncompressed 32-bit TGA (no image id, rows bottom-up), alpha from the canvas.
std::vector<std::uint8_t> EncodeTga32(const AssetCanvas& canvas);

// Writes the bytes, creating the folders on the way; false on any failure.
bool WriteAssetFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
