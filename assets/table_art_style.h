#pragma once
#include <cstdint>
#include <string_view>

#include "assets/writers/canvas.h"

// One look for the whole table: dark green felt, gold trim, light text on dark plates.
namespace table_style {

inline constexpr std::uint32_t kClear = 0x00000000;  // transparent in alpha tiles
inline constexpr std::uint32_t kFeltDark = 0xFF0C3A24;
inline constexpr std::uint32_t kFelt = 0xFF17603A;
inline constexpr std::uint32_t kFeltLight = 0xFF2A8A55;
inline constexpr std::uint32_t kWood = 0xFF4A2A14;
inline constexpr std::uint32_t kWoodLight = 0xFF7A4A24;
inline constexpr std::uint32_t kGold = 0xFFE8C060;
inline constexpr std::uint32_t kGoldDark = 0xFF8A6A28;
inline constexpr std::uint32_t kPlate = 0xFF1C2430;
inline constexpr std::uint32_t kPlateLight = 0xFF3A4A5E;
inline constexpr std::uint32_t kInk = 0xFFF4F4F4;
inline constexpr std::uint32_t kDim = 0xFF8A8A8A;
inline constexpr std::uint32_t kRed = 0xFFD03028;
inline constexpr std::uint32_t kBlack = 0xFF101010;
inline constexpr std::uint32_t kHover = 0xFF4E6A88;
inline constexpr std::uint32_t kPressed = 0xFF2A3A4E;

// Face of a button state: 0 normal, 1 hover, 2 pressed, 3 disabled.
enum Face { kNormalFace, kHoverFace, kPressedFace, kDisabledFace };

// A plate of the given size: vertical blend, gold frame.
AssetCanvas Plate(int width, int height, std::uint32_t top, std::uint32_t bottom,
                  std::uint32_t frame = kGoldDark, std::uint32_t background = ASSET_TRANSPARENT);
// A button picture with its centred text in the look of the face.
AssetCanvas Button(int width, int height, std::string_view text, int face, int textHeight = 12);
// Draws a button face into a bigger picture at (x, y).
void DrawButton(AssetCanvas& target, int x, int y, int width, int height, std::string_view text,
                int face, int textHeight = 12);
// Copies a picture into another at (x, y), leaving out the transparent blue of plain tiles.
void Paste(AssetCanvas& target, const AssetCanvas& picture, int x, int y);
// The picture with every pixel's alpha set to `alpha` where it is not transparent; pure
// blue becomes fully transparent.
AssetCanvas WithAlpha(const AssetCanvas& picture, int alpha);
// A label plate in the look of the alpha tiles: rounded dark plate with coloured text.
AssetCanvas LabelPlate(int width, int height, std::string_view text, std::uint32_t ink,
                       std::uint32_t plate = 0xE0182028, int textHeight = 11);

}  // namespace table_style
