/*
 * Shows one tile per street at a place given by the caller, with an alpha worked out from a step
 * count that the system clock advances. Starting again replaces the running record.
 */
#include "table/paint/street_marker.h"

#include <algorithm>

#include "core/display/image_manager.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kFirstTile = 697;  // pre-flop, flop, turn
constexpr int kFullStep = 13;

}  // namespace

CStreetMarker::CStreetMarker(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

int CStreetMarker::AlphaOfStep(int step) {
    // Step 12 gives 240, step 13 gives 260 and is clamped to 255, step 14 gives 235 and step 25
    // gives 15.
    const int alpha = step <= kFullStep ? step * 20 : 515 - step * 20;
    return std::clamp(alpha, 0, 255);
}

void CStreetMarker::StartStreetMarker(int street, int x, int y) {
    if (street < 0 || street > 2) return;
    m_Record = {true, street, x, y, 0, m_Links.service->SystemTime()};
}

void CStreetMarker::DrawFadeNotice() {
    Record& r = m_Record;
    if (!r.active) return;
    gImageManager->DrawTile(kFirstTile + r.kind, r.x, r.y, TileAlpha(AlphaOfStep(r.step)));
    const std::uint32_t now = m_Links.service->SystemTime();
    if (now - r.lastStep > kStepMs) {
        ++r.step;
        r.lastStep = now;
    }
    if (r.step > kLastStep) r = {};
}
