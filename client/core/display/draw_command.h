#pragma once
#include <cstdint>

#include "platform/rect.h"

class CDDrawSurface;
struct CExTexture;

// Command ids of the frame's draw list.
inline constexpr std::int32_t DRAWCMD_FILL_RECT = 100;
inline constexpr std::int32_t DRAWCMD_BLT_FAST = 102;
inline constexpr std::int32_t DRAWCMD_BLT = 103;
inline constexpr std::int32_t DRAWCMD_HALF_BLEND = 104;
inline constexpr std::int32_t DRAWCMD_ALPHA_BLEND = 105;
inline constexpr std::int32_t DRAWCMD_TEXT = 108;
inline constexpr std::int32_t DRAWCMD_ALPHA_MAP = 109;

// Blt flags a caller may give instead of the default of its surface.
inline constexpr std::uint32_t DDBLT_KEYSRC = 0x00008000;

// One queued drawing step. Two frames are compared field by field, the surfaces included,
// so that a changed picture counts as a changed frame.
struct DrawCommand {
    std::int32_t command = 0;
    CDDrawSurface* surface = nullptr;  // 102, 103, 104, 105
    CExTexture* exTexture = nullptr;   // 109
    plat::Rect source;                 // source rectangle
    plat::Rect dest;                   // destination rectangle (100, 103)
    std::int32_t x = 0;                // destination of the source's top-left corner
    std::int32_t y = 0;                // (102, 104, 105, 109)
    std::uint32_t color = 0;           // 0xAARRGGBB (100)
    std::uint32_t bltFlags = 0;        // 103; 0 = the surface's default
    std::int32_t alpha = 0;            // low 16 bits (105, 109)

    bool operator==(const DrawCommand&) const = default;
};
