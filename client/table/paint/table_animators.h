#pragma once
#include <cstdint>

#include "table/paint/bet_effects.h"
#include "table/paint/dealer_move.h"
#include "table/paint/digit_roller.h"
#include "table/paint/money_summary.h"
#include "table/paint/panel_alpha.h"
#include "table/paint/pot_effect.h"
#include "table/paint/pre_fold_blink.h"
#include "table/paint/ready_panel.h"
#include "table/paint/result_chain.h"
#include "table/paint/result_flags.h"
#include "table/paint/seat_effect_frames.h"
#include "table/paint/seat_effects.h"
#include "table/paint/short_effect.h"

// The table's effect animators and the result chain, for the table view: it draws them at
// their steps of the tick and forwards the action rows' starts here.
class CTableAnimators {
public:
    CTableAnimators(CGameRuleHDM& rule, const TableLinks& links);
    CTableAnimators(const CTableAnimators&) = delete;
    CTableAnimators& operator=(const CTableAnimators&) = delete;

    // The effect group: panel alpha, start countdown, dealer move, bet labels, deal flash,
    // pot split, ready panel, pre-fold blink, seat effects.
    void DrawTableEffects(bool pointerOnOwnCards);
    // After the widget tree: the winners' frames.
    void DrawSeatEffectFrames();
    // Banner, intro, money summary, marks, digit roller.
    void DrawResultEffects();

    // Rows 159, 164, 165, 166/167, 169, 168 and 170.
    void StartDealerMove(int oldSeat, int newSeat);
    void StampMoneySummary();
    void StartShortEffect();
    void StartPotEffect(int kind);
    // False when nothing started (all six records busy, or a seat without a place): the
    // caller then ends the row itself.
    bool AddSeatEffectA(int seat);
    bool AddSeatEffectB(int seat);
    void StartResultChain();
    // Row 176: the ready panel of a merged table.
    void StartMergedReadyPanel() { m_ReadyPanel.StartMergedReadyPanel(); }
    // The result action: the first winner's result money and the eight slots' x.
    void SetRollerDigits(std::int64_t amount, const int xs[ResultFlags::kSlots]);

    // Row 126 clears the seat effects, the pot split and the result; a table entered or a
    // new hand clears every record. Ends still owed are dropped with them.
    void ClearSeatEffects();
    void ClearPotEffect();
    void ClearResultEffects();
    void ClearForNewHand();

    bool IsPotEffectRunning() const { return m_PotEffect.IsPotEffectRunning(); }
    bool IsDealerMoveRunning() const { return m_DealerMove.IsDealerMoveRunning(); }
    bool IsBetEffectRunning() const { return m_BetEffects.IsBetEffectRunning(); }
    bool IsBetEffectRunning(int seat) const { return m_BetEffects.IsBetEffectRunning(seat); }
    int GetPanelAlpha() const { return m_PanelAlpha.GetPanelAlpha(); }
    bool HasWinnerMark(int seat) const;
    // The banner has shown its last frame: the result board is drawn.
    bool IsResultBoardShown() const { return m_Flags.resultBoard; }

private:
    CGameRuleHDM& m_Rule;
    ResultFlags m_Flags;
    CPanelAlpha m_PanelAlpha;
    CDealerMove m_DealerMove;
    CBetEffects m_BetEffects;
    CShortEffect m_ShortEffect;
    CPotEffect m_PotEffect;
    CReadyPanel m_ReadyPanel;
    CPreFoldBlinkPainter m_PreFoldBlink;
    CSeatEffects m_SeatEffects;
    CSeatEffectFrames m_SeatEffectFrames;
    CDigitRoller m_Roller;
    CResultChain m_ResultChain;
    CMoneySummary m_MoneySummary;
};
