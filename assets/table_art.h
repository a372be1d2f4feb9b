#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "assets/writers/canvas.h"

// The game room's art: its plain and alpha tiles are collected by concern, packed into the
// image banks the game room loads and named in its nine interface files.
enum class TableTil { T00, T02, T03, T08, T06, Tga, Tga01, Tga02, Tga03 };

class TableArt {
public:
    // A plain tile named in a plain interface file; pure blue is transparent. It is packed
    // into whichever of the plain banks 0, 3, 4 and 6 has room.
    void plain(TableTil til, int id, AssetCanvas picture);
    // An alpha tile named in a TGA interface file, packed into the alpha banks 0 to 4.
    void alpha(TableTil til, int id, AssetCanvas picture);

    // Packs every bank, writes its pictures and the interface files; false when a bank
    // overflows or a file cannot be written.
    bool write(const std::filesystem::path& programDir) const;

private:
    struct Tile {
        TableTil til;
        int id;
        bool alpha;
        AssetCanvas picture;
    };
    std::vector<Tile> m_tiles;
};

// The concerns; each adds its tiles.
void AddCardArt(TableArt& art);
void AddChipArt(TableArt& art);
void AddTableAndSeatArt(TableArt& art);
void AddNumberArt(TableArt& art);
void AddButtonArt(TableArt& art);
void AddNoticeArt(TableArt& art);
void AddPanelArt(TableArt& art);

// The table's layout files, card effect files and seat picture.
bool WriteTableLayoutFiles(const std::filesystem::path& programDir);
bool WriteCardEffectFiles(const std::filesystem::path& programDir);
bool WriteSeatPicture(const std::filesystem::path& programDir);
