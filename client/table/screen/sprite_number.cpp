/*
 * Draws and measures numbers as rows of tiles. The value first becomes a list of codes in
 * MakeNumberCodes, and the callers walk that list, moving x by tile widths. RulesOf gives
 * DrawSpriteNumber and GetNumberWidth the separator and prefix habits of each font, while
 * DrawNumber and DrawNumberAligned have fixed tiles and share one width sum, which lets the glint
 * land on the digits.
 */
#include "table/screen/sprite_number.h"

#include "core/display/image_manager.h"
#include "table/screen/tile_draw.h"

namespace {

// How a font draws and measures what is not a digit; -1 for a tile it has not.
struct FontRules {
    int separator = -1;
    bool separatorAlpha = false;
    // One separator has up to three widths: drawing moves by advanceTile, GetNumberWidth adds
    // widthTile and right alignment adds alignTile. A new separator tile may need all of them
    // changed.
    int advanceTile = 956;  // x advance after a separator
    bool advanceSpacing = true;
    // With -1 a separator adds nothing to GetNumberWidth.
    int widthTile = -1;   // separator width in GetNumberWidth
    int alignTile = 854;  // separator width of the right alignment
    bool alignSpacing = true;
    int prefix = -1;
    // The prefix is placed by the width of this tile, not by its own.
    int prefixWidthTile = 834;
    int prefixDx = 0;
    int prefixDy = 0;
    bool prefixAlpha = false;
};

// A font is named by the tile of its digit 0.
FontRules RulesOf(int font) {
    FontRules r;
    switch (font) {
        case 575:
        case 586:
        case 597:
            // The separator follows ten tiles after digit 0, but all three fonts take its widths
            // from the same tiles, so their layouts agree on it.
            r.separator = font == 575 ? 585 : font == 586 ? 596 : 607;
            r.advanceTile = r.alignTile = 596;
            r.widthTile = 585;
            break;
        case 610:
            r.separator = r.advanceTile = r.widthTile = r.alignTile = 620;
            r.separatorAlpha = true;
            r.prefix = 622;
            r.prefixWidthTile = 610;
            r.prefixDx = -1;
            r.prefixDy = -1;
            r.prefixAlpha = true;
            break;
        case 653:
            r.separator = r.widthTile = r.alignTile = 652;
            r.separatorAlpha = true;
            r.prefix = 651;
            r.prefixDx = -1;
            break;
        case 685:
            r.separator = r.advanceTile = r.widthTile = r.alignTile = 696;
            r.separatorAlpha = true;
            r.prefix = 695;
            r.prefixWidthTile = 685;
            r.prefixDx = -1;
            r.prefixDy = -1;
            r.prefixAlpha = true;
            break;
        case 834:
        case 844:
        case 856:
        case 946:
            r.separator = font == 834 ? 854 : font == 844 ? 855 : font == 856 ? 866 : 956;
            r.prefix = font == 834 ? 957 : font == 844 ? 958 : font == 856 ? 964 : 959;
            r.prefixDx = -2;
            break;
        case 969:
        case 979:
            r.separator = font == 969 ? 967 : 968;
            r.advanceTile = 968;
            r.advanceSpacing = false;
            r.alignTile = 956;
            r.alignSpacing = false;
            r.prefix = font == 969 ? 965 : 966;
            r.prefixDx = 1;
            break;
        default:
            // An unlisted font draws no separator and no prefix, yet leaves a gap as wide as tile
            // 956 plus the spacing at each separator.
            break;
    }
    return r;
}

bool IsDigit(std::int8_t code) {
    return code >= 0 && code <= 9;
}

// The x advance of each digit and of each separator and end code, summed.
template <typename DigitWidth>
int SumWidths(const NumberCodes& n, DigitWidth digitWidth, int otherWidth) {
    // 1,234 comes to four digit widths and two other widths, one for the comma and one for the end
    // code.
    int width = 0;
    for (int i = 0; i < n.count; ++i)
        width += IsDigit(n.codes[i]) ? digitWidth(n.codes[i]) : otherWidth;
    return width;
}

// The alpha-tile font: digit d advances by tile 946 + d, a separator by tile 956.
int AlphaFontAlignWidth(const NumberCodes& n, int spacing) {
    return SumWidths(
        n, [spacing](int d) { return TileWidth(946 + d) + spacing; }, TileWidth(956));
}

}  // namespace

NumberCodes MakeNumberCodes(std::int64_t value, bool separators) {
    std::int8_t digits[19];
    int count = 0;
    // Counted downward so that the whole int64 range, INT64_MAX included, stays defined.
    std::uint64_t rest = value > 0 ? static_cast<std::uint64_t>(value) : 0;
    // The test comes last so that 0 still yields one digit.
    do {
        digits[count++] = static_cast<std::int8_t>(rest % 10);
        rest /= 10;
    } while (rest != 0);
    NumberCodes n;
    for (int i = count - 1; i >= 0; --i) {
        n.codes[n.count++] = digits[i];
        // After digits[i] exactly i digits follow, so 12345 gets its separator after the 2, where
        // i is 3, and none after the last digit.
        if (separators && i > 0 && i % 3 == 0) n.codes[n.count++] = NumberCodes::kSeparator;
    }
    n.codes[n.count++] = NumberCodes::kEnd;
    return n;
}

int GetNumberWidth(std::int64_t value, int font, int separators, int spacing) {
    const NumberCodes n = MakeNumberCodes(value, separators > 0);
    const FontRules r = RulesOf(font);
    // The end code adds this width even without separators, so a font with a width tile measures
    // wider than its digits alone.
    const int other = r.widthTile >= 0 ? TileWidth(r.widthTile) : 0;
    return SumWidths(
        n, [&](int d) { return TileWidth(font + d) + spacing; }, other);
}

void DrawSpriteNumber(std::int64_t value, int x, int y, int font, int spacing, bool rightAligned,
                      int alpha) {
    if (!gImageManager) return;
    const NumberCodes n = MakeNumberCodes(value, true);
    const FontRules r = RulesOf(font);
    const std::uint32_t color = TileAlpha(alpha);
    if (rightAligned) {
        // The end code is summed but never moves x while drawing, which leaves a gap between the
        // number and the right edge given as x.
        const int other = TileWidth(r.alignTile) + (r.alignSpacing ? spacing : 0);
        x -= SumWidths(
            n, [&](int d) { return TileWidth(font + d) + spacing; }, other);
    }
    if (r.prefix >= 0) {
        // Placed after the alignment because it hangs to the left of the final x; neither width
        // sum includes it.
        gImageManager->DrawTile(r.prefix, x - TileWidth(r.prefixWidthTile) + r.prefixDx,
                                y + r.prefixDy, r.prefixAlpha ? color : kTileOpaque);
    }
    const int advance = TileWidth(r.advanceTile) + (r.advanceSpacing ? spacing : 0);
    for (int i = 0; i < n.count; ++i) {
        const std::int8_t code = n.codes[i];
        if (IsDigit(code)) {
            gImageManager->DrawTile(font + code, x, y, color);
            x += TileWidth(font + code) + spacing;
        } else if (code == NumberCodes::kSeparator) {
            if (r.separator >= 0)
                gImageManager->DrawTile(r.separator, x, y, r.separatorAlpha ? color : kTileOpaque);
            // The gap is kept even when the font has no separator tile.
            x += advance;
        }
    }
}

void DrawNumber(std::int64_t value, int x, int y, int spacing, bool rightAligned) {
    if (!gImageManager) return;
    const NumberCodes n = MakeNumberCodes(value, true);
    if (rightAligned) x -= AlphaFontAlignWidth(n, spacing);
    gImageManager->DrawTileEx(46, x - TileWidth(834) - 2, y, kTileOpaque);
    for (int i = 0; i < n.count; ++i) {
        const std::int8_t code = n.codes[i];
        if (IsDigit(code)) {
            gImageManager->DrawTileEx(36 + code, x, y, kTileOpaque);
            // Digits are drawn from tiles 36 to 45 but advance by the widths of 946 to 955, so a
            // width changed there moves these digits.
            x += TileWidth(946 + code) + spacing;
        } else if (code == NumberCodes::kSeparator) {
            gImageManager->DrawTileEx(35, x, y, kTileOpaque);
            x += TileWidth(956) + spacing;
        }
    }
}

void DrawNumberAligned(std::int64_t value, int x, int y, int spacing, bool rightAligned,
                       int glint) {
    if (!gImageManager) return;
    const NumberCodes n = MakeNumberCodes(value, true);
    // One tile serves the prefix and every digit of a frame; separators get no glint and only move
    // x.
    const int tile = 33 + glint;
    if (rightAligned) x -= AlphaFontAlignWidth(n, spacing);
    gImageManager->DrawTileEx(tile, x - TileWidth(834) - 8, y - 6, kTileOpaque);
    // Each glint lies 5 pixels left of its digit and 6 above it; the prefix's lies 6 left, 8 here
    // against 2 in DrawNumber.
    x -= 5;
    for (int i = 0; i < n.count; ++i) {
        const std::int8_t code = n.codes[i];
        if (IsDigit(code)) {
            gImageManager->DrawTileEx(tile, x, y - 6, kTileOpaque);
            x += TileWidth(946 + code) + spacing;
        } else if (code == NumberCodes::kSeparator) {
            x += TileWidth(956) + spacing;
        }
    }
}
