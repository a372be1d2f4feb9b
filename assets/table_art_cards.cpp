// Cards: the 52 faces with rank and suit in the corner that stays visible where cards
// overlap, card 53, the back 54, the fold shade, the edge shadow and the frames of a card in
// flight, whose last frame puts the card exactly where the seat or the board draws it.
#include "assets/table_art_cards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/table_art.h"
#include "assets/table_art_style.h"

using namespace table_style;

namespace {

// Draws the card pictures from simple shapes and hands them to the table's tile collection. Faces,
// back and fold shade start from the same blank, which gives them one outline and the same open
// corners. AddCardArt draws the back once and uses it both as a tile and as the source of the
// flight frames, while CardPicture gives other code the same faces and back. Drawing order matters
// throughout, since later shapes cover earlier ones.
constexpr std::uint32_t kCardWhite = 0xFFFBFAF4;
constexpr std::uint32_t kCardEdge = 0xFF505050;
constexpr std::uint32_t kSuitRed = 0xFFD0202A;
constexpr std::uint32_t kSuitBlack = 0xFF181818;

// Draws one line per row, with t counting rows from the tip. For top 25, bottom 35 and half width
// 8, row 30 has t = 5 and half = 8 * 5 / 10 = 4, so it runs from cx - 4 to cx + 4.
void Triangle(AssetCanvas& c, int cx, int top, int bottom, int halfWidth, bool pointDown,
              std::uint32_t ink) {
    // At least 1, so that a triangle of a single row does not divide by zero.
    const int h = std::max(bottom - top, 1);
    for (int y = top; y <= bottom; ++y) {
        const int t = pointDown ? bottom - y : y - top;
        const int half = halfWidth * t / h;
        c.line(cx - half, y, cx + half, y, ink);
    }
}

void DrawSuit(AssetCanvas& c, int cx, int cy, int size, int suit, std::uint32_t ink) {
    // Shapes are built in quarters of the size: 16 gives r = 4 and a suit about 8 pixels either
    // way from its centre.
    const int r = std::max(size / 4, 1);
    switch (suit) {
        case 0:  // spade
            c.fillEllipse({cx - 2 * r, cy - r / 2, cx + 1, cy + 2 * r - r / 2}, ink);
            c.fillEllipse({cx, cy - r / 2, cx + 2 * r + 1, cy + 2 * r - r / 2}, ink);
            Triangle(c, cx, cy - 2 * r, cy + r / 2, 2 * r, false, ink);
            Triangle(c, cx, cy + r / 2, cy + 2 * r, r, false, ink);
            break;
        case 1:  // heart
            c.fillEllipse({cx - 2 * r, cy - 2 * r, cx + 1, cy + r / 2}, ink);
            c.fillEllipse({cx, cy - 2 * r, cx + 2 * r + 1, cy + r / 2}, ink);
            Triangle(c, cx, cy - r / 2, cy + 2 * r, 2 * r, true, ink);
            break;
        case 2:  // diamond
            Triangle(c, cx, cy - 2 * r, cy, 3 * r / 2, false, ink);
            Triangle(c, cx, cy, cy + 2 * r, 3 * r / 2, true, ink);
            break;
        default:  // club
            c.fillEllipse({cx - r, cy - 2 * r - 1, cx + r + 1, cy}, ink);
            c.fillEllipse({cx - 2 * r - 1, cy - r / 2, cx + 1, cy + 3 * r / 2}, ink);
            c.fillEllipse({cx, cy - r / 2, cx + 2 * r + 2, cy + 3 * r / 2}, ink);
            Triangle(c, cx, cy, cy + 2 * r, r, false, ink);
            break;
    }
}

std::string RankText(int card) {
    static const char* ranks[] = {"K", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};
    // Multiples of 13 are kings, hence K at index 0: card 13 gives 0, card 14 gives 1, an ace.
    return ranks[card % 13];
}

AssetCanvas CardBlank() {
    AssetCanvas c(kCardWidth, kCardHeight);
    // The two overlapping fills leave out the four corner pixels, which keep the canvas background
    // and round the card.
    c.fillRect({1, 0, kCardWidth - 1, kCardHeight}, kCardWhite);
    c.fillRect({0, 1, kCardWidth, kCardHeight - 1}, kCardWhite);
    c.frameRect({1, 1, kCardWidth - 1, kCardHeight - 1}, kCardEdge);
    c.line(2, 0, kCardWidth - 3, 0, kCardEdge);
    c.line(2, kCardHeight - 1, kCardWidth - 3, kCardHeight - 1, kCardEdge);
    c.line(0, 2, 0, kCardHeight - 3, kCardEdge);
    c.line(kCardWidth - 1, 2, kCardWidth - 1, kCardHeight - 3, kCardEdge);
    return c;
}

AssetCanvas CardFace(int card) {
    AssetCanvas c = CardBlank();
    // Card 53 must leave before the suit is worked out: (53 - 1) / 13 is 4, which DrawSuit would
    // draw as a club.
    if (card == 53) {
        c.centredLabel("JOKER", {0, 30, kCardWidth, 60}, kSuitRed, 14, true);
        DrawSuit(c, 40, 78, 24, 1, kSuitRed);
        return c;
    }
    // Subtracting 1 keeps a king with its own suit: card 13 gives 12 / 13 = 0, card 14 gives 1.
    const int suit = (card - 1) / 13;
    const std::uint32_t ink = suit == 1 || suit == 2 ? kSuitRed : kSuitBlack;
    // The index stays inside the left 30 pixels, which the narrowest board spacing shows.
    c.centredLabel(RankText(card), {2, 3, 30, 23}, ink, 17, true);
    DrawSuit(c, 15, 33, 16, suit, ink);
    DrawSuit(c, 52, 72, 36, suit, ink);
    return c;
}

AssetCanvas CardBack() {
    AssetCanvas c = CardBlank();
    c.fillRect({5, 5, kCardWidth - 5, kCardHeight - 5}, 0xFF1F4F8F);
    for (int y = 5; y < kCardHeight - 5; ++y) {
        for (int x = 5; x < kCardWidth - 5; ++x) {
            // Adding 200, a multiple of 8, keeps the sum positive down to x - y = -98 without
            // moving the stripes.
            if ((x + y) % 8 == 0 || (x - y + 200) % 8 == 0) c.set(x, y, 0xFF3A74C0);
        }
    }
    c.frameRect({5, 5, kCardWidth - 5, kCardHeight - 5}, kGold);
    c.fillEllipse({24, 39, 56, 71}, 0xFF1F4F8F);
    c.centredLabel("C", {24, 39, 56, 71}, kGold, 22, true);
    return c;
}

// A card scaled about its centre, drawn with alpha into an alpha tile.
void DrawScaledCard(AssetCanvas& tile, const AssetCanvas& card, int x, int y, double scale,
                    int alpha) {
    const int w = static_cast<int>(card.width() * scale),
              h = static_cast<int>(card.height() * scale);
    // At scale 0.7 a height of 109 becomes 76, so the card starts (109 - 76) / 2 = 16 rows lower.
    const int ox = x + (card.width() - w) / 2, oy = y + (card.height() - h) / 2;
    const std::uint32_t a = static_cast<std::uint32_t>(alpha) << 24;
    // Walking the target pixels and dividing back to the source leaves no holes; scale must be
    // above zero.
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const std::uint32_t p =
                card.at(static_cast<int>(px / scale), static_cast<int>(py / scale));
            if (p != ASSET_TRANSPARENT) tile.set(ox + px, oy + py, (p & 0xFFFFFF) | a);
        }
    }
}

}  // namespace

AssetCanvas CardPicture(int card) {
    return card == kCardBack ? CardBack() : CardFace(card);
}

void AddCardArt(TableArt& art) {
    for (int card = 1; card <= 53; ++card) art.plain(TableTil::T02, card, CardFace(card));
    const AssetCanvas back = CardBack();
    art.plain(TableTil::T02, kCardBack, back);
    // Laid over a folded card with alpha 150.
    AssetCanvas shade = CardBlank();
    // Recolouring just the painted pixels keeps the card's outline. The label comes afterwards, or
    // it would be darkened too.
    for (int y = 0; y < kCardHeight; ++y)
        for (int x = 0; x < kCardWidth; ++x)
            if (shade.at(x, y) != ASSET_TRANSPARENT) shade.set(x, y, 0xFF202020);
    shade.centredLabel("FOLD", {0, 40, kCardWidth, 70}, 0xFFB0B0B0, 14, true);
    art.plain(TableTil::T02, 344, shade);

    AssetCanvas edge(9, kCardHeight, kClear);
    // Black whose alpha climbs from 0 at the left column to 8 * 14 = 112 at the right.
    for (int x = 0; x < 9; ++x)
        for (int y = 2; y < kCardHeight - 2; ++y)
            edge.set(x, y, static_cast<std::uint32_t>(x * 14) << 24);
    art.alpha(TableTil::Tga, 3, edge);

    // In flight the back grows as it nears its place; the last frame is the card itself.
    for (const CardFlight& f : kCardFlights) {
        for (int counter = 0; counter < 5; ++counter) {
            // The offset is built into the tile, so all five frames of a flight share one size:
            // 126 by 181 for the first.
            AssetCanvas tile(f.offsetX + kCardWidth, f.offsetY + kCardHeight, kClear);
            const double scale = counter >= 4 ? 1.0 : 0.7 + 0.06 * counter;
            DrawScaledCard(tile, back, f.offsetX, f.offsetY, scale, counter >= 4 ? 255 : 210);
            // Flights start five ids apart within a run, 100 then 105, so a sixth frame would take
            // the next flight's first id.
            art.alpha(TableTil::Tga01, f.firstTile + counter, tile);
        }
    }
}
