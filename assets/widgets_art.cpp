// The art of the sprite widgets: scroll-bar arrows and thumbs, the list gauge, a list header
// button, the main window's icon and cursors and the lobby's own picture.
#include <cstdint>
#include <string>

#include "assets/generator.h"
#include "assets/writers/canvas.h"
#include "assets/writers/image_writers.h"
#include "assets/writers/til_writer.h"

namespace {

// Each colour here is opaque and differs from ASSET_TRANSPARENT; a widget pixel with that value
// would count as transparent.
constexpr std::uint32_t kFace = 0xFF8C96A8;
constexpr std::uint32_t kLight = 0xFFD8DEE8;
constexpr std::uint32_t kDark = 0xFF3A4252;
constexpr std::uint32_t kHover = 0xFFA8B8D8;
constexpr std::uint32_t kPressed = 0xFF5E6A80;
constexpr std::uint32_t kArrow = 0xFF1C2230;
// The widgets' textures sit in plain bank 8, which no screen loads pictures into.
constexpr int kBank = 8;

// A tile id with the place of its picture in the bank. The right and bottom edges are exclusive,
// so {64, 0, 80, 40} is 16 wide and 40 high.
struct Piece {
    int tile;
    plat::Rect rect;
};

// The face is filled first and the edges drawn over it. The bottom and right lines come last, so
// the top-right and bottom-left corner pixels take their colour. Lines include both end points
// while the rectangle excludes its right and bottom, hence the - 1.
void Bevel(AssetCanvas& c, const plat::Rect& r, std::uint32_t face, bool sunken) {
    c.fillRect(r, face);
    const std::uint32_t topLeft = sunken ? kDark : kLight;
    const std::uint32_t bottomRight = sunken ? kLight : kDark;
    c.line(r.left, r.top, r.right - 1, r.top, topLeft);
    c.line(r.left, r.top, r.left, r.bottom - 1, topLeft);
    c.line(r.left, r.bottom - 1, r.right - 1, r.bottom - 1, bottomRight);
    c.line(r.right - 1, r.top, r.right - 1, r.bottom - 1, bottomRight);
}

// A 16x16 arrow button pointing up or down.
void ArrowButton(AssetCanvas& c, int x, int y, bool up, std::uint32_t face, bool sunken) {
    Bevel(c, {x, y, x + 16, y + 16}, face, sunken);
    for (int row = 0; row < 4; ++row) {
        // Both directions cover rows y + 6 to y + 9. Row 0 is the two-pixel tip and row 3 the
        // eight-pixel base from x + 4 to x + 11; counting yy downwards or upwards decides which
        // end the tip is at.
        const int yy = up ? y + 6 + row : y + 9 - row;
        c.line(x + 7 - row, yy, x + 8 + row, yy, kArrow);
    }
}

void Thumb(AssetCanvas& c, int x, int y, int height, std::uint32_t face) {
    Bevel(c, {x, y, x + 16, y + height}, face, false);
    // Three grip lines two rows apart around the middle: a height of 40 puts them at y + 18, y +
    // 20 and y + 22.
    for (int i = 0; i < 3; ++i)
        c.line(x + 4, y + height / 2 - 2 + 2 * i, x + 11, y + height / 2 - 2 + 2 * i, kDark);
}

// The pieces of the variable thumb: top cap (2 rows), middle (1 row), bottom cap (2 rows) and
// the grip (8 rows), each 16 wide.
void VariableThumb(AssetCanvas& c, int x, int y, std::uint32_t face) {
    // The four pieces lie side by side in columns of 16, starting at x, x + 16, x + 32 and x + 48.
    // The tile rectangles in WriteWidgetArt repeat these offsets, so both must change together.
    c.fillRect({x, y, x + 16, y + 2}, face);
    c.line(x, y, x + 15, y, kLight);
    c.fillRect({x + 16, y, x + 32, y + 1}, face);
    // The single middle row has only its two edge pixels coloured, so copies stacked downwards
    // give unbroken light and dark sides.
    c.set(x + 16, y, kLight);
    c.set(x + 31, y, kDark);
    c.fillRect({x + 32, y, x + 48, y + 2}, face);
    c.line(x + 32, y + 1, x + 47, y + 1, kDark);
    c.fillRect({x + 48, y, x + 64, y + 8}, face);
    // The lines fall on rows 1, 4 and 7 of the grip's eight, with four pixels of face left free on
    // either side.
    for (int i = 0; i < 3; ++i) c.line(x + 52, y + 1 + 3 * i, x + 59, y + 1 + 3 * i, kDark);
}

AssetCanvas Cursor(bool pressed) {
    constexpr std::uint32_t kEdge = 0xFF000000;
    const std::uint32_t fill = pressed ? 0xFFFFD040 : 0xFFFFFFFF;
    // The canvas starts in the transparent colour, so whatever the arrow leaves undrawn stays
    // transparent.
    AssetCanvas c(32, 32);
    // A pointing arrow with its tip, the hot spot, in the top-left corner.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x <= y; ++x) c.set(x, y, x == 0 || x == y || y == 11 ? kEdge : fill);
    }
    // The shaft starts on row 11, the head's closing edge, and repaints columns 5 and 6 there with
    // the fill, which joins head and shaft without a line between them.
    for (int y = 11; y < 18; ++y) {
        for (int x = 4; x <= 7; ++x) c.set(x, y, x == 4 || x == 7 || y == 17 ? kEdge : fill);
    }
    return c;
}

// The program's icon: a spade on a green card.
AssetCanvas Icon() {
    AssetCanvas c(32, 32);
    c.fillRect({4, 1, 28, 31}, 0xFF1E7A3C);
    c.frameRect({4, 1, 28, 31}, 0xFF0C3018);
    c.fillEllipse({8, 10, 17, 20}, 0xFFF4F4F4);
    c.fillEllipse({15, 10, 24, 20}, 0xFFF4F4F4);
    // Each row widens by one pixel on both sides, from a single pixel at row 5 to columns 9 to 23
    // at row 12, where it merges with the two ellipses.
    for (int row = 0; row < 8; ++row) c.line(16 - row, 5 + row, 16 + row, 5 + row, 0xFFF4F4F4);
    c.fillRect({15, 18, 17, 26}, 0xFFF4F4F4);
    c.line(12, 26, 20, 26, 0xFFF4F4F4);
    return c;
}

AssetCanvas Avatar(std::uint32_t background, std::uint32_t figure) {
    AssetCanvas c(88, 140, background);
    c.gradient({0, 0, 88, 140}, background, 0xFF202838);
    c.fillEllipse({26, 22, 62, 62}, figure);
    // The box ends at 150, ten rows below the canvas. Pixels out there are dropped, so the lower
    // edge cuts the figure off.
    c.fillEllipse({10, 66, 78, 150}, figure);
    // Drawn last so that the frame stays on top of the figure.
    c.frameRect({0, 0, 88, 140}, 0xFF101010);
    return c;
}

bool WriteWidgetArt(const std::filesystem::path& out) {
    // One 256x256 block, so WriteTextureBank writes a single picture, "0800", under texture index
    // kBank, the index the tile lines refer to.
    AssetCanvas bank(256, 256);
    ArrowButton(bank, 0, 0, true, kPressed, true);
    ArrowButton(bank, 16, 0, true, kHover, false);
    ArrowButton(bank, 32, 0, false, kPressed, true);
    ArrowButton(bank, 48, 0, false, kHover, false);
    Thumb(bank, 64, 0, 40, kFace);
    Thumb(bank, 80, 0, 40, kHover);
    VariableThumb(bank, 96, 0, kFace);
    VariableThumb(bank, 96, 16, kHover);
    // The gauge of the channel list: the bar drawn in parts, then its frame.
    bank.gradient({0, 48, 32, 62}, 0xFF60E060, 0xFF208020);
    bank.fillRect({0, 64, 32, 78}, ASSET_TRANSPARENT);
    // The frame has the same 32x14 size as the bar, and only its one-pixel border is coloured.
    bank.frameRect({0, 64, 32, 78}, kDark);
    Bevel(bank, {0, 96, 80, 116}, kFace, false);
    Bevel(bank, {80, 96, 160, 116}, kPressed, true);
    Bevel(bank, {160, 96, 240, 116}, kHover, false);

    // Each rectangle must match what was drawn above. For example, the second variable thumb
    // starts at (96, 16), so its grip, 48 further right and 8 high, is {144, 16, 160, 24}.
    const Piece pieces[] = {
        {1268, {0, 0, 16, 16}},      {1406, {16, 0, 32, 16}},    {1270, {32, 0, 48, 16}},
        {1407, {48, 0, 64, 16}},     {1265, {64, 0, 80, 40}},    {1266, {80, 0, 96, 40}},
        {1408, {96, 0, 112, 2}},     {1409, {112, 0, 128, 1}},   {1410, {128, 0, 144, 2}},
        {1411, {144, 0, 160, 8}},    {1412, {96, 16, 112, 18}},  {1413, {112, 16, 128, 17}},
        {1414, {128, 16, 144, 18}},  {1415, {144, 16, 160, 24}}, {1416, {0, 48, 32, 62}},
        {1417, {0, 64, 32, 78}},     {1440, {0, 96, 80, 116}},   {1441, {80, 96, 160, 116}},
        {1442, {160, 96, 240, 116}},
    };
    TilWriter til;
    til.comment("Sprite widgets: scroll bars, list gauge, list header button");
    // This also appends the TEXTURE line, so it has to run before the tile lines for the texture
    // to be named ahead of them.
    bool ok = WriteTextureBank(bank, kBank, out / "c_image" / "BMPImage", "./c_image/BMPImage",
                               "08", til);
    for (const Piece& p : pieces) {
        til.tile(p.tile, p.rect.left, p.rect.top, p.rect.width(), p.rect.height(), kBank);
    }
    til.end();
    // The call stands before && ok, here and below, so that one failed write does not keep the
    // remaining files from being written.
    ok = til.write(out / "c_interface" / "widgets.til") && ok;

    ok = WriteAssetFile(out / "c_resource" / "icon" / "128.bmp", EncodeBmp(Icon())) && ok;
    ok = WriteAssetFile(out / "c_resource" / "cursor" / "205.bmp", EncodeBmp(Cursor(false))) && ok;
    ok = WriteAssetFile(out / "c_resource" / "cursor" / "206.bmp", EncodeBmp(Cursor(true))) && ok;
    ok = WriteAssetFile(out / "c_resource" / "bitmap" / "485.bmp",
                        EncodeBmp(Avatar(0xFF5A7AA8, 0xFFE8D8C0))) &&
         ok;
    return ok;
}

// The constructor receives the name and the function during static initialisation; nothing else
// here calls WriteWidgetArt.
const AssetGeneratorRegistrar registrar("widgets", &WriteWidgetArt);

}  // namespace
