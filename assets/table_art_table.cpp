// The table: its background with the faces of the buttons that have no normal sprite, the
// side panels behind the bet buttons, the seat frame, level marks, time bar and flame, the
// last-action labels and their markers, the dealer buttons, the pot panels and the
// percentage panels.
#include "assets/table_art_table.h"

#include <span>
#include <string>

#include "assets/table_art.h"
#include "assets/table_art_style.h"

using namespace table_style;

namespace {

// The background is drawn at the full 1024 x 768, so these screen rectangles serve as canvas
// positions without any shift.
struct BackgroundFace {
    plat::Rect rect;  // on the screen
    const char* text;
};

// Buttons whose normal state draws nothing show the face under them.
constexpr BackgroundFace kBackgroundFaces[] = {
    {{794, 3, 845, 21}, "Report"}, {{849, 3, 900, 21}, "Sound"}, {{904, 3, 955, 21}, "Capture"},
    {{959, 3, 977, 21}, "_"},      {{980, 3, 998, 21}, "[]"},    {{1001, 3, 1019, 21}, "X"},
    {{324, 741, 355, 761}, "..."},
};

// Painted from back to front: each step covers part of the one before, so the order of the calls
// is part of the picture.
AssetCanvas Background() {
    AssetCanvas c(1024, 768, kWood);
    c.gradient({0, 0, 1024, 768}, 0xFF3A2210, 0xFF1A0E06);
    // The felt: an oval bordered by a rail.
    c.fillEllipse({150, 40, 874, 560}, kWoodLight);
    // Each smaller ellipse leaves a ring of the last one visible: ten pixels of wood, six of gold,
    // then felt. The light ellipse and the felt one ten pixels inside it leave a thin line on the
    // cloth.
    c.fillEllipse({160, 50, 864, 550}, kGoldDark);
    c.fillEllipse({166, 56, 858, 544}, kFelt);
    c.fillEllipse({240, 110, 784, 490}, kFeltLight);
    c.fillEllipse({250, 120, 774, 480}, kFelt);
    c.centredLabel("Corvantile Hold'em", {362, 452, 662, 480}, kFeltLight, 18, true);
    // Top bar and the chat area.
    c.gradient({0, 0, 1024, 26}, 0xFF2A3440, 0xFF10161C);
    c.line(0, 26, 1023, 26, kGoldDark);
    c.fillRect({12, 660, 362, 764}, 0xFF0A0E12);
    c.frameRect({12, 660, 362, 764}, kGoldDark);
    c.fillRect({16, 744, 322, 760}, 0xFF000000);
    // Drawn last, on top of the top bar and the chat area. The "..." face starts at x 324, just
    // right of the black strip that ends at 322.
    for (const BackgroundFace& f : kBackgroundFaces)
        DrawButton(c, f.rect.left, f.rect.top, f.rect.width(), f.rect.height(), f.text, kNormalFace,
                   10);
    return c;
}

// The button rectangles are screen positions, so the panel's corner is taken off: the first button
// at (657, 576) is drawn at (7, 42).
AssetCanvas SidePanel(bool twelve) {
    AssetCanvas c = Plate(374, 177, 0xFF26303C, 0xFF12181E);
    // The two arrays differ in length and so in type; spans give both branches one type.
    const std::span<const BetButton> buttons = twelve ? std::span<const BetButton>(kTwelveButtons)
                                                      : std::span<const BetButton>(kSevenButtons);
    // Amount buttons have an empty text, for which DrawButton draws the plate alone and leaves its
    // face free for the amount.
    for (const BetButton& b : buttons) {
        DrawButton(c, b.rect.left - kSidePanelX, b.rect.top - kSidePanelY, b.rect.width(),
                   b.rect.height(), b.text, kNormalFace, b.amount ? 9 : 12);
    }
    return c;
}

// Two levels share a colour: 1 and 2 take the first, 7 and 8 the fourth, 9 and 10 the last. Level
// 11 would read past the table.
AssetCanvas LevelMark(int level) {
    AssetCanvas c(13, 13);
    const std::uint32_t colours[] = {0xFFB08040, 0xFFC0C0C0, kGold, 0xFF60C0E0, 0xFFE060E0};
    c.fillEllipse({0, 0, 13, 13}, colours[(level - 1) / 2]);
    c.centredLabel(std::to_string(level), {0, 0, 13, 13}, kBlack, 9, true);
    return c;
}

// The outer and middle ellipses sway together by -1 to 2 pixels while their tops move with periods
// of three and two frames; the bright core stands still. Frame 5 has sway 0 and tops at 7 and 12.
// At the widest sway the flame just reaches the tile's right edge, 20.
AssetCanvas Flame(int frame) {
    AssetCanvas c(20, 28, kClear);
    const int sway = (frame % 4) - 1;
    c.fillEllipse({2 + sway, 6 + frame % 3, 18 + sway, 28}, 0xD0F04010);
    c.fillEllipse({5 + sway, 11 + frame % 2, 15 + sway, 27}, 0xE0F8A020);
    c.fillEllipse({8, 17, 13, 26}, 0xF0FFF0A0);
    return c;
}

// A label tile: its plate lies 41 pixels right of and 18 below the tile's corner, on the
// seat's state plate; the markers stand above the plate.
AssetCanvas SeatLabel(std::string_view text, std::uint32_t ink, int alpha = 255, int grow = 0) {
    // At grow 0 the 80 x 22 plate ends exactly at the tile's right and bottom edges, 121 and 40. A
    // larger grow makes the plate smaller and moves it inwards, so it stays centred: grow 11 gives
    // 58 x 11 at (52, 23).
    AssetCanvas c(kLabelWidth, kLabelHeight, kClear);
    const AssetCanvas plate = LabelPlate(80 - 2 * grow, 22 - grow, text, ink);
    // Plate, frame and text all get this one alpha, so at the default 255 even the translucent
    // plate becomes solid.
    const AssetCanvas faded = WithAlpha(plate, alpha);
    for (int y = 0; y < faded.height(); ++y)
        for (int x = 0; x < faded.width(); ++x)
            c.set(41 + grow + x, 18 + grow / 2 + y, faded.at(x, y));
    return c;
}

// The badge fills rows 0 to 15, which leaves two clear rows above a label plate starting at 18. It
// skips WithAlpha and keeps LabelPlate's own translucency.
AssetCanvas PotMarker(std::string_view text, std::uint32_t ink) {
    AssetCanvas c(kLabelWidth, kLabelHeight, kClear);
    const AssetCanvas badge = LabelPlate(40, 16, text, ink, 0xE0303848, 9);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x) c.set(41 + x, y, badge.at(x, y));
    return c;
}

AssetCanvas DealerButton() {
    AssetCanvas c(26, 26);
    c.fillEllipse({0, 0, 26, 26}, kBlack);
    c.fillEllipse({1, 1, 25, 25}, kInk);
    c.fillEllipse({4, 4, 22, 22}, 0xFFE0E0D0);
    c.centredLabel("D", {0, 0, 26, 26}, kBlack, 14, true);
    return c;
}

}  // namespace

void AddTableAndSeatArt(TableArt& art) {
    art.plain(TableTil::T00, 800, Background());
    art.plain(TableTil::T00, 515, SidePanel(true));
    art.plain(TableTil::T00, 514, SidePanel(false));
    AssetCanvas lower = Plate(374, 57, 0xFF26303C, 0xFF12181E);
    // 711 is the screen row where this strip begins, right under the side panel: 534 + 177. The
    // button lands at (240, 6).
    DrawButton(lower, 890 - kSidePanelX, 717 - 711, 37, 21, "Exit", kNormalFace, 10);
    art.plain(TableTil::T00, 516, lower);
    art.plain(TableTil::T00, 167, Plate(160, 32, 0xFF1E262E, 0xFF0E1216));

    // The seat frame: the picture covers its top 77 x 103; name and money sit below.
    AssetCanvas frame(79, 142);
    // Gold fills the whole tile first, and the blend then leaves a one-pixel border of it. The
    // line at y 123 parts the two text rows.
    frame.fillRect({0, 0, 79, 142}, kGoldDark);
    frame.gradient({1, 104, 78, 141}, kPlateLight, kPlate);
    frame.line(1, 123, 77, 123, 0xFF2A3442);
    art.plain(TableTil::T08, 943, frame);
    for (int level = 1; level <= 10; ++level)
        art.plain(TableTil::T08, 329 + level, LevelMark(level));

    AssetCanvas bar(kTimeBarWidth, 10);
    // Only green changes, from 208 at x 0 down to 49 at x 219, so the bar turns from yellow-orange
    // to red. It never goes below zero, which keeps the shifted value inside its own byte.
    for (int x = 0; x < kTimeBarWidth; ++x) {
        const std::uint32_t g = static_cast<std::uint32_t>(0xD0 - x * 0xA0 / kTimeBarWidth);
        bar.line(x, 0, x, 9, 0xFF000000 | (0xF0u << 16) | (g << 8) | 0x20);
    }
    // The columns fill the full height, so the frame has to come after them.
    bar.frameRect({0, 0, kTimeBarWidth, 10}, kBlack);
    art.plain(TableTil::T08, 913, bar);
    for (int frame = 0; frame < 8; ++frame) art.alpha(TableTil::Tga, 25 + frame, Flame(frame));

    // Last-action labels, the frames that lead to them and the pot markers.
    struct Label {
        int tile;
        const char* text;
        std::uint32_t ink;
    };
    // Tile 222 ends the run of frames 210 to 221, 229 ends 223 to 228, and 406 ends 400 to 405;
    // each is the same text at full size and alpha.
    const Label labels[] = {
        {222, "ALL-IN", 0xFFFF6060},  {229, "RAISE", 0xFFFFC040},  {230, "CALL", 0xFF80E080},
        {231, "CHECK", 0xFF80C0FF},   {232, "FOLD", 0xFFA0A0A0},   {233, "S.BLIND", 0xFFE0E0E0},
        {234, "B.BLIND", 0xFFE0E0E0}, {235, "ALL-IN", 0xFF80C0FF}, {236, "ALL-IN", 0xFF80E080},
        {125, "SIDE", 0xFF80C0FF},    {126, "SIDE", 0xFF80E080},   {406, "BET", 0xFFFFC040},
        {413, "BET", 0xFFFFF0A0},     {414, "BET", 0xFFFFC040},
    };
    for (const Label& l : labels) art.alpha(TableTil::Tga, l.tile, SeatLabel(l.text, l.ink));
    // The plate grows and becomes more solid: step 0 has alpha 60 and grow 11, step 11 has alpha
    // 236 and grow 0.
    for (int step = 0; step < 12; ++step)
        art.alpha(TableTil::Tga, 210 + step,
                  SeatLabel("ALL-IN", 0xFFFF6060, 60 + step * 16, 11 - step));
    // Six steps from alpha 80 to 230. The last still has grow 1, so the full-size label after it
    // is one more step.
    for (int step = 0; step < 6; ++step) {
        art.alpha(TableTil::Tga, 223 + step,
                  SeatLabel("RAISE", 0xFFFFC040, 80 + step * 30, 6 - step));
        art.alpha(TableTil::Tga, 400 + step,
                  SeatLabel("BET", 0xFFFFC040, 80 + step * 30, 6 - step));
    }
    art.alpha(TableTil::Tga, 237, PotMarker("MAIN", kGold));
    art.alpha(TableTil::Tga, 127, PotMarker("SIDE", 0xFF80C0FF));
    art.plain(TableTil::T08, 990, Plate(80, 22, 0xFF2A3440, 0xFF161C24, 0xFF404C5C));
    art.plain(TableTil::T08, 989, Plate(80, 22, 0xFFF0D070, 0xFFB08020, kGold));
    // Only the outline is drawn; the inside stays clear and shows what lies beneath.
    AssetCanvas turn(80, 22, kClear);
    turn.frameRect({0, 0, 80, 22}, 0xFFFFE070, 2);
    art.alpha(TableTil::Tga, 47, turn);
    // One badge in two tiles: flush with the right edge of the first, as 49 + 70 = 119, and with
    // the left edge of the second.
    AssetCanvas allInLeft(119, 18, kClear), allInRight(90, 18, kClear);
    const AssetCanvas badge = LabelPlate(70, 18, "ALL-IN", 0xFFFF6060);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 70; ++x) {
            allInLeft.set(49 + x, y, badge.at(x, y));
            allInRight.set(x, y, badge.at(x, y));
        }
    art.alpha(TableTil::Tga, 4, allInLeft);
    art.alpha(TableTil::Tga, 5, allInRight);

    // The button is drawn as a plain tile, so the alpha tiles need it converted; 822 and 825 take
    // it as it is.
    art.alpha(TableTil::Tga, 0, WithAlpha(DealerButton(), 255));
    art.alpha(TableTil::Tga, 1, WithAlpha(DealerButton(), 255));
    art.plain(TableTil::T08, 822, DealerButton());
    art.plain(TableTil::T08, 825, DealerButton());

    art.plain(TableTil::T08, 944, Plate(264, 26, 0xFF1A2028, 0xFF0A0E12));
    art.plain(TableTil::T08, 945, Plate(264, 26, 0xFF22303A, 0xFF101820, 0xFF6088A8));
    const char* potNames[] = {"POT", "SIDE POT 1", "SIDE POT", "SIDE POT 2"};
    // The texts stand in the order of tiles 960 to 963, so the array must not be sorted by name.
    for (int i = 0; i < 4; ++i) {
        AssetCanvas name(80, 12);
        name.label(potNames[i], 0, 0, i == 0 ? kGold : 0xFF9CC8E8, 11, true);
        art.plain(TableTil::T08, 960 + i, name);
    }
    art.plain(TableTil::T08, 914, Plate(122, 50, 0xFF5A4A10, 0xFF2A2008, kGold));
    art.plain(TableTil::T08, 927, Plate(122, 50, 0xFF283440, 0xFF10161C));
}
