/*
 * Paints the lobby's buttons, strips, wells, grooves and panels straight into a caller's canvas,
 * and packs finished sprites into a bank picture. ButtonSprite only supplies a canvas of the
 * button's size and leaves the drawing to PaintButton, so both give the same face. BankPacker
 * keeps a cursor between calls of place: a sprite that fits is pasted there and its rectangle
 * handed to the TilWriter, so the order of calls decides the layout.
 */
#include "assets/lobby_faces.h"

#include <algorithm>

namespace lobby_art {

namespace {

struct FaceColours {
    std::uint32_t top;
    std::uint32_t bottom;
    std::uint32_t frame;
    std::uint32_t text;
};

// Down is Normal's gradient turned upside down, which makes the face look pushed in. Normal leaves
// the switch for the last return, so a value outside the enum gets the resting colours too.
FaceColours ColoursOf(Face face) {
    switch (face) {
        case Face::Over:
            return {0xFF58A070, 0xFF2C6440, kWhite, kWhite};
        case Face::Down:
            return {0xFF1E4A30, 0xFF3C7A54, kGold, kWhite};
        case Face::Current:
            return {0xFFF0D58A, 0xFFC09438, kGoldDark, 0xFF202020};
        case Face::Normal:
            break;
    }
    return {0xFF3C7A54, 0xFF1E4A30, kGold, kWhite};
}

}  // namespace

void PaintButton(AssetCanvas& c, const plat::Rect& r, std::string_view text, Face face,
                 int textHeight) {
    const FaceColours colours = ColoursOf(face);
    c.gradient(r, colours.top, colours.bottom);
    c.frameRect(r, colours.frame);
    // A pressed face moves its label by a pixel, as the button sinks.
    const int shift = face == Face::Down ? 1 : 0;
    c.centredLabel(text, {r.left + shift, r.top + shift, r.right + shift, r.bottom + shift},
                   colours.text, textHeight, true);
}

AssetCanvas ButtonSprite(int width, int height, std::string_view text, Face face, int textHeight) {
    AssetCanvas c(width, height);
    PaintButton(c, {0, 0, width, height}, text, face, textHeight);
    return c;
}

void PaintStrip(AssetCanvas& c, const plat::Rect& r, std::string_view title) {
    c.gradient(r, 0xFF24382C, kStrip);
    c.line(r.left, r.bottom - 1, r.right - 1, r.bottom - 1, kGoldDark);
    c.label(title, r.left + 9, r.top + (r.height() - 16) / 2, kGold, 14, true);
}

void PaintWell(AssetCanvas& c, const plat::Rect& r, int rowHeight) {
    c.fillRect(r, kPaper);
    // The line takes the last pixel of its row: with top 0 and rowHeight 20 they fall at y 19, 39
    // and so on. rowHeight must be above zero, or y never reaches the bottom.
    for (int y = r.top + rowHeight - 1; y < r.bottom; y += rowHeight) {
        c.line(r.left, y, r.right - 1, y, kPaperLine);
    }
    // The frame lies one pixel outside r, so the rows keep their full area and the caller must
    // leave that pixel free.
    c.frameRect({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, kGoldDark);
}

void PaintGroove(AssetCanvas& c, const plat::Rect& r) {
    c.fillRect(r, kGroove);
    c.frameRect(r, kGoldDark);
}

void PaintPanel(AssetCanvas& c, const plat::Rect& r) {
    c.gradient(r, kFeltTop, kFeltBottom);
    c.frameRect(r, kGold, 2);
}

void Paste(AssetCanvas& dst, const AssetCanvas& sprite, int x, int y) {
    for (int sy = 0; sy < sprite.height(); ++sy) {
        for (int sx = 0; sx < sprite.width(); ++sx) dst.set(x + sx, y + sy, sprite.at(sx, sy));
    }
}

BankPacker::BankPacker(AssetCanvas& bank, int bankIndex, int firstLine)
    : m_bank(bank), m_bankIndex(bankIndex), m_y(firstLine) {}

bool BankPacker::place(const Sprite& sprite, TilWriter& til) {
    // A gap of one pixel keeps a tile's neighbours out of a scaled draw's sampling.
    constexpr int kGap = 1;
    const int w = sprite.art.width();
    const int h = sprite.art.height();
    // In a bank 1024 wide, a sprite of 24 still fits at x 1000, while one of 25 starts a new row
    // below the tallest sprite of this one. This comes before the fit test, so a refused sprite
    // may already have moved the cursor.
    if (m_x + w > m_bank.width()) {
        m_x = 0;
        m_y += m_rowHeight + kGap;
        m_rowHeight = 0;
    }
    // Even an empty row can't hold a sprite wider than the bank. Returning here leaves the picture
    // and the tile list untouched.
    if (w > m_bank.width() || m_y + h > m_bank.height()) return false;
    Paste(m_bank, sprite.art, m_x, m_y);
    til.tile(sprite.tile, m_x, m_y, w, h, m_bankIndex);
    m_x += w + kGap;
    m_rowHeight = std::max(m_rowHeight, h);
    return true;
}

}  // namespace lobby_art
