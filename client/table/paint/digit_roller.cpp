/*
 * Rolls the digits of an amount one after another, from the last slot to the first, until each
 * stops on its own digit. SetRollerDigits must come before StartRolling, since it resets the slots
 * and supplies the digits that the start frames depend on. A stopped digit that is shown is
 * written to the shared result flags, and its slot is emptied.
 */
#include "table/paint/digit_roller.h"

#include "core/display/image_manager.h"
#include "table/screen/roller_digits.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kY = 398;
constexpr int kRollTile = 451;  // + frame
constexpr int kSeparator = 991;
constexpr int kThousandsX = 557;
constexpr int kMillionsX = 458;
constexpr int kFrames = 20;
constexpr int kLastFrame = 19;
constexpr int kStopSound = 23;

}  // namespace

CDigitRoller::CDigitRoller(const TableLinks& links, ResultFlags& flags)
    : m_Links(links), m_Flags(flags) {}

void CDigitRoller::SetRollerDigits(std::int64_t amount, const int xs[kSlots]) {
    const RollerDigits split = SplitRollerDigits(amount);
    for (int k = 0; k < kSlots; ++k) {
        Slot& s = m_Slots[k];
        s = {};
        s.digit = split.digits[k];
        s.shown = split.shown[k];
        s.x = xs[k];
    }
}

void CDigitRoller::StartRolling() {
    const std::uint32_t now = m_Links.service->SystemTime();
    for (Slot& s : m_Slots) {
        s.lastStep = now;
        // The start lies six frames before the stop at twice the digit: digit 5 starts at 4,
        // releases the slot before it at 7 and stops at 10.
        s.frame = (2 * s.digit + 14) % kFrames;
    }
    m_Slots[kSlots - 1].start = true;
}

void CDigitRoller::Clear() {
    for (Slot& s : m_Slots) s = {};
}

void CDigitRoller::DrawSeparators() {
    // A separator stands only before a shown digit, so a slot of a leading zero draws none.
    const Slot& thousands = m_Slots[kThousandsSlot];
    const Slot& millions = m_Slots[kMillionsSlot];
    if (thousands.active && thousands.shown) {
        gImageManager->DrawTile(kSeparator, kThousandsX, kY, kTileOpaque);
    } else if (millions.active && millions.shown) {
        gImageManager->DrawTile(kSeparator, kMillionsX, kY, kTileOpaque);
        gImageManager->DrawTile(kSeparator, kThousandsX, kY, kTileOpaque);
    }
}

bool CDigitRoller::StepSlot(int k, std::uint32_t now) {
    Slot& s = m_Slots[k];
    if (!s.active) {
        // A released slot only becomes active in this pass and is first drawn in a later one.
        s.active = s.start;
        return true;
    }
    if (s.frame == (2 * s.digit + 17) % kFrames) {
        // Slots of leading zeros pass the start on as well, though they draw and sound nothing.
        if (k > 0) m_Slots[k - 1].start = true;
    } else if (s.frame == 2 * s.digit) {
        if (s.shown) {
            m_Links.sound->PlayEffect(kStopSound);
            m_Flags.digits[k] = {true, s.digit, s.x};
        }
        s = {};
        return false;
    }
    if (s.frame >= kLastFrame) {
        s.frame = 0;
    } else if (s.shown) {
        gImageManager->DrawTile(kRollTile + s.frame, s.x, kY, kTileOpaque);
        DrawSeparators();
    }
    if (now - s.lastStep > kFrameMs) {
        ++s.frame;
        s.lastStep = now;
    }
    return true;
}

void CDigitRoller::DrawDigitRoller() {
    const std::uint32_t now = m_Links.service->SystemTime();
    for (int k = 0; k < kSlots; ++k) {
        // A slot that stops ends this frame's pass.
        if (!StepSlot(k, now)) break;
    }
}
