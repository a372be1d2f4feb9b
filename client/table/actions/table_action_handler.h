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
    // ---- Tournament, match game and merge (action_tournament.cpp, action_match.cpp,
    // action_merge.cpp) ----
    // False for a code of another concern.
    bool StartTournamentAction(const CActionInfo& row);
    void EndDealerChoice();
    void MatchReady();
    void MatchContinue();
    void SumRoomRequest();
    // A ready panel notice queued after the hand: g_nNextHandWait, row 177 and a wait.
    void QueueCutOffNotice(int mode);
    void CutOffNotice(const CActionInfo& row);
    void BlindUpPopUp();
    void MatchResultPopUp();
    void TournamentNotice();
    void TournamentWinner();
    void SumRoomStatus();
    // The voice of N seats short of money after a hand, by the table's kind.
    void PlayShortSeatsVoice(int shortSeats);
    // The table between hands: chips, pot and showdown gone, seats waiting.
    void ClearForWait();
    void End() { m_Rule.OnActionEnd(); }
    void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    CTableEffectStarts& m_Effects;
};
