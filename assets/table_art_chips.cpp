// Chips: the thrown chips 471 to 477 and their stacks 478 to 484, whose rows 63 - 5c to 72
// show c chips; the pot's top chips 93 to 99 and nine-chip stacks 119 to 125, one per pot
// column, and the two shadows.
#include "assets/table_art.h"
#include "assets/table_art_style.h"

using namespace table_style;

namespace {

struct ChipColours {
    std::uint32_t face;
    std::uint32_t side;
};

// Denominations: units to millions.
constexpr ChipColours kDenominations[7] = {
    {0xFFF0F0F0, 0xFFA0A0A0}, {0xFFD83030, 0xFF801818}, {0xFF30A040, 0xFF185820},
    {0xFF303030, 0xFF101010}, {0xFF8840C0, 0xFF4A2068}, {0xFFF09020, 0xFF885010},
    {0xFF3060D0, 0xFF183070},
};

// The pot's columns: thousands, ten-thousands, tens, units, hundreds, hundred-thousands,
// millions.
constexpr int kPotColumnDenomination[7] = {3, 4, 1, 0, 2, 5, 6};

// One chip with its face centred at row faceY: a face ellipse over its edge.
void Chip(AssetCanvas& c, int width, int faceHeight, int thickness, int faceY,
          const ChipColours& colours) {
    const int top = faceY - faceHeight / 2;
    c.fillEllipse({0, top + thickness, width, top + thickness + faceHeight}, colours.side);
    c.fillRect({0, faceY, width, faceY + thickness}, colours.side);
    for (int x = 3; x < width - 3; x += 7)
        c.fillRect({x, faceY + 1, x + 3, faceY + thickness}, kInk);
    c.fillEllipse({0, top, width, top + faceHeight}, colours.face);
    c.fillEllipse(
        {width / 4, top + faceHeight / 4, width - width / 4, top + faceHeight - faceHeight / 4},
        colours.side);
    c.fillEllipse({width / 4 + 2, top + faceHeight / 4 + 1, width - width / 4 - 2,
                   top + faceHeight - faceHeight / 4 - 1},
                  colours.face);
}

AssetCanvas Shadow(int width, int height) {
    AssetCanvas c(width, height);
    c.fillEllipse({0, 0, width, height}, 0xFF000000);
    return c;
}

}  // namespace

void AddChipArt(TableArt& art) {
    for (int d = 0; d < 7; ++d) {
        AssetCanvas chip(34, 14);
        Chip(chip, 34, 9, 5, 4, kDenominations[d]);
        art.plain(TableTil::T02, 471 + d, chip);
        // Twelve chips, the top of chip j's face at row 58 - 5j.
        AssetCanvas stack(34, 72);
        for (int j = 0; j < 12; ++j) Chip(stack, 34, 9, 5, 63 - 5 * (j + 1), kDenominations[d]);
        art.plain(TableTil::T02, 478 + d, stack);

        const ChipColours& column = kDenominations[kPotColumnDenomination[d]];
        AssetCanvas top(28, 14);
        Chip(top, 28, 9, 4, 4, column);
        art.plain(TableTil::T02, 93 + d, top);
        // Nine chips, 4 pixels apart: the pot columns' chip height.
        AssetCanvas nine(28, 46);
        for (int j = 0; j < 9; ++j) Chip(nine, 28, 9, 4, 36 - 4 * j, column);
        art.plain(TableTil::T02, 119 + d, nine);
    }
    art.plain(TableTil::T02, 148, Shadow(34, 10));
    art.plain(TableTil::T02, 149, Shadow(30, 10));
}
