/*
 * Draws the panel shown around a table merge: a board and title that fade in, with a spinner while
 * waiting or a run of ready marks once merged. The record is the rule's and may be cleared or
 * restarted there at any time. StartMergedReadyPanel ties an action to the merged mode, and
 * DrawSumRoomEffect ends that action when the marks have run through or the mode is gone. Drawing
 * also moves the step on, so the panel stands still when it is not drawn.
 */
#include "table/paint/ready_panel.h"

#include <algorithm>

#include "core/display/image_manager.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kBoardTile = 634;
constexpr int kBoardX = 308;
constexpr int kBoardY = 174;
// The mode's title, modes 1 to 4.
constexpr int kTitleTiles[5] = {0, 635, 636, 637, 663};
constexpr int kTitleX = 328;
constexpr int kTitleY = 226;
// The waiting modes' spinner: eleven tiles forwards, then back.
constexpr int kSpinnerFirst = 638;
// Phase 11 gives 648, the same tile as phase 10, and phase 21 gives 638 again, so both ends of the
// swing are held for two steps.
constexpr int kSpinnerTurn = 659;
constexpr int kSpinnerCycle = 22;
constexpr int kSpinnerX = 328;
constexpr int kSpinnerY = 275;
// The merged table's ready marks.
constexpr int kMergedFirst = 664;
// Added to the step from step 4 on: step 4 gives 664, the tile already shown before it, and step 5
// gives 665.
constexpr int kMergedBase = 660;
constexpr int kMergedX = 484;
constexpr int kMergedY = 275;
constexpr int kAlphaStep = 60;

}  // namespace

CReadyPanel::CReadyPanel(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links), m_End(rule) {}

void CReadyPanel::StartMergedReadyPanel() {
    m_End.Arm();
    m_Rule.m_ReadyPopUp.Start(CReadyPopUp::kMergedTable, m_Links.service->SystemTime());
}

void CReadyPanel::DrawSumRoomEffect() {
    CReadyPopUp& r = m_Rule.m_ReadyPopUp;
    const bool merged = r.active && r.mode == CReadyPopUp::kMergedTable;
    // Cleared or restarted in another mode while its row waited: the row ends now.
    if (!merged) m_End.Pay();
    // The mode is an index into kTitleTiles below, so it has to be checked first. The action's end
    // is dealt with above because a cleared panel returns here.
    if (!r.active || r.mode < CReadyPopUp::kWaitingForMerge || r.mode > CReadyPopUp::kMergedTable)
        return;
    // Steps 0 to 4 give alphas 0, 60, 120, 180 and 240; from step 5 on it is 255.
    const std::uint32_t alpha = TileAlpha(std::min(r.step * kAlphaStep, 255));
    gImageManager->DrawTile(kBoardTile, kBoardX, kBoardY, alpha);
    gImageManager->DrawTile(kTitleTiles[r.mode], kTitleX, kTitleY, alpha);
    if (merged) {
        DrawMergedStep(r.step);
    } else {
        const int phase = r.step % kSpinnerCycle;
        const int tile = phase < 11 ? kSpinnerFirst + phase : kSpinnerTurn - phase;
        gImageManager->DrawTile(tile, kSpinnerX, kSpinnerY, kTileOpaque);
    }
    const std::uint32_t now = m_Links.service->SystemTime();
    // The merged marks change to their own step time from step 4, when the tile begins to follow
    // the step.
    const std::uint32_t stepMs = merged && r.step >= 4 ? kLateStepMs : kStepMs;
    if (now - r.lastStep >= stepMs) {
        ++r.step;
        r.lastStep = now;
    }
    // Just the merged panel closes by itself; the waiting modes keep spinning until their record
    // is changed elsewhere.
    if (merged && r.step > kLastMergedStep) {
        r.Clear();
        m_End.Pay();
    }
}

void CReadyPanel::DrawMergedStep(int step) {
    const int tile = step <= 3 ? kMergedFirst : kMergedBase + step;
    gImageManager->DrawTile(tile, kMergedX, kMergedY, kTileOpaque);
}
