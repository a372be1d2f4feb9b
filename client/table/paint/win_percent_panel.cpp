/*
 * Draws a panel beside each playing seat once the first three board cards are known. A seat moves
 * through three states kept in the rule's display records: nothing until its fade is stamped, then
 * a fading panel without text, then the full panel with percentage and hand name. The stamp must
 * therefore come before a seat can appear. The end of a fade also refreshes the hand data of the
 * playing seats.
 */
#include "table/paint/win_percent_panel.h"

#include <algorithm>
#include <cstdio>

#include "core/display/image_manager.h"
#include "table/paint/seat_points.h"
#include "table/paint/seat_text.h"
#include "table/poker_hand.h"
#include "table/rule/seat_map.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr std::uint32_t kPercentColor = 0xFF97E708;
constexpr int kPercentBoxWidth = 85;

bool FlopKnown(const CGameRuleHDM& rule) {
    // A board slot holding 0 counts as a card not yet known.
    for (int i = 0; i < 3; ++i)
        if (rule.m_GameStatusHDM.board[i] == 0) return false;
    return true;
}

}  // namespace

CWinPercentPanel::CWinPercentPanel(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CWinPercentPanel::StampPercentFadeIn(int seat) {
    if (!IsSeatIndex(seat)) return;
    CWinPercent::SeatDisplay& display = m_Rule.m_WinPercent.m_Display[seat];
    display.fadeStamped = true;
    display.fadeStart = m_Links.service->FrameTime();
}

void CWinPercentPanel::DrawWinPercent() {
    if (!m_Rule.m_bShowPercent || !FlopKnown(m_Rule)) return;
    CWinPercent& percent = m_Rule.m_WinPercent;
    const int leader = percent.m_nWinPercentLeader;
    const bool hasLeader = IsSeatIndex(leader);
    for (int seat = 0; seat < 6; ++seat) {
        int pos = 0;
        if (!m_Rule.IsPlayingSeat(seat) || !SeatScreenPos(m_Rule, seat, pos)) continue;
        // Seats with the same percentage as the leader get the leader tile too. The index check on
        // the leader comes first because it indexes the percentages.
        const bool leading = hasLeader && (seat == leader || percent.m_WinPercent[seat] ==
                                                                 percent.m_WinPercent[leader]);
        const LayoutPoint origin = m_Rule.GetPositionLayout().seat[pos];
        const int tile = leading ? kLeaderTile : kOtherTile;
        CWinPercent::SeatDisplay& display = percent.m_Display[seat];
        if (!display.shown) {
            if (!display.fadeStamped) continue;
            const int t = static_cast<int>(m_Links.service->FrameTime() - display.fadeStart);
            if (t <= kFadeMs) {
                // At 150 ms the alpha is 150 * 179 / 300 = 89. A start later than the frame time
                // counts as 0, which keeps the alpha from going negative.
                const int alpha = std::max(t, 0) * kPanelAlpha / kFadeMs;
                gImageManager->DrawTile(tile, origin.x + 1, origin.y + 90, TileAlpha(alpha));
                continue;
            }
            // From here on the seat skips the fade. There is no continue, so the full panel is
            // drawn in this same frame, and the names are recomputed first because that drawing
            // reads them.
            display = {true, false, 0};
            RecomputeHandNames();
        }
        DrawSeatPercent(seat, pos, tile);
    }
}

void CWinPercentPanel::DrawSeatPercent(int seat, int pos, int tile) {
    const LayoutPoint origin = m_Rule.GetPositionLayout().seat[pos];
    gImageManager->DrawTile(tile, origin.x + 1, origin.y + 90, TileAlpha(kPanelAlpha));
    char text[32];
    std::snprintf(text, sizeof(text), "probability %d%%", m_Rule.m_WinPercent.m_WinPercent[seat]);
    const int y = origin.y + 144;
    if (IsRightSidePos(pos)) {
        AddSeatText(text, {origin.x - 8, y, kPercentBoxWidth, 14}, kPercentColor, plat::DT_LEFT, 12,
                    false);
    } else {
        // The box ends at origin.x + 128 whatever its width, so right-aligned percentages keep a
        // common edge.
        AddSeatText(text, {origin.x + 128 - kPercentBoxWidth, y, kPercentBoxWidth, 14},
                    kPercentColor, plat::DT_RIGHT, 12, false);
    }
    AddSeatText(BoundedText(m_Rule.m_PokerString[seat]), {origin.x + 2, origin.y + 94, 119, 19},
                kSeatTextWhite, plat::DT_CENTER, 13, false);
}

void CWinPercentPanel::RecomputeHandNames() {
    // The count is held between 2 and 7, so no more than seven cards of a seat are evaluated.
    const int count = std::clamp(m_Rule.m_nTableCardNum, 2, 7);
    for (int s = 0; s < 6; ++s) {
        if (!m_Rule.IsPlayingSeat(s)) continue;
        // Overwrites the score, best five and hand name of each playing seat, not just the one
        // whose fade ended.
        m_Rule.m_PokerScore[s] = CalcPokerHand(count, m_Rule.m_SevenCards[s], m_Rule.m_Best5[s],
                                               m_Rule.m_PokerString[s], 0);
    }
}
