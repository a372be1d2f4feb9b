#pragma once
// The drawing pieces of the lobby's art: its colours, button faces, panels and list wells, and
// the packing of sprites into a texture bank.
#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/writers/canvas.h"
#include "assets/writers/til_writer.h"

namespace lobby_art {

inline constexpr std::uint32_t kFeltTop = 0xFF1F5E3A;
inline constexpr std::uint32_t kFeltBottom = 0xFF0E2E1C;
inline constexpr std::uint32_t kStrip = 0xFF14241A;
inline constexpr std::uint32_t kGold = 0xFFD8B25A;
inline constexpr std::uint32_t kGoldDark = 0xFF7A5E22;
inline constexpr std::uint32_t kPaper = 0xFFF4F1E8;
inline constexpr std::uint32_t kPaperLine = 0xFFDDD6C4;
inline constexpr std::uint32_t kInk = 0xFF2A2A2A;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kGroove = 0xFF0A1A10;

// The looks of a button: as it rests, under the mouse, pressed, and lit as the current choice.
enum class Face { Normal, Over, Down, Current };

// A button face with its label centred, drawn into the rectangle of the canvas.
void PaintButton(AssetCanvas& c, const plat::Rect& r, std::string_view text, Face face,
                 int textHeight = 12);
AssetCanvas ButtonSprite(int width, int height, std::string_view text, Face face,
                         int textHeight = 12);

// A dark title strip with a gold label at its left.
void PaintStrip(AssetCanvas& c, const plat::Rect& r, std::string_view title);
// A light well for list rows, with a thin line under every row of rowHeight pixels.
void PaintWell(AssetCanvas& c, const plat::Rect& r, int rowHeight);
// The groove a list's scroll bar runs in.
void PaintGroove(AssetCanvas& c, const plat::Rect& r);
// A felt panel with a gold frame.
void PaintPanel(AssetCanvas& c, const plat::Rect& r);

// Copies every pixel of the sprite, transparent ones too, with its top-left corner at (x, y).
void Paste(AssetCanvas& dst, const AssetCanvas& sprite, int x, int y);

struct Sprite {
    int tile;
    AssetCanvas art;
};

// Places sprites row after row into a 1024x1024 bank picture, below a given line, and names
// each one as a tile of the bank.
class BankPacker {
public:
    BankPacker(AssetCanvas& bank, int bankIndex, int firstLine);
    // False when the sprite no longer fits the bank.
    bool place(const Sprite& sprite, TilWriter& til);

private:
    AssetCanvas& m_bank;
    int m_bankIndex;
    int m_x = 0;
    int m_y;
    int m_rowHeight = 0;
};

}  // namespace lobby_art
