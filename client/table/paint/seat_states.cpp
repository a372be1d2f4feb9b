/*
 * Draws each seat's betting state in two passes over the seats, with the fades between them. The
 * first pass lays the in-hand tiles and turns a finished bet into a fade; the second puts the
 * acting tile, label and amount on top. The fades live in the rule's street end markers, not in
 * this class, so anything else that changes those markers changes what is drawn here.
 */
#include "table/paint/seat_states.h"

#include "core/display/image_manager.h"
#include "table/paint/seat_action_label.h"
#include "table/paint/seat_points.h"
#include "table/rule/seat_map.h"
#include "table/screen/sprite_number.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kFadeEndAlpha = 30;   // a record below this at the start of a frame ends
constexpr int kFadeDrawAlpha = 20;  // drawn from this alpha on

}  // namespace

CSeatStates::CSeatStates(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

// The point is filled in by the lookup and may be used only when the result is true. An action of
// 2000 hides the state even if the bet status fits.
bool CSeatStates::ShowsState(int seat, LayoutPoint& at) const {
    if (m_Rule.m_GameStatusHDM.SeatId(seat).empty() ||
        !SeatLayoutPoint(m_Rule, seat, seat_point::kState, at)) {
        return false;
    }
    const PlayStatusRecord& play = m_Rule.m_GameStatusHDM.play[seat];
    return play.betStatus >= 102 && play.betStatus <= 104 && play.lastAction != 2000;
}

void CSeatStates::DrawSeatStates(bool betEffectRunning) {
    const int status = m_Rule.m_PokerStatus;
    // The fades are not stepped on this path either, so a running one stays as it is.
    if (status == POKER_STATUS_WAITING || status == POKER_STATUS_RESULT) return;
    for (int seat = 0; seat < 6; ++seat) {
        LayoutPoint at;
        if (!ShowsState(seat, at)) continue;
        // A folded seat loses the in-hand tile but can still get its action label in the second
        // pass.
        if (m_Rule.m_GameStatusHDM.play[seat].betStatus != table_codes::kSeatFolded)
            gImageManager->DrawTile(kInHandTile, at.x, at.y, kTileOpaque);
        if (seat == m_Rule.m_LastBetIndex && NextSeatActs()) {
            StartSeatFade(seat);
            // Uses up the last bet, so later frames do not start the same fade again. It is
            // cleared even when no marker was free, and then there is no fade.
            m_Rule.m_LastBetIndex = -1;
        }
    }
    // Once a frame, also for fades whose seat shows no state any more.
    DrawSeatFadeEffects();
    for (int seat = 0; seat < 6; ++seat) {
        LayoutPoint at;
        if (!ShowsState(seat, at)) continue;
        const bool folded = m_Rule.m_GameStatusHDM.play[seat].betStatus == table_codes::kSeatFolded;
        // A fading seat uses the same tile at a falling alpha; drawing it solid here would cover
        // the fade.
        if (seat == m_Rule.m_CurBetIndex && !folded && !IsFading(seat))
            gImageManager->DrawTile(kActingTile, at.x, at.y, kTileOpaque);
        const SeatActionLabel label = GetSeatActionLabel(m_Rule, seat);
        if (label.tile < 0) continue;
        gImageManager->DrawTileEx(label.tile, at.x - 41, at.y - 18, kTileOpaque);
        // While a bet effect runs the label stands alone; its amount follows when the effect is
        // over.
        if (label.hasAmount && !betEffectRunning)
            DrawNumber(label.amount, at.x + 223, at.y + 9, 0, true);
    }
}

bool CSeatStates::NextSeatActs() const {
    // The seat after the last bettor is to act, or the street is over (100).
    const int next = m_Rule.m_NextBetIndex;
    // 100 is tested first and is no seat index; other values must pass the seat check before they
    // index the play records.
    return next == 100 || (IsSeatIndex(next) && m_Rule.m_GameStatusHDM.play[next].betStatus == 104);
}

bool CSeatStates::StartSeatFade(int seat) {
    if (!IsSeatIndex(seat)) return false;
    for (CGameRuleHDM::StreetEndMarker& fade : m_Rule.m_StreetEnd) {
        if (fade.used) continue;
        fade = {true, m_Links.service->SystemTime(), seat, kFadeStartAlpha};
        return true;
    }
    return false;
}

void CSeatStates::DrawSeatFadeEffects() {
    const std::uint32_t now = m_Links.service->SystemTime();
    for (CGameRuleHDM::StreetEndMarker& fade : m_Rule.m_StreetEnd) {
        if (!fade.used) continue;
        // Drawing and ending both use the alpha from the start of the frame, not the lowered one.
        // A record that starts a frame at 25 is drawn once more and then freed; one at 15 is freed
        // undrawn.
        const int alphaAtStart = fade.value;
        LayoutPoint at;
        if (alphaAtStart >= kFadeDrawAlpha &&
            SeatLayoutPoint(m_Rule, fade.seat, seat_point::kState, at))
            gImageManager->DrawTile(kActingTile, at.x, at.y, TileAlpha(alphaAtStart));
        // The alpha drops once for each new clock value, not by elapsed time, so two frames in the
        // same millisecond fade one step and a slower frame rate makes the fade longer.
        if (now != fade.time) {
            fade.value -= kFadeStep;
            fade.time = now;
        }
        if (alphaAtStart < kFadeEndAlpha) fade = {};
    }
}

bool CSeatStates::IsFading(int seat) const {
    for (const CGameRuleHDM::StreetEndMarker& fade : m_Rule.m_StreetEnd)
        if (fade.used && fade.seat == seat) return true;
    return false;
}
