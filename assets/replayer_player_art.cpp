// The pictures of the viewer's player in "Replayer_image": its table, the seat plates (plain,
// the actor's, folded, a winner's), a chip, the dealer button, the result banner, its buttons
// and its cards, which are the table's card pictures at half their size.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/generator.h"
#include "assets/replayer_art.h"
#include "assets/table_art_cards.h"
#include "assets/writers/canvas.h"
#include "assets/writers/image_writers.h"

namespace {

namespace fs = std::filesystem;

// Table draws its bands and ovals at fixed coordinates that fit this size: 22 rows on top, 356 in
// the middle and 27 below, 405 in all. Change the size and those numbers must follow.
constexpr int kWidth = 504, kHeight = 405;
constexpr int kPlateWidth = 104, kPlateHeight = 56;
constexpr std::uint32_t kBand = 0xFF181C2C;
constexpr std::uint32_t kBandLight = 0xFF2E3450;
constexpr std::uint32_t kGold = 0xFFE1B24A;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0xFF1A1A1A;

// Paints back to front, since later shapes cover earlier ones: the bands and the backdrop first,
// then the ovals from the largest inwards.
AssetCanvas Table() {
    AssetCanvas c(kWidth, kHeight);
    c.gradient({0, 0, kWidth, 22}, kBandLight, kBand);
    c.line(0, 21, kWidth - 1, 21, kGold);
    c.gradient({0, 22, kWidth, 378}, 0xFF14361F, 0xFF0C2414);
    // The rail and the felt of an oval table between the seats.
    c.fillEllipse({60, 44, 444, 366}, 0xFF5A3A1E);
    // Eight pixels inside the brown oval on every side, which leaves that much of it showing as
    // the rail.
    c.fillEllipse({68, 52, 436, 358}, 0xFF1F6B3A);
    c.fillEllipse({96, 76, 408, 334}, 0xFF237A42);
    c.gradient({0, 378, kWidth, kHeight}, kBandLight, kBand);
    c.line(0, 378, kWidth - 1, 378, kGold);
    return c;
}

// The one shape behind all four seat plates, which differ only in colours and frame. The frame is
// drawn after the gradient so that it stays on top.
AssetCanvas Plate(std::uint32_t top, std::uint32_t bottom, std::uint32_t frame, int thickness) {
    AssetCanvas c(kPlateWidth, kPlateHeight);
    c.gradient({0, 0, kPlateWidth, kPlateHeight}, top, bottom);
    c.frameRect({0, 0, kPlateWidth, kPlateHeight}, frame, thickness);
    return c;
}

// Three discs round the same centre, each covering the middle of the one before: a red rim 3
// pixels wide, a white ring of 2 and a red core 6 across.
AssetCanvas Chip() {
    AssetCanvas c(16, 16);
    c.fillEllipse({0, 0, 16, 16}, 0xFFB02020);
    c.fillEllipse({3, 3, 13, 13}, kWhite);
    c.fillEllipse({5, 5, 11, 11}, 0xFFB02020);
    return c;
}

AssetCanvas DealerButton() {
    AssetCanvas c(18, 18);
    c.fillEllipse({0, 0, 18, 18}, 0xFF404040);
    c.fillEllipse({1, 1, 17, 17}, kWhite);
    c.centredLabel("D", {0, 0, 18, 18}, kInk, 12, true);
    return c;
}

AssetCanvas Banner() {
    AssetCanvas c(200, 26);
    c.gradient({0, 0, 200, 26}, 0xFFF4D67A, kGold);
    c.frameRect({0, 0, 200, 26}, 0xFF8A6420);
    return c;
}

// Half the size, each pixel the mean of four; where two or more of them are transparent the
// pixel is too, so the card keeps its rounded corners.
AssetCanvas Half(const AssetCanvas& picture) {
    // Whole-number division: the last column or row of an odd-sized picture is dropped, so the
    // reads below never pass its edge.
    AssetCanvas c(picture.width() / 2, picture.height() / 2);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            std::uint32_t sum[3] = {};
            int seen = 0;
            // Bit by bit through the 2 by 2 block: i % 2 steps right and i / 2 steps down.
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t p = picture.at(2 * x + i % 2, 2 * y + i / 2);
                // The transparent colour is left out of the sum, or its blue would tint the card's
                // edge.
                if (p == ASSET_TRANSPARENT) continue;
                ++seen;
                for (int k = 0; k < 3; ++k) sum[k] += p >> (16 - 8 * k) & 0xFF;
            }
            if (seen < 3) continue;
            std::uint32_t mean = 0xFF000000;
            // Divides by the pixels counted, not by four, so an edge pixel is not darkened: reds
            // of 200, 210 and 220 beside a transparent one give 630 / 3 = 210.
            for (int k = 0; k < 3; ++k)
                mean |= (sum[k] / static_cast<std::uint32_t>(seen)) << (16 - 8 * k);
            // Pure blue is the transparent colour; a card pixel never becomes it.
            c.set(x, y, mean == ASSET_TRANSPARENT ? 0xFF0000FE : mean);
        }
    }
    return c;
}

// Each write stands to the left of "&& ok", so it still runs after an earlier failure and one bad
// file does not cost the rest. WriteButtons and WritePlayerArt keep the same order.
bool WriteCards(const fs::path& folder) {
    bool ok =
        WriteAssetFile(folder / "player_card_back.bmp", EncodeBmp(Half(CardPicture(kCardBack))));
    for (int card = 1; card <= 52; ++card) {
        char name[32];
        // Two digits with a leading zero: card 1 becomes "player_card_01.bmp", which fits the
        // buffer with room to spare.
        std::snprintf(name, sizeof name, "player_card_%02d.bmp", card);
        ok = WriteAssetFile(folder / name, EncodeBmp(Half(CardPicture(card)))) && ok;
    }
    return ok;
}

bool WriteButtons(const fs::path& folder) {
    bool ok = WriteViewerButton(folder, "btn_player_play", 56, 22, "Play", true);
    ok = WriteViewerButton(folder, "btn_player_pause", 56, 22, "Pause", true) && ok;
    ok = WriteViewerButton(folder, "btn_player_step", 56, 22, "Step", true) && ok;
    ok = WriteViewerButton(folder, "btn_player_x1", 44, 22, "x1", true) && ok;
    ok = WriteViewerButton(folder, "btn_player_x2", 44, 22, "x2", true) && ok;
    return WriteViewerButton(folder, "btn_player_x4", 44, 22, "x4", true) && ok;
}

bool WritePlayerArt(const fs::path& out) {
    const fs::path folder = out / "Replayer_image";
    bool ok = WriteAssetFile(folder / "player_table.bmp", EncodeBmp(Table()));
    // The four canvases are held by value and all drawn before the loop writes the first of them.
    const struct {
        const char* file;
        AssetCanvas plate;
    } plates[] = {
        {"player_plate.bmp", Plate(0xFF3A4260, 0xFF1E2336, 0xFF7C86A3, 1)},
        {"player_plate_actor.bmp", Plate(0xFF4A5478, 0xFF262C44, kGold, 2)},
        {"player_plate_fold.bmp", Plate(0xFF2A2C30, 0xFF1A1B1E, 0xFF404248, 1)},
        {"player_plate_winner.bmp", Plate(0xFF8A6420, 0xFF4A3410, 0xFFFFE08A, 2)},
    };
    for (const auto& plate : plates)
        ok = WriteAssetFile(folder / plate.file, EncodeBmp(plate.plate)) && ok;
    ok = WriteAssetFile(folder / "player_chip.bmp", EncodeBmp(Chip())) && ok;
    ok = WriteAssetFile(folder / "player_dealer.bmp", EncodeBmp(DealerButton())) && ok;
    ok = WriteAssetFile(folder / "player_banner.bmp", EncodeBmp(Banner())) && ok;
    ok = WriteCards(folder) && ok;
    return WriteButtons(folder) && ok;
}

// Nothing here calls WritePlayerArt by name; it is handed over through this object when static
// data is initialised.
const AssetGeneratorRegistrar registrar("replayer player", &WritePlayerArt);

}  // namespace
