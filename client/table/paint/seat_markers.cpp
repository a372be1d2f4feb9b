/*
 * Draws two kinds of mark at the seats' state points: pot markers for waiting seats and one tile
 * for the current bettor. The pot markers leave the bettor out, so the two never share a seat in a
 * frame unless the bettor changes between the calls.
 */
#include "table/paint/seat_markers.h"

#include "core/display/image_manager.h"
#include "table/paint/seat_action_label.h"
#include "table/paint/seat_points.h"
#include "table/screen/tile_draw.h"

CSeatMarkers::CSeatMarkers(CGameRuleHDM& rule, const TableLinks&) : m_Rule(rule) {}

void CSeatMarkers::DrawSeatLabels() {
    if (m_Rule.m_PokerStatus == POKER_STATUS_WAITING) return;
    for (int seat = 0; seat < 6; ++seat) {
        if (seat == m_Rule.m_CurBetIndex) continue;
        const int status = m_Rule.m_GameStatusHDM.play[seat].betStatus;
        LayoutPoint at;
        if ((status != 103 && status != 104) ||
            !SeatLayoutPoint(m_Rule, seat, seat_point::kState, at)) {
            continue;
        }
        const int pot = m_Rule.GetPotMembership(seat);
        // Membership values other than 1 and 2 have no tile, so such a seat stays unmarked.
        if (pot != 1 && pot != 2) continue;
        gImageManager->DrawTileEx(pot == 1 ? kMainPotTile : kSecondPotTile, at.x - 41, at.y - 18,
                                  kTileOpaque);
    }
}

void CSeatMarkers::DrawMyActionMark() {
    LayoutPoint at;
    // When the bettor index has no screen position, the point lookup fails and nothing is drawn.
    if (m_Rule.m_GameStatusHDM.bettingStarted == 0 ||
        m_Rule.m_PokerStatus != POKER_STATUS_PLAYING ||
        !SeatLayoutPoint(m_Rule, m_Rule.m_CurBetIndex, seat_point::kState, at)) {
        return;
    }
    gImageManager->DrawTileEx(kBettorTile, at.x, at.y, kTileOpaque);
}
