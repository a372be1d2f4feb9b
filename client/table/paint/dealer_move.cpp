/*
 * Moves the dealer button between two seats by fading, timed by the frame clock. The action's end
 * is reported once the fade in begins, while the button is still appearing. A start during a
 * running move first reports the earlier end if it is still owed.
 */
#include "table/paint/dealer_move.h"

#include "core/display/image_manager.h"
#include "table/paint/seat_points.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kButtonPoint = 6;
constexpr int kSideButton = 822;  // screen positions 1 to 3
constexpr int kOtherButton = 825;

}  // namespace

CDealerMove::CDealerMove(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links), m_End(rule) {}

void CDealerMove::StartDealerMove(int oldSeat, int newSeat) {
    m_End.Arm();
    m_Record = {true, m_Links.service->FrameTime(), oldSeat, newSeat};
}

void CDealerMove::Clear() {
    m_End.Drop();
    m_Record = {};
}

void CDealerMove::DrawButton(int seat, int alpha) {
    LayoutPoint p;
    if (!SeatLayoutPoint(m_Rule, seat, kButtonPoint, p)) return;
    const int pos = m_Rule.GetScreenPos(seat);
    if (pos >= 1 && pos <= 3)
        gImageManager->DrawTile(kSideButton, p.x, p.y + 3, TileAlpha(alpha));
    else
        gImageManager->DrawTile(kOtherButton, p.x + 3, p.y, TileAlpha(alpha));
}

void CDealerMove::DrawSeatMarkerFade() {
    Record& r = m_Record;
    if (!r.active) return;
    const std::uint32_t t = m_Links.service->FrameTime() - r.start;
    if (t >= 2 * kFadeMs) {
        m_End.Pay();
        m_Rule.m_DealerIndex = r.newSeat;
        r = {};
        return;
    }
    if (t >= kFadeMs) {
        // Each fade-in frame calls this, but only the first finds an end owed.
        m_End.Pay();
        // At t = 1500 the alpha is 127, halfway through the fade in.
        DrawButton(r.newSeat, static_cast<int>((t * 255 - 255 * kFadeMs) / kFadeMs));
        return;
    }
    // An old dealer who is not playing shows no button, though the first second still passes.
    if (m_Rule.IsPlayingSeat(r.oldSeat))
        DrawButton(r.oldSeat, 255 - static_cast<int>(t * 255 / kFadeMs));
}
