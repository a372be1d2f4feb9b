#pragma once
#include <cstdint>
#include <string_view>

#include "platform/painter.h"

// How the tournament pop-ups write a text: a colour, the weight and size of the text layer's
// font, and the DT_ format (0: left, top).
struct TXTextStyle {
    plat::ColorRef color = 0;
    bool bold = false;
    std::uint32_t format = 0;
    int size = 12;
};

// Draws one text in its box, transparent; the text never leaves the box.
void DrawTXText(plat::Painter& painter, std::string_view text, const plat::Rect& box,
                const TXTextStyle& style);
// Width of a text in the style's font; 0 without a font.
int TXTextWidth(plat::Painter& painter, std::string_view text, const TXTextStyle& style);
// Draws a picture with its corner at (x, y); an empty one draws nothing.
void BlitTXImage(plat::Painter& painter, const plat::Bitmap& image, int x, int y);
