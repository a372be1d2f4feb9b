#pragma once
#include <cstdint>

#include "table/paint/result_flags.h"
#include "table/rule/game_rule_hdm.h"

// The result money's eight rolling digits, most significant first. Each slot rolls six
// frames to its digit and starts its left neighbour on the way; a shown digit that stops is
// kept in the result flags for the marks.
class CDigitRoller {
public:
    static constexpr int kSlots = ResultFlags::kSlots;
    static constexpr int kThousandsSlot = 4;
    static constexpr int kMillionsSlot = 1;
    static constexpr std::uint32_t kFrameMs = 80;  // a frame lasts more than this

    CDigitRoller(const TableLinks& links, ResultFlags& flags);

    // The amount's eight lowest digits (within 0 to 99,999,999) at the slots' x.
    void SetRollerDigits(std::int64_t amount, const int xs[kSlots]);
    // The intro is over: every slot takes its first frame and the units slot starts.
    void StartRolling();
    void DrawDigitRoller();
    void Clear();

private:
    struct Slot {
        bool active = false;
        bool start = false;
        int digit = 0;
        bool shown = false;
        int x = 0;
        int frame = 0;
        std::uint32_t lastStep = 0;  // system clock
    };
    // False when the slot stopped: no further slot is handled in that frame.
    bool StepSlot(int k, std::uint32_t now);
    void DrawSeparators();

    TableLinks m_Links;
    ResultFlags& m_Flags;
    Slot m_Slots[kSlots];
};
