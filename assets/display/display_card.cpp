// The display's test card: one 256x256 texture of bank 8 with colour fields, a transparent
// corner and a label, and the interface file that names it. The client's display checks
// draw it.
#include "assets/generator.h"
#include "assets/writers/til_writer.h"

namespace {

bool WriteDisplayCard(const std::filesystem::path& programDir) {
    AssetCanvas card(256, 256, 0xFF000000);
    card.fillRect({0, 0, 128, 128}, 0xFFFF0000);
    card.fillRect({128, 0, 256, 128}, 0xFF00FF00);
    card.fillRect({0, 128, 128, 256}, 0xFFFFFFFF);
    card.fillRect({128, 128, 256, 256}, ASSET_TRANSPARENT);
    card.fillEllipse({96, 96, 160, 160}, 0xFFFFD000);
    card.frameRect({0, 0, 256, 256}, 0xFF808080, 2);
    card.label("Corvantile", 8, 136, 0xFF000000, 14, true);

    TilWriter til;
    til.comment("Display test card: tile 2499 is the whole card of bank 8.");
    if (!WriteTextureBank(card, 8, programDir / "c_image" / "Display", "./c_image/Display", "08",
                          til)) {
        return false;
    }
    til.tile(2499, 0, 0, 256, 256, 8).end();
    return til.write(programDir / "c_interface" / "display.til");
}

const AssetGeneratorRegistrar kDisplayCard("display card", &WriteDisplayCard);

}  // namespace
