/*
 * Sets up the chips of a bet and finishes those of the previous one. Start checks the seat, splits
 * the amount into digits in m_Stack, retires the last thrower and then fills one per-seat block
 * according to the kind. The starters take counts and tiles from m_Stack and start points and
 * angles from tables indexed by screen position. Nothing moves here: the draw methods advance the
 * blocks, and FinishSeat merely switches chips to fading for them to complete.
 */
#include "table/screen/chip_throw_effect.h"

#include <algorithm>
#include <cstdarg>

#include "table/rule/money.h"
#include "table/rule/trace_line.h"
#include "table/screen/chip_throw_tables.h"
#include "table/screen/tile_draw.h"

namespace {

// Chip tiles follow the digit position: 471 for the units up to 477 for the millions. Stack tiles
// run in the same order from 478.
constexpr int kChipTile = 471;
constexpr int kStackTile = 478;
constexpr int kManyChipsEffect = 32;
constexpr int kFewChipsEffect = 35;

}  // namespace

CChipThrowEffect::CChipThrowEffect(CTablePartsLink* link) : m_pLink(link) {}

CChipThrowEffect::~CChipThrowEffect() {
    Clear();
}

void CChipThrowEffect::Clear() {
    m_ChipThrowEffect = {};
}

void CChipThrowEffect::TraceLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = FormatTraceLine(format, args);
    va_end(args);
    m_pLink->Trace(line.c_str());
}

// On failure pos may still hold the link's out-of-range answer, which Start puts in its trace, so
// callers must test the result before using it as an index.
bool CChipThrowEffect::SeatPos(int seat, int& pos) const {
    if (seat < 0 || seat >= kSeats) return false;
    pos = m_pLink->GetScreenPos(seat);
    return pos >= 0 && pos < kSeats;
}

void CChipThrowEffect::SettlePot(std::int64_t less) {
    m_pLink->AddMoneyAction(SaturatingSub(m_pLink->GetPotTotal(), less));
}

void CChipThrowEffect::Start(int seat, int kind, std::int64_t amount, bool finishPrevious) {
    // Comes before the seat check, so the running action ends even when the throw itself is
    // dropped.
    if (finishPrevious) m_pLink->OnActionEnd();
    int pos = -1;
    if (!SeatPos(seat, pos)) {
        // Neither the seat nor its place can index the blocks and tables.
        TraceLine("##ERROR## chip throw from seat %d (screen position %d) dropped", seat, pos);
        return;
    }
    m_ChipThrowEffect[seat] = {};
    // The starters read their digits from m_Stack, so it has to be filled before the switch.
    m_Stack.SetMoney(amount);
    // Has to run before m_nLastSeat changes and before the starters. When the same seat throws
    // twice, a later call would set the new chips to fading. The new amount is taken off the pot
    // total shown meanwhile.
    if (finishPrevious && m_nLastSeat >= 0 && m_nLastSeat < kSeats)
        FinishSeat(m_nLastSeat, amount, false);
    m_nLastSeat = seat;
    switch (kind) {
        case kKindScattered:
            StartScattered(seat, pos);
            m_ChipThrowEffect[seat].amount = amount;
            break;
        case kKindOneLine:
            StartOneLine(seat, pos);
            break;
        case kKindBurst:
            StartBurst(seat, pos, amount);
            break;
        default:
            break;
    }
}

void CChipThrowEffect::StartScattered(int seat, int pos) {
    ScatteredBlock& block = m_ChipThrowEffect[seat];
    block.seat = seat;
    const chip_throw::ScatteredOrigin& at = chip_throw::kScattered[pos];
    const int top = m_Stack.GetTopIndex();
    int made = 0;
    for (int g = 0; g < 3 && made < kMaxThrowChips; ++g) {
        // An amount of 2,345 has its top digit at 3 and gives 2, 3 and 4 chips with tiles 474, 473
        // and 472; the 5 units are not thrown. Digits below the units count as 0.
        const int chips = top - g >= 0 ? m_Stack.GetDigit(top - g) : 0;
        for (int i = 0; i < chips && made < kMaxThrowChips; ++i, ++made) {
            // Ten records per group hold any digit up to 9, so the groups cannot overlap: 2,345
            // fills records 0 to 1, 10 to 12 and 20 to 23.
            CThrowChip& chip = block.chips[10 * g + i];
            chip = {};
            chip.active = true;
            chip.speed =
                static_cast<float>((seat >= 1 && seat <= 3 ? 16 : 20) + m_pLink->Random(5));
            if (pos == 0) chip.speed = static_cast<float>(20 + m_pLink->Random(3));
            chip.fallSpeed = static_cast<float>(9 + m_pLink->Random(7));
            chip.height = 100.0f;
            chip.angle = at.angle;
            chip.tile = kChipTile + top - g;
            chip.originX = at.x1 + m_pLink->Random(at.x2 - at.x1);
            chip.originY = at.y1 + m_pLink->Random(at.y2 - at.y1);
            chip.startTime = Now();
            // DrawThrow draws a flying chip opaque, so this value first matters when the fade
            // starts.
            chip.alpha = 100;
        }
    }
    TraceLine("칩 싸운드..내야지.. nThrowChipNum:%d", made);
    m_pLink->PlayEffect(made > 3 ? kManyChipsEffect : kFewChipsEffect);
}

void CChipThrowEffect::StartOneLine(int seat, int pos) {
    OneLineBlock& block = m_ChipOneLineThrowEffect[seat];
    block = {};
    block.active = true;
    block.startTime = Now();
    const int top = m_Stack.GetTopIndex();
    int e = 0;
    // The sum of the digits is the number of chips: 23 gives 2 + 3 = 5. Anything above ten is cut,
    // and since the loop below starts at the top digit, the lowest denominations drop out.
    for (int t = top; t >= 0; --t) e += m_Stack.GetDigit(t);
    e = std::min(e, kMaxThrowChips);
    block.m_nMaxChipNum = e;
    const chip_throw::OneLineOrigin& at = chip_throw::kOneLine[pos];
    int c = 0;
    for (int t = top; t >= 0 && c < e; --t) {
        for (int i = 0; i < m_Stack.GetDigit(t) && c < e; ++i, ++c) {
            // The line runs from the lowest denomination in record 0 to the highest.
            block.chips[e - 1 - c].tile = kChipTile + t;
            TraceLine("ONE LINE IMAGE ID : m_persod[%d]:%d", e - 1 - c, kChipTile + t);
            CThrowChip& chip = block.chips[c];
            chip.active = true;
            chip.stopped = false;
            // Later records start faster and higher, which spreads the line. With five chips the
            // speeds run from 21 - 10 = 11 to 11 + 6 = 17 and the heights from 0 to 20.
            chip.speed = static_cast<float>(21 - 2 * e) + 1.5f * static_cast<float>(c);
            chip.fallSpeed =
                10.0f - 0.2f * static_cast<float>(c) - 0.2f * static_cast<float>(10 - e);
            chip.height = 5.0f * static_cast<float>(c);
            chip.floor = 0;
            chip.angle = static_cast<float>(at.angle + m_pLink->Random(10));
            chip.distance = 0;
            chip.originX = at.origin.x;
            chip.originY = at.origin.y;
            chip.alpha = 255;
            chip.phase = CThrowChip::kMoving;
        }
    }
    TraceLine("칩 싸운드..내야지.. nChipNum:%d", c);
    m_pLink->PlayEffect(c > 3 ? kManyChipsEffect : kFewChipsEffect);
}

void CChipThrowEffect::StartBurst(int seat, int pos, std::int64_t amount) {
    BurstBlock& block = m_ChipBurstEffect[seat];
    block = {};
    block.amount = amount;
    static constexpr float kFloors[3] = {-10, -25, -30};
    for (int g = 0; g < 3; ++g) {
        const chip_throw::BurstAngle& a = chip_throw::kBurstAngles[pos][g];
        // Covers the three chips that spring. Record 3 of the group gets no motion values, just a
        // tile and an origin further down.
        for (int i = 0; i < 3; ++i) {
            CThrowChip& chip = block.chips[4 * g + i];
            chip.speed = static_cast<float>(4 - i);
            chip.fallSpeed = 1.0f;
            chip.floor = kFloors[i];
            chip.alpha = 255;
            chip.angle = static_cast<float>(a.base + a.sign * m_pLink->Random(a.range));
        }
    }
    block.active = true;
    const int top = m_Stack.GetTopIndex();
    block.count = top >= 0 ? m_Stack.GetDigit(top) : 0;
    const chip_throw::BurstPoints& at = chip_throw::kBurst[pos];
    const int h = TileHeight(kChipTile) / 2;
    for (int g = 0; g < 3; ++g) {
        // For 300 the top digit is at 2, so the groups take stack tiles 478, 479 and 480. For 50
        // it is at 1, and the first group would fall to 477, so the lower limit makes it 478 as
        // well.
        block.stackTiles[g] = std::max(kStackTile + top - 2 + g, kStackTile);
        for (int k = 0; k < 4; ++k) {
            CThrowChip& chip = block.chips[4 * g + k];
            chip.tile = std::max(kChipTile + top - 2 + g, kChipTile);
            // One origin per group, matching the sideways offsets of the stacks below, with 5
            // pixels between neighbouring chips.
            const LayoutPoint origin[3] = {{at.chips.x + 23, at.chips.y + h + 5 * k - 2},
                                           {at.chips.x, at.chips.y + h - 5 * k + 21},
                                           {at.chips.x + 38, at.chips.y + h - 5 * k + 26}};
            chip.originX = origin[g].x;
            chip.originY = origin[g].y;
        }
    }
    // One chip of the top denomination shows as ten of the next lower one, when there is one.
    if (block.count == 1 && top >= 1) {
        // For 1,000 the top digit is at 3, so group 2 changes from tile 481 to 480 and its chips
        // from 474 to 473, and the count becomes 10.
        block.stackTiles[2] = 477 + top;
        for (int k = 0; k < 4; ++k) block.chips[8 + k].tile = 470 + top;
        block.count = 10;
    }
    block.stacks = {LayoutPoint{at.start.x + 23, at.start.y},
                    LayoutPoint{at.start.x, at.start.y + 23},
                    LayoutPoint{at.start.x + 38, at.start.y + 28}};
    block.phase = BurstBlock::kSliding;
    // DrawBurst measures the first slide step from this time.
    block.time = Now();
}

// Chips set to fading here skip the timed branches in which the draw methods settle the pot, so it
// is settled at the end instead, unless noMoney is set. A seat out of range, such as the initial
// -1, does nothing.
void CChipThrowEffect::FinishSeat(int seat, std::int64_t amount, bool noMoney) {
    if (seat < 0 || seat >= kSeats) return;
    for (CThrowChip& chip : m_ChipThrowEffect[seat].chips)
        if (chip.active) chip.phase = CThrowChip::kFading;
    BurstBlock& burst = m_ChipBurstEffect[seat];
    if (burst.active) burst.phase = BurstBlock::kFading;
    OneLineBlock& line = m_ChipOneLineThrowEffect[seat];
    // Limits the loop to the array, as DrawOneLine may not have corrected the count yet.
    const int count = std::clamp(line.m_nMaxChipNum, 0, kMaxThrowChips);
    for (int i = 0; i < count; ++i)
        if (line.chips[i].active) line.chips[i].phase = CThrowChip::kFading;
    if (!noMoney) SettlePot(amount);
}

void CChipThrowEffect::FinishLastThrow() {
    FinishSeat(m_nLastSeat, 0, true);
    // Forgetting the seat keeps the next Start from finishing it again and settling the pot for
    // it.
    m_nLastSeat = -1;
}
