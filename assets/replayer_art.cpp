// The replay viewer's pictures in "Replayer_image": the main window, the playback dialog's
// bottom bar and the delete dialog's backgrounds, every button by the names the viewer loads
// ("nomal", "reflesh" as they are spelled there), the list's header and scroll-bar bitmaps
// 154-166 and the icon, also as a PNG for the desktop entry.
#include "assets/replayer_art.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "assets/generator.h"
#include "assets/writers/canvas.h"
#include "assets/writers/image_writers.h"
#include "assets/writers/png_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSlate = 0xFF4A526B;  // the header's and horizontal bar's colour
constexpr std::uint32_t kSlateDark = 0xFF2A2F3E;
constexpr std::uint32_t kSlateLight = 0xFF7C86A3;
constexpr std::uint32_t kTrack = 0xFF4C5576;  // the vertical bar's colour
constexpr std::uint32_t kSteel = 0xFFC9CED9;
constexpr std::uint32_t kAccent = 0xFFE1B24A;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0xFF1A1A1A;
// Normal, mouse over, pressed, disabled: top and bottom of each face.
constexpr std::uint32_t kFaces[4][2] = {{0xFF5D6890, 0xFF343B55},
                                        {0xFF7986B3, 0xFF465078},
                                        {0xFF343B55, 0xFF5D6890},
                                        {0xFF8A8E98, 0xFF6A6E78}};
// In the same order as the rows of kFaces, so one state number picks both the colours and the file
// name.
constexpr const char* kStates[4] = {"_nomal.bmp", "_over.bmp", "_down.bmp", "_disable.bmp"};

// state must be 0 to 3, as it indexes kFaces unchecked. Only the mouse-over face has the accent
// frame. The line just inside the frame is a highlight on a raised face and turns dark on the
// pressed one, whose gradient is reversed as well.
AssetCanvas Face(int width, int height, int state) {
    AssetCanvas c(width, height);
    c.gradient({0, 0, width, height}, kFaces[state][0], kFaces[state][1]);
    c.frameRect({0, 0, width, height}, state == 1 ? kAccent : kSlateDark);
    c.line(1, 1, width - 2, 1, state == 2 ? kSlateDark : kSlateLight);
    return c;
}

}  // namespace

// Writes one BMP for each state, three of them or four with the disabled face. With a mark given,
// text is ignored and the mark draws the symbol itself, moved by the shift it receives.
bool WriteViewerButton(const fs::path& folder, std::string_view stem, int width, int height,
                       std::string_view text, bool disabled, void (*mark)(AssetCanvas&, int)) {
    bool ok = true;
    for (int state = 0; state < (disabled ? 4 : 3); ++state) {
        AssetCanvas c = Face(width, height, state);
        // The pressed face moves its text or mark one pixel right and down, so it seems to sink.
        const int shift = state == 2 ? 1 : 0;
        if (mark != nullptr) {
            mark(c, shift);
        } else {
            c.centredLabel(text, {shift, shift, width + shift, height + shift},
                           state == 3 ? kSteel : kWhite, 12, true);
        }
        // The write stands left of the &&, so an earlier failure doesn't skip it: the remaining
        // faces are still written and ok stays false.
        ok = WriteAssetFile(folder / (std::string(stem) + kStates[state]), EncodeBmp(c)) && ok;
    }
    return ok;
}

namespace {

// Both strokes keep five pixels clear on each side: on a 20 x 20 button they run from 5 to 14, or
// from 6 to 15 when pressed.
void CrossMark(AssetCanvas& c, int shift) {
    const int m = 5 + shift;
    c.line(m, m, c.width() - 6 + shift, c.height() - 6 + shift, kWhite);
    c.line(m, c.height() - 6 + shift, c.width() - 6 + shift, m, kWhite);
}

// The bar's width follows the canvas but its height is fixed at y 12, which suits the 20-pixel
// title buttons. On those it covers x 5 to 14, below the middle.
void MinusMark(AssetCanvas& c, int shift) {
    c.fillRect({5 + shift, 12 + shift, c.width() - 5 + shift, 14 + shift}, kWhite);
}

// The accent line takes the strip's last row. The label is centred as if 16 pixels high, so a
// strip of 32 puts it at y 8.
void Title(AssetCanvas& c, int height, std::string_view text) {
    c.gradient({0, 0, c.width(), height}, 0xFF2E3450, 0xFF181C2C);
    c.line(0, height - 1, c.width() - 1, height - 1, kAccent);
    c.label(text, 14, (height - 16) / 2, kWhite, 15, true);
}

// Each picture has its own canvas and is written even when an earlier one failed; the result is
// true only if all three were saved.
bool WriteBackgrounds(const fs::path& folder) {
    AssetCanvas main(717, 572);
    main.gradient({0, 0, 717, 572}, 0xFFDDE2EC, 0xFFB9C0D0);
    Title(main, 32, "Corvantile Replayer");
    main.frameRect({0, 0, 717, 572}, kSlateDark, 2);
    main.label("Saved replays", 14, 66, kInk, 14, true);
    // Behind the list, its two bars and the status line.
    main.frameRect({8, 91, 709, 479}, kSlateDark);
    main.fillRect({40, 489, 398, 508}, kWhite);
    main.frameRect({40, 489, 398, 508}, kSlateLight);
    main.line(10, 518, 706, 518, kSlateLight);
    bool ok = WriteAssetFile(folder / "list_background.bmp", EncodeBmp(main));

    AssetCanvas confirm(374, 134);
    confirm.gradient({0, 0, 374, 134}, 0xFFE6E9F0, 0xFFC6CCDA);
    confirm.frameRect({0, 0, 374, 134}, kSlateDark, 2);
    // The disc and the exclamation mark share one rectangle, which keeps the mark centred when
    // both are moved together.
    confirm.fillEllipse({24, 30, 60, 66}, kAccent);
    confirm.centredLabel("!", {24, 30, 60, 66}, kInk, 24, true);
    ok = WriteAssetFile(folder / "window_delete_background.bmp", EncodeBmp(confirm)) && ok;

    AssetCanvas bottom(510, 67);
    bottom.gradient({0, 0, 510, 67}, 0xFF2E3450, 0xFF181C2C);
    // This bar has its accent line on the top row, where it meets the picture above, unlike the
    // title strip with its line at the bottom.
    bottom.line(0, 0, 509, 0, kAccent);
    return WriteAssetFile(folder / "replayBottom_background.bmp", EncodeBmp(bottom)) && ok;
}

// The sizes are fixed in the pictures here, so a change must agree with the space the viewer gives
// each button. Only the upload button gets a disabled face; the two title-bar buttons pass an
// empty text because their marks replace it.
bool WriteButtons(const fs::path& folder) {
    bool ok = WriteViewerButton(folder, "btn_replayView", 106, 30, "Play");
    ok = WriteViewerButton(folder, "btn_close", 106, 30, "Close") && ok;
    ok = WriteViewerButton(folder, "btn_delete", 75, 30, "Delete") && ok;
    ok = WriteViewerButton(folder, "btn_reflesh", 85, 23, "Refresh") && ok;
    ok = WriteViewerButton(folder, "btn_top_close", 20, 20, "", false, &CrossMark) && ok;
    ok = WriteViewerButton(folder, "btn_top_small", 20, 20, "", false, &MinusMark) && ok;
    ok = WriteViewerButton(folder, "btn_replay_upload", 75, 30, "Upload", true) && ok;
    ok = WriteViewerButton(folder, "btn_replay_delete", 75, 30, "Delete") && ok;
    ok = WriteViewerButton(folder, "btn_replay_close", 102, 30, "Close") && ok;
    ok = WriteViewerButton(folder, "btn_wd_delete", 85, 30, "Delete") && ok;
    return WriteViewerButton(folder, "btn_wd_cancel", 85, 30, "Cancel") && ok;
}

// An arrow of the scroll bars: 0 up, 1 down, 2 left, 3 right.
AssetCanvas Arrow(int width, int height, int direction) {
    // The arrow lies on a resting button face, so it matches the other buttons.
    AssetCanvas c = Face(width, height, 0);
    const int cx = width / 2, cy = height / 2;
    // Four lines of 1, 3, 5 and 7 pixels build the triangle from its tip. For up on a 16 x 16 face
    // the centre is (8, 8), so the tip is at y 6 and the base at y 9, from x 5 to 11. Down and
    // right start at the far side and step back.
    for (int i = 0; i < 4; ++i) {
        switch (direction) {
            case 0:
                c.line(cx - i, cy - 2 + i, cx + i, cy - 2 + i, kWhite);
                break;
            case 1:
                c.line(cx - i, cy + 1 - i, cx + i, cy + 1 - i, kWhite);
                break;
            case 2:
                c.line(cx - 2 + i, cy - i, cx - 2 + i, cy + i, kWhite);
                break;
            default:
                c.line(cx + 1 - i, cy - i, cx + 1 - i, cy + i, kWhite);
                break;
        }
    }
    return c;
}

// Two equal colours give a flat fill, which the header edges and the vertical bar's middle piece
// use.
AssetCanvas Solid(int width, int height, std::uint32_t top, std::uint32_t bottom) {
    AssetCanvas c(width, height);
    c.gradient({0, 0, width, height}, top, bottom);
    return c;
}

// 154-156 the header's right edge, left edge and fill; 157-166 the bars' pieces.
bool WriteListBitmaps(const fs::path& folder) {
    AssetCanvas thumbV = Face(16, 66, 0);
    AssetCanvas thumbH = Face(66, 20, 0);
    // Three grip lines near the middle of both thumbs. The same positions serve as y on the
    // upright thumb and as x on the flat one, since both are 66 pixels long.
    for (int at : {28, 32, 36}) {
        thumbV.line(4, at, 11, at, kSteel);
        thumbH.line(at, 5, at, 14, kSteel);
    }
    // The position in this array decides the file name: the first picture becomes 154.bmp and
    // thumbH, the seventh, 160.bmp. Adding or moving an entry renames those after it.
    const AssetCanvas pictures[] = {
        Solid(2, 16, kSlateDark, kSlateDark),    // 154
        Solid(2, 16, kSlateLight, kSlateLight),  // 155
        Solid(1, 16, kSlateLight, kSlate),       // 156
        Arrow(16, 20, 2),                        // 157
        Arrow(16, 20, 3),                        // 158
        Solid(1, 20, kSlate, kSlateDark),        // 159
        thumbH,                                  // 160
        Solid(16, 16, kSlateDark, kTrack),       // 161
        Arrow(16, 16, 1),                        // 162
        Solid(16, 1, kTrack, kTrack),            // 163
        thumbV,                                  // 164
        Solid(16, 16, kTrack, kSlateDark),       // 165
        Arrow(16, 16, 0),                        // 166
    };
    bool ok = true;
    int number = 154;
    for (const AssetCanvas& picture : pictures) {
        ok = WriteAssetFile(folder / (std::to_string(number++) + ".bmp"), EncodeBmp(picture)) && ok;
    }
    return ok;
}

// The icon: a film frame with a playing card.
AssetCanvas Icon() {
    // Starts fully transparent, and the film frame leaves a border of two pixels at the sides and
    // six above and below. WriteIcon relies on that zero alpha to find the background.
    AssetCanvas c(48, 48, 0x00000000);
    c.fillRect({2, 6, 46, 42}, 0xFF232838);
    // Five pairs of film holes, at x 5, 13, 21, 29 and 37; the last ends at 41, inside the frame's
    // right edge at 46.
    for (int x = 5; x < 44; x += 8) {
        c.fillRect({x, 8, x + 4, 12}, kSteel);
        c.fillRect({x, 36, x + 4, 40}, kSteel);
    }
    c.fillRect({15, 13, 33, 35}, kWhite);
    c.frameRect({15, 13, 33, 35}, kSlateDark);
    c.centredLabel("A", {15, 13, 33, 35}, 0xFFC0302A, 14, true);
    return c;
}

bool WriteIcon(const fs::path& folder) {
    AssetCanvas icon = Icon();
    // The PNG must be encoded first, while the icon still has its alpha: the loop below overwrites
    // the see-through pixels in the same canvas.
    bool ok = WriteAssetFile(folder / "replayer_icon.png", EncodePng(icon));
    // The BMP has no alpha: the see-through corners become the transparent blue.
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            // Only an alpha of exactly zero counts as see-through; a partly transparent pixel
            // would keep its colour.
            if ((icon.at(x, y) >> 24) == 0) icon.set(x, y, ASSET_TRANSPARENT);
        }
    }
    return WriteAssetFile(folder / "replayer_icon.bmp", EncodeBmp(icon)) && ok;
}

// Each group runs whether or not the one before it succeeded, so a single failed file leaves the
// rest of the folder complete while the result still tells of it.
bool WriteReplayerArt(const fs::path& out) {
    const fs::path folder = out / "Replayer_image";
    bool ok = WriteBackgrounds(folder);
    ok = WriteButtons(folder) && ok;
    ok = WriteListBitmaps(folder) && ok;
    return WriteIcon(folder) && ok;
}

// A namespace-scope object, constructed during static initialisation; WriteReplayerArt is reached
// through it and not called by name.
const AssetGeneratorRegistrar registrar("replayer", &WriteReplayerArt);

}  // namespace
