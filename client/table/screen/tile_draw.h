#pragma once
#include <algorithm>
#include <cstdint>

// The colour arguments the table's pieces give the image manager: only the alpha byte counts.
inline constexpr std::uint32_t kTileOpaque = 0xFFFFFFFF;
inline constexpr std::uint32_t kTileShadow = 0x80FFFFFF;

inline std::uint32_t TileAlpha(int alpha) {
    return (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0xFFFFFF;
}

// Width and height of a tile, 0 for an unknown one (or without an image manager).
int TileWidth(int id);
int TileHeight(int id);
