#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/painter.h"

// The player's size of a card, drawn from the table's card pictures, and of a seat plate.
inline constexpr int kPlayerCardWidth = 40;
inline constexpr int kPlayerCardHeight = 54;
inline constexpr int kPlayerPlateWidth = 104;
inline constexpr int kPlayerPlateHeight = 56;
// The transparent colour of the player's sprites: pure blue.
inline constexpr plat::ColorRef kPlayerKeyColor = 0xFF0000;

enum class PlateLook { Plain, Actor, Folded, Winner };

// The files the art generator writes into "Replayer_image" and the player loads.
std::string PlayerCardFile(int card);  // 1-52 "player_card_01.bmp" ..., 0 "player_card_back.bmp"
std::string PlayerPlateFile(PlateLook look);
inline constexpr char kPlayerTableFile[] = "player_table.bmp";
inline constexpr char kPlayerChipFile[] = "player_chip.bmp";
inline constexpr char kPlayerDealerFile[] = "player_dealer.bmp";
inline constexpr char kPlayerBannerFile[] = "player_banner.bmp";

// The player's pictures and fonts. A missing file leaves its picture empty.
class CPlayerArt {
public:
    void Load(const std::filesystem::path& imageFolder);

    const plat::Bitmap& Table() const { return m_Table; }
    const plat::Bitmap& Plate(PlateLook look) const {
        return m_Plates[static_cast<std::size_t>(look)];
    }
    const plat::Bitmap& Chip() const { return m_Chip; }
    const plat::Bitmap& Dealer() const { return m_Dealer; }
    const plat::Bitmap& Banner() const { return m_Banner; }
    // 1-52 a face, anything else the back.
    const plat::Bitmap& Card(int card) const;
    const plat::RasterFont* Font() const;
    const plat::RasterFont* BoldFont() const;

private:
    plat::Bitmap m_Table;
    std::array<plat::Bitmap, 4> m_Plates;
    plat::Bitmap m_Chip, m_Dealer, m_Banner;
    std::array<plat::Bitmap, 53> m_Cards;  // 0 the back
    std::unique_ptr<plat::RasterFont> m_Font, m_BoldFont;
};
