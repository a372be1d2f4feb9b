/*
 * Shows the three stakes in one centred row that fades in and out by the frame clock.
 * StampMoneySummary arms the action's end and starts the clock; the first draw pays that end, so
 * the game goes on while the row stays up for its three seconds. Clear drops both the row and the
 * pending end.
 */
#include "table/paint/money_summary.h"

#include "core/display/image_manager.h"
#include "table/screen/sprite_number.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kAnteTile = 623;
constexpr int kSmallTile = 624;
constexpr int kBigTile = 621;
constexpr int kFont = 610;
constexpr int kY = 435;
constexpr int kTileGap = 10;
constexpr int kFirstNumberGap = 16;

int NumberWidth(std::int64_t value) {
    return GetNumberWidth(value, kFont, 1, 0);
}

}  // namespace

CMoneySummary::CMoneySummary(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links), m_End(rule) {}

void CMoneySummary::StampMoneySummary() {
    m_End.Arm();
    m_Record = {true, m_Links.service->FrameTime()};
}

void CMoneySummary::Clear() {
    m_End.Drop();
    m_Record = {};
}

// Alpha is 127 at 500 ms, 255 at 1500 and 255 - 127 = 128 at 2500. The 510000 is 2 * 1000 * 255,
// so it has to change together with kPhaseMs.
int CMoneySummary::AlphaAt(std::uint32_t t) {
    const std::int64_t t64 = t;
    if (t < kPhaseMs) return static_cast<int>(t64 * 255 / kPhaseMs);
    if (t < 2 * kPhaseMs) return 255;
    return static_cast<int>(255 - (t64 * 255 - 510000) / kPhaseMs);
}

void CMoneySummary::DrawMoneySummary() {
    if (!m_Record.active) return;
    // Paid before the time check, so the action ends even when the first draw comes after the
    // three seconds are over.
    m_End.Pay();
    const std::uint32_t t = m_Links.service->FrameTime() - m_Record.start;
    if (t >= 3 * kPhaseMs) {
        m_Record = {};
        return;
    }
    const int alpha = AlphaAt(t);
    const std::uint32_t color = TileAlpha(alpha);
    const std::int64_t ante = m_Rule.m_GameStatusHDM.Ante();
    const std::int64_t amounts[3] = {ante, 2 * ante, 4 * ante};
    const int tiles[3] = {kAnteTile, kSmallTile, kBigTile};
    const int gapAfter[3] = {kFirstNumberGap, 0, 0};
    int width = 0;
    // The widths and gaps must match the steps of x in the drawing loop, or the row leaves the
    // centre. A width of 400 starts at 512 - 201 = 311.
    for (int i = 0; i < 3; ++i)
        width += TileWidth(tiles[i]) + kTileGap + NumberWidth(amounts[i]) + gapAfter[i];
    int x = 512 - (width + 2) / 2;
    for (int i = 0; i < 3; ++i) {
        gImageManager->DrawTile(tiles[i], x, kY, color);
        x += TileWidth(tiles[i]) + kTileGap;
        DrawSpriteNumber(amounts[i], x, kY, kFont, 0, false, alpha);
        x += NumberWidth(amounts[i]) + gapAfter[i];
    }
}
