/*
 * Animates the splitting off of a second or third pot row, one numbered step after another.
 * StartPotEffect arms the action's end and opens the record; DrawPotEffect draws the current step,
 * then moves on. Past the last step it has the rule freeze its pots and ends the action, so the
 * effect must go on being drawn until then. Row positions come from the step number alone,
 * relative to the layout's pot point.
 */
#include "table/paint/pot_effect.h"

#include <algorithm>
#include <cstdio>

#include "core/display/image_manager.h"
#include "table/paint/pot_rows.h"
#include "table/screen/tile_draw.h"

namespace {

using namespace pot_rows;

constexpr int kStandingAlpha = 200;
constexpr int kStanding = -1;  // a row that does not slide
constexpr int kSlideSound = 50;
constexpr int kSecondPotLastStep = 10;
constexpr int kThirdPotLastStep = 19;
constexpr int kThirdRowStep = 10;  // the third pot's row comes in from here

}  // namespace

CPotEffect::CPotEffect(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links), m_End(rule) {}

void CPotEffect::StartPotEffect(int kind) {
    // Armed before the kind is checked, so a refused kind has an end to pay and the action does
    // not hang.
    m_End.Arm();
    if (kind != kSecondPot && kind != kThirdPot) {
        char text[64];
        std::snprintf(text, sizeof text, "##ERROR## pot effect of kind %d ended at once", kind);
        m_Links.service->Trace(text);
        m_End.Pay();
        return;
    }
    // The -1 as sounded step lets step 0 play its sound.
    m_Record = {true, kind, 0, m_Links.service->SystemTime(), -1};
}

void CPotEffect::Clear() {
    m_End.Drop();
    m_Record = {};
}

void CPotEffect::DrawRow(int y, int panel, int label, int slideAlpha) {
    const LayoutPoint& p = m_Rule.GetPositionLayout().pot;
    const bool sliding = slideAlpha >= 0;
    // A standing row is drawn as the pot panels draw it; a sliding one fades in with its label.
    gImageManager->DrawTile(panel, p.x, y, TileAlpha(sliding ? slideAlpha : kStandingAlpha));
    gImageManager->DrawTile(label, p.x + 9, y + 7, sliding ? TileAlpha(slideAlpha) : kTileOpaque);
}

void CPotEffect::PlaySoundOnce(int step) {
    // A step can be drawn several times while the clock stands still, but its sound must play
    // once.
    if (m_Record.soundedStep == step) return;
    m_Record.soundedStep = step;
    m_Links.sound->PlayEffect(kSlideSound);
}

void CPotEffect::DrawSecondPot(int step) {
    const int py = m_Rule.GetPositionLayout().pot.y;
    if (step == 0) PlaySoundOnce(step);
    DrawRow(py, kPotPanel, kMainLabel, kStanding);
    // Four pixels a step up to step 6, then two. The formulas meet there: 4 * 6 and 2 * 6 + 12 are
    // both 24.
    const int y = step <= 6 ? py + 4 * step : py + 2 * step + 12;
    DrawRow(y, kRunningPanel, kOneSideLabel, std::min(step * 25, 255));
}

void CPotEffect::DrawThirdPot(int step) {
    const int py = m_Rule.GetPositionLayout().pot.y;
    if (step == 0 || step == kThirdRowStep) PlaySoundOnce(step);
    if (step < kThirdRowStep) {
        // The two rows rise 24 pixels by step 6 and 30 by step 9, which is kRowGap, where they
        // stand from step 10 on.
        const int upper = step <= 6 ? py - 4 * step : py - 2 * step - 12;
        DrawRow(upper, kPotPanel, kMainLabel, kStanding);
        DrawRow(upper + kRowGap, kPotPanel, kSecondLabel, kStanding);
        return;
    }
    DrawRow(py - kRowGap, kPotPanel, kMainLabel, kStanding);
    DrawRow(py, kPotPanel, kSecondLabel, kStanding);
    // The third row starts at py in step 10, is 24 pixels down at step 16 and 30 at step 19. Its
    // alpha grows from 0 to 225 over the same steps.
    const int y = step <= 16 ? py + 4 * step - 40 : py + 2 * step - 8;
    DrawRow(y, kRunningPanel, kTwoSidesLabel, std::clamp(step * 25 - 250, 0, 255));
}

void CPotEffect::DrawPotEffect() {
    Record& r = m_Record;
    if (!r.active) return;
    const bool second = r.kind == kSecondPot;
    if (second)
        DrawSecondPot(r.step);
    else
        DrawThirdPot(r.step);
    const std::uint32_t now = m_Links.service->SystemTime();
    // A step needs no fixed time, just a changed clock value, so the pace follows how often the
    // effect is drawn.
    if (now != r.lastTime) {
        ++r.step;
        r.lastTime = now;
    }
    if (r.step > (second ? kSecondPotLastStep : kThirdPotLastStep)) {
        m_Rule.FreezePots(second ? 1 : 2);
        // The record is emptied before the end is paid, so an effect started from within that call
        // would not be wiped. `second` was read beforehand for this reason.
        r = {};
        m_End.Pay();
    }
}
