#pragma once
#include <array>
#include <cstdint>

#include "table/rule/table_layout.h"

// An amount as poker chips: the decimal digit at position d (0 the units up to 6 the millions)
// is the number of chips of denomination d.
class CChipStack {
public:
    static constexpr int kDigits = 7;
    static constexpr std::int64_t kMaxShown = 9'999'999;
    static constexpr int kStateIdle = 100;

    CChipStack() { Reset(); }

    void SetLayout(const LayoutPoint points[ChipLayout::kSeatChips],
                   const LayoutPoint pointsB[ChipLayout::kSeatChipsB],
                   const int columns[ChipLayout::kColumns]);
    void Reset();
    // Amounts above 9,999,999 become 9,999,999; 0 and negative amounts have no chips.
    void SetMoney(std::int64_t amount);

    std::int64_t GetMoney() const { return m_Amount; }
    int GetDigit(int index) const { return index >= 0 && index < kDigits ? m_Digits[index] : 0; }
    // The highest non-zero digit's index, -1 without chips.
    int GetTopIndex() const { return m_nTop; }
    int GetMoveState() const { return m_nMoveState; }
    LayoutPoint GetCurrentPoint() const { return m_Current; }

private:
    std::array<LayoutPoint, ChipLayout::kSeatChips> m_Points{};
    std::array<LayoutPoint, ChipLayout::kSeatChipsB> m_PointsB{};
    std::array<int, ChipLayout::kColumns> m_Columns{};
    std::int64_t m_Amount = 0;
    std::array<int, kDigits> m_Digits{};
    int m_nMoveState = kStateIdle;
    int m_nTop = -1;
    LayoutPoint m_Current;
};
