#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A decoded picture: pixels 0x00RRGGBB, rows top-down.
struct CBitmapImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// A 32-bit TGA split as the image manager keeps it: the colour picture and one alpha byte per
// pixel in file order (rows bottom-up, as the alpha-map blend reads them).
struct CTgaImage {
    CBitmapImage color;
    std::vector<std::uint8_t> alpha;
};

// A BMP file held in memory (file header, info header, palette, pixels): 1, 4, 8, 24 and 32
// bits per pixel, uncompressed, bottom-up or top-down. Nothing for a file that is malformed or
// shorter than its headers say.
std::optional<CBitmapImage> DecodeBmp(std::span<const std::uint8_t> file);

// An uncompressed 32-bit TGA without image id; anything else is refused.
std::optional<CTgaImage> DecodeTga32(std::span<const std::uint8_t> file);

// Tagged containers: a 4-byte tag ("ASIC" for images, "ASSC" for sounds, not compared), then a
// whole BMP or RIFF WAVE file. The container of "x.bmp" is "x.asi", that of "x.wav" "x.sgs":
// the path's last three characters are replaced. The payload, or nothing when the file is
// missing or not longer than its tag.
std::optional<std::vector<std::uint8_t>> ReadImageContainer(const char* path);
std::optional<std::vector<std::uint8_t>> ReadSoundContainer(const char* path);

// The whole of a file; nothing when it is missing or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const char* path);
