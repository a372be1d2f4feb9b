/*
 * Draws the bet labels of the two records kept in the rule and advances them by time. Each draw
 * shows the current step first, then moves at most one step on, so slow frames lengthen an effect
 * but skip none of its steps. A record is cleared after its two glint steps, which ends the
 * effect.
 */
#include "table/paint/bet_effects.h"

#include "core/display/image_manager.h"
#include "table/paint/seat_points.h"
#include "table/screen/sprite_number.h"
#include "table/screen/tile_draw.h"

// The frames of one kind: `plain` label frames, then two glint frames.
struct CBetEffects::Frames {
    int plain;
    int (*tile)(const CBetEffect& record);
};

namespace {

constexpr int kLabelPoint = 5;
constexpr int kGlintFrames = 2;
constexpr std::uint32_t kPlainStepMs = 50;  // a step lasts more than this
constexpr std::uint32_t kGlintStepMs = 100;
constexpr int kAmountFont = 844;
constexpr int kAllinPlain = 13;
constexpr int kBetPlain = 7;

int AllinTile(const CBetEffect& r) {
    // Steps 0 to 12 show tiles 210 to 222; both glint steps keep 222.
    return r.step < kAllinPlain ? 210 + r.step : 222;
}

// The street's opening bet has frames of its own.
int BetTile(const CBetEffect& r) {
    // An opening bet shows 400 to 406, then 413 and 414 for steps 7 and 8; another bet shows 223
    // to 229 and keeps 229.
    if (r.step < kBetPlain) return (r.flag ? 400 : 223) + r.step;
    return r.flag ? r.step + 406 : 229;
}

}  // namespace

CBetEffects::CBetEffects(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

bool CBetEffects::IsBetEffectRunning() const {
    return m_Rule.m_BetEffectA.active || m_Rule.m_BetEffectB.active;
}

bool CBetEffects::IsBetEffectRunning(int seat) const {
    const CBetEffect& a = m_Rule.m_BetEffectA;
    const CBetEffect& b = m_Rule.m_BetEffectB;
    return (a.active && a.seat == seat) || (b.active && b.seat == seat);
}

void CBetEffects::DrawBetEffect() {
    static constexpr Frames kAllin{kAllinPlain, AllinTile};
    static constexpr Frames kBet{kBetPlain, BetTile};
    DrawRecord(m_Rule.m_BetEffectA, kAllin);
    DrawRecord(m_Rule.m_BetEffectB, kBet);
}

void CBetEffects::DrawRecord(CBetEffect& r, const Frames& frames) {
    if (!r.active) return;
    LayoutPoint p;
    if (!SeatLayoutPoint(m_Rule, r.seat, kLabelPoint, p)) {
        // Without a label point the record is dropped, so nothing keeps waiting for an effect that
        // cannot be drawn.
        r.Clear();
        return;
    }
    gImageManager->DrawTileEx(frames.tile(r), p.x - 41, p.y - 18, kTileOpaque);
    const bool glint = r.step >= frames.plain;
    if (glint) {
        DrawNumberAligned(r.amount, p.x + 223, p.y + 28 - TileHeight(kAmountFont), 0, true,
                          r.step - frames.plain);
    }
    const std::uint32_t now = m_Links.service->SystemTime();
    // The unsigned difference stays right when the clock wraps.
    if (now - r.lastStep > (glint ? kGlintStepMs : kPlainStepMs)) {
        ++r.step;
        r.lastStep = now;
    }
    if (r.step >= frames.plain + kGlintFrames) r.Clear();
}
