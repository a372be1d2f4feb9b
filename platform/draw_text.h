#pragma once
#include <cstdint>
#include <string_view>

#include "platform/raster_font.h"

namespace plat {

// Format flags of drawText, with the values the system's code passes.
inline constexpr std::uint32_t DT_LEFT = 0x0000;
inline constexpr std::uint32_t DT_CENTER = 0x0001;
inline constexpr std::uint32_t DT_RIGHT = 0x0002;
inline constexpr std::uint32_t DT_VCENTER = 0x0004;
inline constexpr std::uint32_t DT_BOTTOM = 0x0008;
inline constexpr std::uint32_t DT_WORDBREAK = 0x0010;
inline constexpr std::uint32_t DT_SINGLELINE = 0x0020;
inline constexpr std::uint32_t DT_NOCLIP = 0x0100;
inline constexpr std::uint32_t DT_NOPREFIX = 0x0800;

// Draws CP949 text into a box: lines end at '\n' (unless single-line) and, with DT_WORDBREAK,
// between words or double-byte characters where the box ends; "&&" shows one '&' and a lone
// '&' is dropped unless DT_NOPREFIX; vertical centring and bottom alignment apply to single
// lines; nothing outside the box is touched unless DT_NOCLIP.
void drawText(Surface& target, const RasterFont& font, std::string_view cp949, const Rect& box,
              std::uint32_t pixel, std::uint32_t format);

}  // namespace plat
