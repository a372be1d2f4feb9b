#pragma once
// Finding what a program drew in its frame dumps: a text is looked for by drawing it with the
// program's own font and checking that every pixel of its glyphs has the text's colour.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/bmp_decode.h"
#include "platform/raster_font.h"

// A frame dump (a BMP file) as 0x00RRGGBB pixels; nothing when it cannot be read.
std::optional<plat::DecodedImage> ReadFrameDump(const std::filesystem::path& path);

// The top-left corner of the first place (row by row) inside the region where the CP949
// text, drawn with the font, has exactly its glyph pixels in the colour (0x00RRGGBB) within
// its box: every glyph pixel has it and no other pixel of the box (a shadow or the ground
// differs). Nothing when it is not there or has no glyph pixels.
std::optional<plat::Point> FindText(const plat::DecodedImage& frame, const plat::Rect& region,
                                    std::string_view cp949, const plat::RasterFont& font,
                                    std::uint32_t rgb);
