/*
 * Plays the winner's frames from a pool of records, one for each seat effect added. A record draws
 * tiles 6 to 16 over steps 0 to 10, at point a for the first five steps and at point b afterwards.
 * Tile 16 at point b is also what the result marks draw, so the picture carries on when the record
 * ends.
 */
#include "table/paint/seat_effect_frames.h"

#include "core/display/image_manager.h"
#include "table/paint/winner_points.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kFirstBStep = 5;
constexpr int kStepTile = 6;  // step s draws tile s + 6
constexpr int kGlow = 23;

}  // namespace

CSeatEffectFrames::CSeatEffectFrames(CGameRuleHDM& rule, const TableLinks& links,
                                     ResultFlags& flags)
    : m_Rule(rule), m_Links(links), m_Flags(flags) {}

bool CSeatEffectFrames::AddSeatEffectB(int seat) {
    if (m_Rule.GetScreenPos(seat) < 0) return false;
    for (Record& r : m_Records) {
        if (r.active) continue;
        r = {true, seat, 0, m_Links.service->SystemTime()};
        return true;
    }
    return false;
}

void CSeatEffectFrames::Clear() {
    for (Record& r : m_Records) r = {};
}

void CSeatEffectFrames::DrawSeatEffectFrames() {
    const std::uint32_t now = m_Links.service->SystemTime();
    for (Record& r : m_Records) {
        if (!r.active) continue;
        // Checked before drawing, so step 10 keeps its full time. The break leaves the later
        // records for the next frame, so one draw call ends at most one action.
        if (r.step > kMarkStep) {
            r = {};
            m_Rule.OnActionEnd();
            break;
        }
        if (r.step == kMarkStep) m_Flags.winnerMark[r.seat] = true;
        WinnerPoints at;
        // Without points nothing is drawn, but the steps still advance, so the action ends all the
        // same.
        if (WinnerMarkPoints(m_Rule, r.seat, at)) {
            const LayoutPoint& q = r.step < kFirstBStep ? at.a : at.b;
            gImageManager->DrawTileEx(r.step + kStepTile, q.x, q.y, kTileOpaque);
            gImageManager->DrawTileEx(kGlow, at.a.x, at.a.y, kTileOpaque);
        }
        if (now - r.lastStep >= kStepMs) {
            ++r.step;
            r.lastStep = now;
        }
    }
}
