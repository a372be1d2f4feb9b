// The table's panels: game information, sound options with their markers, the quick-chat
// list, the winners' notice, the match confirmation, the chip board, the tournament ready
// panel and the observer's pictures.
#include <string>

#include "assets/table_art.h"
#include "assets/table_art_style.h"

using namespace table_style;

namespace {

// Plate gives the body and gold frame. The title strip is painted over it from two pixels inside
// the edges, so the outermost pixels stay untouched, and the title is centred in that strip.
// Callers place their content below y 30.
AssetCanvas Panel(int width, int height, std::string_view title) {
    AssetCanvas c = Plate(width, height, 0xFF263240, 0xFF0E141A, kGold);
    c.fillRect({2, 2, width - 2, 30}, 0xFF33414F);
    c.centredLabel(title, {0, 2, width, 30}, kGold, 15, true);
    return c;
}

// The button becomes part of the panel's own pixels, in the normal look and with text height 12.
// It takes a corner and a size, where the canvas calls take left, top, right and bottom.
void FaceOn(AssetCanvas& c, int x, int y, int width, int height, std::string_view text) {
    DrawButton(c, x, y, width, height, text, kNormalFace);
}

// The bar's height follows the tile but its width does not: x 4 to 14 leaves four pixels on both
// sides only when the tile is 18 wide.
AssetCanvas Tick(int width, int height) {
    AssetCanvas c(width, height);
    c.frameRect({0, 0, width, height}, kGold, 2);
    c.fillRect({4, 4, 14, height - 4}, kGold);
    return c;
}

// Used twice by row, for the list's own text and for the hover tiles 486 + row, so changing the
// order here moves both together.
constexpr const char* kPhrases[9] = {"Hello.",     "Welcome.",         "Congratulation.",
                                     "Thank you.", "Sorry.",           "Cheer Up.",
                                     "Nice Play.", "Have to go. Bye~", "See you later. Bye~"};

}  // namespace

void AddPanelArt(TableArt& art) {
    AssetCanvas info = Panel(324, 373, "Game information");
    FaceOn(info, 106, 324, 115, 25, "OK");
    art.plain(TableTil::T06, 996, info);
    AssetCanvas event = Panel(324, 373, "Corvantile Event");
    FaceOn(event, 104, 322, 115, 25, "Close");
    art.plain(TableTil::T06, 674, event);

    // Seven choices are printed here, three for the voice and an on and off pair for effects and
    // music. The seven tiles after the panel all carry the same marker.
    AssetCanvas sound = Panel(275, 300, "Sound options");
    sound.label("Dealer voice", 20, 60, kInk, 12, true);
    sound.label("Woman", 40, 86, kInk, 11);
    sound.label("Man", 120, 86, kInk, 11);
    sound.label("Off", 200, 86, kInk, 11);
    sound.label("Effects", 20, 128, kInk, 12, true);
    sound.label("On", 40, 154, kInk, 11);
    sound.label("Off", 162, 154, kInk, 11);
    sound.label("Music", 20, 195, kInk, 12, true);
    sound.label("On", 40, 221, kInk, 11);
    sound.label("Off", 162, 221, kInk, 11);
    FaceOn(sound, 85, 257, 114, 25, "OK");
    art.plain(TableTil::T06, 677, sound);
    // The tile numbers are not one run, hence the list.
    for (int tile : {678, 679, 680, 681, 682, 1467, 1468})
        art.plain(TableTil::T06, tile, Tick(18, 21));

    AssetCanvas quick = Plate(144, 164, 0xFF1C2430, 0xFF0E141A, kGold);
    // Rows are 18 apart, from y 3 to 147. A hover tile has its text at (5, 1), so laid at x 1, y 2
    // + 18 * row it covers the phrase exactly: row 2 has its text at y 39 and its tile at y 38.
    for (int row = 0; row < 9; ++row) quick.label(kPhrases[row], 6, 3 + 18 * row, kInk, 11);
    art.plain(TableTil::T06, 485, quick);
    for (int row = 0; row < 9; ++row) {
        AssetCanvas hover(142, 17, kHover);
        hover.label(kPhrases[row], 5, 1, 0xFFFFF0B0, 11, true);
        art.plain(TableTil::T06, 486 + row, hover);
    }

    // The panel is drawn opaque and then set to alpha 235 as a whole. Plate's cut corners hold the
    // transparent colour, so they come out fully clear.
    art.alpha(TableTil::Tga02, 306, WithAlpha(Panel(331, 145, "The match is won by"), 235));

    AssetCanvas confirm = Panel(277, 256, "Match game");
    confirm.centredLabel("You play against one opponent.", {0, 60, 277, 80}, kInk, 12, true);
    confirm.centredLabel("The winner takes the stake.", {0, 84, 277, 104}, kInk, 12, true);
    FaceOn(confirm, 85, 214, 115, 25, "OK");
    art.plain(TableTil::T06, 1532, confirm);

    AssetCanvas board = Panel(387, 293, "Chip board");
    board.label("Ante", 60, 240, kGold, 12, true);
    board.label("Small blind", 175, 240, kGold, 12, true);
    board.label("Big blind", 300, 240, kGold, 12, true);
    art.plain(TableTil::T06, 633, board);
    art.plain(TableTil::T06, 649, AssetCanvas(355, 24, 0xFF000000));
    // The lambda is called at once, which keeps the canvas and its drawing inside the one
    // argument.
    art.plain(TableTil::T06, 650, [] {
        AssetCanvas out(60, 16, kRed);
        out.centredLabel("OUT", {0, 0, 60, 16}, kInk, 11, true);
        return out;
    }());

    AssetCanvas ready = Panel(408, 200, "Tournament");
    art.plain(TableTil::T06, 634, ready);
    const char* modes[] = {"The tables are being merged", "Semi final cut-off", "Final cut-off"};
    // These take tiles 635 to 637. A fourth text would land on 638, the first frame of the
    // progress bar below.
    for (int m = 0; m < 3; ++m) {
        AssetCanvas c(368, 40);
        c.centredLabel(modes[m], {0, 0, 368, 40}, kInk, 15, true);
        art.plain(TableTil::T06, 635 + m, c);
    }
    AssetCanvas merged(368, 40);
    merged.centredLabel("Your new table is ready", {0, 0, 368, 40}, kInk, 15, true);
    art.plain(TableTil::T06, 663, merged);
    for (int f = 0; f < 11; ++f) {
        AssetCanvas c(368, 20, 0xFF101418);
        // Multiplying before dividing lets the last frame fill all 364 pixels: f 0 ends at 2 + 33
        // = 35 and f 10 at 366, two short of the tile's edge. 364 / 11 taken first would lose a
        // pixel.
        c.fillRect({2, 4, 2 + (364 * (f + 1)) / 11, 16}, kGold);
        art.plain(TableTil::T06, 638 + f, c);
    }
    for (int f = 0; f < 10; ++f) {
        AssetCanvas c(56, 20, 0xFF101418);
        // One to four dots in turn; the ten frames end on two. The parentheses choose the string
        // constructor that takes a count and a character.
        c.centredLabel(std::string(static_cast<std::size_t>(f % 4 + 1), '.'), {0, 0, 56, 20}, kGold,
                       14, true);
        art.plain(TableTil::T06, 664 + f, c);
    }

    // The observer's frame, side pictures, join arrow, list and notices.
    art.plain(TableTil::T06, 712, AssetCanvas(256, 2, kGold));
    art.plain(TableTil::T06, 713, AssetCanvas(2, 256, kGold));
    AssetCanvas watching = Plate(374, 177, 0xFF26303C, 0xFF12181E);
    watching.centredLabel("You are watching this table", {0, 60, 374, 90}, kInk, 14, true);
    // As large as the side panel behind the bet buttons, 374 x 177, and so is the next picture.
    art.plain(TableTil::T02, 739, watching);
    AssetCanvas granted = Plate(374, 177, 0xFF26303C, 0xFF12181E);
    granted.centredLabel("A seat is free for you", {0, 30, 374, 60}, kGold, 14, true);
    art.plain(TableTil::T02, 740, granted);
    // Each row is one pixel wider on both sides than the one above, so the arrow points up. It
    // sinks by f % 4 while the ink alternates: f 5 is gold with its tip at y 11. Frames 4 to 7
    // repeat 0 to 3.
    for (int f = 0; f < 8; ++f) {
        AssetCanvas arrow(40, 40);
        const std::uint32_t ink = f % 2 ? kGold : 0xFFFFF0B0;
        for (int row = 0; row < 12; ++row)
            arrow.line(20 - row, 10 + row + f % 4, 20 + row, 10 + row + f % 4, ink);
        art.plain(TableTil::T06, 731 + f, arrow);
    }
    AssetCanvas list = Plate(144, 130, 0xFF1C2430, 0xFF0E141A, kGold);
    list.label("Watchers", 8, 6, kGold, 12, true);
    art.plain(TableTil::T06, 725, list);
    art.plain(TableTil::T06, 726, Button(108, 17, "Watchers", kNormalFace, 10));
    art.plain(TableTil::T06, 727, Button(108, 17, "Watchers", kHoverFace, 10));
    art.plain(TableTil::T06, 744, Button(108, 17, "Show watchers", kHoverFace, 10));
    art.plain(TableTil::T06, 724, AssetCanvas(133, 17, kHover));
    // Only the names are drawn, 16 pixels apart; the space to their right stays empty.
    AssetCanvas money = Plate(260, 70, 0xFF0C2030, 0xFF07273C);
    money.label("Entry", 8, 18, 0xFF9AADBB, 11, true);
    money.label("Leave at", 8, 34, 0xFF9AADBB, 11, true);
    money.label("Stake", 8, 50, 0xFF9AADBB, 11, true);
    art.plain(TableTil::T06, 729, money);
    AssetCanvas join = Plate(274, 60, 0xFF263240, 0xFF0E141A, kGold);
    join.centredLabel("You will join at the next hand", {0, 0, 274, 60}, kInk, 14, true);
    art.plain(TableTil::T06, 746, join);
    AssetCanvas seated = Plate(240, 50, 0xFF263240, 0xFF0E141A, kGold);
    seated.centredLabel("Press to take the seat", {0, 0, 240, 50}, kInk, 13, true);
    art.plain(TableTil::T06, 747, seated);
}
