// Notices and effects: street markers, blind and match notices, the away and observer
// pictures, the deal flash, the pre-fold blink, the broke stamp, the winner frames and
// badges, the result intro, banner and board, the replay prompt and its saved frames.
#include <string>

#include "assets/table_art.h"
#include "assets/table_art_buttons.h"
#include "assets/table_art_style.h"

using namespace table_style;

namespace {

// Draws the room's notices and short animations and adds them as plain tiles or, where they fade,
// as alpha tiles. Small helpers make a titled plate, a line of text, a shrunken copy or a button
// face, and AddNoticeArt combines them. An animation is a run of consecutive ids, one tile per
// step, with size, colour or alpha worked out from the step number. Within a picture the later
// drawing covers the earlier, so backgrounds come first.
AssetCanvas Titled(int width, int height, std::string_view title, int titleHeight = 16) {
    AssetCanvas c = Plate(width, height, 0xFF263240, 0xFF0E141A, kGold);
    // The default title takes rows 4 to 28, so further content on the plate has to start below
    // that, as the blind headings at row 30 do.
    c.centredLabel(title, {0, 4, width, 8 + titleHeight + 4}, kGold, titleHeight, true);
    return c;
}

AssetCanvas Text(int width, int height, std::string_view text, std::uint32_t ink, int textHeight,
                 std::uint32_t background = ASSET_TRANSPARENT) {
    AssetCanvas c(width, height, background);
    c.centredLabel(text, {0, 0, width, height}, ink, textHeight, true);
    return c;
}

// The same picture, growing from `scale` of its size about its centre.
AssetCanvas Grown(const AssetCanvas& picture, double scale, std::uint32_t background) {
    // The canvas keeps the full size, so the frames of an animation can be drawn at one position.
    // A 70 by 26 picture at scale 0.5 becomes 35 by 13 and starts at (17, 6).
    AssetCanvas c(picture.width(), picture.height(), background);
    const int w = static_cast<int>(picture.width() * scale),
              h = static_cast<int>(picture.height() * scale);
    const int ox = (picture.width() - w) / 2, oy = (picture.height() - h) / 2;
    // Scale must lie above 0 and at most 1: the division needs the first, and a larger copy would
    // run over the canvas edges.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.set(ox + x, oy + y,
                  picture.at(static_cast<int>(x / scale), static_cast<int>(y / scale)));
    return c;
}

// The face of a button inside a bigger picture, where the button has no normal sprite.
void ButtonFace(AssetCanvas& c, int x, int y, int width, int height, std::string_view text) {
    DrawButton(c, x, y, width, height, text, kNormalFace);
}

}  // namespace

void AddNoticeArt(TableArt& art) {
    const char* streets[] = {"FLOP", "TURN", "RIVER"};
    for (int k = 0; k < 3; ++k)
        art.plain(TableTil::T08, 697 + k, Text(184, 30, streets[k], kGold, 22, 0xFF0E141A));
    art.plain(TableTil::T08, 150, Text(352, 30, "Tournament", kGold, 20));
    art.plain(TableTil::T08, 1548, Text(348, 28, "Match game", kGold, 20));
    art.plain(TableTil::T08, 999, Text(272, 40, "Corvantile Sponsor Table", 0xFF9CC8E8, 16));

    AssetCanvas blinds = Titled(360, 90, "The blinds go up");
    blinds.centredLabel("Ante", {48, 30, 144, 48}, kInk, 12, true);
    blinds.centredLabel("Small blind", {169, 30, 265, 48}, kInk, 12, true);
    blinds.centredLabel("Big blind", {260, 30, 356, 48}, kInk, 12, true);
    art.plain(TableTil::T08, 1515, blinds);

    art.plain(TableTil::T08, 1500, Titled(332, 300, "Match game"));
    art.plain(TableTil::T08, 1502, Text(294, 40, "The match starts in", kInk, 16, 0xFF0E141A));
    art.plain(TableTil::T08, 1503, Text(294, 40, "Waiting for the match", kInk, 16, 0xFF0E141A));
    AssetCanvas leave(294, 130, 0xFF0E141A);
    leave.centredLabel("Leave the match?", {0, 10, 294, 40}, kInk, 16, true);
    leave.centredLabel("Your entry chips are lost.", {0, 44, 294, 64}, kDim, 12, true);
    // Both buttons are given relative to the same origin, (365, 297). Yes lands at (61, 103) and
    // No at (147, 103), and both end at row 128, inside the picture's 130.
    ButtonFace(leave, 426 - 365, 400 - 297, 79, 25, "Yes");
    ButtonFace(leave, 512 - 365, 400 - 297, 79, 25, "No");
    art.plain(TableTil::T08, 1504, leave);
    AssetCanvas waiting = Titled(332, 214, "Waiting for an opponent");
    // This picture has its own origin, (346, 215), which puts the button at (106, 185).
    ButtonFace(waiting, 452 - 346, 400 - 215, 115, 25, "Leave");
    art.plain(TableTil::T08, 1549, waiting);

    AssetCanvas away = Plate(302, 124, 0xFF303840, 0xFF181C20);
    away.centredLabel("AWAY", {0, 20, 302, 70}, kGold, 32, true);
    away.centredLabel("Press the button to play again", {0, 74, 302, 94}, kInk, 12, true);
    art.plain(TableTil::T08, 1525, away);

    for (int step = 0; step < 4; ++step)
        art.plain(TableTil::T08, 419 + step,
                  Text(60, 20, "DEAL", step % 2 ? kGold : kInk, 12 + step, 0xFF0E141A));
    const AssetCanvas broke = Text(70, 26, "BROKE", kInk, 16, kRed);
    // The last step has scale 0.5 + 9 * 0.055 = 0.995, just short of full size.
    for (int step = 0; step < 10; ++step)
        art.plain(TableTil::T08, 431 + step, Grown(broke, 0.5 + step * 0.055, ASSET_TRANSPARENT));
    const AssetCanvas preFold = Text(150, 30, "PRE-FOLD ON", kInk, 14, 0xFF6A1A14);
    for (int frame = 0; frame < 10; ++frame) {
        // Each frame starts from a fresh copy, or the thicker borders of earlier frames would show
        // around the thin ones.
        AssetCanvas c = preFold;
        // Colour repeats every two frames and thickness every three, so the pattern repeats after
        // six: frame 4 is red and 2 pixels thick.
        c.frameRect({0, 0, 150, 30}, frame % 2 ? kGold : kRed, 1 + frame % 3);
        art.plain(TableTil::T08, 168 + frame, c);
    }

    // Winner frames around the state plate (A) and the badge beside it (B).
    for (int step = 0; step <= 5; ++step) {
        AssetCanvas frame(112, 32, kClear);
        // Alpha climbs 60, 105, 150, 195, 240 and then jumps to 255, since the formula would give
        // 285 at step 5, too much for one byte.
        const std::uint32_t a = static_cast<std::uint32_t>(step == 5 ? 255 : 60 + step * 45) << 24;
        frame.frameRect({0, 0, 112, 32}, a | 0xFFE070, 3);
        // The inner line has half the alpha. The mask drops the bit that an odd alpha shifts down
        // into the red byte: 105 becomes 52.
        frame.frameRect({3, 3, 109, 29}, (a >> 1 & 0xFF000000) | 0xFFF0B0, 1);
        // Steps 0 to 4 take ids 6 to 10; the last goes to 23 because 11 already begins the badges.
        art.alpha(TableTil::Tga03, step == 5 ? 23 : 6 + step, frame);
    }
    for (int step = 0; step <= 5; ++step)
        art.alpha(TableTil::Tga03, 11 + step,
                  WithAlpha(Grown(Text(60, 24, "WIN", kBlack, 16, kGold), 0.5 + step * 0.1,
                                  ASSET_TRANSPARENT),
                            100 + step * 31));
    // The result money's bar, behind the roller.
    AssetCanvas bar = Plate(324, 36, 0xFF202830, 0xFF080C10, kGold);
    // Ids 17 to 22 fill the gap between the badges and the last winner frame; alpha ends at 60 + 5
    // * 39 = 255.
    for (int step = 0; step <= 5; ++step)
        art.alpha(TableTil::Tga03, 17 + step, WithAlpha(bar, 60 + step * 39));
    AssetCanvas stamp(224, 109, kClear);
    stamp.fillRect({0, 38, 224, 72}, 0xC0101010);
    stamp.centredLabel("NO SHOWDOWN", {0, 38, 224, 72}, 0xFFFFE070, 18, true);
    art.alpha(TableTil::Tga03, 24, stamp);

    AssetCanvas board = Titled(334, 290, "Result", 18);
    board.fillRect({20, 130, 314, 255}, 0xFF0C3A24);
    // The board reaches full size at step 5 but stops at alpha 230, so it stays slightly
    // see-through.
    for (int step = 0; step <= 5; ++step)
        art.alpha(TableTil::Tga02, 300 + step,
                  WithAlpha(Grown(board, 0.5 + step * 0.1, ASSET_TRANSPARENT),
                            step == 5 ? 230 : 80 + step * 30));

    // Picked by its place in kButtons, so inserting or moving entries there changes which button
    // is drawn here.
    const ButtonArt& save = kButtons[25];
    const AssetCanvas prompt =
        Button(save.width, save.height, save.text, kNormalFace, save.textHeight);
    // The fade stops at alpha 250 with id 311; the full picture follows as 312.
    for (int step = 0; step < 5; ++step)
        art.alpha(TableTil::Tga03, 307 + step, WithAlpha(prompt, 50 + step * 50));
    // The prompt's button draws from these alpha faces (normal, pressed, hover); the saved
    // animation fades back through them after its own frames.
    art.alpha(TableTil::Tga03, 312, prompt);
    art.alpha(TableTil::Tga03, 313,
              Button(save.width, save.height, save.text, kPressedFace, save.textHeight));
    art.alpha(TableTil::Tga03, 314,
              Button(save.width, save.height, save.text, kHoverFace, save.textHeight));
    const AssetCanvas saved = Text(305, 35, "Saved in the Replay folder", kGold, 16, 0xFF101820);
    // These frames grow from 0.6 to full size without fading, as alpha stays at 255.
    for (int step = 0; step < 5; ++step)
        art.alpha(TableTil::Tga03, 316 + step,
                  WithAlpha(Grown(saved, 0.6 + step * 0.1, ASSET_TRANSPARENT), 255));
}
