/*
 * Plays a seat's mark from a pool of records that DrawSeatEffect draws and advances every frame.
 * The rule is told of the action's end part way through, while the record stays busy until its
 * last step is over.
 */
#include "table/paint/seat_effects.h"

#include "core/display/image_manager.h"
#include "table/paint/seat_points.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kLabelPoint = 5;

// The tiles rise from 431 to 440 over steps 0 to 9, hold 436 for steps 10 to 12, then fall: step
// 13 gives 436 and step 18 gives 431.
int TileOfStep(int step) {
    if (step <= 9) return 431 + step;
    if (step <= 12) return 436;
    return 449 - step;
}

std::uint32_t StepMs(int step) {
    return step >= 6 && step <= 9 ? 30 : 60;
}

}  // namespace

CSeatEffects::CSeatEffects(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

bool CSeatEffects::AddSeatEffectA(int seat) {
    if (m_Rule.GetScreenPos(seat) < 0) return false;
    for (Record& r : m_Records) {
        if (r.active) continue;
        r = {true, seat, 0, m_Links.service->SystemTime(), false};
        return true;
    }
    return false;
}

void CSeatEffects::Clear() {
    for (Record& r : m_Records) r = {};
}

void CSeatEffects::DrawSeatEffect() {
    const std::uint32_t now = m_Links.service->SystemTime();
    for (Record& r : m_Records) {
        if (!r.active) continue;
        // The break puts off the records after this one to the next frame.
        if (r.step > kLastStep) {
            r = {};
            break;
        }
        // Step 10 lasts at least 60 ms and can span several frames; the ended flag keeps the call
        // to one.
        if (r.step == kEndStep && !r.ended) {
            r.ended = true;
            m_Rule.OnActionEnd();
        }
        LayoutPoint p;
        if (SeatLayoutPoint(m_Rule, r.seat, kLabelPoint, p))
            gImageManager->DrawTile(TileOfStep(r.step), p.x + 3, p.y + 41, kTileOpaque);
        if (now - r.lastStep >= StepMs(r.step)) {
            ++r.step;
            r.lastStep = now;
        }
    }
}
