/*
 * Draws and measures the tournament pop-ups' texts in a given style, and copies their pictures.
 */
#include "lobby/tournament/tx_paint.h"

#include "core/display/text_layer.h"

namespace {

// The settings stay on the painter afterwards, so each draw or measurement sets its own first.
void UseStyle(plat::Painter& painter, const TXTextStyle& style) {
    painter.setFont(GetTextFont(style.size, style.bold));
    painter.setTextColor(style.color);
    painter.setBackgroundTransparent(true);
}

}  // namespace

void DrawTXText(plat::Painter& painter, std::string_view text, const plat::Rect& box,
                const TXTextStyle& style) {
    UseStyle(painter, style);
    plat::Rect r = box;
    painter.drawText(text, r, style.format);
}

int TXTextWidth(plat::Painter& painter, std::string_view text, const TXTextStyle& style) {
    UseStyle(painter, style);
    return painter.textExtent(text).x;
}

void BlitTXImage(plat::Painter& painter, const plat::Bitmap& image, int x, int y) {
    // An image that isn't valid is skipped, and what was painted before stays visible.
    if (image.valid()) painter.bitBlt(x, y, image.width(), image.height(), image);
}
