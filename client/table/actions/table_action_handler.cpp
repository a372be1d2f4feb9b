/*
 * Dispatches each queued row to its handler and clears the table between hands. Some handlers
 * finish at once through End(), while others start an effect and leave the row open for the
 * effect's owner to end. Codes not listed in StartAction go to StartTournamentAction, and one
 * unknown there too is traced and ended. An open row holds up the rows behind it, so a new handler
 * must either end its row or start something that will.
 */
#include "table/actions/table_action_handler.h"

#include <cstdarg>

#include "table/rule/seat_map.h"
#include "table/rule/trace_line.h"

// The rule and the effects are kept by reference and must outlive the handler; the links are
// copied.
CTableActionHandler::CTableActionHandler(CGameRuleHDM& rule, const TableLinks& links,
                                         CTableEffectStarts& effects)
    : m_Rule(rule), m_Links(links), m_Effects(effects) {}

void CTableActionHandler::Trace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The arguments are formatted between va_start and va_end, and the resulting string lives
    // until the service call returns.
    const std::string text = FormatTraceLine(format, args);
    va_end(args);
    m_Links.service->Trace(text.c_str());
}

void CTableActionHandler::StartAction(const CActionInfo& row) {
    switch (row.code) {
        case ACTION_CODE_DEAL_CARD:
            DealCard(row);
            return;
        case ACTION_CODE_GAME_RESULT:
            GameResult();
            return;
        case ACTION_CODE_CHIP_MOVE:
            ChipMove(row);
            return;
        case ACTION_CODE_MONEY_MOVE:
            MoneyMove(row);
            return;
        case ACTION_CODE_POT_AMOUNT:
            m_Effects.PotSetAmount(row.amount);
            return;
        case ACTION_CODE_WAIT_NEXT_HAND:
            WaitNextHand();
            return;
        case ACTION_CODE_CLEAR_TABLE:
            ClearTable();
            return;
        case ACTION_CODE_CHECK_WIN_LOSE:
            CheckWinLose(row);
            return;
        case ACTION_CODE_OPEN_CARD:
            OpenCard(row);
            return;
        case ACTION_CODE_END_STREET:
            EndStreet(row);
            return;
        case ACTION_CODE_TIMED_STEP:
            m_Effects.StartTimedStep(row.Arg(1), row.Arg(2));
            return;
        case ACTION_CODE_BOARD_DELAY:
            m_Effects.StartBoardDelay(row.Arg(1));
            return;
        case ACTION_CODE_MOVE_DEALER:
            m_Effects.StartDealerMove(row.Arg(1), row.Arg(2));
            return;
        case ACTION_CODE_SEAT_STAMP:
            m_Effects.StampPercentFadeIn(row.Arg(1));
            // Ended here, unlike the money stamp below, whose row this switch does not end.
            End();
            return;
        case ACTION_CODE_STAMP:
            m_Effects.StampMoneySummary();
            return;
        case ACTION_CODE_DEAL_SOUND:
            m_Effects.StartShortEffect();
            return;
        case ACTION_CODE_MAIN_POT_EFFECT:
            m_Effects.StartPotEffect(2);
            return;
        case ACTION_CODE_SIDE_POT_EFFECT:
            m_Effects.StartPotEffect(3);
            return;
        case ACTION_CODE_SEAT_EFFECT_B:
            SeatEffect(false, row.Arg(1));
            return;
        case ACTION_CODE_SEAT_EFFECT_A:
            SeatEffect(true, row.Arg(1));
            return;
        case ACTION_CODE_TIMED_EFFECT:
            m_Effects.StartResultChain();
            return;
        case ACTION_CODE_FINISH_CHIP_MOVES:
            FinishChipMoves();
            return;
        default:
            if (!StartTournamentAction(row)) {
                Trace("##ERROR## action %d has no handler: ended at once", row.code);
                End();
            }
            return;
    }
}

void CTableActionHandler::SeatEffect(bool kindA, int seat) {
    // An invalid seat fails the first test, so the effects are never asked to draw it.
    const bool started = IsSeatIndex(seat) &&
                         (kindA ? m_Effects.AddSeatEffectA(seat) : m_Effects.AddSeatEffectB(seat));
    if (started) return;
    // Nothing will draw it, so nothing would end it.
    Trace("##ERROR## seat effect %c for seat %d not started: ended at once", kindA ? 'A' : 'B',
          seat);
    End();
}

void CTableActionHandler::ResetChipStacks() {
    m_Effects.PotReset();
    m_Effects.ResetChipStacks();
}

// ClearTable and WaitNextHand both come through here, so one hand may run this reset twice.
void CTableActionHandler::ClearForWait() {
    ResetChipStacks();
    m_Effects.SetShowdownDisplay(false);
    m_Rule.ResetSeatsForWait();
}

void CTableActionHandler::WaitNextHand() {
    // If a countdown is already armed, it and the table are left as they are and the row just
    // ends.
    if (!m_Rule.m_StartCountdown.IsArmed()) {
        ClearForWait();
        m_Rule.SetStartCountdown(g_nNextHandWait, true);
    }
    End();
}

void CTableActionHandler::ClearTable() {
    for (CGameRuleHDM::ResultRow& row : m_Rule.m_Result) {
        const bool holdemWinner = row.holdemWinner;
        // The row is reset except for holdemWinner, which the CheckWinLose row queued after this
        // one still needs for the winners panel and the exit check.
        row = {};
        row.holdemWinner = holdemWinner;
    }
    m_Effects.ClearSeatEffects();
    m_Effects.ClearPotEffect();
    m_Effects.ClearResultEffects();
    ClearForWait();
    End();
}
