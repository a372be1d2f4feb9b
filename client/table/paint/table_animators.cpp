/*
 * Owns the table's effect objects and passes starts, draws and clears on to them. Drawing is split
 * into three calls so that the caller can place other layers between the groups. The seat frames,
 * the digit roller and the result chain work with one shared set of flags, from which the winner
 * marks and the board state are also answered.
 */
#include "table/paint/table_animators.h"

#include "table/rule/seat_map.h"

// Members are built in the order the class declares them, not in the order of this list. m_Flags
// must stay declared before the three objects that receive it, and m_Roller before m_ResultChain.
CTableAnimators::CTableAnimators(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule),
      m_DealerMove(rule, links),
      m_BetEffects(rule, links),
      m_ShortEffect(rule, links),
      m_PotEffect(rule, links),
      m_ReadyPanel(rule, links),
      m_PreFoldBlink(rule, links),
      m_SeatEffects(rule, links),
      m_SeatEffectFrames(rule, links, m_Flags),
      m_Roller(links, m_Flags),
      m_ResultChain(rule, links, m_Flags, m_Roller),
      m_MoneySummary(rule, links) {}

void CTableAnimators::DrawTableEffects(bool pointerOnOwnCards) {
    m_PanelAlpha.UpdatePanelAlpha(pointerOnOwnCards);
    m_Rule.UpdateStartCountdown();
    m_DealerMove.DrawSeatMarkerFade();
    m_BetEffects.DrawBetEffect();
    m_ShortEffect.DrawShortEffect();
    m_PotEffect.DrawPotEffect();
    m_ReadyPanel.DrawSumRoomEffect();
    m_PreFoldBlink.DrawMyTurnBlink();
    m_SeatEffects.DrawSeatEffect();
}

void CTableAnimators::DrawSeatEffectFrames() {
    m_SeatEffectFrames.DrawSeatEffectFrames();
}

void CTableAnimators::DrawResultEffects() {
    m_ResultChain.DrawResultBanner();
    m_ResultChain.DrawResultIntro();
    m_MoneySummary.DrawMoneySummary();
    m_ResultChain.DrawResultMarks();
    m_Roller.DrawDigitRoller();
}

void CTableAnimators::StartDealerMove(int oldSeat, int newSeat) {
    m_DealerMove.StartDealerMove(oldSeat, newSeat);
}
void CTableAnimators::StampMoneySummary() {
    m_MoneySummary.StampMoneySummary();
}
void CTableAnimators::StartShortEffect() {
    m_ShortEffect.StartShortEffect();
}
void CTableAnimators::StartPotEffect(int kind) {
    m_PotEffect.StartPotEffect(kind);
}
bool CTableAnimators::AddSeatEffectA(int seat) {
    return m_SeatEffects.AddSeatEffectA(seat);
}
bool CTableAnimators::AddSeatEffectB(int seat) {
    return m_SeatEffectFrames.AddSeatEffectB(seat);
}
void CTableAnimators::StartResultChain() {
    m_ResultChain.StartResultChain();
}
void CTableAnimators::SetRollerDigits(std::int64_t amount, const int xs[ResultFlags::kSlots]) {
    m_Roller.SetRollerDigits(amount, xs);
}

// Seat effects live in two objects, one for each kind of start, so both are cleared together.
void CTableAnimators::ClearSeatEffects() {
    m_SeatEffects.Clear();
    m_SeatEffectFrames.Clear();
}
void CTableAnimators::ClearPotEffect() {
    m_PotEffect.Clear();
}
void CTableAnimators::ClearResultEffects() {
    m_ResultChain.Clear();
}
// The panel alpha, bet effects, ready panel and pre-fold blink are left as they are here.
void CTableAnimators::ClearForNewHand() {
    ClearSeatEffects();
    ClearPotEffect();
    ClearResultEffects();
    m_DealerMove.Clear();
    m_ShortEffect.Clear();
    m_MoneySummary.Clear();
}

// The seat check comes first because the seat indexes the mark array.
bool CTableAnimators::HasWinnerMark(int seat) const {
    return IsSeatIndex(seat) && m_Flags.winnerMark[seat];
}
