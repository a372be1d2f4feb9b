/*
 * Draws the thrown chips and advances them in the same pass: a draw moves the flying chips by one
 * step, while the clock decides when they stop flying and start to fade. Scattered chips and lines
 * move until kThrowMs has passed, then SettlePot passes the pot total to the link and the chips
 * fade out. A burst first slides its stacks into place and then follows the same path. The state
 * lives in the per-seat blocks that Start fills, and a finished record or block is reset to its
 * defaults, which marks it inactive.
 */
#include <algorithm>

#include "core/display/image_manager.h"
#include "table/screen/chip_throw_effect.h"
#include "table/screen/chip_throw_tables.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kShadowTile = 148;
// A stack picture is 34 pixels wide; n chips take its rows 63 - 5n to 72.
constexpr int kStackWidth = 34;
constexpr int kStackBase = 63;
constexpr int kStackBottom = 72;
constexpr int kSlideSteps = 6;
constexpr std::uint32_t kSlideStepMs = 15;
constexpr int kBurstChips = 7;

void DrawTile(int id, int x, int y, std::uint32_t color) {
    if (gImageManager) gImageManager->DrawTile(id, x, y, color);
}

// Positions 0 and 1 draw a burst's chips before its stacks, the others after them.
bool ChipsFirst(int pos) {
    return pos == 0 || pos == 1;
}

}  // namespace

void CChipThrowEffect::Draw() {
    for (int seat = 0; seat < kSeats; ++seat) {
        DrawBurst(seat);
        DrawThrow(seat);
        DrawOneLine(seat);
    }
}

void CChipThrowEffect::DrawThrow(int seat) {
    bool settled = false;
    auto& chips = m_ChipThrowEffect[seat].chips;
    // Runs backwards, so the lowest records, which hold the highest denomination, are drawn last
    // and lie on top.
    for (int i = static_cast<int>(chips.size()) - 1; i >= 0; --i) {
        CThrowChip& chip = chips[i];
        if (!chip.active) continue;
        if (chip.phase == CThrowChip::kFading) {
            chip.Fade(m_pLink->Random(3));
            chip.y = std::max(chip.y, 0);
            DrawTile(chip.tile, chip.x, chip.y, TileAlpha(chip.alpha));
            // Resetting the record clears its active flag, so later draws pass over it.
            if (chip.alpha == 0) chip = {};
            continue;
        }
        if (!chip.stopped) chip.Step(true);
        chip.shadowY = std::max(chip.shadowY, 0);
        DrawTile(kShadowTile, chip.shadowX, chip.shadowY + 4, kTileShadow);
        DrawTile(chip.tile, chip.x, chip.y, kTileOpaque);
        // The time is kept per chip here, while a line shares one start time. The settled flag
        // keeps several chips that expire in the same draw from passing on the pot total more than
        // once.
        if (Now() - chip.startTime > kThrowMs) {
            chip.phase = CThrowChip::kFading;
            if (!settled) SettlePot(0);
            settled = true;
        }
    }
}

void CChipThrowEffect::DrawOneLine(int seat) {
    OneLineBlock& block = m_ChipOneLineThrowEffect[seat];
    // The count bounds the loop below, and the chips array holds kMaxThrowChips records.
    if (block.m_nMaxChipNum > kMaxThrowChips) {
        m_pLink->Trace("찹 효과 할때 m_ChipOneLineThrowEffect[nPlayer].m_nMaxChipNum 10 넘었다");
        block.m_nMaxChipNum = kMaxThrowChips;
    }
    bool settled = false;
    // The active test ends the loop as soon as the reset at its bottom has emptied the block.
    for (int i = 0; i < block.m_nMaxChipNum && block.active; ++i) {
        CThrowChip& chip = block.chips[i];
        if (!chip.active) continue;
        if (chip.phase == CThrowChip::kMoving) {
            if (!chip.stopped) chip.Step(false);
            DrawTile(kShadowTile, chip.shadowX, chip.shadowY, kTileShadow);
            DrawTile(chip.tile, chip.x, chip.y, kTileOpaque);
            if (Now() - block.startTime > kThrowMs) {
                chip.phase = CThrowChip::kFading;
                if (!settled) SettlePot(0);
                settled = true;
            }
            continue;
        }
        chip.Fade(m_pLink->Random(3));
        DrawTile(chip.tile, chip.x, chip.y, TileAlpha(chip.alpha));
        if (chip.alpha == 0) ++block.finished;
        if (block.finished == block.m_nMaxChipNum) block = {};
    }
}

void CChipThrowEffect::DrawBurstStack(const BurstBlock& block, int k, int chips, int alpha) {
    if (!gImageManager) return;
    const LayoutPoint at = block.stacks[k];
    const int tile = block.stackTiles[k];
    // Seven chips give 63 - 35 = 28, so rows 28 to 72 of the picture are drawn. Ten give 13. From
    // 13 chips on the value is negative, and the part starts at row 0 instead.
    const int top = kStackBase - 5 * chips;
    // The part stays inside the stack picture, whatever the count.
    const plat::Rect part = {0, std::max(top, 0), std::min(kStackWidth, TileWidth(tile)),
                             std::min(kStackBottom, TileHeight(tile))};
    const std::uint32_t color = TileAlpha(alpha);
    // Adding part.top to y keeps the cut picture where the whole one would be, so the stack's foot
    // does not move with its height.
    gImageManager->DrawTileBlend(tile, at.x, at.y + part.top, part, color);
    // Record 3 of the group supplies the tile for the chip that closes the stack: record 11 for
    // group 2. It is centred on the top edge.
    const int chipTile = block.chips[4 * k + 3].tile;
    DrawTile(chipTile, at.x, at.y + top - TileHeight(chipTile) / 2, color);
}

void CChipThrowEffect::DrawBurstChips(BurstBlock& block, int k) {
    // A top stack of fewer than seven chips stays a plain stack; no chips spring from it.
    if (k == 2 && block.count < kBurstChips) return;
    for (int i = 0; i < 3; ++i) {
        CThrowChip& chip = block.chips[4 * k + i];
        if (!chip.stopped) chip.Step(false);
        DrawTile(kShadowTile, chip.shadowX, chip.shadowY, kTileShadow);
        DrawTile(chip.tile, chip.x, chip.y, kTileOpaque);
    }
}

void CChipThrowEffect::FadeBurstGroup(BurstBlock& block, int k, bool stackFirst, int& zero) {
    auto stack = [&] {
        int& alpha = block.stackAlpha[k];
        // The clamp stops the falling alpha at 0, where the stack is no longer drawn.
        alpha = std::clamp(alpha - 10 * m_pLink->Random(3), 0, 255);
        if (alpha > 0) DrawBurstStack(block, k, k == 2 ? block.count : kBurstChips, alpha);
    };
    auto chips = [&] {
        for (int i = 0; i < 3; ++i) {
            CThrowChip& chip = block.chips[4 * k + i];
            chip.Fade(m_pLink->Random(3));
            // Counted before the position test, so a chip that is not drawn at a zero coordinate
            // still counts towards the end of the block.
            if (chip.alpha == 0) ++zero;
            if (chip.x != 0 && chip.y != 0)
                DrawTile(chip.tile, chip.x, chip.y, TileAlpha(chip.alpha));
        }
    };
    if (stackFirst) {
        stack();
        chips();
    } else {
        chips();
        stack();
    }
}

void CChipThrowEffect::DrawBurst(int seat) {
    BurstBlock& block = m_ChipBurstEffect[seat];
    int pos = -1;
    if (!block.active || !SeatPos(seat, pos)) return;
    // Puts the shadow's lower edge 74 pixels below the stack's origin, whatever the height of the
    // shadow tile.
    const int shadowDy = 74 - TileHeight(kShadowTile);
    auto shadow = [&](int k) {
        DrawTile(kShadowTile, block.stacks[k].x, block.stacks[k].y + shadowDy, kTileShadow);
    };
    if (block.phase == BurstBlock::kSliding) {
        for (int k = 0; k < 3; ++k) {
            block.stackAlpha[k] = 255;
            shadow(k);
            if (k < 2)
                DrawTile(block.stackTiles[k], block.stacks[k].x, block.stacks[k].y, kTileOpaque);
            else
                DrawBurstStack(block, k, block.count, 255);
        }
        // The time is not renewed here, so the burst's 2,000 ms count from the last slide step.
        if (block.slideStep >= kSlideSteps) {
            block.phase = BurstBlock::kBursting;
            block.slideStep = 0;
        } else if (Now() - block.time > kSlideStepMs) {
            const chip_throw::BurstPoints& at = chip_throw::kBurst[pos];
            // Whole pixels: a distance of 100 gives six steps of 16, 96 in all.
            const int dx = (at.end.x - at.start.x) / kSlideSteps;
            const int dy = (at.end.y - at.start.y) / kSlideSteps;
            for (LayoutPoint& p : block.stacks) p = {p.x + dx, p.y + dy};
            block.time = Now();
            ++block.slideStep;
        }
        return;
    }
    // The slide shows the full count, up to ten. From here on the stack is cut to seven, which is
    // also the count at which DrawBurstChips lets group 2 spring.
    block.count = std::min(block.count, kBurstChips);
    if (block.phase == BurstBlock::kBursting) {
        for (int k = 0; k < 3; ++k) {
            shadow(k);
            const int chips = k == 2 ? block.count : kBurstChips;
            if (ChipsFirst(pos)) DrawBurstChips(block, k);
            DrawBurstStack(block, k, chips, block.stackAlpha[k]);
            if (!ChipsFirst(pos)) DrawBurstChips(block, k);
        }
        if (Now() - block.time > kThrowMs) {
            block.phase = BurstBlock::kFading;
            SettlePot(0);
        }
        return;
    }
    int zero = 0;
    // Keeps the drawing order of the bursting phase, so nothing changes its overlap when the fade
    // begins.
    for (int k = 0; k < 3; ++k) FadeBurstGroup(block, k, !ChipsFirst(pos), zero);
    // Three groups of three chips make nine. The count starts at 0 in each draw, so all nine must
    // be at alpha 0 in the same one.
    if (zero >= 9) block = {};
}
