/*
 * Loads the player's pictures from one folder, opens its two fonts and hands both to the painting
 * code. Load asks PlayerCardFile and PlayerPlateFile for the names, so a renamed picture must
 * change there. The accessors fall back instead of failing: an unknown card number gives the back,
 * an unopened font the next simpler one.
 */
#include "replayer/player/player_art.h"

#include <cstdio>

#include "platform/edit_control.h"
#include "platform/ttf_font.h"

namespace {

constexpr int kFontHeight = 12;

plat::Bitmap LoadImage(const std::filesystem::path& folder, const std::string& file) {
    return plat::Bitmap::loadFile((folder / file).string());
}

}  // namespace

// Two digits pad the number: card 7 gives "player_card_07.bmp", while 0 or 53 gives the back.
std::string PlayerCardFile(int card) {
    if (card < 1 || card > 52) return "player_card_back.bmp";
    char name[32];
    std::snprintf(name, sizeof name, "player_card_%02d.bmp", card);
    return name;
}

std::string PlayerPlateFile(PlateLook look) {
    // Indexed by PlateLook's value, so the order must follow the enum.
    static const char* const names[] = {"player_plate.bmp", "player_plate_actor.bmp",
                                        "player_plate_fold.bmp", "player_plate_winner.bmp"};
    return names[static_cast<int>(look)];
}

void CPlayerArt::Load(const std::filesystem::path& imageFolder) {
    m_Table = LoadImage(imageFolder, kPlayerTableFile);
    for (PlateLook look :
         {PlateLook::Plain, PlateLook::Actor, PlateLook::Folded, PlateLook::Winner})
        m_Plates[static_cast<std::size_t>(look)] = LoadImage(imageFolder, PlayerPlateFile(look));
    m_Chip = LoadImage(imageFolder, kPlayerChipFile);
    m_Dealer = LoadImage(imageFolder, kPlayerDealerFile);
    m_Banner = LoadImage(imageFolder, kPlayerBannerFile);
    for (int card = 0; card <= 52; ++card)
        m_Cards[static_cast<std::size_t>(card)] = LoadImage(imageFolder, PlayerCardFile(card));
    // Calling Load again replaces the pictures but keeps fonts already opened; one that failed to
    // open is tried again.
    if (!m_Font) m_Font = plat::openTtfFont(plat::TtfFace::Sans, kFontHeight, false);
    if (!m_BoldFont) m_BoldFont = plat::openTtfFont(plat::TtfFace::Sans, kFontHeight, true);
}

const plat::Bitmap& CPlayerArt::Card(int card) const {
    // Slot 0 holds the back, so an out-of-range number stays inside the 53-entry array.
    return m_Cards[static_cast<std::size_t>(card >= 1 && card <= 52 ? card : 0)];
}

const plat::RasterFont* CPlayerArt::Font() const {
    return m_Font ? m_Font.get() : plat::defaultEditFont();
}

const plat::RasterFont* CPlayerArt::BoldFont() const {
    return m_BoldFont ? m_BoldFont.get() : Font();
}
