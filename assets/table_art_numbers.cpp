// Sprite-number fonts: ten digit tiles, a separator and a prefix each; the alpha font of
// the seats' bet amounts with its glints; the result roller's digits and rolling frames; the
// observer count and the match countdown digits.
#include "assets/table_art_numbers.h"

#include <string>

#include "assets/table_art.h"
#include "assets/table_art_style.h"

using namespace table_style;

namespace {

AssetCanvas Glyph(std::string_view text, int width, int height, std::uint32_t ink, int textHeight,
                  std::uint32_t background = ASSET_TRANSPARENT) {
    AssetCanvas c(width, height, background);
    c.centredLabel(text, {0, 0, width, height}, ink, textHeight, true);
    return c;
}

}  // namespace

void AddNumberArt(TableArt& art) {
    for (const SpriteFont& f : kSpriteFonts) {
        for (int d = 0; d < 10; ++d) {
            art.plain(f.til, f.first + d,
                      Glyph(std::to_string(d), f.digitWidth, f.height, f.ink, f.textHeight));
        }
        art.plain(f.til, f.separator, Glyph(",", f.separatorWidth, f.height, f.ink, f.textHeight));
        if (f.prefix >= 0)
            art.plain(f.til, f.prefix, Glyph("$", f.digitWidth, f.height, f.ink, f.textHeight));
    }
    // The money summary's names of its three amounts.
    art.plain(TableTil::T08, 623, Glyph("Ante", 40, 16, kGold, 12));
    art.plain(TableTil::T08, 624, Glyph("SB", 24, 16, kGold, 12));
    art.plain(TableTil::T08, 621, Glyph("BB", 24, 16, kGold, 12));

    // The alpha font advances like font 946, whose widths it takes.
    const SpriteFont& bet = kSpriteFonts[kBetFontIndex];
    for (int d = 0; d < 10; ++d) {
        art.alpha(TableTil::Tga02, 36 + d,
                  WithAlpha(Glyph(std::to_string(d), bet.digitWidth, bet.height, 0xFFFFE8A0,
                                  bet.textHeight),
                            255));
    }
    art.alpha(
        TableTil::Tga02, 35,
        WithAlpha(Glyph(",", bet.separatorWidth, bet.height, 0xFFFFE8A0, bet.textHeight), 255));
    art.alpha(TableTil::Tga02, 46,
              WithAlpha(Glyph("$", bet.digitWidth, bet.height, 0xFFFFE8A0, bet.textHeight), 255));
    for (int g = 0; g < 2; ++g) {
        AssetCanvas glint(18, 26, kClear);
        glint.fillEllipse({2 + 4 * g, 4, 16 - 4 * g, 24}, 0x60FFFFFF);
        glint.fillEllipse({6 + 2 * g, 10, 12 - 2 * g, 18}, 0xB0FFFFFF);
        art.alpha(TableTil::Tga02, 33 + g, glint);
    }

    // The roller: digit d rests on frame 2d; odd frames lie between two digits.
    constexpr int kRollerWidth = 26, kRollerHeight = 34;
    for (int d = 0; d < 10; ++d)
        art.plain(TableTil::T08, 441 + d,
                  Glyph(std::to_string(d), kRollerWidth, kRollerHeight, kGold, 28, 0xFF101418));
    for (int frame = 0; frame < 20; ++frame) {
        AssetCanvas c(kRollerWidth, kRollerHeight, 0xFF101418);
        const int d = frame / 2;
        if (frame % 2 == 0) {
            c.centredLabel(std::to_string(d), {0, 0, kRollerWidth, kRollerHeight}, 0xFFC0A050, 28,
                           true);
        } else {
            c.centredLabel(std::to_string(d), {0, -17, kRollerWidth, 17}, 0xFFC0A050, 28, true);
            c.centredLabel(std::to_string((d + 1) % 10), {0, 17, kRollerWidth, 51}, 0xFFC0A050, 28,
                           true);
        }
        art.plain(TableTil::T08, 451 + frame, c);
    }
    art.plain(TableTil::T08, 991, Glyph(",", 10, kRollerHeight, kGold, 28, 0xFF101418));

    for (int d = 0; d < 10; ++d)
        art.plain(TableTil::T08, 714 + d, Glyph(std::to_string(d), 7, 10, kInk, 9));
    // The match countdown shows 10 down to 1.
    for (int n = 1; n <= 10; ++n)
        art.plain(TableTil::T08, 1504 + n, Glyph(std::to_string(n), 76, 60, kGold, 48));
}
