#pragma once
#include <array>
#include <cstdint>

#include "table/screen/chip_stack.h"
#include "table/screen/table_parts_link.h"
#include "table/screen/throw_chip.h"

// The chips a bet throws onto the table, per server seat: they fly, land, slide, stop and fade
// out, and the pot display is then given the pot total.
class CChipThrowEffect {
public:
    static constexpr int kSeats = 6;
    static constexpr int kKindScattered = 1;
    static constexpr int kKindOneLine = 3;
    static constexpr int kKindBurst = 4;
    static constexpr int kMaxThrowChips = 10;
    static constexpr std::uint32_t kThrowMs = 2000;

    // Up to ten chips of the three highest denominations; group g holds digit top - g.
    struct ScatteredBlock {
        int seat = 0;
        std::array<CThrowChip, 30> chips{};
        std::int64_t amount = 0;
    };
    // Up to ten chips of all denominations in a fanned line.
    struct OneLineBlock {
        bool active = false;
        std::uint32_t startTime = 0;
        int m_nMaxChipNum = 0;
        int finished = 0;
        std::array<CThrowChip, kMaxThrowChips> chips{};
    };
    // Three short stacks slide out; then three chips spring from each. Stack g and group g
    // show digit top - 2 + g; record 3 of a group only carries the group's chip tile.
    struct BurstBlock {
        static constexpr int kSliding = 2;
        static constexpr int kBursting = 3;
        static constexpr int kFading = 1;
        bool active = false;
        std::array<int, 3> stackTiles{};
        std::array<int, 3> stackAlpha{};
        int slideStep = 0;
        int count = 0;  // chips of the top denomination
        std::uint32_t time = 0;
        std::array<LayoutPoint, 3> stacks{};
        int phase = 0;
        std::array<CThrowChip, 12> chips{};
        std::int64_t amount = 0;
    };

    explicit CChipThrowEffect(CTablePartsLink* link);
    virtual ~CChipThrowEffect();

    void Clear();
    // A throw of a kind from a server seat 0 to 5; with the flag the running action ends first
    // and the previous thrower's chips are finished.
    void Start(int seat, int kind, std::int64_t amount, bool finishPrevious);
    void FinishSeat(int seat, std::int64_t amount, bool noMoney);
    // The game result: the last thrower is finished without money and forgotten.
    void FinishLastThrow();
    void Draw();
    void DrawBurst(int seat);
    void DrawThrow(int seat);
    void DrawOneLine(int seat);

    int GetLastSeat() const { return m_nLastSeat; }
    const CChipStack& GetStack() const { return m_Stack; }
    const ScatteredBlock& GetScattered(int seat) const { return m_ChipThrowEffect[seat]; }
    const OneLineBlock& GetOneLine(int seat) const { return m_ChipOneLineThrowEffect[seat]; }
    const BurstBlock& GetBurst(int seat) const { return m_ChipBurstEffect[seat]; }

private:
    void StartScattered(int seat, int pos);
    void StartOneLine(int seat, int pos);
    void StartBurst(int seat, int pos, std::int64_t amount);
    void DrawBurstStack(const BurstBlock& block, int k, int chips, int alpha);
    void DrawBurstChips(BurstBlock& block, int k);
    void FadeBurstGroup(BurstBlock& block, int k, bool stackFirst, int& zero);
    void SettlePot(std::int64_t less);
    void TraceLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool SeatPos(int seat, int& pos) const;
    std::uint32_t Now() const { return m_pLink->SystemTime(); }

    CTablePartsLink* m_pLink;
    CChipStack m_Stack;
    int m_nLastSeat = -1;
    std::array<BurstBlock, kSeats> m_ChipBurstEffect{};
    std::array<ScatteredBlock, kSeats> m_ChipThrowEffect{};
    std::array<OneLineBlock, kSeats> m_ChipOneLineThrowEffect{};
};
