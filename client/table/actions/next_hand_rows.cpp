// The rows from a hand's result to the next hand, or out of the table.
#include <cinttypes>

#include "table/actions/next_hand_plan.h"
#include "table/actions/table_action_handler.h"
#include "table/rule/seat_map.h"

// Queues the rows from a settled result to the next hand, using the chips SettleSeats stored. It
// works out who is short and whether there is a holdem winner, and lets PlanNextHand choose. Plan
// 0 queues nothing; the others queue a wait, the table clearing, the win check and, in a
// tournament or match, the row that continues it. Plan 1 then arms a timer, and plans 2 and 3 add
// a row that waits for the next hand.
void CTableActionHandler::QueueNextHand(int broke) {
    CGameRuleHDM& r = m_Rule;
    const bool tournament = m_Links.lobby->IsTournamentChannel();
    const bool matchRules = tournament || r.m_bMatchGaming;
    const std::int64_t minMoney = m_Links.lobby->GetHoldemMinMoney();
    const std::int64_t fiveAntes = 5 * static_cast<std::int64_t>(r.m_GameStatusHDM.Ante());
    const auto isShort = [&](int s) {
        // With an ante of 100, tournament and match rules call 499 chips short and 500 enough;
        // other tables use the channel's minimum.
        return r.m_GameStatusHDM.seatMoney[s] < (matchRules ? fiveAntes : minMoney);
    };
    bool holdemWinner = false;
    for (const CGameRuleHDM::ResultRow& row : r.m_Result) holdemWinner |= row.holdemWinner;
    holdemWinner = holdemWinner && !r.m_bMatchGaming;
    const int me = r.m_MyIndex;
    const bool lowMoney =
        !r.m_bObserver && IsSeatIndex(me) && isShort(me) && !(matchRules && r.m_bMatchResult);
    int nShort = 0;
    for (int s = 0; s < 6; ++s) nShort += r.IsSeatOccupied(s) && isShort(s) ? 1 : 0;
    const std::int64_t ownChips = IsSeatIndex(me) ? r.m_GameStatusHDM.seatMoney[me] : 0;
    Trace("OnRecvGameResult() ID : %s, bHoldemWinner : %d, bLowMoney : %d,  Money : %" PRId64
          ", m_Holdem_MinMoney : %" PRId64,
          m_Links.service->OwnUserId(), holdemWinner ? 1 : 0, lowMoney ? 1 : 0, ownChips, minMoney);
    const int players = r.m_GameStatusHDM.Players();
    const int maxPlayers = r.m_GameStatusHDM.Capacity();
    Trace("nPlayer : %d, nMaxPlayer : %d, nAllin : %d", players, maxPlayers, broke);

    const int plan = PlanNextHand({players, maxPlayers, r.m_StartCountdown.IsArmed(), broke,
                                   holdemWinner, r.m_bChipBoard, lowMoney});
    if (plan == 0) return;
    r.ClearResultTimer();
    const int waitMs = g_nNextHandWait;
    // Milliseconds become whole frames: 3500 gives 3500 * 32 / 1000 = 112, or 84 under plan 4.
    r.AddActionWait(waitMs * (plan == 4 ? 24 : 32) / 1000);
    r.AddAction(ACTION_CODE_CLEAR_TABLE, 1, -1);
    const bool panel = plan == 3 && holdemWinner;
    const bool low = plan != 1 && lowMoney;
    r.AddAction(ACTION_CODE_CHECK_WIN_LOSE, 1, -1, panel ? 1 : 0, low ? 1 : 0, nShort);
    if (tournament)
        r.AddAction(ACTION_CODE_MATCH_CONTINUE, 1, -1);
    else if (r.m_bMatchGaming)
        r.AddAction(ACTION_CODE_MATCH_RESULT_POP_UP, 1, -1);
    if (plan == 1)
        r.StartResultTimer(waitMs);
    else if (plan != 4)
        r.AddAction(ACTION_CODE_WAIT_NEXT_HAND, 1, -1);
}
