#pragma once
#include <array>
#include <cstdint>

#include "table/screen/table_parts_link.h"

// The pot as seven columns of chips, one per decimal digit: it counts up to a new amount one
// chip a frame, flies (with copies) to the winners' places and fades out.
class CPotChipStack {
public:
    static constexpr int kColumns = 7;
    static constexpr int kSplits = 6;
    static constexpr int kStateIdle = 100;
    static constexpr int kStateFlying = 101;
    static constexpr int kStateCounting = 102;
    static constexpr int kStateFading = 103;
    // Shown amounts stop at seven digits.
    static constexpr std::int64_t kMaxShown = 9'999'999;

    explicit CPotChipStack(CTablePartsLink* link);

    void SetPositions(const LayoutPoint points[kColumns], const int chipHeights[kColumns]);
    void Reset();
    void SetAmount(std::int64_t amount);
    void StartFly(int steps, int targetX, int targetY);
    // The target of the split copy of a screen position 0 to 5.
    void SetTarget(int screenPos, int x, int y);
    void Draw();
    void Animate();

    int GetState() const { return m_nState; }
    int GetAlpha() const { return m_nAlpha; }
    int GetTopColumn() const { return m_nTopColumn; }
    std::int64_t GetShownAmount() const { return m_ShownAmount; }
    const std::array<int, kColumns>& GetCounts() const { return m_Counts; }
    const std::array<int, kColumns>& GetTargets() const { return m_Targets; }

private:
    struct Split {
        LayoutPoint target;
        LayoutPoint offset;
        bool InUse() const { return target.x > 0 && target.y > 0; }
    };
    void UpdateTopColumn();
    void DrawColumns(LayoutPoint offset);
    void FinishFly();

    CTablePartsLink* m_pLink;
    std::array<LayoutPoint, kColumns> m_Points{};
    std::array<int, kColumns> m_ChipHeights{};
    std::int64_t m_ShownAmount = 0;
    std::int64_t m_SetAmount = 0;
    std::array<int, kColumns> m_Counts{};
    std::array<int, kColumns> m_Targets{};
    int m_nState = kStateIdle;
    int m_nTopColumn = -1;
    int m_nFlyStep = 0;
    int m_nFlySteps = 0;
    LayoutPoint m_Offset;
    LayoutPoint m_Start;
    LayoutPoint m_Target;
    int m_nAlpha = 255;
    std::uint32_t m_FadeStart = 0;
    std::array<Split, kSplits> m_Splits{};
};
