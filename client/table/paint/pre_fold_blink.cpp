/*
 * Fades the pre-fold option's ten-tile animation in or out by 20 a draw while changing its tile by
 * the system clock.
 */
#include "table/paint/pre_fold_blink.h"

#include <algorithm>

#include "core/display/image_manager.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kFirstTile = 168;
constexpr int kX = 656;
constexpr int kY = 540;

}  // namespace

CPreFoldBlinkPainter::CPreFoldBlinkPainter(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CPreFoldBlinkPainter::DrawMyTurnBlink() {
    CPreFoldBlink& b = m_Rule.m_PreFoldBlink;
    // An alpha of 0 ends the work here, so switching `on` is not enough to start the blink: the
    // alpha must be set above 0 as well.
    if (b.alpha <= 0 || m_Rule.m_bObserver || !m_Rule.IsPlayingSeat(m_Rule.m_MyIndex)) return;
    // Fading out from 255 takes 13 draws, the last one going from 15 to 0.
    b.alpha = std::clamp(b.alpha + (b.on ? kAlphaStep : -kAlphaStep), 0, 255);
    if (b.alpha > 0) gImageManager->DrawTile(kFirstTile + b.frame, kX, kY, TileAlpha(b.alpha));
    const std::uint32_t now = m_Links.service->SystemTime();
    if (now - b.lastStep > kFrameMs) {
        b.frame = (b.frame + 1) % kFrames;
        b.lastStep = now;
    }
}
