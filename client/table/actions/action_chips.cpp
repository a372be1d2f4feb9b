// The chip rows: the pot flying to the winners, a bet's chips thrown, every throw finished.
#include "table/actions/chip_throw_kind.h"
#include "table/actions/table_action_handler.h"
#include "table/rule/seat_map.h"

namespace {

// Starts the chip animations for queued rows. ChipMove sets up to five pot targets before it
// starts the flight, and MoneyMove picks a throw by the size of the amount. FinishChipMoves closes
// the throws of all six seats, passes the pot total on to the rule and ends its own row.
constexpr int kPotFlySteps = 8;
constexpr int kBurstEffect = 29;

// Where the pot's chips land for a winner at a screen position.
LayoutPoint WinnerPoint(const PositionLayout& layout, int pos) {
    const LayoutPoint at = layout.seatLayout[pos].points[0];
    return {at.x + (pos <= 3 ? 120 : -65), at.y + 30};
}

}  // namespace

void CTableActionHandler::ChipMove(const CActionInfo& row) {
    const int first = row.Arg(2);
    if (!IsSeatIndex(first)) {
        Trace("##ERROR## pot move without a winner (screen position %d): ended at once", first);
        End();
        return;
    }
    const PositionLayout& layout = m_Rule.GetPositionLayout();
    // Target slot i belongs to argument 3 + i, and an invalid position leaves a gap: arguments 2,
    // -1, 4 fill slots 0 and 2.
    for (int i = 0; i < 5; ++i) {
        const int pos = row.Arg(3 + i);
        if (!IsSeatIndex(pos)) continue;
        const LayoutPoint at = WinnerPoint(layout, pos);
        m_Effects.PotSetTarget(i, at.x, at.y);
    }
    const LayoutPoint at = WinnerPoint(layout, first);
    m_Effects.PotStartFly(kPotFlySteps, at.x, at.y);
}

void CTableActionHandler::MoneyMove(const CActionInfo& row) {
    const ChipThrowKind throwKind =
        ChipThrowKindOf(m_Rule.m_bFirstChipMove, row.Arg(2) == table_codes::kBetAllIn, row.amount,
                        m_Rule.LimitMoney());
    // Cleared after the kind is chosen, because this move still counts as the street's first.
    m_Rule.m_bFirstChipMove = false;
    if (throwKind.burstSound) m_Links.sound->PlayEffect(kBurstEffect);
    m_Effects.ThrowStart(row.Arg(1), throwKind.kind, row.amount, true);
}

void CTableActionHandler::FinishChipMoves() {
    for (int seat = 0; seat < 6; ++seat) m_Effects.ThrowFinishSeat(seat, 0, false);
    m_Rule.AddMoneyAction(m_Rule.m_GameStatusHDM.potTotal);
    End();
}
