// The game result: the hand's end state, its sounds, the replay's result block and the rows
// that lead to the next hand or out of the table. All in one frame; the row ends at once.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "core/net/packet_ids.h"
#include "table/actions/next_hand_plan.h"
#include "table/actions/result_sounds.h"
#include "table/actions/table_action_handler.h"
#include "table/poker_hand.h"
#include "table/rule/seat_map.h"

namespace {

constexpr int kRollerXs[8] = {400, 429, 470, 499, 528, 569, 598, 627};
constexpr const char* kAbstention = "abstention";

void CopyText(char (&to)[128], const char* text) {
    std::snprintf(to, sizeof to, "%s", text);
}

}  // namespace

void CTableActionHandler::GameResult() {
    CGameRuleHDM& r = m_Rule;
    CReplayRecorderLink& replay = *m_Links.recorder;
    replay.BeginResult();

    m_Effects.ClearPotMarks();
    r.m_bFreeToLeave = true;
    r.m_PokerStatus = POKER_STATUS_RESULT;
    m_Effects.SetShowdownDisplay(true);
    if (!r.m_bObserver) {
        unsigned char body[4];
        table_wire::WriteI32(body, 1);
        m_Links.service->SendPacket(PID_C2GAME_NOTIFY_STREET_HDM, body, sizeof body);
    }

    const int playing = r.GetPlayingCount();
    if (playing >= 2) {
        r.CalcMyHand(1);
    } else {
        for (int s = 0; s < 6; ++s) {
            if (!r.IsPlayingSeat(s)) continue;
            r.m_PokerScore[s] = CalcPokerHand(r.m_nTableCardNum, r.m_SevenCards[s], r.m_Best5[s],
                                              r.m_PokerString[s], 0);
        }
    }

    for (int s = 0; s < 6; ++s) {
        const int grade = r.m_NewGrade[s];
        if (grade < 1 || grade > 10) continue;
        r.m_GameStatusHDM.SetSeatGrade(s, grade);
        if (s == r.m_MyIndex && !r.m_bObserver) m_Links.lobby->SetOwnGrade(grade);
    }

    // The winner list as the server gave it, seats outside 0 to 5 left out.
    int winners[6];
    int nWinners = 0;
    for (int w : r.m_Winners)
        if (IsSeatIndex(w)) winners[nWinners++] = w;
    const int first = nWinners > 0 ? winners[0] : -1;
    for (int i = 0; i < nWinners; ++i) r.AddAction(ACTION_CODE_SEAT_EFFECT_B, 0, -1, winners[i]);

    std::string ids[6];
    const char* idTexts[6];
    for (int i = 0; i < nWinners; ++i) {
        ids[i] = std::string(r.m_GameStatusHDM.SeatId(winners[i]));
        idTexts[i] = ids[i].c_str();
    }
    replay.ResultWinners(idTexts, nWinners);
    if (replay.IsRecording()) m_Effects.StartReplayPrompt();

    const std::int64_t firstMoney = first >= 0 ? r.m_Result[first].resultMoney : 0;
    m_Effects.SetRollerDigits(firstMoney, kRollerXs);
    Trace("WinnerIndex:%d WinnerMoney:%" PRId64, first, firstMoney);

    std::int64_t moneyByPos[6];
    for (int p = 0; p < 6; ++p) {
        const int seat = r.GetServerSeat(p);
        moneyByPos[p] = IsSeatIndex(seat) ? r.m_Result[seat].resultMoney : 0;
    }
    replay.ResultMoney(first >= 0 ? r.m_Best5[first] : nullptr, moneyByPos);
    r.AddAction(ACTION_CODE_TIMED_EFFECT, 1, -1);

    const std::int64_t minMoney = m_Links.lobby->GetHoldemMinMoney();
    int broke = 0;
    for (int s = 0; s < 6; ++s) {
        if (!r.IsSeatOccupied(s)) continue;
        CGameRuleHDM::ResultRow& row = r.m_Result[s];
        const bool folded = r.m_GameStatusHDM.play[s].betStatus == table_codes::kSeatFolded;
        if (s == first) {
            CopyText(row.text, playing == 1 ? kAbstention : r.m_PokerString[s]);
            row.folded = false;
        } else {
            CopyText(row.text, folded ? kAbstention : r.m_PokerString[s]);
            row.folded = folded;
        }
        std::int64_t& chips = r.m_GameStatusHDM.seatMoney[s];
        chips = row.chipsAfter < 0 ? 0 : row.chipsAfter;
        if (chips < minMoney) {
            if (s == r.m_MyIndex)
                broke = 2;
            else if (broke == 0)
                broke = 1;
        }
        if (r.m_GameStatusHDM.SeatUserMoney(s) < 0) r.m_GameStatusHDM.SetSeatUserMoney(s, 0);
    }

    int shortSeats[6];
    int nShort = 0;
    for (int s = 0; s < 6; ++s)
        if (r.IsPlayingSeat(s) && r.m_GameStatusHDM.seatMoney[s] < minMoney)
            shortSeats[nShort++] = s;
    for (int i = 0; i < nShort; ++i)
        r.AddAction(ACTION_CODE_SEAT_EFFECT_A, i == nShort - 1 ? 1 : 0, -1, shortSeats[i]);

    m_Effects.ResetChipStacks();
    r.m_AllinResultStatus = -1;
    m_Links.sound->StopVoice();

    const int category = first >= 0 ? r.m_PokerScore[first] >> 24 : 0;
    const ResultSound sound = ResultSoundOf(nWinners, playing, category);
    if (sound.effect >= 0) m_Links.sound->PlayEffect(sound.effect);
    if (sound.voice >= 0) m_Links.sound->PlayVoice(sound.voice);
    const bool oneLeft = nWinners == 1 && playing == 1;
    replay.HandRanking(first < 0 || oneLeft ? "Draw" : r.m_PokerString[first]);

    QueueNextHand(broke);
    End();
    replay.EndResult();
}

void CTableActionHandler::QueueNextHand(int broke) {
    CGameRuleHDM& r = m_Rule;
    const bool tournament = m_Links.lobby->IsTournamentChannel();
    const bool matchRules = tournament || r.m_bMatchGaming;
    const std::int64_t minMoney = m_Links.lobby->GetHoldemMinMoney();
    const std::int64_t fiveAntes = 5 * static_cast<std::int64_t>(r.m_GameStatusHDM.Ante());
    const auto isShort = [&](int s) {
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
