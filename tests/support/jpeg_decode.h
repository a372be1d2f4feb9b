#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// A JPEG file decoded by libjpeg itself, to check what the client's writer produced.
struct DecodedJpeg {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows top-down, three bytes a pixel

    // 0x00RRGGBB.
    std::uint32_t Rgb(int x, int y) const;
};

std::optional<DecodedJpeg> DecodeJpeg(std::span<const std::uint8_t> bytes);
std::optional<DecodedJpeg> DecodeJpegFile(const std::filesystem::path& path);

// True when every channel of the two 0x00RRGGBB colours differs by at most `tolerance`.
bool NearColor(std::uint32_t a, std::uint32_t b, int tolerance);
