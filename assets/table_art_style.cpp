/*
 * Builds the common look of the table's pictures on AssetCanvas, with a framed blend as the base
 * of the button faces. Plain tiles mark a see-through pixel by the colour ASSET_TRANSPARENT, alpha
 * tiles by zero alpha. Paste leaves out both kinds, while WithAlpha turns the first into the
 * second, so a picture can be drawn opaque and converted last.
 */
#include "assets/table_art_style.h"

namespace table_style {

AssetCanvas Plate(int width, int height, std::uint32_t top, std::uint32_t bottom,
                  std::uint32_t frame, std::uint32_t background) {
    AssetCanvas c(width, height, background);
    c.gradient({1, 1, width - 1, height - 1}, top, bottom);
    // The frame also covers the four corner pixels, so they are cut after it.
    c.frameRect({0, 0, width, height}, frame);
    // Cut corners read as rounded at these sizes.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
        c.set(x, y, background);
    return c;
}

void DrawButton(AssetCanvas& target, int x, int y, int width, int height, std::string_view text,
                int face, int textHeight) {
    // The three tables are indexed by Face; a value outside 0 to 3 reads past them. The pressed
    // blend runs from dark to light, opposite to the others.
    static constexpr std::uint32_t tops[] = {0xFF5A6E86, 0xFF7A94B4, 0xFF2A3648, 0xFF3C4046};
    static constexpr std::uint32_t bottoms[] = {0xFF2A3648, 0xFF3E5470, 0xFF3A4A60, 0xFF2A2C30};
    static constexpr std::uint32_t inks[] = {kInk, 0xFFFFF0B0, kGold, kDim};
    const AssetCanvas plate = Plate(width, height, tops[face], bottoms[face],
                                    face == kDisabledFace ? 0xFF505050 : kGoldDark);
    // Paste keeps the target's pixels visible at the plate's cut corners.
    Paste(target, plate, x, y);
    if (!text.empty()) {
        const int shift = face == kPressedFace ? 1 : 0;
        target.centredLabel(text, {x + shift, y + shift, x + width + shift, y + height + shift},
                            inks[face], textHeight, true);
    }
}

AssetCanvas Button(int width, int height, std::string_view text, int face, int textHeight) {
    AssetCanvas c(width, height);
    DrawButton(c, 0, 0, width, height, text, face, textHeight);
    return c;
}

void Paste(AssetCanvas& target, const AssetCanvas& picture, int x, int y) {
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            const std::uint32_t p = picture.at(px, py);
            if (p != ASSET_TRANSPARENT && (p >> 24) != 0) target.set(x + px, y + py, p);
        }
    }
}

AssetCanvas WithAlpha(const AssetCanvas& picture, int alpha) {
    AssetCanvas c(picture.width(), picture.height(), kClear);
    // The new alpha replaces the old one and is not multiplied with it. It must lie in 0 to 255.
    const std::uint32_t a = static_cast<std::uint32_t>(alpha) << 24;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t p = picture.at(x, y);
            if (p != ASSET_TRANSPARENT && (p >> 24) != 0) c.set(x, y, (p & 0xFFFFFF) | a);
        }
    }
    return c;
}

AssetCanvas LabelPlate(int width, int height, std::string_view text, std::uint32_t ink,
                       std::uint32_t plate, int textHeight) {
    AssetCanvas c(width, height, kClear);
    // The two rectangles overlap in all but the four corner pixels, which stay clear and round the
    // plate.
    c.fillRect({1, 0, width - 1, height}, plate);
    c.fillRect({0, 1, width, height - 1}, plate);
    c.frameRect({1, 1, width - 1, height - 1}, (ink & 0xFFFFFF) | 0x90000000);
    c.centredLabel(text, {0, 0, width, height}, ink, textHeight, true);
    return c;
}

}  // namespace table_style
