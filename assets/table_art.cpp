// The game room's data: its image banks and interface files, packed from the tiles of each
// concern, then its layout files, card effects and seat picture.
#include "assets/table_art.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "assets/generator.h"
#include "assets/table_art_style.h"
#include "assets/writers/image_writers.h"
#include "assets/writers/til_writer.h"

namespace {

// Packs a collection of tiles into large bank pictures, cuts the banks into square pieces and
// records where each tile landed. The generator at the end fills one TableArt and calls write(),
// which lays out the plain tiles, saves their banks, then does the same for the alpha ones. Both
// passes add to one shared map of interface writers, so those files are closed and saved after the
// last tile is placed. A failed save is carried along in ok while the work goes on, but a tile
// that fits no bank ends write() at once.
constexpr int kBankSize = 1024;
constexpr int kBlock = 256;

struct TilFile {
    const char* name;
};

// The table is indexed by the enum's value, so its order must follow TableTil, where T08 stands
// before T06.
const TilFile& FileOf(TableTil til) {
    static const TilFile files[] = {{"00.til"},    {"02.til"},    {"03.til"},
                                    {"08.til"},    {"06.til"},    {"Tga.til"},
                                    {"Tga01.til"}, {"Tga02.til"}, {"Tga03.til"}};
    return files[static_cast<int>(til)];
}

// Textures a bank is loaded into: sixteen, except the last alpha bank's one row of four.
int BankRows(bool alpha, int bank) {
    // The alpha test matters because the plain banks have a number 4 too, and that one keeps its
    // four rows.
    return alpha && bank == 4 ? 1 : 4;
}

bool WriteBank(const AssetCanvas& picture, bool alpha, int bank,
               const std::filesystem::path& images) {
    bool ok = true;
    for (int row = 0; row < BankRows(alpha, bank); ++row) {
        for (int col = 0; col < 4; ++col) {
            const AssetCanvas piece =
                picture.crop({col * kBlock, row * kBlock, (col + 1) * kBlock, (row + 1) * kBlock});
            char name[32];
            // Pieces are numbered row by row: column 2 of row 1 gives k = 2 + 4 * 1 = 6, so bank 3
            // saves it as TGA0306.tga or 0306.asi.
            const int k = col + 4 * row;
            if (alpha) {
                std::snprintf(name, sizeof name, "TGA%02d%02d.tga", bank, k);
                ok = WriteAssetFile(images / "TGAImage" / name, EncodeTga32(piece)) && ok;
            } else {
                std::snprintf(name, sizeof name, "%02d%02d.asi", bank, k);
                ok = WriteAssetFile(images / "BMPImage" / name, EncodeAsi(piece)) && ok;
            }
        }
    }
    return ok;
}

}  // namespace

void TableArt::plain(TableTil til, int id, AssetCanvas picture) {
    m_tiles.push_back({til, id, false, std::move(picture)});
}

void TableArt::alpha(TableTil til, int id, AssetCanvas picture) {
    m_tiles.push_back({til, id, true, std::move(picture)});
}

bool TableArt::write(const std::filesystem::path& programDir) const {
    std::map<TableTil, TilWriter> tils;
    // Indexing the map creates a writer for every interface file, so one that gets no tiles is
    // still written.
    for (int f = 0; f <= static_cast<int>(TableTil::Tga03); ++f)
        tils[static_cast<TableTil>(f)].comment("Game room tiles; the room loads their textures");
    bool ok = true;
    for (const bool alpha : {false, true}) {
        // Shelves, tallest tiles first, filling the kind's banks in turn.
        std::vector<const Tile*> tiles;
        for (const Tile& t : m_tiles)
            if (t.alpha == alpha) tiles.push_back(&t);
        // A shelf's first tile is its tallest in this order, so later ones add no height. The id
        // settles ties, and equal ids keep the order they were added in.
        std::stable_sort(tiles.begin(), tiles.end(), [](const Tile* a, const Tile* b) {
            return a->picture.height() != b->picture.height()
                       ? a->picture.height() > b->picture.height()
                       : a->id < b->id;
        });
        struct Bank {
            int number;
            AssetCanvas picture;
            int x = 0, y = 0, shelf = 0;
        };
        std::vector<Bank> banks;
        for (const int number :
             alpha ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 3, 4, 6}) {
            banks.push_back({number, AssetCanvas(kBankSize, BankRows(alpha, number) * kBlock,
                                                 alpha ? table_style::kClear : ASSET_TRANSPARENT)});
        }
        for (const Tile* t : tiles) {
            const int w = t->picture.width(), h = t->picture.height();
            // The first bank with room on its current shelf or on a new one.
            Bank* home = nullptr;
            for (Bank& b : banks) {
                // Twelve cards 80 wide fill a shelf to x = 960; a thirteenth would reach 1040,
                // past 1024, so it has to start a new shelf below.
                const bool newShelf = b.x + w > kBankSize;
                const int y = newShelf ? b.y + b.shelf : b.y;
                // The check comes before any change to the bank, so a refused tile leaves the open
                // shelf free for a smaller one.
                if (w > kBankSize || y + h > b.picture.height()) continue;
                if (newShelf) {
                    b.x = 0;
                    b.y = y;
                    b.shelf = 0;
                }
                home = &b;
                break;
            }
            if (home == nullptr) {
                std::fprintf(stderr, "corvantile-assets: the %s banks are full at tile %d\n",
                             alpha ? "alpha" : "plain", t->id);
                return false;
            }
            home->picture.paste(t->picture, home->x, home->y);
            tils[t->til].tile(t->id, home->x, home->y, w, h, home->number);
            home->x += w;
            home->shelf = std::max(home->shelf, h);
        }
        for (const Bank& b : banks)
            ok = WriteBank(b.picture, alpha, b.number, programDir / "c_image") && ok;
    }
    for (auto& [til, writer] : tils) {
        writer.end();
        ok = writer.write(programDir / "c_interface" / FileOf(til).name) && ok;
    }
    return ok;
}

namespace {

bool WriteTableArt(const std::filesystem::path& programDir) {
    TableArt art;
    AddCardArt(art);
    AddChipArt(art);
    AddTableAndSeatArt(art);
    AddNumberArt(art);
    AddButtonArt(art);
    AddNoticeArt(art);
    AddPanelArt(art);
    bool ok = art.write(programDir);
    // The call stands before && ok so that an earlier failure does not skip it.
    ok = WriteTableLayoutFiles(programDir) && ok;
    ok = WriteCardEffectFiles(programDir) && ok;
    return WriteSeatPicture(programDir) && ok;
}

const AssetGeneratorRegistrar registrar("table", &WriteTableArt);

}  // namespace
