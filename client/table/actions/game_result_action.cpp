// The game result: the hand's end state, its sounds, the replay's result block and the rows
// that lead to the next hand or out of the table. All in one frame; the row ends at once.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "table/actions/result_sounds.h"
#include "table/actions/table_action_handler.h"
#include "table/poker_hand.h"
#include "table/rule/seat_map.h"

namespace {

// Settles a hand in one pass and prepares what comes next. GameResult brackets the work with the
// recorder's BeginResult and EndResult; in between it computes hand values, takes new grades,
// reports the winners, stores the seats' chips, picks the sounds and queues the rows to the next
// hand. The order matters: ReportWinners reads the best five cards that ComputeHandValues
// prepares, and QueueShortSeatEffects and QueueNextHand read the chips SettleSeats stored.
constexpr int kRollerXs[8] = {400, 429, 470, 499, 528, 569, 598, 627};
constexpr const char* kAbstention = "abstention";

void CopyText(char (&to)[128], const char* text) {
    // Longer text is cut to 127 characters, so the row's text always keeps its terminator.
    std::snprintf(to, sizeof to, "%s", text);
}

}  // namespace

void CTableActionHandler::GameResult() {
    CReplayRecorderLink& replay = *m_Links.recorder;
    replay.BeginResult();
    m_Effects.ClearPotMarks();
    m_Rule.m_bFreeToLeave = true;
    m_Rule.m_PokerStatus = POKER_STATUS_RESULT;
    m_Effects.SetShowdownDisplay(true);
    if (!m_Rule.m_bObserver) SendStreetNotice(1);
    const int playing = m_Rule.GetPlayingCount();
    ComputeHandValues(playing);
    TakeNewGrades();

    // The winner list as the server gave it, seats outside 0 to 5 left out.
    int winners[6];
    int nWinners = 0;
    for (int w : m_Rule.m_Winners)
        if (IsSeatIndex(w)) winners[nWinners++] = w;
    // -1 stands for no valid winner; the steps below then report 0 money, no best cards and the
    // ranking Draw.
    const int first = nWinners > 0 ? winners[0] : -1;
    for (int i = 0; i < nWinners; ++i)
        m_Rule.AddAction(ACTION_CODE_SEAT_EFFECT_B, 0, -1, winners[i]);
    ReportWinners(winners, nWinners);
    m_Rule.AddAction(ACTION_CODE_TIMED_EFFECT, 1, -1);

    const int broke = SettleSeats(first, playing);
    QueueShortSeatEffects();
    m_Effects.ResetChipStacks();
    m_Rule.m_AllinResultStatus = -1;
    m_Links.sound->StopVoice();
    PlayResultSound(nWinners, first, playing);

    QueueNextHand(broke);
    End();
    replay.EndResult();
}

void CTableActionHandler::ComputeHandValues(int playing) {
    // With fewer than two seats playing, the one that is left is scored here directly from its
    // cards.
    if (playing >= 2) {
        m_Rule.CalcMyHand(1);
        return;
    }
    for (int s = 0; s < 6; ++s) {
        if (!m_Rule.IsPlayingSeat(s)) continue;
        m_Rule.m_PokerScore[s] = CalcPokerHand(m_Rule.m_nTableCardNum, m_Rule.m_SevenCards[s],
                                               m_Rule.m_Best5[s], m_Rule.m_PokerString[s], 0);
    }
}

void CTableActionHandler::TakeNewGrades() {
    for (int s = 0; s < 6; ++s) {
        const int grade = m_Rule.m_NewGrade[s];
        if (grade < 1 || grade > 10) continue;
        m_Rule.m_GameStatusHDM.SetSeatGrade(s, grade);
        if (s == m_Rule.m_MyIndex && !m_Rule.m_bObserver) m_Links.lobby->SetOwnGrade(grade);
    }
}

void CTableActionHandler::ReportWinners(const int* winners, int count) {
    CReplayRecorderLink& replay = *m_Links.recorder;
    std::string ids[6];
    const char* idTexts[6];
    for (int i = 0; i < count; ++i) {
        // The copy gives the id the terminating zero that a string view does not promise, and the
        // array keeps it alive until the recorder call below.
        ids[i] = std::string(m_Rule.m_GameStatusHDM.SeatId(winners[i]));
        idTexts[i] = ids[i].c_str();
    }
    replay.ResultWinners(idTexts, count);
    if (replay.IsRecording()) m_Effects.StartReplayPrompt();

    const int first = count > 0 ? winners[0] : -1;
    const std::int64_t firstMoney = first >= 0 ? m_Rule.m_Result[first].resultMoney : 0;
    m_Effects.SetRollerDigits(firstMoney, kRollerXs);
    Trace("WinnerIndex:%d WinnerMoney:%" PRId64, first, firstMoney);

    std::int64_t moneyByPos[6];
    // The money is ordered by screen position, not by server seat; a position with no valid seat
    // gives 0.
    for (int p = 0; p < 6; ++p) {
        const int seat = m_Rule.GetServerSeat(p);
        moneyByPos[p] = IsSeatIndex(seat) ? m_Rule.m_Result[seat].resultMoney : 0;
    }
    replay.ResultMoney(first >= 0 ? m_Rule.m_Best5[first] : nullptr, moneyByPos);
}

int CTableActionHandler::SettleSeats(int first, int playing) {
    GameStatusHead& status = m_Rule.m_GameStatusHDM;
    const std::int64_t minMoney = m_Links.lobby->GetHoldemMinMoney();
    int broke = 0;
    for (int s = 0; s < 6; ++s) {
        if (!m_Rule.IsSeatOccupied(s)) continue;
        CGameRuleHDM::ResultRow& row = m_Rule.m_Result[s];
        const bool folded = s != first && status.play[s].betStatus == table_codes::kSeatFolded;
        // The first winner gets the abstention text when a single seat is left playing, the other
        // seats when they folded.
        const bool abstention = s == first ? playing == 1 : folded;
        CopyText(row.text, abstention ? kAbstention : m_Rule.m_PokerString[s]);
        row.folded = folded;
        std::int64_t& chips = status.seatMoney[s];
        chips = row.chipsAfter < 0 ? 0 : row.chipsAfter;
        if (chips < minMoney) {
            // The player's own seat overrides another seat's 1 and is not lowered again: if seats
            // 1 and 4 are short and the player sits at 1, the result stays 2.
            if (s == m_Rule.m_MyIndex)
                broke = 2;
            else if (broke == 0)
                broke = 1;
        }
        if (status.SeatUserMoney(s) < 0) status.SetSeatUserMoney(s, 0);
    }
    return broke;
}

void CTableActionHandler::QueueShortSeatEffects() {
    const std::int64_t minMoney = m_Links.lobby->GetHoldemMinMoney();
    int seats[6];
    int count = 0;
    for (int s = 0; s < 6; ++s)
        if (m_Rule.IsPlayingSeat(s) && m_Rule.m_GameStatusHDM.seatMoney[s] < minMoney)
            seats[count++] = s;
    // Only the last row carries 1 as its second argument: three short seats give 0, 0, 1.
    for (int i = 0; i < count; ++i)
        m_Rule.AddAction(ACTION_CODE_SEAT_EFFECT_A, i == count - 1 ? 1 : 0, -1, seats[i]);
}

void CTableActionHandler::PlayResultSound(int winners, int first, int playing) {
    // The category sits above the low 24 bits: a score of 0x07000000 gives 7, which for a single
    // winner against others means effect 14 and voice 119 + 7 = 126.
    const int category = first >= 0 ? m_Rule.m_PokerScore[first] >> 24 : 0;
    const ResultSound sound = ResultSoundOf(winners, playing, category);
    if (sound.effect >= 0) m_Links.sound->PlayEffect(sound.effect);
    if (sound.voice >= 0) m_Links.sound->PlayVoice(sound.voice);
    const bool oneLeft = winners == 1 && playing == 1;
    m_Links.recorder->HandRanking(first < 0 || oneLeft ? "Draw" : m_Rule.m_PokerString[first]);
}
