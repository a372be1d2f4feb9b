#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
inline constexpr std::uint32_t DT_CALCRECT = 0x0400;
inline constexpr std::uint32_t DT_NOPREFIX = 0x0800;
inline constexpr std::uint32_t DT_END_ELLIPSIS = 0x8000;

// One line of laid-out text: what is drawn, where its cell box starts and how wide it is.
struct TextLine {
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineHeight = 0;
    // Width of the widest line and height of all lines.
    int width() const;
    int height() const { return static_cast<int>(lines.size()) * lineHeight; }
};

// Lays CP949 text out in a box: lines end at '\n' (unless single-line) and, with DT_WORDBREAK,
// between words or double-byte characters where the box ends; "&&" shows one '&' and a lone
// '&' is dropped unless DT_NOPREFIX; vertical centring and bottom alignment apply to single
// lines; with DT_END_ELLIPSIS a line wider than the box ends in "..." where it still fits,
// never inside a double-byte character. An empty text has no lines.
TextLayout layoutText(const Font& font, std::string_view cp949, const Rect& box,
                      std::uint32_t format);

// Draws laid-out lines; only pixels inside clip (and the target) change. With a background,
// each line's cell box is filled with it first.
void drawLayout(Surface& target, const RasterFont& font, const TextLayout& layout,
                std::uint32_t pixel, const Rect& clip,
                std::optional<std::uint32_t> background = std::nullopt);

// layoutText and drawLayout in one: nothing outside the box is touched unless DT_NOCLIP.
void drawText(Surface& target, const RasterFont& font, std::string_view cp949, const Rect& box,
              std::uint32_t pixel, std::uint32_t format);

}  // namespace plat
