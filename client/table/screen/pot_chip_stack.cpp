/*
 * Turns a pot amount into seven columns of chips and takes them through counting, flight and
 * fading. SetAmount fixes the count each column has to reach; Draw is the frame call, which
 * advances the animation while the table is shown and then draws the columns, once for the pot and
 * once more for each split in use. SetPositions has to come before StartFly, because a flight is
 * measured from the first column's point. Reset, which also ends the fade, drops amounts and
 * splits but keeps positions and chip heights.
 */
#include "table/screen/pot_chip_stack.h"

#include <algorithm>

#include "core/display/image_manager.h"
#include "table/screen/tile_draw.h"

namespace {

// The decimal digit each column shows: thousands, ten-thousands, tens, units, hundreds,
// hundred-thousands, millions.
constexpr int kColumnDigit[CPotChipStack::kColumns] = {3, 4, 1, 0, 2, 5, 6};
constexpr int kTopChipTile = 93;
constexpr int kNineChipTile = 119;
constexpr int kShadowTile = 149;
constexpr int kFlyEffect = 18;
constexpr int kFadeMs = 3000;
constexpr int kAlphaCounting = 128;

}  // namespace

CPotChipStack::CPotChipStack(CTablePartsLink* link) : m_pLink(link) {
    Reset();
}

void CPotChipStack::SetPositions(const LayoutPoint points[kColumns],
                                 const int chipHeights[kColumns]) {
    for (int i = 0; i < kColumns; ++i) {
        m_Points[i] = points[i];
        m_ChipHeights[i] = chipHeights[i];
    }
}

void CPotChipStack::Reset() {
    m_ShownAmount = m_SetAmount = 0;
    m_Counts = {};
    m_Targets = {};
    m_Offset = {};
    m_nFlyStep = m_nFlySteps = 0;
    m_Splits = {};
    m_nState = kStateIdle;
    m_nTopColumn = -1;
    m_nAlpha = 255;
    m_Start = m_Points[0];
}

void CPotChipStack::SetAmount(std::int64_t amount) {
    if (amount < 0) {
        // A negative pot has no digits the counting could reach.
        m_pLink->Trace("##ERROR## pot amount below 0, shown as 0");
        amount = 0;
    }
    m_SetAmount = amount;
    // Only the columns are capped; m_SetAmount keeps the full amount, which GetShownAmount returns
    // once the counting ends.
    std::int64_t shown = std::min(amount, kMaxShown);
    int digits[kColumns] = {};
    int top = -1;
    for (int d = 0; d < kColumns && shown > 0; ++d, shown /= 10) {
        digits[d] = static_cast<int>(shown % 10);
        if (digits[d] != 0) top = d;
    }
    // A zero below the highest digit becomes nine chips, so no column under it stays empty: 1,050
    // has the digits 1, 0, 5, 0 and shows 1, 9, 5, 9.
    for (int d = 0; d < top; ++d)
        if (digits[d] == 0) digits[d] = 9;
    for (int i = 0; i < kColumns; ++i) m_Targets[i] = digits[kColumnDigit[i]];
    m_nState = kStateCounting;
    UpdateTopColumn();
}

void CPotChipStack::UpdateTopColumn() {
    m_nTopColumn = -1;
    // Targets count too, so Draw does not take the pot for empty before the first chip has been
    // counted.
    for (int i = 0; i < kColumns; ++i)
        if (m_Counts[i] > 0 || m_Targets[i] > 0) m_nTopColumn = i;
}

void CPotChipStack::StartFly(int steps, int targetX, int targetY) {
    m_nState = kStateFlying;
    m_nFlyStep = 0;
    m_nFlySteps = steps;
    m_Start = m_Points[0];
    m_Target = {targetX, targetY};
    // Ending here also keeps a step count of 0 away from the division in Animate.
    if (steps <= 0) {
        m_pLink->Trace("##ERROR## pot flight without steps ends at once");
        m_pLink->PlayEffect(kFlyEffect);
        FinishFly();
    }
}

void CPotChipStack::SetTarget(int screenPos, int x, int y) {
    if (screenPos < 0 || screenPos >= kSplits) return;
    // The offset starts at zero, so the copy lies on the pot until the next flight step. A target
    // with x or y of 0 or less leaves the split unused.
    m_Splits[screenPos] = {{x, y}, {}};
}

void CPotChipStack::FinishFly() {
    // The full distances are set outright, so the rounding of the steps before cannot leave the
    // chips short of their targets.
    m_Offset = {m_Target.x - m_Start.x, m_Target.y - m_Start.y};
    for (Split& s : m_Splits)
        if (s.InUse()) s.offset = {s.target.x - m_Start.x, s.target.y - m_Start.y};
    // The action ends on arrival; the fade that follows reports nothing more.
    m_pLink->OnActionEnd();
    m_nState = kStateFading;
    m_FadeStart = m_pLink->FrameTime();
    m_nAlpha = 255;
}

void CPotChipStack::Animate() {
    if (m_nState == kStateCounting) {
        bool changed = false;
        for (int i = 0; i < kColumns; ++i) {
            if (m_Counts[i] == m_Targets[i]) continue;
            // Columns only count upward and wrap through 0: from 7 to 2 takes five frames, 8, 9,
            // 0, 1, 2.
            m_Counts[i] = (m_Counts[i] + 1) % 10;
            changed = true;
        }
        m_nTopColumn = -1;
        for (int i = 0; i < kColumns; ++i)
            if (m_Counts[i] > 0) m_nTopColumn = i;
        // The end is the first frame in which no column moves, so setting an unchanged amount
        // still reports OnActionEnd once.
        if (!changed) {
            m_ShownAmount = m_SetAmount;
            m_nState = kStateIdle;
            m_pLink->OnActionEnd();
        }
    } else if (m_nState == kStateFlying) {
        m_nAlpha = 128;
        if (m_nFlyStep == 0) m_pLink->PlayEffect(kFlyEffect);
        ++m_nFlyStep;
        if (m_nFlyStep < m_nFlySteps) {
            // Multiplying before dividing keeps the integer steps even: a distance of 55 in 10
            // steps stands at 16 after step 3.
            const auto part = [this](int distance) { return distance * m_nFlyStep / m_nFlySteps; };
            m_Offset = {part(m_Target.x - m_Start.x), part(m_Target.y - m_Start.y)};
            for (Split& s : m_Splits)
                if (s.InUse())
                    s.offset = {part(s.target.x - m_Start.x), part(s.target.y - m_Start.y)};
        } else {
            FinishFly();
        }
    }
}

void CPotChipStack::Draw() {
    if (m_pLink->IsTableState()) Animate();
    if (m_nState == kStateCounting) m_nAlpha = kAlphaCounting;
    if (m_nState == kStateIdle) m_nAlpha = 255;
    if (m_nState == kStateFading) {
        // The fade runs on the clock and not in Animate, so it goes on outside the table state as
        // well.
        const std::uint32_t t = m_pLink->FrameTime() - m_FadeStart;
        if (t <= kFadeMs) {
            // 3000 x 0.085 is 255, so alpha falls from 255 at the start over 127 at 1500 ms to 0.
            m_nAlpha = static_cast<int>((kFadeMs - static_cast<int>(t)) * 0.085);
        } else {
            // Sets the top column to -1, so this frame already draws nothing.
            Reset();
        }
    }
    if (m_nTopColumn < 0) return;
    DrawColumns(m_Offset);
    for (const Split& s : m_Splits)
        if (s.InUse()) DrawColumns(s.offset);
}

void CPotChipStack::DrawColumns(LayoutPoint offset) {
    if (!gImageManager) return;
    const std::uint32_t color = TileAlpha(m_nAlpha);
    const bool moving = m_nState == kStateFlying || m_nState == kStateFading;
    for (int i = 0; i < kColumns; ++i) {
        const int c = m_Counts[i];
        if (c < 1 || c > 9) continue;
        const int x = m_Points[i].x + offset.x;
        const int y = m_Points[i].y + offset.y;
        const int top = kTopChipTile + i;
        const int stack = kNineChipTile + i;
        const int h = m_ChipHeights[i];
        if (!moving)
            gImageManager->DrawTile(kShadowTile, x, m_Points[i].y + (c == 9 ? 6 : 2), kTileShadow);
        if (c == 1) {
            gImageManager->DrawTile(top, x, y, color);
        } else if (c == 9) {
            // The tile holds the whole stack and is raised by eight chips, which leaves its lowest
            // chip at y.
            gImageManager->DrawTile(stack, x, y - 8 * h, color);
        } else {
            const int stackHeight = TileHeight(stack);
            // For 2 to 8 chips the lowest k pixels of the nine-chip tile form the body, reaching
            // up to the middle of the top chip, which then covers the cut. With 5 chips of height
            // 4 and a top tile 20 high, k is 16 + 10 = 26: the body starts at y - 6 and the top
            // chip at y - 16. The clamp keeps the source rectangle inside the tile.
            const int k = std::clamp((c - 1) * h + TileHeight(top) / 2, 0, stackHeight);
            gImageManager->DrawTileBlend(stack, x, y + TileHeight(top) - k,
                                         {0, stackHeight - k, TileWidth(stack), stackHeight},
                                         color);
            gImageManager->DrawTile(top, x, y - (c - 1) * h, color);
        }
    }
}
