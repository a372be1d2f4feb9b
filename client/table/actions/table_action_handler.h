#pragma once
#include <cstdarg>

#include "table/actions/table_effect_starts.h"
#include "table/rule/action_info.h"
#include "table/rule/game_rule_hdm.h"

// The queued table actions whose ends come from drawing code (sprites, chips, flips, effects,
// panels, the result chain) and the game result. Each row either ends at once or starts an
// effect whose owner ends it; a row that cannot start its effect ends at once, with a trace.
class CTableActionHandler : public CActionHandlerLink {
public:
    CTableActionHandler(CGameRuleHDM& rule, const TableLinks& links, CTableEffectStarts& effects);
    CTableActionHandler(const CTableActionHandler&) = delete;
    CTableActionHandler& operator=(const CTableActionHandler&) = delete;

    void StartAction(const CActionInfo& row) override;
    void ResetChipStacks() override;

private:
    void DealCard(const CActionInfo& row);
    void ChipMove(const CActionInfo& row);
    void MoneyMove(const CActionInfo& row);
    void FinishChipMoves();
    void EndStreet(const CActionInfo& row);
    void OpenCard(const CActionInfo& row);
    void SeatEffect(bool kindA, int seat);
    void CheckWinLose(const CActionInfo& row);
    void CheckExitThenDone();
    void WaitNextHand();
    void ClearTable();
    void GameResult();
    void ComputeHandValues(int playing);
    void TakeNewGrades();
    // The replay's winners and money, the save prompt, the roller.
    void ReportWinners(const int* winners, int count);
    // Result texts and chips; returns the broke state: 0 nobody short, 1 another seat, 2 the
    // player's own.
    int SettleSeats(int first, int playing);
    void QueueShortSeatEffects();
    void PlayResultSound(int winners, int first, int playing);
    // `PID_C2GAME_NOTIFY_STREET_HDM`: 4 after pre-flop, 3 after the flop, 2 after the turn,
    // 1 at the result.
    void SendStreetNotice(std::int32_t street);
    // The rows from the result to the next hand or out of the table, by the broke state.
    void QueueNextHand(int broke);
    void NotBuilt(const CActionInfo& row);
    // The table between hands: chips, pot and showdown gone, seats waiting.
    void ClearForWait();
    void End() { m_Rule.OnActionEnd(); }
    void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    CTableEffectStarts& m_Effects;
};
