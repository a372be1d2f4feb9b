/*
 * Splits an amount into decimal digits that the chip effects read as chip counts per denomination.
 */
#include "table/screen/chip_stack.h"

#include <algorithm>

void CChipStack::SetLayout(const LayoutPoint points[ChipLayout::kSeatChips],
                           const LayoutPoint pointsB[ChipLayout::kSeatChipsB],
                           const int columns[ChipLayout::kColumns]) {
    std::copy_n(points, ChipLayout::kSeatChips, m_Points.begin());
    std::copy_n(pointsB, ChipLayout::kSeatChipsB, m_PointsB.begin());
    std::copy_n(columns, ChipLayout::kColumns, m_Columns.begin());
}

void CChipStack::Reset() {
    m_Amount = 0;
    m_Digits = {};
    m_Current = m_Points[0];
    m_nMoveState = kStateIdle;
    m_nTop = -1;
}

void CChipStack::SetMoney(std::int64_t amount) {
    m_Amount = std::min(amount, kMaxShown);
    m_Digits = {};
    m_nTop = -1;
    std::int64_t power = 1;
    // For 1,050 the digits become 0, 5, 0, 1 and m_nTop ends at 3, as 10,000 stops the loop. Zero
    // or less never enters it, which leaves m_nTop at -1.
    for (int d = 0; d < kDigits && m_Amount >= power; ++d, power *= 10) {
        m_Digits[d] = static_cast<int>(m_Amount / power % 10);
        m_nTop = d;
    }
    m_nMoveState = kStateIdle;
}
