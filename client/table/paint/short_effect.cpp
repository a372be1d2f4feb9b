/*
 * Steps a run of tiles at one fixed spot by the system clock. Starting arms an end, which the last
 * step pays and a clear drops.
 */
#include "table/paint/short_effect.h"

#include "core/display/image_manager.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kFirstTile = 419;
constexpr int kX = 535;
constexpr int kY = 27;

}  // namespace

CShortEffect::CShortEffect(CGameRuleHDM& rule, const TableLinks& links)
    : m_Links(links), m_End(rule) {}

void CShortEffect::StartShortEffect() {
    m_End.Arm();
    m_Record = {true, 0, m_Links.service->SystemTime()};
}

void CShortEffect::Clear() {
    m_End.Drop();
    m_Record = {};
}

void CShortEffect::DrawShortEffect() {
    Record& r = m_Record;
    if (!r.active) return;
    gImageManager->DrawTile(kFirstTile + r.step, kX, kY, kTileOpaque);
    const std::uint32_t now = m_Links.service->SystemTime();
    if (now - r.lastStep > kStepMs) {
        ++r.step;
        r.lastStep = now;
    }
    // The record is emptied before paying, so an effect started while the end is paid would not be
    // wiped.
    if (r.step > kLastStep) {
        r = {};
        m_End.Pay();
    }
}
