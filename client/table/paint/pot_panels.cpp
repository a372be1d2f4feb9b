/*
 * Draws the standing pot rows around the layout's pot point, with amounts during play and result.
 * The caller passes in the side pot state and the frozen amounts; together with the pot total from
 * the game status they decide how many rows appear and what the running pot holds. Nothing is kept
 * between draws. While the pot split runs it draws these rows itself, so DrawPot stays out.
 */
#include "table/paint/pot_panels.h"

#include <algorithm>

#include "core/display/image_manager.h"
#include "table/paint/pot_rows.h"
#include "table/rule/money.h"
#include "table/screen/sprite_number.h"
#include "table/screen/tile_draw.h"

namespace {

using namespace pot_rows;

// The same alpha as the standing rows of the pot split, so the panels keep their look when one
// takes over from the other.
constexpr int kPanelAlpha = 200;
constexpr int kPotFont = 834;
constexpr int kRunningFont = 844;

}  // namespace

CPotPanels::CPotPanels(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CPotPanels::DrawRow(int y, int panel, int label, bool withAmount, std::int64_t amount,
                         int font) {
    const LayoutPoint& p = m_Rule.GetPositionLayout().pot;
    gImageManager->DrawTile(panel, p.x, y, TileAlpha(kPanelAlpha));
    gImageManager->DrawTile(label, p.x + 9, y + 7, kTileOpaque);
    if (withAmount) DrawSpriteNumber(amount, p.x + 255, y + 4, font, 0, true, 255);
}

void CPotPanels::DrawPot(bool potEffectRunning, const SidePotRows& sidePots) {
    if (potEffectRunning) return;
    const int y = m_Rule.GetPositionLayout().pot.y;
    const int status = m_Rule.m_PokerStatus;
    // Outside play and result the main row appears without an amount; the 0 passed here is not
    // drawn.
    if (status != POKER_STATUS_PLAYING && status != POKER_STATUS_RESULT) {
        DrawRow(y, kPotPanel, kMainLabel, false, 0, kPotFont);
        return;
    }
    const std::int64_t total = m_Rule.m_GameStatusHDM.potTotal;
    // The running pot is what came in after the frozen pots: the rows add up to the total.
    const auto rest = [total](std::int64_t frozen) {
        // Stops at 0 when the total is below the frozen amount. A total of 1000 with 700 frozen
        // leaves 300 for the running pot.
        return std::max<std::int64_t>(0, total - frozen);
    };
    switch (sidePots.state) {
        case 1:
            DrawRow(y, kPotPanel, kMainLabel, true, sidePots.frozenMainPot, kPotFont);
            DrawRow(y + kRowGap, kRunningPanel, kOneSideLabel, true, rest(sidePots.frozenMainPot),
                    kRunningFont);
            break;
        case 2:
            // Three rows are centred on the pot point: y - 30, y and y + 30, where the third pot's
            // split leaves them. With a total of 1000, 600 and 300 frozen, the running row shows
            // 100.
            DrawRow(y - kRowGap, kPotPanel, kMainLabel, true, sidePots.frozenMainPot, kPotFont);
            DrawRow(y, kPotPanel, kSecondLabel, true, sidePots.frozenSecondPot, kPotFont);
            DrawRow(y + kRowGap, kRunningPanel, kTwoSidesLabel, true,
                    rest(SaturatingAdd(sidePots.frozenMainPot, sidePots.frozenSecondPot)),
                    kRunningFont);
            break;
        // Any state other than 1 or 2 is taken as no side pot, and the whole total goes in the
        // main row.
        default:
            DrawRow(y, kPotPanel, kMainLabel, true, total, kPotFont);
            break;
    }
}
