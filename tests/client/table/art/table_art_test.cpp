// The game room's data tree as the generator writes it: it loads through the room's own
// resource loading, defines every tile the table draws without touching the widgets' tiles,
// its layout points agree with the fixed card, chip and control tables, its card effect files
// are well formed, and every sound the table plays is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/display/image_manager.h"
#include "core/display/interface_file.h"
#include "core/sound/voice_table.h"
#include "core/widgets/ctrl_rect.h"
#include "display_fixture.h"
#include "sound_names/sound_effects.h"
#include "table/rule/game_room_resource.h"
#include "table/rule/table_layout.h"

namespace {

// Fixed when the test is built; the fixture also puts it into the environment variable of the same
// name for the room's own loading.
const std::string kProgram = CORVANTILE_PROGRAM_DIR;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty vector and no error, so callers treat empty as
    // missing.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Reads four bytes with the lowest first: 01 02 00 00 gives 0x0201, or 513. The index is not
    // checked, so the caller must make sure that at + 4 lies within the data.
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

// A card effect file: 8 bytes, mode, N frames of 32 bytes (at most 30), 260 bytes, width,
// height, S and S bytes of a BMP.
bool IsCardEffect(const std::vector<std::uint8_t>& f) {
    // Sixteen bytes are needed before the frame count at offset 12 can be read.
    if (f.size() < 16) return false;
    const std::int32_t frames = Int32At(f, 12);
    // The limit also keeps the offset below small and positive: one frame puts the image header at
    // 16 + 32 + 260 = 308, thirty frames at 1236.
    if (frames < 1 || frames > 30) return false;
    const std::size_t image = 16 + 32 * static_cast<std::size_t>(frames) + 260;
    if (f.size() < image + 12) return false;
    const std::int32_t width = Int32At(f, image), height = Int32At(f, image + 4);
    const std::int32_t size = Int32At(f, image + 8);
    // The order of the tests matters. The size must exceed the 54 header bytes of a BMP and end
    // exactly at the end of the file before the two signature bytes are read, which keeps those
    // reads in range.
    return width > 0 && height > 0 && size > 54 &&
           image + 12 + static_cast<std::size_t>(size) == f.size() && f[image + 12] == 'B' &&
           f[image + 13] == 'M';
}

struct TileLine {
    int x, y, width, height, bank;
};

// The TILE lines of an interface file by id.
std::map<int, TileLine> TileLines(const std::string& file) {
    // Keyed by id, so a repeated id within one file keeps its last line. A missing file gives an
    // empty map.
    std::map<int, TileLine> tiles;
    std::ifstream in(kProgram + "/c_interface/" + file);
    std::string line;
    while (std::getline(in, line)) {
        int id = 0;
        TileLine t{};
        // Only a line with all six numbers yields 6; comments and other kinds of line fall
        // through.
        if (std::sscanf(line.c_str(), "TILE %d %d %d %d %d %d", &id, &t.x, &t.y, &t.width,
                        &t.height, &t.bank) == 6)
            tiles[id] = t;
    }
    return tiles;
}

// Plain and alpha tiles are numbered separately, so the same id may appear in both groups but not
// twice within one.
const char* const kPlainFiles[] = {"00.til", "02.til", "03.til", "08.til", "06.til"};
const char* const kAlphaFiles[] = {"Tga.til", "Tga01.til", "Tga02.til", "Tga03.til"};

// Every plain and alpha tile the table draws.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    // Both ends are included: Range(93, 99) gives seven ids.
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

std::vector<int> PlainTiles() {
    // Some ranges share an end, such as 638 and 969. A repeated id does no harm, since the list is
    // only used for lookups.
    std::vector<int> ids = Range(1, 54);  // cards and the back
    for (const auto& r : std::vector<std::pair<int, int>>{
             {93, 99},     {119, 125},  {148, 149},   {168, 177},   {330, 339},   {419, 422},
             {431, 470},   {471, 484},  {485, 494},   {514, 516},   {518, 547},   {549, 607},
             {610, 624},   {633, 638},  {638, 682},   {685, 696},   {697, 711},   {712, 727},
             {729, 729},   {731, 744},  {746, 747},   {834, 866},   {913, 914},   {943, 969},
             {969, 991},   {996, 999},  {1282, 1293}, {1467, 1468}, {1500, 1500}, {1502, 1532},
             {1548, 1549}, {1573, 1575}}) {
        const auto more = Range(r.first, r.second);
        ids.insert(ids.end(), more.begin(), more.end());
    }
    // Buttons, panels and single pictures.
    for (int id : {55,  60,  61,  64,  65,  139, 150, 167, 186, 187, 312, 313, 314,
                   344, 495, 496, 497, 498, 800, 822, 825, 881, 882, 927, 1201})
        ids.push_back(id);
    return ids;
}

std::vector<int> AlphaTiles() {
    std::vector<int> ids = Range(0, 47);
    // The range starts at 0, so position 2 holds id 2. The erase has to come before other ranges
    // are added or the start changes.
    ids.erase(ids.begin() + 2);  // 2 is not drawn
    for (const auto& r : std::vector<std::pair<int, int>>{
             {100, 127}, {200, 237}, {300, 313}, {316, 320}, {400, 406}, {413, 414}}) {
        const auto more = Range(r.first, r.second);
        ids.insert(ids.end(), more.begin(), more.end());
    }
    return ids;
}

// Runs the room's loading with the program folder as the data tree.
class TableArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("CORVANTILE_PROGRAM_DIR");
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        // m_Had tells a variable that was unset from one that was empty, so TearDown can restore
        // either state.
        m_Old = old ? old : "";
        m_Had = old != nullptr;
        setenv("CORVANTILE_PROGRAM_DIR", kProgram.c_str(), 1);
    }
    void TearDown() override {
        if (m_Had) {
            setenv("CORVANTILE_PROGRAM_DIR", m_Old.c_str(), 1);
        } else {
            unsetenv("CORVANTILE_PROGRAM_DIR");
        }
    }

private:
    std::string m_Old;
    bool m_Had = false;
};

TEST_F(TableArtTest, LoadsThroughTheRoomsResourceLoadingWithEveryTableTile) {
    HeadlessDisplay display;
    CImageManager images;
    // The last two numbers match the id limits that the collision test sets for plain and alpha
    // tiles, 2500 and 500.
    ASSERT_TRUE(images.Create(&display.screen, 144, 96, 2500, 500));
    int effects = 0;
    // Interface window lines are ignored here. The second callback stands in for loading the card
    // effects: it checks the three files and reports failure at the first malformed one.
    CImageManagerResourceLoader loader(
        images, [](const InterfaceWindowLine&) {},
        [&effects] {
            for (const char* name : {"FlopCard.eff", "TurnCard.eff", "RiverCard.eff"}) {
                if (!IsCardEffect(ReadFile(kProgram + "/c_effect/" + name))) return false;
                ++effects;
            }
            return true;
        });
    ASSERT_TRUE(LoadGameRoomResource(loader));
    // Exactly three also shows that the callback ran, and ran once; a second pass would make it
    // six.
    EXPECT_EQ(effects, 3);
    for (int id : PlainTiles()) {
        int w = 0, h = 0;
        EXPECT_TRUE(images.GetTileSize(id, w, h)) << "plain tile " << id;
    }
    for (int id : AlphaTiles()) {
        int w = 0, h = 0;
        EXPECT_TRUE(images.GetTileSizeEx(id, w, h)) << "alpha tile " << id;
    }
    // Sizes the drawing relies on: cards, chips and their stacks, the chip pictures' rows.
    const struct {
        int id, width, height;
    } sizes[] = {{1, 80, 109},  {54, 80, 109}, {344, 80, 109},
                 {471, 34, 14}, {478, 34, 72}, {484, 34, 72}};
    for (const auto& s : sizes) {
        int w = 0, h = 0;
        ASSERT_TRUE(images.GetTileSize(s.id, w, h));
        EXPECT_EQ(w, s.width) << s.id;
        EXPECT_EQ(h, s.height) << s.id;
    }
    int bar = 0, h = 0;
    // Only the width is used from here on; the height goes into a throwaway variable.
    ASSERT_TRUE(images.GetTileSize(913, bar, h));
    PositionLayout layout;
    ASSERT_TRUE(LoadPositionFile((kProgram + "/c_interface/position_hdm.dat").c_str(), layout));
    for (int p = 0; p < 6; ++p) {
        // The time bar stays on the screen.
        const int x = layout.seat[p].x - (p <= 3 ? 104 : 10) + 1;
        // The bar starts 103 left of the seat point for positions 0 to 3 and 9 left of it for 4
        // and 5. Seat 0 at x 499 gives 396, which leaves room for a bar of at most 628.
        EXPECT_GE(x, 0) << p;
        EXPECT_LE(x + bar, 1024) << p;
    }
}

TEST_F(TableArtTest, TilesCollideNeitherWithTheWidgetsNorWithEachOther) {
    const auto widgets = TileLines("widgets.til");
    ASSERT_FALSE(widgets.empty());
    // The sets span the files of a group, so insert reports false as soon as a later file reuses
    // an id from an earlier one.
    std::set<int> plain, alpha;
    for (const char* file : kPlainFiles) {
        for (const auto& [id, t] : TileLines(file)) {
            EXPECT_TRUE(plain.insert(id).second) << "plain tile " << id << " twice";
            EXPECT_EQ(widgets.count(id), 0u) << "plain tile " << id << " is a widget's";
            EXPECT_LT(id, 2500);
            EXPECT_TRUE(t.bank == 0 || t.bank == 3 || t.bank == 4 || t.bank == 6) << id;
            EXPECT_LE(t.x + t.width, 1024);
            EXPECT_LE(t.y + t.height, 1024);
        }
    }
    for (const char* file : kAlphaFiles) {
        for (const auto& [id, t] : TileLines(file)) {
            EXPECT_TRUE(alpha.insert(id).second) << "alpha tile " << id << " twice";
            EXPECT_LT(id, 500);
            // Bank 4 is only 256 high, while the other alpha banks may reach 1024.
            EXPECT_LE(t.y + t.height, t.bank == 4 ? 256 : 1024) << id;
        }
    }
}

// The alpha of a pixel of an alpha bank, from its TGA files.
class AlphaBanks {
public:
    // A bank is cut into 256 by 256 files, four to a row. Pixel (300, 520) of bank 1 lies in file
    // 1 + 4 * 2 = 9, "TGA0109.tga", at column 44 and stored row 255 - 8 = 247.
    int At(int bank, int x, int y) {
        char name[32];
        std::snprintf(name, sizeof name, "TGA%02d%02d.tga", bank, x / 256 + 4 * (y / 256));
        auto& file = m_Files[name];
        // Each file is read on first use and kept, since CardCorner asks for every pixel in turn.
        if (file.empty()) file = ReadFile(kProgram + "/c_image/TGAImage/" + name);
        const int px = x % 256, py = 255 - y % 256;  // rows bottom-up
        // Skips the 18-byte TGA header and takes the fourth byte of the pixel, its alpha. With a
        // missing or short file, at() throws instead of reading past the end.
        return file.at(18 + static_cast<std::size_t>(py * 256 + px) * 4 + 3);
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> m_Files;
};

// The corner of the box around the opaque card inside a flight tile.
std::pair<int, int> CardCorner(AlphaBanks& banks, const TileLine& t) {
    // Starting at the full size means a tile without an opaque pixel returns its own width and
    // height. Left and top are lowered separately, so with rounded corners the result is the
    // corner of the box and need not be an opaque pixel itself.
    int left = t.width, top = t.height;
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            // Only full alpha counts, so soft edges and shadows around the card do not widen the
            // box.
            if (banks.At(t.bank, t.x + x, t.y + y) != 255) continue;
            left = std::min(left, x);
            top = std::min(top, y);
        }
    }
    return {left, top};
}

TEST_F(TableArtTest, SeatPointsFollowThePicturesTheCardFlightsAndTheOwnCardArea) {
    PositionLayout l;
    ASSERT_TRUE(LoadPositionFile((kProgram + "/c_interface/position_hdm.dat").c_str(), l));
    std::map<int, TileLine> flights = TileLines("Tga01.til");
    AlphaBanks banks;
    // The fixed card origins and each position's last flight frame.
    const struct {
        int x, y, lastFrame;
    } origins[] = {{453, 510, 104}, {100, 429, 109}, {100, 245, 114},
                   {100, 45, 119},  {725, 44, 204},  {725, 233, 124}};
    for (int p = 0; p < 6; ++p) {
        // The six seat pictures have consecutive control ids, 16037 to 16042, in position order.
        const RECT* picture = GetCtrlRect(16037 + p);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(l.seatLayout[p].points[0].x, picture->left) << p;
        EXPECT_EQ(l.seatLayout[p].points[0].y, picture->top) << p;
        // Checked first because operator[] on the map would otherwise insert an empty tile for a
        // missing frame.
        ASSERT_EQ(flights.count(origins[p].lastFrame), 1u) << p;
        const auto [cx, cy] = CardCorner(banks, flights[origins[p].lastFrame]);
        // The seat point is the flight's origin plus the card's corner inside the tile. For
        // position 0 the x of 499 is 453 + 46 and the y of 582 is 510 + 72, so moving the card
        // within the last flight frame also moves the seat point.
        EXPECT_EQ(l.seat[p].x, origins[p].x + cx) << p;
        EXPECT_EQ(l.seat[p].y, origins[p].y + cy) << p;
    }
    ASSERT_EQ(flights.count(209), 1u);
    const auto [bx, by] = CardCorner(banks, flights[209]);
    EXPECT_EQ(l.boardCard.x, 373 + bx);
    EXPECT_EQ(l.boardCard.y, 141 + by);
    // The own cards fill the area that shows a folded hand under the pointer.
    EXPECT_EQ(l.seat[0].x, 499);
    EXPECT_EQ(l.seat[0].y, 582);
    // A card of 80 by 109 placed 40 further right ends at 499 + 40 + 80 = 619 and 582 + 109 = 691.
    EXPECT_EQ(l.seat[0].x + 40 + 80, 619);
    EXPECT_EQ(l.seat[0].y + 109, 691);
}

TEST_F(TableArtTest, ChipPointsFollowTheThrowTables) {
    ChipLayout c;
    ASSERT_TRUE(LoadChipFile((kProgram + "/c_interface/chip_hdm.dat").c_str(), c));
    const struct {
        int lineX, lineY, angle, sx, sy, ex, ey, tx, ty;
    } throws[] = {
        {548, 512, 100, 543, 469, 524, 430, 524, 437},
        {255, 494, 32, 210, 500, 241, 469, 241, 469},
        {260, 360, -1, 220, 291, 270, 296, 270, 296},
        {255, 188, -30, 210, 102, 241, 131, 241, 131},
        {740, 188, 210, 736, 102, 705, 131, 705, 131},
        {735, 360, 181, 732, 291, 682, 296, 682, 296},
    };
    // Offsets of the three chip stacks from the point of a throw, shared by the start and the end
    // of the slide.
    const int stack[3][2] = {{23, 0}, {0, 23}, {38, 28}};
    for (int p = 0; p < 6; ++p) {
        const auto& t = throws[p];
        EXPECT_EQ(c.seatChip[p][0].x, t.lineX) << p;
        EXPECT_EQ(c.seatChip[p][0].y, t.lineY) << p;
        const double a = t.angle * 3.14159265358979 / 180.0;
        // Point 14 lies 168 from the first along the angle. Screen y grows downwards, so the sine
        // is subtracted: position 0 at 100 degrees goes from (548, 512) to about (518.8, 346.6).
        // The tolerance of 1 allows for whole-pixel points.
        EXPECT_NEAR(c.seatChip[p][14].x, t.lineX + std::cos(a) * 168, 1.0) << p;
        EXPECT_NEAR(c.seatChip[p][14].y, t.lineY - std::sin(a) * 168, 1.0) << p;
        // Entries 0 to 2 are where the slide stops and 6 to 8 where it starts. Division drops the
        // fraction, so position 0 moves 6 * (-19 / 6) = -18 and stops at 525, not at the 524 in
        // the table.
        for (int k = 0; k < 3; ++k) {
            // Six slide steps of a truncated sixth of the way.
            EXPECT_EQ(c.seatChipB[p][k].x, t.sx + stack[k][0] + 6 * ((t.ex - t.sx) / 6)) << p;
            EXPECT_EQ(c.seatChipB[p][k].y, t.sy + stack[k][1] + 6 * ((t.ey - t.sy) / 6)) << p;
            EXPECT_EQ(c.seatChipB[p][6 + k].x, t.sx + stack[k][0]) << p;
            EXPECT_EQ(c.seatChipB[p][6 + k].y, t.sy + stack[k][1]) << p;
        }
        // Entries 3 to 5 rest at the separate target point and use the same x offsets as the
        // stacks: 23, 0 and 38.
        EXPECT_EQ(c.seatChipB[p][3].x, t.tx + 23) << p;
        EXPECT_EQ(c.seatChipB[p][4].x, t.tx) << p;
        EXPECT_EQ(c.seatChipB[p][5].x, t.tx + 38) << p;
        EXPECT_EQ(c.seatChipB[p][5].y, t.ty + 7 + 26) << p;
    }
    for (int k = 0; k < 7; ++k) {
        EXPECT_GT(c.potChip[k].x, 0);
        EXPECT_EQ(c.chipColumn[k], 4);
    }
}

TEST_F(TableArtTest, EverySoundTheTablePlaysIsInTheSoundTree) {
    for (int id : {1,  6,  9,  13, 14, 18, 19, 23, 26, 29, 32,  35,  39, 40,
                   41, 45, 48, 50, 53, 56, 59, 71, 95, 98, 101, 113, 115}) {
        const char* file = EffectFileName(id);
        // Stops here on an unknown id, because building a string from a null pointer is undefined.
        ASSERT_NE(file, nullptr) << id;
        std::string sgs = file;
        // Swaps the last three characters, the extension, for the one used in the sound tree.
        sgs.replace(sgs.size() - 3, 3, "sgs");
        EXPECT_FALSE(ReadFile(kProgram + "/Sound/Effect/" + sgs).empty()) << id;
    }
    const auto table = ReadFile(kProgram + "/c_interface/If02_Sound.dat");
    auto sets = std::make_unique<VoiceSet[]>(kMaxVoiceSets);
    ASSERT_EQ(ReadVoiceTable(table, std::span<VoiceSet, kMaxVoiceSets>(sets.get(), kMaxVoiceSets)),
              2u);
    std::vector<int> voices = {2,   3,   4,   5,   6,   7,   8,   35,  36,  37,  91,  92,  94,
                               129, 130, 133, 136, 138, 139, 142, 144, 146, 200, 201, 202, 203,
                               204, 205, 206, 207, 208, 210, 211, 212, 214, 217, 218, 219};
    // These are the reveal voices: 95 plus two for each category, and one more for the last seat,
    // so category 9 ends at 113 + 1 = 114.
    for (int v = 95; v <= 114; ++v) voices.push_back(v);
    // The winner's voices, 119 plus a category from 0 to 9.
    for (int v = 119; v <= 128; ++v) voices.push_back(v);
    for (std::uint32_t s = 0; s < 2; ++s) {
        for (int v : voices) {
            // At least one name must exist before name 0 is asked for below. Both voice sets have
            // to pass, each with its own folder.
            ASSERT_GE(CountVoiceNames(sets[s], static_cast<std::uint32_t>(v)), 1u) << "voice " << v;
            std::string sgs = VoiceName(sets[s], static_cast<std::uint32_t>(v), 0);
            sgs.replace(sgs.size() - 3, 3, "sgs");
            EXPECT_FALSE(ReadFile(kProgram + "/Sound/Ment/" + sets[s].folder + "/" + sgs).empty())
                << v;
        }
    }
}

}  // namespace
